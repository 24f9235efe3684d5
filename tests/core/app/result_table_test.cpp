#include "app/result_table.h"

#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>

#include "app/result_format.h"
#include "app/screen_tables.h"

namespace quillfen {
namespace {

TEST(ResultTable, EveryResultHasOneRowAndAUniqueName) {
  std::set<std::string> names;
  for (const ResultSpec& r : AllResults()) {
    EXPECT_EQ(&Result(r.id), &r);
    EXPECT_EQ(ResultNamed(r.name), &r);
    EXPECT_TRUE(names.insert(r.name).second) << r.name;
  }
  // Six section results and the flow or depth on each panel, eight volume
  // and weight fields, four expansion fields (with the material's name), thirty in the emptying table,
  // two outlet notes, the weir's flow and the calculator's three.
  EXPECT_EQ(names.size(), 8u + 8u + 8u + 4u + 30u + 2u + 1u + 3u);
  EXPECT_EQ(ResultNamed("FluidDepthMM_RightEdit1"), nullptr);
}

TEST(ResultTable, DecimalsOfEachQuantity) {
  const std::pair<const char*, int> decimals[] = {
      {"FluidCrossSection_FlowRightEdit", 6}, {"WettedPerimeter_DepthRightEdit", 3},
      {"FluidVelocity_FlowRightEdit", 3},     {"WaterFlowrateResult_RightEdit", 3},
      {"WaterDepthResultRightEdit", 3},       {"AnnularVolumeRightEdit", 6},
      {"FluidWeightRightEdit", 6},            {"TotalWeightRightEdit", 6},
      {"GallonsUSARightEdit", 3},             {"GallonsUKRightEdit", 3},
      {"LengthRightEdit", 3},                 {"Coef_RightEdit", 8},
      {"PipeExpansionRightEdit", 6},          {"NewDepth700_RightEdit", 3},
      {"FluidDischarged1000_RightEdit", 3},   {"EmptyTime100_RightEdit", 0},
      {"WaterFlowrateResult_RightEdit14", 3}, {"HydralicRadius_RightEdit15", 3},
  };
  for (const auto& [name, expected] : decimals) {
    const ResultSpec* r = ResultNamed(name);
    ASSERT_NE(r, nullptr) << name;
    EXPECT_EQ(r->decimals, expected) << name;
  }
  EXPECT_EQ(Result(EmptyTimeRow(10)).name, std::string("EmptyTime1000_RightEdit"));
  EXPECT_EQ(Result(NewDepthRow(1)).name, std::string("NewDepth100_RightEdit"));
  EXPECT_EQ(Result(DischargedRow(5)).name, std::string("FluidDischarged500_RightEdit"));
  // The coefficient shown stays when an entry changes; everything else is emptied.
  EXPECT_FALSE(Result(ResultId::ExpansionCoefficient).cleared);
  EXPECT_TRUE(Result(ResultId::OutletNote2).cleared);
}

TEST(ResultFormat, EachStyleWritesItsText) {
  EXPECT_EQ(FormatResult(Result(ResultId::FlowArea), 0.0064049, '.'), "0.006405");
  EXPECT_EQ(FormatResult(Result(ResultId::FlowArea), 0.0064049, ','), "0,006405");
  EXPECT_EQ(FormatResult(Result(ResultId::FlowFroude), 0.6161, '.'), "0.616 - tranqil flow");
  EXPECT_EQ(FormatResult(Result(ResultId::DepthSlope), 0.005, '.'), "0.005000 (0.286°)");
  EXPECT_EQ(FormatResult(Result(ResultId::FlowSurfaceWidth), std::nullopt, '.'), "-");
  EXPECT_EQ(FormatResult(Result(ResultId::Flow), std::nan(""), '.'), std::nullopt);
  EXPECT_EQ(FormatResult(Result(ResultId::Flow), HUGE_VAL, '.'), std::nullopt);
}

TEST(ResultFormat, MinutesAndSecondsRoundUpFromAFractionOf0_49) {
  const ResultSpec& time = Result(EmptyTimeRow(1));
  EXPECT_EQ(FormatResult(time, 65.48, '.'), "1m - 05s");
  EXPECT_EQ(FormatResult(time, 65.49, '.'), "1m - 06s");
  EXPECT_EQ(FormatResult(time, 65.5, '.'), "1m - 06s");
  EXPECT_EQ(FormatResult(time, 59.49, '.'), "1m - 00s");
  EXPECT_EQ(FormatResult(time, 7.2, '.'), "07s");
}

TEST(ResultTable, UnitCaptionsOfBothSystems) {
  EXPECT_STREQ(ResultUnitCaption(Result(ResultId::DepthArea), false), "m²");
  EXPECT_STREQ(ResultUnitCaption(Result(ResultId::DepthArea), true), "ft²");
  EXPECT_STREQ(ResultUnitCaption(Result(ResultId::FlowRadius), true), "inch");
  EXPECT_STREQ(ResultUnitCaption(Result(ResultId::TotalWeight), true), "lbs");
  EXPECT_STREQ(ResultUnitCaption(Result(ResultId::GallonsUk), true), "UK gallons");
  EXPECT_STREQ(ResultUnitCaption(Result(ResultId::ExpansionCoefficient), true), "ft / ft °F ");
  // The Manning calculator: its entries' units from the field table, its
  // results' from this one.
  EXPECT_STREQ(ResultUnitCaption(Result(ResultId::CalculatorVelocity), false), "m/sec");
  EXPECT_STREQ(ResultUnitCaption(Result(ResultId::CalculatorVelocity), true), "ft/sec");
  EXPECT_STREQ(ResultUnitCaption(Result(ResultId::CalculatorRadius), true), "ft");
  const screens::PanelSpec& calculator = *screens::PanelByNumber(15);
  EXPECT_STREQ(screens::UnitCaption(screens::FindRole(calculator, screens::Role::CrossSectionArea)->unit, true), "ft²");
  EXPECT_STREQ(screens::UnitCaption(screens::FindRole(calculator, screens::Role::SlopeRatio)->unit, false), "m / m");
}

}  // namespace
}  // namespace quillfen
