// A reference dialog's chosen entry goes into the screen that opened it,
// in that screen's units.

#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include "app/app_windows.h"
#include "app/main_form.h"
#include "app/screen_tables.h"
#include "app/two_row_tab_bar.h"
#include "entry/convert_dialogs.h"
#include "support/scripted_ui_services.h"

namespace quillfen {
namespace {

class ReferenceHandOverTest : public ::testing::Test {
 protected:
  ReferenceHandOverTest() { windows.main().show(); }

  QString Text(const char* name) {
    return windows.main().findChild<QLineEdit*>(QLatin1String(name))->text();
  }
  void Click(const char* button) {
    windows.main().findChild<QPushButton*>(QLatin1String(button))->click();
  }
  // Answers the next dialog as a user who types `texts` into its fields
  // and takes them with "Use this data".
  void TakeFromDialog(std::vector<std::pair<const char*, const char*>> texts) {
    services.dialogHandlers.push_back([texts](QDialog& dialog) {
      dialog.show();
      for (const auto& [field, text] : texts)
        dialog.findChild<QLineEdit*>(QLatin1String(field))->setText(QString::fromUtf8(text));
      dialog.findChild<QPushButton*>(QStringLiteral("UseDataBitBtn"))->click();
      dialog.hide();
      return dialog.result();
    });
  }

  // Puts a panel into imperial units, keeping the typed numbers.
  void SwitchToImperial(int panel) {
    services.dialogHandlers.push_back([](QDialog&) { return int(ConvertNoticeDialog::UseCurrentValues); });
    windows.main().findChild<QRadioButton*>(QStringLiteral("ImperialRadioButton%1").arg(panel))->click();
  }

  testing::ScriptedUiServices services;
  AppWindows windows;
};

TEST_F(ReferenceHandOverTest, FluidArrivesInTheScreensUnits) {
  TakeFromDialog({{"FluidNameEdit", "Brine"}, {"FluidTemperatureEdit", "10°C (50°F)"}, {"DensityRightEdit", "1.200000"}});
  Click("FluidDataBitBtn1");
  EXPECT_EQ(services.shownDialogs, std::vector<QString>{QStringLiteral("PipeVolumeFluidDensityForm")});
  EXPECT_EQ(Text("FluidName_Edit1"), QStringLiteral(" Brine 10°C (50°F)"));
  EXPECT_EQ(Text("FluidDensity_RightEdit1"), QStringLiteral("1200.000"));

  // The same entry on a screen in imperial units.
  services.dialogHandlers.push_back([](QDialog&) { return int(ConvertNoticeDialog::UseCurrentValues); });
  windows.main().findChild<QRadioButton*>(QStringLiteral("ImperialRadioButton1"))->click();
  TakeFromDialog({{"FluidNameEdit", "Brine"}, {"FluidTemperatureEdit", "10°C (50°F)"}, {"DensityRightEdit", "1.200000"}});
  Click("FluidDataBitBtn1");
  EXPECT_EQ(Text("FluidDensity_RightEdit1"), QStringLiteral("74.914"));
}

TEST_F(ReferenceHandOverTest, MaterialSetsNameDensityAndCoefficient) {
  windows.main().tabs().setCurrentIndex(7);
  TakeFromDialog({{"MaterialNameEdit", "Copper"}, {"MaterialKgsM3RightEdit", "8940.00"},
                  {"CoefLinExpansionRightEdit", "16.60"}});
  Click("MaterialWeightBitBtn8");
  EXPECT_EQ(services.shownDialogs, std::vector<QString>{QStringLiteral("PipeVolumePipeDensityForm")});
  EXPECT_EQ(Text("PipeMaterialEdit8"), QStringLiteral(" Copper"));
  EXPECT_EQ(Text("ExpansionMaterialEdit8"), QStringLiteral(" Copper"));
  EXPECT_EQ(Text("PipeMaterialDensity_RightEdit8"), QStringLiteral("8940.000"));
  EXPECT_EQ(Text("CoefExpansion_RightEdit8"), QStringLiteral("16.60"));
}

TEST_F(ReferenceHandOverTest, EveryScreenTakesFluidAndMaterialInItsOwnUnits) {
  for (int screen = 0; screen <= 12; ++screen) {
    const int n = screens::PanelNumberOfScreen(screen);
    SCOPED_TRACE(screen);
    windows.main().tabs().setCurrentIndex(screen);
    const auto name = [n](const char* base) { return std::string(base) + std::to_string(n); };
    // The second screen of a shared panel (pipe, tube) finds it imperial already.
    const bool sharedPanel = screen == 1 || screen == 3;
    for (bool imperial : {false, true}) {
      if (sharedPanel && !imperial) continue;
      if (imperial && !sharedPanel) SwitchToImperial(n);
      TakeFromDialog({{"FluidNameEdit", "Brine"}, {"FluidTemperatureEdit", "10°C (50°F)"},
                      {"DensityRightEdit", "1.200000"}});
      Click(name("FluidDataBitBtn").c_str());
      EXPECT_EQ(Text(name("FluidName_Edit").c_str()), QStringLiteral(" Brine 10°C (50°F)"));
      EXPECT_EQ(Text(name("FluidDensity_RightEdit").c_str()), QString::fromLatin1(imperial ? "74.914" : "1200.000"));

      TakeFromDialog({{"MaterialNameEdit", "Copper"}, {"MaterialKgsM3RightEdit", "8940.00"},
                      {"CoefLinExpansionRightEdit", "16.60"}});
      Click(name("MaterialWeightBitBtn").c_str());
      EXPECT_EQ(Text(name("PipeMaterialEdit").c_str()), QStringLiteral(" Copper"));
      EXPECT_EQ(Text(name("ExpansionMaterialEdit").c_str()), QStringLiteral(" Copper"));
      EXPECT_EQ(Text(name("PipeMaterialDensity_RightEdit").c_str()),
                QString::fromLatin1(imperial ? "558.106" : "8940.000"));
      EXPECT_EQ(Text(name("CoefExpansion_RightEdit").c_str()), QStringLiteral("16.60"));
    }
  }
}

TEST_F(ReferenceHandOverTest, PipeSizeArrivesInInchesOnImperialPipeScreens) {
  SwitchToImperial(1);
  for (int screen : {0, 1}) {
    windows.main().tabs().setCurrentIndex(screen);
    TakeFromDialog({{"IdMM_RightEdit", "102.260"}, {"OdMM_RightEdit", "114.300"}});
    Click("ID_HelperBitBtn1");
    EXPECT_EQ(Text("IDmm_RightEdit1"), QStringLiteral("4.026"));
    EXPECT_EQ(Text("ODmm_RightEdit1"), QStringLiteral("4.500"));
  }
}

TEST_F(ReferenceHandOverTest, PipeSizeGoesToTheDiametersAndCancelChangesNothing) {
  TakeFromDialog({{"IdMM_RightEdit", "102.260"}, {"OdMM_RightEdit", "114.300"}});
  Click("ID_HelperBitBtn1");
  EXPECT_EQ(services.shownDialogs, std::vector<QString>{QStringLiteral("PipeVolumeInternalDiameterForm")});
  EXPECT_EQ(Text("IDmm_RightEdit1"), QStringLiteral(" 102.260"));
  EXPECT_EQ(Text("ODmm_RightEdit1"), QStringLiteral("114.300"));

  services.dialogHandlers.push_back([](QDialog& dialog) {
    dialog.show();
    dialog.reject();
    return dialog.result();
  });
  Click("ID_HelperBitBtn1");
  EXPECT_EQ(Text("IDmm_RightEdit1"), QStringLiteral(" 102.260"));
}

}  // namespace
}  // namespace quillfen
