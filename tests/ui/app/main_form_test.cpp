/*
 * Drives the real main window through its widgets, looked up by object name, and checks the text,
 * visibility, focus and enabled state that each action leaves behind. The fixture shows and
 * activates one window per test and picks the worked-example roughness before the body runs, so
 * every expected figure assumes that starting state. Beeps and message boxes are read back from
 * the scripted services object that the window reports them to. A separate locale test builds its
 * own window under a German locale and sets the UK locale again when done.
 */
#include "app/main_form.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include "app/result_panels.h"
#include "app/screen_controller.h"
#include "app/two_row_tab_bar.h"
#include "entry/locale_settings.h"
#include "entry/right_edit.h"
#include "support/scripted_ui_services.h"
#include "support/window_helpers.h"

namespace quillfen {
namespace {

// The real main window, shown offscreen, with the roughness item of the
// worked examples (n = 0.013) chosen on every open-channel screen.
class MainFormTest : public ::testing::Test {
 protected:
  // The window must be active before the body runs: keyboard focus, and so hasFocus checks and Tab
  // handling, only take effect in the active window. The ASSERT ends the test here if activation
  // never arrives, so the focus assertions further on are not reached in that case.
  void SetUp() override {
    window.show();
    QApplication::setActiveWindow(&window);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    testing::ChooseWorkedExampleRoughness(window);
  }

  // Looks a control up by object name anywhere under the window; the default type suits the
  // visibility and focus checks that need no cast.
  template <typename T = QWidget>
  T* Find(const char* name) {
    return testing::FindNamed<T>(window, name);
  }
  // Reads an entry or result as the text of its line edit, which is the form every expected string
  // in these tests is compared against.
  QString Text(const char* name) { return Find<QLineEdit>(name)->text(); }
  // processEvents lets the screen change take effect, with panels shown or hidden and values
  // recomputed, before the test inspects the window.
  void ShowScreen(int index) {
    window.tabs().setCurrentIndex(index);
    QApplication::processEvents();
  }
  void Choose(const char* radio) {
    // The click lands at a fixed offset from the button's top-left corner rather than at QTest's
    // default of the widget centre.
    QTest::mouseClick(Find<QRadioButton>(radio), Qt::LeftButton, {}, QPoint(6, 10));
  }
  // Simulates typing into an entry and leaving it: focusing with a Tab reason and pressing Tab
  // runs the field's exit handling, which either accepts the text and moves focus on or beeps and
  // keeps focus in the field.
  void LeaveWith(const char* field, const QString& text) {
    auto* edit = Find<TRightEdit>(field);
    edit->setFocus(Qt::TabFocusReason);
    edit->setText(text);
    QTest::keyClick(edit, Qt::Key_Tab);
  }

  // Declared before the window, so by member order the services are built before the window and
  // destroyed after it.
  testing::ScriptedUiServices services;
  TQuillfenMainForm window;
};

TEST_F(MainFormTest, ClientAreaIsFixedAt788By554) {
  EXPECT_EQ(window.centralWidget()->size(), QSize(788, 554));
  // Only the title's prefix is checked; whatever follows the padding is left free.
  EXPECT_TRUE(window.windowTitle().startsWith(QLatin1String("Quillfen       ")));
  EXPECT_EQ(window.tabs().count(), 15);
  // Indices run 0 to 14; the last is the Manning calculator, which
  // ManningCalculatorShowsNoSharedPanel opens with ShowScreen(14).
  EXPECT_EQ(window.tabs().tabText(14), QStringLiteral("Manning calculator"));
  // All fifteen tabs fit on the strip's two rows.
  for (int i = 0; i < 15; ++i) EXPECT_TRUE(window.tabs().rect().contains(window.tabs().tabRect(i))) << i;
}

TEST_F(MainFormTest, CalculateButtonShowsTheWorkedPipeFlow) {
  // The worked example's roughness (n = 0.013) replaced the shipped default.
  Find<QPushButton>("CalculateWaterFlowRateBitBtn")->click();
  EXPECT_EQ(Text("WaterFlowrateResult_RightEdit"), QStringLiteral("202.942"));
  EXPECT_EQ(Text("FluidCrossSection_FlowRightEdit"), QStringLiteral("0.006405"));
  // A Froude number below 1 is labelled tranquil (0.616 here), one above 1 rapid (1.100 on screen
  // 5).
  EXPECT_EQ(Text("FroudeNumber_FlowRightEdit"), QStringLiteral("0.616 - tranqil flow"));
  // The ratio is followed by its angle in brackets: atan(0.005) ≈ 0.286°.
  EXPECT_EQ(Text("PipeSlope_FlowRightEdit"), QStringLiteral("0.005000 (0.286°)"));
}

TEST_F(MainFormTest, EveryLayoutOfAChannelScreenComputesItsFlow) {
  // No button is clicked: showing a channel screen is enough to compute and display its flow from
  // the worked-example entries.
  ShowScreen(1);
  EXPECT_EQ(Text("WaterFlowrateResult_RightEdit"), QStringLiteral("219.205"));
  // Screen 1 shows "-" for the Froude number and hides its panel; screen 2 shows the panel again.
  EXPECT_EQ(Text("FroudeNumber_FlowRightEdit"), QStringLiteral("-"));
  EXPECT_FALSE(Find("FroudeNumber_FlowPanel")->isVisible());
  ShowScreen(2);
  EXPECT_EQ(Text("WaterFlowrateResult_RightEdit"), QStringLiteral("610.700"));
  EXPECT_TRUE(Find("FroudeNumber_FlowPanel")->isVisible());
  ShowScreen(5);
  EXPECT_EQ(Text("WaterFlowrateResult_RightEdit"), QStringLiteral("45635.991"));
  EXPECT_EQ(Text("FroudeNumber_FlowRightEdit"), QStringLiteral("1.100 - rapid flow"));
}

TEST_F(MainFormTest, ChangingTheResultUnitRedisplaysTheFlow) {
  // Calculates first so that there is a flow to convert.
  Find<QPushButton>("CalculateWaterFlowRateBitBtn")->click();
  auto* units = Find<QComboBox>("WaterFlowrateResultUnitComboBox");
  units->setCurrentIndex(0);
  // setCurrentIndex alone does not emit activated, which Qt sends only for a user choice, so the
  // test emits it to run the window's unit handling.
  Q_EMIT units->activated(0);
  // 202.942 / 60 = 3.382, so index 0 differs from the starting unit by a factor of 60; the cross
  // section carries no flow unit and keeps 0.006405.
  EXPECT_EQ(Text("WaterFlowrateResult_RightEdit"), QStringLiteral("3.382"));
  EXPECT_EQ(Text("FluidCrossSection_FlowRightEdit"), QStringLiteral("0.006405"));
}

TEST_F(MainFormTest, FullPipeSelectsFlowWhenDepthWasChosen) {
  // Depth chosen on screen 0 is turned into flow on screen 1, where the depth option is disabled
  // and its image, panel and entry are hidden; back on screen 0 the option is enabled again.
  Choose("WaterDepthRadioButton1");
  EXPECT_TRUE(Find("WaterDepthPanel_General")->isVisible());
  ShowScreen(1);
  EXPECT_TRUE(Find<QRadioButton>("WaterFlowRateRadioButton1")->isChecked());
  EXPECT_FALSE(Find<QRadioButton>("WaterDepthRadioButton1")->isEnabled());
  EXPECT_FALSE(Find("WaterDepthImage1")->isVisible());
  EXPECT_TRUE(Find("WaterFlowratePanel_General")->isVisible());
  EXPECT_FALSE(Find("WaterDepthPanel_General")->isVisible());
  EXPECT_FALSE(Find("FluidDepthMM_RightEdit1")->isVisible());
  ShowScreen(0);
  EXPECT_TRUE(Find<QRadioButton>("WaterDepthRadioButton1")->isEnabled());
}

TEST_F(MainFormTest, AnyKeyTypedEmptiesTheResultsEvenARefusedOne) {
  // Both keys clear the results, but only 'x' is refused, so the beep count after the loop is
  // exactly 1.
  for (char key : {'x', '5'}) {
    Find<QPushButton>("CalculateWaterFlowRateBitBtn")->click();
    // Recalculating on each pass gives the key a result to clear; the ASSERT stops the test if
    // there is none.
    ASSERT_FALSE(Text("WaterFlowrateResult_RightEdit").isEmpty());
    auto* depth = Find<TRightEdit>("FluidDepthMM_RightEdit1");
    depth->setFocus(Qt::TabFocusReason);
    QTest::keyClick(depth, key);
    EXPECT_TRUE(Text("WaterFlowrateResult_RightEdit").isEmpty()) << key;
    EXPECT_TRUE(Text("FroudeNumber_FlowRightEdit").isEmpty()) << key;
  }
  EXPECT_EQ(services.beeps, 1);
}

TEST_F(MainFormTest, ZeroIsAllowedOnlyInBankWidthsAndPipeLengths) {
  ShowScreen(5);
  // A zero bank width is accepted without a beep and focus moves on, yet the edit still empties
  // the flow result.
  LeaveWith("LeftBankWidth_RightEdit6", QStringLiteral("0"));
  EXPECT_EQ(services.beeps, 0);
  EXPECT_FALSE(Find("LeftBankWidth_RightEdit6")->hasFocus());
  EXPECT_TRUE(Text("WaterFlowrateResult_RightEdit").isEmpty());

  ShowScreen(7);
  LeaveWith("PipeLength_RightEdit8", QStringLiteral("0"));
  EXPECT_EQ(services.beeps, 0);
  EXPECT_FALSE(Find("PipeLength_RightEdit8")->hasFocus());

  // An empty depth is refused: one beep, focus stays in the field and the field shows "?".
  LeaveWith("FluidDepthM_RightEdit8", QString());
  EXPECT_EQ(services.beeps, 1);
  EXPECT_TRUE(Find("FluidDepthM_RightEdit8")->hasFocus());
  EXPECT_EQ(Text("FluidDepthM_RightEdit8"), QStringLiteral("?"));
}

TEST_F(MainFormTest, DepthAboveTheDiameterWarnsAndFocusesTheDepth) {
  auto* depth = Find<TRightEdit>("FluidDepthMM_RightEdit1");
  // The text is set directly without leaving the field, so the depth is only checked against the
  // diameter when the button is clicked.
  depth->setText(QStringLiteral("120"));
  Find<QPushButton>("CalculateWaterFlowRateBitBtn")->click();
  // Exactly one message is recorded; its text and Warning icon are checked, then focus on the
  // depth and an empty flow result.
  ASSERT_EQ(services.messages.size(), 1u);
  EXPECT_EQ(services.messages[0].text, QStringLiteral("The fluid depth cannot be larger than the inner diameter"));
  EXPECT_EQ(services.messages[0].icon, MessageIcon::Warning);
  EXPECT_TRUE(depth->hasFocus());
  EXPECT_TRUE(Text("WaterFlowrateResult_RightEdit").isEmpty());
}

TEST_F(MainFormTest, ManningCalculatorShowsNoSharedPanel) {
  ShowScreen(14);
  for (ResultPanel p : {ResultPanel::Flow, ResultPanel::Depth, ResultPanel::VolumeWeight,
                        ResultPanel::Expansion, ResultPanel::EmptyTime, ResultPanel::Outlet})
    EXPECT_FALSE(window.results().panel(p)->isVisible()) << static_cast<int>(p);
  EXPECT_TRUE(Find("ManningCalculatorPanel")->isVisible());
  EXPECT_FALSE(Find("PipeCalculationPanel")->isVisible());
}

TEST_F(MainFormTest, VesselLayoutsShowTheirPanelsAndCaptions) {
  ShowScreen(11);
  // On this vessel screen the empty-time and outlet panels show without any choice being made.
  EXPECT_TRUE(Find("EmptyTimePanel_General")->isVisible());
  EXPECT_TRUE(Find("OutletFlowratePanel")->isVisible());
  EXPECT_TRUE(Find("LowerDiameterM_RightEdit12")->isVisible());
  // Volume and weight swaps the annular caption for a cone caption; choosing the true cone then
  // hides the lower diameter entry.
  Choose("VolumeAndWeightRadioButton12");
  EXPECT_TRUE(Find("VolumeWeightCalculationPanel_General")->isVisible());
  EXPECT_EQ(Find<QLabel>("AnnularVolumeLabel")->text(), QStringLiteral("Cone material volume"));
  Choose("TrueConeRadioButton12");
  EXPECT_FALSE(Find("LowerDiameterM_RightEdit12")->isVisible());
  // Back on a channel screen the pipe captions return.
  ShowScreen(4);
  EXPECT_EQ(Find<QLabel>("AnnularVolumeLabel")->text(), QStringLiteral("Annular volume"));
}

TEST_F(MainFormTest, WeirTypeChoosesItsEntries) {
  ShowScreen(13);
  EXPECT_TRUE(Find("RectangularWeirInputPanel")->isVisible());
  EXPECT_FALSE(Find("TriangularWeirInputPanel")->isVisible());
  // Clicking the image selects its radio button as well as showing the matching input panel.
  QTest::mouseClick(Find("TriangularWeirImage"), Qt::LeftButton);
  EXPECT_TRUE(Find<QRadioButton>("TriangularWeirRadioButton")->isChecked());
  EXPECT_TRUE(Find("TriangularWeirInputPanel")->isVisible());
  // 90° is the angle shown before any edit.
  EXPECT_EQ(Text("TriangularNotchAngle_RightEdit14"), QStringLiteral("90°"));
  // Editing the notch depth clears the angle; leaving it recomputes it.
  LeaveWith("Triangular_NotchDepthM_RightEdit14", QStringLiteral("0.4"));
  EXPECT_EQ(Text("TriangularNotchAngle_RightEdit14"), QStringLiteral("126.9°"));
}

TEST_F(MainFormTest, TabStripFollowsArrowKeysAndCtrlTab) {
  window.tabs().setFocus();
  // Right arrow from screen 0 gives 1, Ctrl+Tab from there gives 2, and a click on tab 13 jumps
  // straight to 13; screens() follows the strip each time.
  QTest::keyClick(&window.tabs(), Qt::Key_Right);
  EXPECT_EQ(window.screens().CurrentScreenIndex(), 1);
  QTest::keyClick(&window.tabs(), Qt::Key_Tab, Qt::ControlModifier);
  EXPECT_EQ(window.screens().CurrentScreenIndex(), 2);
  // tabRect comes from the strip itself, so the click lands on tab 13 wherever the two-row layout
  // puts it.
  QTest::mouseClick(&window.tabs(), Qt::LeftButton, {}, window.tabs().tabRect(13).center());
  EXPECT_EQ(window.screens().CurrentScreenIndex(), 13);
}

TEST_F(MainFormTest, BringToFrontRestoresAMinimisedWindow) {
  window.showMinimized();
  // Called while minimised, so the checks show it both restores and keeps the window visible.
  window.BringToFront();
  EXPECT_FALSE(window.isMinimized());
  EXPECT_TRUE(window.isVisible());
}

}  // namespace
}  // namespace quillfen

namespace quillfen {
namespace {

TEST(MainFormLocale, CommaLocaleShowsAndComputesWithCommas) {
  // The locale is set before the window is built, so the entries start out written with a comma:
  // 100,000 and 0,00040.
  LocaleSettings::Set(QLocale(QLocale::German, QLocale::Germany));
  {
    testing::ScriptedUiServices services;
    TQuillfenMainForm window;
    window.show();
    testing::ChooseWorkedExampleRoughness(window);
    EXPECT_EQ(testing::FindNamed(window, "LengthM_RightEdit1")->text(), QStringLiteral("100,000"));
    EXPECT_EQ(testing::FindNamed(window, "SlopeRatio_RightEdit15")->text(), QStringLiteral("0,00040"));
    testing::FindNamed<QPushButton>(window, "CalculateWaterFlowRateBitBtn")->click();
    // The same worked flow as CalculateButtonShowsTheWorkedPipeFlow, 202.942, written with a
    // decimal comma.
    EXPECT_EQ(testing::FindNamed(window, "WaterFlowrateResult_RightEdit")->text(), QStringLiteral("202,942"));
    EXPECT_EQ(testing::FindNamed(window, "PipeSlope_FlowRightEdit")->text(), QStringLiteral("0,005000 (0,286°)"));
  }
  // Sets the UK locale again so tests run after this one in the same process see dot decimals.
  LocaleSettings::Set(QLocale(QLocale::English, QLocale::UnitedKingdom));
}

}  // namespace
}  // namespace quillfen
