#include "hydraulics/manning_calculator.h"

#include <gtest/gtest.h>

#include "support/outcome_texts.h"

namespace quillfen {
namespace {

using testing::ResultText;
using testing::Texts;

// The calculator's fields.
namespace f {
constexpr const char* kArea = "CrossSectionArea_RightEdit15";
constexpr const char* kPerimeter = "WettedPerimeter_RightEdit15";
constexpr const char* kRadius = "HydralicRadius_RightEdit15";
constexpr const char* kVelocity = "FluidVelocity_RightEdit15";
constexpr const char* kFlow = "WaterFlowRate_RightEdit15";
}  // namespace f

ManningCalculatorRequest Defaults(bool imperial, int unit) {
  return {.n = 0.014, .area = 10, .perimeter = 7, .slope = 0.0004, .imperial = imperial,
          .resultUnitIndex = unit};
}

Texts ResultsOf(const Outcome& outcome) {
  EXPECT_FALSE(outcome.results.empty());
  return testing::ResultTexts(outcome);
}

TEST(CalculateManningCalculatorFlow, MetricDefaults) {
  EXPECT_EQ(ResultsOf(CalculateManningCalculatorFlow(Defaults(false, 3))),
            (Texts{{f::kRadius, "1.429"}, {f::kVelocity, "1.812"}, {f::kFlow, "18.120"}}));
  EXPECT_EQ(ResultText(CalculateManningCalculatorFlow(Defaults(false, 1)), f::kFlow), "1087203.538");
  ManningCalculatorRequest comma = Defaults(false, 3);
  comma.decimalSeparator = ',';
  EXPECT_EQ(ResultText(CalculateManningCalculatorFlow(comma), f::kFlow, ','), "18,120");
}

TEST(CalculateManningCalculatorFlow, ImperialEntriesKeepTheRadiusRatio) {
  // 10 ft² and 7 ft: the radius shows 1.429 ft again, the velocity is that
  // of a 0.435 m radius.
  EXPECT_EQ(ResultsOf(CalculateManningCalculatorFlow(Defaults(true, 0))),
            (Texts{{f::kRadius, "1.429"}, {f::kVelocity, "2.693"}, {f::kFlow, "26.927"}}));
  EXPECT_EQ(ResultText(CalculateManningCalculatorFlow(Defaults(true, 3)), f::kFlow), "12085.771");
}

TEST(CalculateManningCalculatorFlow, EntriesNotPositiveOrOverflowingShowNothing) {
  for (double ManningCalculatorRequest::*entry :
       {&ManningCalculatorRequest::n, &ManningCalculatorRequest::area,
        &ManningCalculatorRequest::perimeter, &ManningCalculatorRequest::slope}) {
    for (double bad : {0.0, -1.0}) {
      ManningCalculatorRequest request = Defaults(false, 3);
      request.*entry = bad;
      EXPECT_TRUE(CalculateManningCalculatorFlow(request).IsSilent());
    }
  }
  ManningCalculatorRequest huge = Defaults(true, 2);
  huge.area = 1e308;
  huge.perimeter = 1e-300;
  EXPECT_TRUE(CalculateManningCalculatorFlow(huge).IsSilent());
}

TEST(ManningCoefficientText, TheSelectedItemsCoefficient) {
  EXPECT_EQ(ManningCoefficientText("0.012  Steel", '.'), "0.0120");
  EXPECT_EQ(ManningCoefficientText("0.012  Steel", ','), "0,0120");
  EXPECT_EQ(ManningCoefficientText("0,0125 Steel", '.'), "0.0125");
  for (const char* unusable : {"Steel", "", "0  None", "-0.01  Negative"})
    EXPECT_EQ(ManningCoefficientText(unusable, '.'), std::nullopt) << unusable;
}

TEST(SwitchManningCalculatorUnits, ConvertsAreaAndPerimeterOnYesOnly) {
  CalculatorUnitSwitch change = SwitchManningCalculatorUnits(true, true, 10, 7, 3, '.');
  EXPECT_EQ(change.entries, (FieldTexts{{f::kArea, "107.639"}, {f::kPerimeter, "22.966"}}));

  change = SwitchManningCalculatorUnits(false, true, 107.639, 22.966, 0, ',');
  EXPECT_EQ(change.entries, (FieldTexts{{f::kArea, "10,000"}, {f::kPerimeter, "7,000"}}));

  // "Use current values": captions and list change, the numbers stay.
  EXPECT_TRUE(SwitchManningCalculatorUnits(true, false, 10, 7, 3, '.').entries.empty());
  EXPECT_TRUE(SwitchManningCalculatorUnits(false, false, 10, 7, 3, '.').entries.empty());
}

TEST(SwitchManningCalculatorUnits, ResultListKeepsTheTimeBase) {
  // Metric litre/sec, litre/min, litre/hr, m³/sec, m³/min, m³/hr to imperial:
  // cu.ft/sec, /min, /hr twice over.
  const int toImperial[] = {0, 1, 2, 0, 1, 2};
  for (int i = 0; i < 6; ++i)
    EXPECT_EQ(SwitchManningCalculatorUnits(true, false, 1, 1, i, '.').resultUnitIndex,
              toImperial[i]) << i;
  // cu.ft units become m³ units; gpm-USA and gpm-UK become litre/min.
  const int toMetric[] = {3, 4, 5, 1, 1};
  for (int i = 0; i < 5; ++i)
    EXPECT_EQ(SwitchManningCalculatorUnits(false, false, 1, 1, i, '.').resultUnitIndex,
              toMetric[i]) << i;
  EXPECT_EQ(SwitchManningCalculatorUnits(true, false, 1, 1, -1, '.').resultUnitIndex, -1);
  EXPECT_EQ(SwitchManningCalculatorUnits(false, false, 1, 1, -1, '.').resultUnitIndex, -1);
}

}  // namespace
}  // namespace quillfen
