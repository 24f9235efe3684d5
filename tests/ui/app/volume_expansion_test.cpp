// Volume and weight, and length expansion, driven through the real main
// window: the layouts, the worked examples, the warnings, the imperial
// screens, the reference dialogs and the temperature list.

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include <map>

#include "app/app_windows.h"
#include "app/main_form.h"
#include "app/two_row_tab_bar.h"
#include "entry/convert_dialogs.h"
#include "support/scripted_ui_services.h"
#include "support/window_helpers.h"

namespace quillfen {
namespace {

using Texts = std::map<std::string, QString>;

class VolumeExpansionTest : public ::testing::Test {
 protected:
  void SetUp() override {
    window().show();
    QApplication::setActiveWindow(&window());
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window()));
  }

  TQuillfenMainForm& window() { return windows.main(); }
  template <typename T = QLineEdit>
  T* Find(const std::string& name) {
    return testing::FindNamed<T>(window(), name.c_str());
  }
  QString Text(const std::string& name) { return Find(name)->text(); }
  double Number(const std::string& name) { return Text(name).toDouble(); }
  void Type(const std::string& name, const QString& text) { Find(name)->setText(text); }
  void Click(const std::string& name) { Find<QAbstractButton>(name)->click(); }
  void ShowScreen(int index) { window().tabs().setCurrentIndex(index); }
  // Chooses a calculation type (or a shape) as a user does, with the mouse.
  void Choose(const std::string& radio) {
    QTest::mouseClick(Find<QRadioButton>(radio), Qt::LeftButton, {}, QPoint(6, 10));
  }
  void SwitchUnits(int panel, bool imperial, ConvertNoticeDialog::Result answer) {
    services.dialogHandlers.push_back([answer](QDialog&) { return int(answer); });
    Click((imperial ? "ImperialRadioButton" : "MetricRadioButton") + std::to_string(panel));
  }
  // Answers the next reference dialog by typing `texts` and taking them.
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
  Texts VolumeTexts() {
    Texts texts;
    for (const char* name : {"AnnularVolumeRightEdit", "AnnularWeightRightEdit", "InternalVolumeRightEdit",
                             "FluidVolumeRightEdit", "FluidWeightRightEdit", "TotalWeightRightEdit",
                             "GallonsUSARightEdit", "GallonsUKRightEdit"})
      texts[name] = Text(name);
    return texts;
  }
  // The material, internal and fluid volumes.
  std::vector<QString> Volumes() {
    return {Text("AnnularVolumeRightEdit"), Text("InternalVolumeRightEdit"), Text("FluidVolumeRightEdit")};
  }
  QString Caption(const char* label) { return Find<QLabel>(label)->text(); }
  bool Shown(const std::string& name) { return Find<QWidget>(name)->isVisible(); }
  QComboBox* Temperatures() { return Find<QComboBox>("TemperatureComboBox"); }
  void ChooseTemperature(int index) {
    Temperatures()->setCurrentIndex(index);
    Q_EMIT Temperatures()->activated(index);
  }

  testing::ScriptedUiServices services;
  AppWindows windows;
};

TEST_F(VolumeExpansionTest, PipeShowsTheWorkedExampleWithItsFluidRows) {
  Choose("VolumeAndWeightRadioButton1");
  EXPECT_TRUE(Shown("VolumeWeightCalculationPanel_General"));
  for (const char* row : {"ODmm_RightEdit1", "PipeMaterialDensityPanel1", "FluidDepthMM_RightEdit1",
                          "FluidDensityPanel1", "FluidVolumeLabel", "FluidVolumeRightEdit", "VolumeUnitLabel3",
                          "FluidWeightLabel", "FluidWeightRightEdit", "WeightUnitLabel2"})
    EXPECT_TRUE(Shown(row)) << row;
  EXPECT_EQ(Caption("AnnularVolumeLabel"), QStringLiteral("Annular volume"));
  EXPECT_EQ(VolumeTexts(), (Texts{{"AnnularVolumeRightEdit", "0.164934"}, {"AnnularWeightRightEdit", "1294.728872"},
                                  {"InternalVolumeRightEdit", "0.785398"}, {"FluidVolumeRightEdit", "0.640453"},
                                  {"FluidWeightRightEdit", "639.172526"}, {"TotalWeightRightEdit", "1933.901399"},
                                  {"GallonsUSARightEdit", "169.190"}, {"GallonsUKRightEdit", "140.880"}}));
  EXPECT_EQ(Caption("VolumeUnitLabel1"), QStringLiteral("m³"));
  EXPECT_EQ(Caption("WeightUnitLabel1"), QStringLiteral("kg"));

  // An edit clears the results; the button computes them again.
  Type("FluidDepthMM_RightEdit1", QStringLiteral("50"));
  EXPECT_TRUE(Text("AnnularVolumeRightEdit").isEmpty());
  Click("CalculateVolumeWeightBitBtn");
  EXPECT_EQ(Text("FluidVolumeRightEdit"), QStringLiteral("0.392699")) << "half the pipe";

  // The full pipe has no depth entry: it is filled.
  ShowScreen(1);
  EXPECT_FALSE(Shown("FluidDepthMM_RightEdit1"));
  EXPECT_EQ(Text("FluidVolumeRightEdit"), QStringLiteral("0.785398"));
}

TEST_F(VolumeExpansionTest, TubeAndChannelsShowTheWorkedExamples) {
  struct Case {
    int screen;
    const char* radio;
    std::vector<QString> volumes;
  };
  for (const Case& c : {Case{2, "VolumeAndWeightRadioButton3", {"0.374400", "2.000000", "1.520000"}},
                        Case{3, "VolumeAndWeightRadioButton3", {"0.374400", "2.000000", "2.000000"}},
                        Case{4, "VolumeAndWeightRadioButton4", {"0.247200", "2.000000", "1.520000"}},
                        Case{5, "VolumeAndWeightRadioButton6", {"1.951641", "54.000000", "37.125000"}},
                        Case{6, "VolumeAndWeightRadioButton7", {"1.351641", "18.000000", "10.125000"}}}) {
    SCOPED_TRACE(c.screen);
    ShowScreen(c.screen);
    Choose(c.radio);
    EXPECT_EQ(Volumes(), c.volumes);
    EXPECT_EQ(Caption("AnnularWeightLabel"), QStringLiteral("Annular weight"));
  }
  // A channel without banks: nothing inside, no gallons, no message.
  Type("LeftBankWidth_RightEdit7", QStringLiteral("0"));
  Type("RightBankWidth_RightEdit7", QStringLiteral("0"));
  Click("CalculateVolumeWeightBitBtn");
  EXPECT_EQ(Volumes(), (std::vector<QString>{"1.210000", "0.000000", "0.000000"}));
  EXPECT_TRUE(Text("GallonsUSARightEdit").isEmpty());
}

TEST_F(VolumeExpansionTest, RectangularTankWithAndWithoutItsLid) {
  ShowScreen(7);
  Choose("VolumeAndWeightRadioButton8");
  EXPECT_EQ(Caption("AnnularVolumeLabel"), QStringLiteral("Tank material volume"));
  EXPECT_EQ(Caption("AnnularWeightLabel"), QStringLiteral("Tank weight"));
  EXPECT_TRUE(Shown("TankWithLid_CheckBox8"));
  EXPECT_TRUE(Shown("TankThickness_RightEdit8"));
  EXPECT_EQ(Volumes(), (std::vector<QString>{"0.290599", "10.000000", "6.000000"}));
  EXPECT_EQ(Text("AnnularWeightRightEdit"), QStringLiteral("2281.201459"));

  Click("TankWithLid_CheckBox8");
  EXPECT_EQ(Text("AnnularVolumeRightEdit"), QStringLiteral("0.412622")) << "the box reruns the layout";

  // Without fluid the vessel itself is still shown.
  Type("FluidDepthM_RightEdit8", QStringLiteral("0"));
  Click("CalculateVolumeWeightBitBtn");
  EXPECT_EQ(Volumes(), (std::vector<QString>{"0.412622", "10.000000", ""}));
  EXPECT_FALSE(Text("AnnularWeightRightEdit").isEmpty());
  EXPECT_TRUE(Text("GallonsUKRightEdit").isEmpty());
}

TEST_F(VolumeExpansionTest, OtherTanksShowTheWorkedExamples) {
  const std::map<int, std::vector<QString>> volumes = {{8, {"0.426835", "19.634954", "11.780972"}},
                                                      {9, {"0.210523", "3.926991", "2.460142"}},
                                                      {10, {"0.038611", "0.523599", "0.339292"}}};
  for (const auto& [screen, expected] : volumes) {
    ShowScreen(screen);
    Choose("VolumeAndWeightRadioButton" + std::to_string(screen + 1));
    EXPECT_EQ(Volumes(), expected) << screen;
    EXPECT_EQ(Caption("AnnularVolumeLabel"), QStringLiteral("Tank material volume"));
  }
}

TEST_F(VolumeExpansionTest, ConeAsFrustumAndAsCone) {
  ShowScreen(11);
  Choose("VolumeAndWeightRadioButton12");
  EXPECT_EQ(Caption("AnnularVolumeLabel"), QStringLiteral("Cone material volume"));
  EXPECT_EQ(Caption("AnnularWeightLabel"), QStringLiteral("Cone weight"));
  EXPECT_EQ(Volumes(), (std::vector<QString>{"0.055364", "0.816814", "0.538846"}));

  Choose("TrueConeRadioButton12");
  EXPECT_FALSE(Shown("LowerDiameterM_RightEdit12"));
  EXPECT_EQ(Volumes(), (std::vector<QString>{"0.038611", "0.523599", "0.268083"}));

  // A cone without fluid shows nothing at all.
  Type("FluidDepthM_RightEdit12", QStringLiteral("0"));
  Click("CalculateVolumeWeightBitBtn");
  EXPECT_EQ(Volumes(), (std::vector<QString>{"", "", ""}));
}

TEST_F(VolumeExpansionTest, HopperAsHopperAndAsPyramid) {
  ShowScreen(12);
  Choose("VolumeAndWeightRadioButton13");
  EXPECT_EQ(Caption("AnnularVolumeLabel"), QStringLiteral("Hopper material volume"));
  EXPECT_EQ(Caption("AnnularWeightLabel"), QStringLiteral("Hopper weight"));
  EXPECT_EQ(Volumes(), (std::vector<QString>{"0.070491", "1.040000", "0.686080"}));

  Choose("PyramidRadioButton13");
  for (const char* lower : {"LowerWidthM_RightEdit13", "LowerDepthM_RightEdit13"}) EXPECT_FALSE(Shown(lower));
  EXPECT_EQ(Volumes(), (std::vector<QString>{"0.049161", "0.666667", "0.341333"}));
}

TEST_F(VolumeExpansionTest, ImpossibleDimensionsWarnAndFocusTheField) {
  struct Case {
    int screen;
    const char* radio;
    const char* field;
    const char* text;
    const char* message;
    const char* focus;
  };
  const Case cases[] = {
      {0, "VolumeAndWeightRadioButton1", "IDmm_RightEdit1", "110",
       "The internal diameter must be smaller than the outer diameter", "IDmm_RightEdit1"},
      {0, "VolumeAndWeightRadioButton1", "FluidDepthMM_RightEdit1", "101",
       "The fluid depth cannot be greater than the inner diameter", "FluidDepthMM_RightEdit1"},
      {2, "VolumeAndWeightRadioButton3", "InternalHeight_RightEdit3", "112",
       "The internal height must be smaller than the outer height", "InternalHeight_RightEdit3"},
      {9, "VolumeAndWeightRadioButton10", "FluidDepthM_RightEdit10", "1.1",
       "The fluid depth cannot be greater than the inner diameter", "FluidDepthM_RightEdit10"},
      {11, "VolumeAndWeightRadioButton12", "LowerDiameterM_RightEdit12", "1",
       "The lower diameter must be smaller than the top diameter", "LowerDiameterM_RightEdit12"},
      {12, "VolumeAndWeightRadioButton13", "LowerWidthM_RightEdit13", "1.1",
       "The lower width cannot be greater than the top width", "LowerWidthM_RightEdit13"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.message);
    ShowScreen(c.screen);
    Choose(c.radio);
    const QString before = Text(c.field);
    services.messages.clear();
    Type(c.field, QString::fromLatin1(c.text));
    Click("CalculateVolumeWeightBitBtn");
    ASSERT_EQ(services.messages.size(), 1u);
    EXPECT_EQ(services.messages[0].text, QString::fromLatin1(c.message));
    EXPECT_EQ(services.messages[0].icon, MessageIcon::Warning);
    EXPECT_EQ(services.messages[0].buttons, MessageButtons::Ok);
    EXPECT_TRUE(Find(c.focus)->hasFocus());
    EXPECT_EQ(Volumes(), (std::vector<QString>{"", "", ""}));
    EXPECT_EQ(Text(c.field), QString::fromLatin1(c.text)) << "the entry stays as typed";
    Type(c.field, before);
  }
}

TEST_F(VolumeExpansionTest, ImperialPipeShowsCubicFeetAndPoundsWithTheSameGallons) {
  Choose("VolumeAndWeightRadioButton1");
  const Texts metric = VolumeTexts();
  SwitchUnits(1, true, ConvertNoticeDialog::Convert);
  // The same pipe in feet, inches and lb/ft³, to more places than a switch keeps.
  for (const auto& [field, text] : {std::pair{"LengthM_RightEdit1", "328.08399"}, {"ODmm_RightEdit1", "4.3307086614"},
                                    {"IDmm_RightEdit1", "3.937007874"}, {"FluidDepthMM_RightEdit1", "2.99212598424"},
                                    {"PipeMaterialDensity_RightEdit1", "490.0594901116176"},
                                    {"FluidDensity_RightEdit1", "62.3031046027254"}})
    Type(field, QString::fromLatin1(text));
  Click("CalculateVolumeWeightBitBtn");
  EXPECT_EQ(Caption("VolumeUnitLabel1"), QStringLiteral("ft³"));
  EXPECT_EQ(Caption("WeightUnitLabel3"), QStringLiteral("lbs"));
  for (const char* volume : {"AnnularVolumeRightEdit", "InternalVolumeRightEdit", "FluidVolumeRightEdit"})
    EXPECT_NEAR(Number(volume), metric.at(volume).toDouble() * 35.3146667215, 2e-5) << volume;
  for (const char* weight : {"AnnularWeightRightEdit", "FluidWeightRightEdit", "TotalWeightRightEdit"})
    EXPECT_NEAR(Number(weight), metric.at(weight).toDouble() * 2.20462262, 2e-5) << weight;
  EXPECT_EQ(Text("GallonsUSARightEdit"), metric.at("GallonsUSARightEdit"));
  EXPECT_EQ(Text("GallonsUKRightEdit"), metric.at("GallonsUKRightEdit"));
}

TEST_F(VolumeExpansionTest, FluidAndMaterialFromTheDialogsReachAnImperialTank) {
  ShowScreen(7);
  Choose("VolumeAndWeightRadioButton8");
  // Keeping the numbers: the tank is now 5 × 2 × 1 ft with 0.6 ft of fluid.
  SwitchUnits(8, true, ConvertNoticeDialog::UseCurrentValues);
  ASSERT_EQ(services.messages.size(), 1u) << "the densities were converted";
  Type("TankThickness_RightEdit8", QStringLiteral("0.5"));
  Click("CalculateVolumeWeightBitBtn");
  EXPECT_EQ(Text("InternalVolumeRightEdit"), QStringLiteral("10.000000"));
  EXPECT_EQ(Text("FluidVolumeRightEdit"), QStringLiteral("6.000000"));

  TakeFromDialog({{"FluidNameEdit", "Brine"}, {"FluidTemperatureEdit", "10°C (50°F)"},
                  {"DensityRightEdit", "1.200000"}});
  Click("FluidDataBitBtn8");
  EXPECT_EQ(Text("FluidDensity_RightEdit8"), QStringLiteral("74.914"));
  EXPECT_TRUE(Text("FluidWeightRightEdit").isEmpty()) << "a fluid choice only clears the results";
  Click("CalculateVolumeWeightBitBtn");
  EXPECT_NEAR(Number("FluidWeightRightEdit"), 6 * 74.914, 1e-5);

  TakeFromDialog({{"MaterialNameEdit", "Copper"}, {"MaterialKgsM3RightEdit", "8940.00"},
                  {"CoefLinExpansionRightEdit", "16.60"}});
  Click("MaterialWeightBitBtn8");
  EXPECT_EQ(Text("PipeMaterialDensity_RightEdit8"), QStringLiteral("558.106"));
  // The material choice recomputes at once, in pounds (the volume shown is rounded).
  EXPECT_NEAR(Number("AnnularWeightRightEdit"), Number("AnnularVolumeRightEdit") * 558.106, 5e-4);
  EXPECT_NEAR(Number("TotalWeightRightEdit"), Number("AnnularWeightRightEdit") + 6 * 74.914, 1e-5);
  EXPECT_EQ(Text("GallonsUSARightEdit"), QStringLiteral("44.883"));
}

TEST_F(VolumeExpansionTest, PipeExpansionWithItsUnitsAndTemperatureChange) {
  Choose("LengthExpansionRadioButton1");
  EXPECT_TRUE(Shown("CalculateExpansionPanel_General"));
  EXPECT_EQ(Text("ExpansionCalc_PipeMaterialEdit"), QStringLiteral("Steel"));
  EXPECT_EQ(Text("LengthRightEdit"), QStringLiteral("100.000"));
  EXPECT_EQ(Text("Coef_RightEdit"), QStringLiteral("0.00000900"));
  EXPECT_EQ(Temperatures()->currentIndex(), 10);
  EXPECT_EQ(Text("PipeExpansionRightEdit"), QStringLiteral("9.000000"));
  EXPECT_EQ(Caption("mHdLabel"), QStringLiteral("m"));
  EXPECT_EQ(Caption("perDegKLabel"), QStringLiteral("m / m °C "));
  EXPECT_EQ(Caption("mmHdLabel"), QStringLiteral("mm"));

  // Choosing a change in the list reruns the calculation.
  ChooseTemperature(0);
  EXPECT_EQ(Text("PipeExpansionRightEdit"), QStringLiteral("0.000000"));
  ChooseTemperature(25);
  EXPECT_EQ(Text("PipeExpansionRightEdit"), QStringLiteral("22.500000"));

  // Nothing to grow: nothing computed.
  Type("LengthM_RightEdit1", QStringLiteral("0"));
  Click("CalculateExpansionBitBtn1");
  EXPECT_TRUE(Text("PipeExpansionRightEdit").isEmpty());
}

TEST_F(VolumeExpansionTest, TheTemperatureChangeStaysAcrossAUnitSwitch) {
  Choose("LengthExpansionRadioButton1");
  ASSERT_EQ(Temperatures()->currentText(), QStringLiteral("   10 °C  (18.0 °F)"));

  SwitchUnits(1, true, ConvertNoticeDialog::Convert);
  EXPECT_EQ(Temperatures()->count(), 181);
  EXPECT_EQ(Temperatures()->currentIndex(), 18);
  EXPECT_EQ(Temperatures()->currentText(), QStringLiteral("   18 °F (10.0 °C)"));
  EXPECT_EQ(Text("LengthRightEdit"), QStringLiteral("328.084"));
  EXPECT_EQ(Text("Coef_RightEdit"), QStringLiteral("0.00000500"));
  // 328.084 ft × 5e-6 per °F × 18 °F, in inches.
  EXPECT_EQ(Text("PipeExpansionRightEdit"), QStringLiteral("0.354331"));
  EXPECT_EQ(Caption("mHdLabel"), QStringLiteral("ft"));
  EXPECT_EQ(Caption("perDegKLabel"), QStringLiteral("ft / ft °F "));
  EXPECT_EQ(Caption("mmHdLabel"), QStringLiteral("inch"));

  // A metric screen shown next puts the list back in °C.
  ShowScreen(7);
  Choose("LengthExpansionRadioButton8");
  EXPECT_EQ(Temperatures()->count(), 101);
  EXPECT_EQ(Temperatures()->currentIndex(), 10);
  EXPECT_EQ(Text("PipeExpansionRightEdit"), QStringLiteral("0.450000")) << "5 m of steel over 10 °C";

  ShowScreen(0);
  EXPECT_EQ(Temperatures()->currentIndex(), 18);
  SwitchUnits(1, false, ConvertNoticeDialog::Convert);
  EXPECT_EQ(Temperatures()->currentIndex(), 10);
  EXPECT_EQ(Text("PipeExpansionRightEdit"), QStringLiteral("9.000000"));
}

TEST_F(VolumeExpansionTest, VesselsGrowAlongTheirOwnDimension) {
  struct Case {
    int screen;
    QString expansion;  // steel over 10 °C, in mm
  };
  for (const Case& c : {Case{8, "0.450000"}, Case{9, "0.450000"}, Case{10, "0.090000"}, Case{11, "0.180000"},
                        Case{12, "0.180000"}}) {
    ShowScreen(c.screen);
    Choose("LengthExpansionRadioButton" + std::to_string(c.screen + 1));
    EXPECT_EQ(Text("PipeExpansionRightEdit"), c.expansion) << c.screen;
  }
  // The material taken from the dialog names the expansion too.
  TakeFromDialog({{"MaterialNameEdit", "Copper"}, {"MaterialKgsM3RightEdit", "8940.00"},
                  {"CoefLinExpansionRightEdit", "16.60"}});
  Click("MaterialWeightBitBtn13");
  EXPECT_EQ(Text("ExpansionCalc_PipeMaterialEdit"), QStringLiteral(" Copper"));
  EXPECT_EQ(Text("Coef_RightEdit"), QStringLiteral("0.00001660"));
  EXPECT_EQ(Text("PipeExpansionRightEdit"), QStringLiteral("0.332000"));
}

}  // namespace
}  // namespace quillfen
