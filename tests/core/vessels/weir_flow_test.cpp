#include "vessels/weir_flow.h"

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "app/result_format.h"
#include "entry/numeric_text.h"
#include "entry/units.h"
#include "vessels/scripted_questions.h"
#include "vessels/weir.h"

namespace quillfen {
namespace {

constexpr int kLitresPerSecond = 0;
constexpr int kLitresPerMinute = 1;

// The initial entries of the weir screen, shown in litres per second.
WeirInputs Initial(WeirType type) {
  return {.type = type,
          .rectangularWidth = 1.6,
          .rectangularHead = 200,
          .triangularWidth = 1.6,
          .notchDepth = 0.8,
          .triangularHead = 400,
          .resultUnitIndex = kLitresPerSecond};
}

// The result field's text, or "(empty)".
std::string Shown(const WeirResult& result) {
  if (!result.flow) return "(empty)";
  return FormatResult(Result(ResultId::WeirFlow), *result.flow, '.').value_or("(unwritable)");
}

std::string RunQuietly(const WeirInputs& inputs) {
  ScriptedQuestions none;
  return Shown(RunWeir(inputs, none));
}

TEST(WeirFlow, InitialEntriesOfEachType) {
  EXPECT_EQ(RunQuietly(Initial(WeirType::Rectangular)), "256.520");
  EXPECT_EQ(RunQuietly(Initial(WeirType::Trapezoidal)), "266.021");
  EXPECT_EQ(RunQuietly(Initial(WeirType::Channel)), "757.378");
  EXPECT_EQ(RunQuietly(Initial(WeirType::Triangular)), "136.238");
  EXPECT_EQ(NotchAngleText(1.6, 0.8, '.'), "90.0°");

  WeirInputs perMinute = Initial(WeirType::Rectangular);
  perMinute.resultUnitIndex = kLitresPerMinute;
  EXPECT_EQ(RunQuietly(perMinute), "15391.202");
}

TEST(WeirFlow, EachWeirRadioButtonStandsForItsOwnType) {
  const screens::PanelSpec* panel = screens::PanelOfScreen(13);
  ASSERT_NE(panel, nullptr);
  std::vector<WeirType> types;
  for (const screens::FieldSpec& f : panel->fields) {
    if (f.kind != screens::Kind::Radio) continue;
    const std::optional<WeirType> type = WeirTypeOfRole(f.role);
    ASSERT_TRUE(type) << f.name;
    types.push_back(*type);
  }
  std::sort(types.begin(), types.end());
  EXPECT_EQ(types, (std::vector<WeirType>{WeirType::Rectangular, WeirType::Triangular,
                                          WeirType::Channel, WeirType::Trapezoidal}));
}

constexpr const char* kTooNarrow = "The weir width must be a minumum of 0.300 m (1 foot)";
constexpr const char* kAskRatio =
    "The water depth is too high in relation to the weir width\rContinue with current dimensions?";

TEST(WeirFlow, TheNarrowestRectangularWeirIsThreeTenthsOfAMetre) {
  WeirInputs inputs = Initial(WeirType::Rectangular);
  inputs.rectangularWidth = 0.3;
  inputs.rectangularHead = 50;  // ratio 6: no question
  EXPECT_EQ(RunQuietly(inputs), "5.961");

  inputs.rectangularWidth = 0.299;
  ScriptedQuestions script;
  script.ExpectInformation(kTooNarrow);
  EXPECT_EQ(Shown(RunWeir(inputs, script)), "(empty)");
}

TEST(WeirFlow, AHighHeadAsksBeforeGoingOn) {
  WeirInputs inputs = Initial(WeirType::Rectangular);
  inputs.rectangularWidth = 1;
  inputs.rectangularHead = 300;  // ratio 3.33
  {
    ScriptedQuestions script;
    script.ExpectQuestion(kAskRatio, Answer::No);
    EXPECT_EQ(Shown(RunWeir(inputs, script)), "(empty)");
  }
  {
    ScriptedQuestions script;
    script.ExpectQuestion(kAskRatio, Answer::Yes);
    const WeirResult result = RunWeir(inputs, script);
    EXPECT_EQ(Shown(result), "283.963");
  }
  // The trapezoidal weir accepts a ratio down to 3.
  inputs.type = WeirType::Trapezoidal;
  EXPECT_EQ(RunQuietly(inputs), "305.445");
}

TEST(WeirFlow, AHeadFarTooHighIsRefused) {
  for (WeirType type : {WeirType::Rectangular, WeirType::Trapezoidal}) {
    WeirInputs inputs = Initial(type);
    inputs.rectangularWidth = 0.3;
    inputs.rectangularHead = 300;  // ratio 1
    ScriptedQuestions script;
    script.ExpectInformation(
        "The water depth is too high in relation to the weir width\rReduce the water depth.");
    EXPECT_EQ(Shown(RunWeir(inputs, script)), "(empty)");
  }
}

TEST(WeirFlow, TheSmoothChannelNeedsWidthAndHead) {
  WeirInputs inputs = Initial(WeirType::Channel);
  inputs.rectangularHead = 38;
  EXPECT_EQ(RunQuietly(inputs), "62.725");
  {
    inputs.rectangularHead = 37.9;
    ScriptedQuestions script;
    script.ExpectInformation("The water depth must be a minumum of 38 mm (1.5 in)");
    EXPECT_EQ(Shown(RunWeir(inputs, script)), "(empty)");
  }
  {
    inputs.rectangularWidth = 0.2;
    ScriptedQuestions script;
    script.ExpectInformation("The channel width must be a minumum of 0.300 m (1 foot)");
    EXPECT_EQ(Shown(RunWeir(inputs, script)), "(empty)");
  }
}

TEST(WeirFlow, TheVeeNotchChecksItsNotch) {
  WeirInputs inputs = Initial(WeirType::Triangular);
  inputs.triangularHead = 800;  // as deep as the notch
  {
    ScriptedQuestions script;
    script.ExpectInformation("The water depth must be lower than the notch depth");
    EXPECT_EQ(Shown(RunWeir(inputs, script)), "(empty)");
  }
  inputs.triangularHead = 400;
  inputs.triangularWidth = 0.4;  // half width to notch 0.25
  const char* ask =
      "The notch depth is too high in relation to the weir width\r"
      "Continue with current dimensions?";
  {
    ScriptedQuestions script;
    script.ExpectQuestion(ask, Answer::No);
    EXPECT_EQ(Shown(RunWeir(inputs, script)), "(empty)");
  }
  {
    ScriptedQuestions script;
    script.ExpectQuestion(ask, Answer::Yes);
    EXPECT_EQ(Shown(RunWeir(inputs, script)), "34.060");  // a quarter of 136.238
  }
}

TEST(WeirFlow, AZeroHeadOnTheVeeNotchShowsZeroOnlyInMetric) {
  WeirInputs inputs = Initial(WeirType::Triangular);
  inputs.triangularHead = 0;
  EXPECT_EQ(RunQuietly(inputs), "0.000");
  inputs.imperial = true;
  EXPECT_EQ(RunQuietly(inputs), "(empty)");
}

TEST(WeirFlow, ZeroesThatWouldDivideShowNothing) {
  for (WeirType type : {WeirType::Rectangular, WeirType::Trapezoidal}) {
    WeirInputs inputs = Initial(type);
    inputs.rectangularHead = 0;
    EXPECT_EQ(RunQuietly(inputs), "(empty)");
  }
  // No head can be below a notch of no depth.
  WeirInputs vee = Initial(WeirType::Triangular);
  vee.notchDepth = 0;
  for (double head : {0.0, 400.0}) {
    vee.triangularHead = head;
    ScriptedQuestions script;
    script.ExpectInformation("The water depth must be lower than the notch depth");
    EXPECT_EQ(Shown(RunWeir(vee, script)), "(empty)");
  }
}

TEST(WeirFlow, NegativeOrHugeEntriesEndSilently) {
  WeirInputs negative = Initial(WeirType::Rectangular);
  negative.rectangularWidth = -1.6;
  EXPECT_EQ(RunQuietly(negative), "(empty)");
  WeirInputs notch = Initial(WeirType::Triangular);
  notch.notchDepth = -0.8;
  EXPECT_EQ(RunQuietly(notch), "(empty)");
  WeirInputs huge = Initial(WeirType::Channel);
  huge.rectangularWidth = std::numeric_limits<double>::max();
  EXPECT_EQ(RunQuietly(huge), "(empty)");
}

TEST(WeirFlow, ImperialEntriesAreComputedInMetric) {
  // The imperial start values: 5 ft wide, 8 in of head, in cubic feet per minute.
  WeirInputs inputs{.type = WeirType::Rectangular,
                    .imperial = true,
                    .rectangularWidth = 5,
                    .rectangularHead = 8,
                    .resultUnitIndex = 1};
  ScriptedQuestions none;
  const WeirResult result = RunWeir(inputs, none);
  // Worked by hand: (1.524 m - 0.2 x 0.2032 m) x 1.8384495 x 0.2032^1.5.
  EXPECT_NEAR(result.litresPerMinute, 14987.703, 0.001);
  EXPECT_EQ(Shown(result), "529.286");
}

TEST(ScriptedQuestions, FailsOnAMissingOrAnUnexpectedQuestion) {
  EXPECT_NONFATAL_FAILURE(
      {
        ScriptedQuestions script;
        script.ExpectQuestion(kAskRatio, Answer::Yes);
        RunWeir(Initial(WeirType::Rectangular), script);  // ratio 8: nothing is asked
      },
      "never asked");
  EXPECT_NONFATAL_FAILURE(
      {
        WeirInputs narrow = Initial(WeirType::Rectangular);
        narrow.rectangularWidth = 0.2;
        ScriptedQuestions script;
        RunWeir(narrow, script);
      },
      "unexpected message");
}

struct UnitCase {
  int index;
  bool imperial;
  double shown;  // for 60 l/min
};

TEST(WeirFlowInUnit, EveryListPosition) {
  const UnitCase cases[] = {{0, false, 1},
                            {1, false, 60},
                            {2, false, 3600},
                            {3, false, 0.001},
                            {4, false, 0.06},
                            {5, false, 3.6},
                            {-1, false, 60},
                            {0, true, 0.0353146667},
                            {1, true, 2.118880002},
                            {2, true, 127.13280012},
                            {3, true, units::kUsGpmPerLitrePerSecond},
                            {4, true, units::kUkGpmPerLitrePerSecond},
                            {-1, true, 60}};
  for (const UnitCase& c : cases) {
    const auto shown = WeirFlowInUnit(60, c.index, c.imperial);
    ASSERT_TRUE(shown) << c.index;
    EXPECT_NEAR(*shown, c.shown, 1e-12 * c.shown) << c.index << (c.imperial ? " imperial" : "");
  }
  EXPECT_FALSE(WeirFlowInUnit(0, 1, true));
  EXPECT_EQ(WeirFlowInUnit(0, 1, false), 0.0);
}

}  // namespace
}  // namespace quillfen
