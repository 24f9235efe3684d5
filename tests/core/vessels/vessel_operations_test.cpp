// The emptying and weir rows of the calculation table, run on snapshots of
// their screens as the window and the batch tool make them.

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "app/calculation_table.h"
#include "app/file_snapshot.h"
#include "support/outcome_texts.h"
#include "vessels/scripted_questions.h"

namespace quillfen {
namespace {

using T = CalculationType;

// A screen of a fresh metric window.
ScreenSnapshot FreshScreen(int screen, CalculationType type) {
  ScreenSnapshot s = StartSnapshot(screen, StartSettings{});
  s.setType(type);
  return s;
}

Outcome RunScreen(const ScreenSnapshot& s, Questions& questions) {
  OperationState state;
  return RunCalculation(s, questions, state);
}

std::string Text(const Outcome& out, const std::string& name) {
  for (const auto& [n, text] : out.texts)
    if (n == name) return text;
  return "(none)";
}

bool Shown(const Outcome& out, const std::string& name) {
  for (const auto& [n, shown] : out.visibility)
    if (n == name) return shown;
  ADD_FAILURE() << name << " neither shown nor hidden";
  return false;
}

TEST(EmptyTimeOperation, ReadsTheTankScreenAndItsOutletChoices) {
  ScriptedQuestions none;
  ScreenSnapshot tank = FreshScreen(7, T::EmptyTime);
  Outcome out = RunScreen(tank, none);
  EXPECT_EQ(testing::ResultText(out, "EmptyTime1000_RightEdit"), "36m - 50s");
  EXPECT_EQ(Text(out, "OutletFlowrateLabel2"), "0.600 m  =  0.005389 m³/sec");
  EXPECT_FALSE(Shown(out, "FlowLimited1_Label8"));

  // A 50 m pipe limits the flow; unticking "Horizontal" removes the pipe.
  tank.setText("PipeLength_RightEdit8", "50");
  out = RunScreen(tank, none);
  EXPECT_EQ(testing::ResultText(out, "EmptyTime1000_RightEdit"), "154m - 55s");
  EXPECT_TRUE(Shown(out, "FlowLimited1_Label8"));
  EXPECT_TRUE(Shown(out, "FlowLimited2_Label8"));
  EXPECT_EQ(Text(out, "FlowLimited1_Label8"), "Exit flow limited");
  tank.setChecked("PipeLengthCheckBox8", false);
  out = RunScreen(tank, none);
  EXPECT_FALSE(Shown(out, "FlowLimited1_Label8"));

  // The checked exit type and outlet shape are the ones computed: a Borda
  // exit passes 0.51 / 0.8 of the square edge's flow, a square outlet 4/π.
  tank.setChecked("ExitConnSquareEdgeRadioButton8", false);
  tank.setChecked("ExitConnBordaRadioButton8", true);
  tank.setChecked("CircularRadioButton8", false);
  tank.setChecked("SquareRadioButton8", true);
  const double expected = 0.005389 * 0.51 / 0.8 * 4 / std::acos(-1.0);
  const std::string line = Text(RunScreen(tank, none), "OutletFlowrateLabel2");
  EXPECT_NEAR(std::stod(line.substr(line.find('=') + 3)), expected, 2e-6) << line;
}

TEST(EmptyTimeOperation, TheShapeChoiceDecidesTheConeAndTheHopper) {
  ScriptedQuestions none;
  ScreenSnapshot cone = FreshScreen(11, T::EmptyTime);
  EXPECT_EQ(testing::ResultText(RunScreen(cone, none), "FluidDischarged1000_RightEdit"), "0.538");
  cone.setChecked("FrustrumRadioButton12", false);
  cone.setChecked("TrueConeRadioButton12", true);
  // A true cone of the top diameter holds less than the frustum.
  EXPECT_LT(std::stod(testing::ResultText(RunScreen(cone, none), "FluidDischarged1000_RightEdit")), 0.538);

  EXPECT_EQ(testing::ResultText(RunScreen(FreshScreen(12, T::EmptyTime), none), "EmptyTime1000_RightEdit"),
            "2m - 01s");
}

TEST(EmptyTimeOperation, AWarningIsAskedAndFocusesTheField) {
  ScreenSnapshot hopper = FreshScreen(12, T::EmptyTime);
  hopper.setText("LowerWidthM_RightEdit13", "1.000");
  ScriptedQuestions questions;
  questions.Expect(MessageIcon::Warning, MessageButtons::Ok,
                   "The lower width must be smaller than the top width", Answer::Ok);
  const Outcome out = RunScreen(hopper, questions);
  EXPECT_TRUE(out.results.empty());
  EXPECT_EQ(out.focusField, "LowerWidthM_RightEdit13");
}

TEST(EmptyTimeOperation, NothingDrainsFromAnEmptyTank) {
  ScreenSnapshot tank = FreshScreen(8, T::EmptyTime);
  tank.setText("FluidDepthM_RightEdit9", "0");
  ScriptedQuestions none;
  const Outcome out = RunScreen(tank, none);
  EXPECT_TRUE(out.results.empty());
  EXPECT_EQ(Text(out, "OutletFlowrateLabel2"), "Nothing drains: the fluid depth is 0.");
}

ScreenSnapshot WeirSnapshot(const char* type, int unit) {
  ScreenSnapshot s = FreshScreen(13, T::Weir);
  s.setChecked("RectangularWeirRadioButton", false);
  s.setChecked(type, true);
  s.setList("WaterFlowrateResultUnitComboBox14", {unit, ""});
  return s;
}

TEST(WeirOperation, TheCheckedTypeInTheSelectedUnit) {
  struct Case {
    const char* radio;
    int unit;
    const char* shown;
  } cases[] = {{"RectangularWeirRadioButton", 0, "256.520"},
               {"RectangularWeirRadioButton", 1, "15391.202"},
               {"TrapezoidalWeirRadioButton", 0, "266.021"},
               {"ChannelWeirRadioButton", 0, "757.378"},
               {"TriangularWeirRadioButton", 0, "136.238"},
               {"RectangularWeirRadioButton", -1, "15391.202"}};
  for (const Case& c : cases) {
    ScriptedQuestions none;
    EXPECT_EQ(testing::ResultText(RunScreen(WeirSnapshot(c.radio, c.unit), none),
                                  "WaterFlowrateResult_RightEdit14"),
              c.shown)
        << c.radio << " " << c.unit;
  }
}

TEST(WeirOperation, ANoEndsTheRunAndAYesComputes) {
  ScreenSnapshot s = WeirSnapshot("RectangularWeirRadioButton", 0);
  s.setText("Rectangular_WeirWidthM_RightEdit14", "1");
  s.setText("Rectangular_WaterDepthMM_RightEdit14", "300");
  const char* ask =
      "The water depth is too high in relation to the weir width\rContinue with current dimensions?";
  {
    ScriptedQuestions questions;
    questions.ExpectQuestion(ask, Answer::No);
    EXPECT_TRUE(RunScreen(s, questions).IsSilent());
  }
  ScriptedQuestions questions;
  questions.ExpectQuestion(ask, Answer::Yes);
  EXPECT_EQ(testing::ResultText(RunScreen(s, questions), "WaterFlowrateResult_RightEdit14"), "283.963");
}

}  // namespace
}  // namespace quillfen
