#include "entry/units.h"

#include <gtest/gtest.h>

namespace quillfen {
namespace {

TEST(ConvertValue, SingleQuantities) {
  EXPECT_DOUBLE_EQ(ConvertValue(1, 1), 3.2808399);
  EXPECT_DOUBLE_EQ(ConvertValue(-1, 3.2808399), 1);
  EXPECT_NEAR(ConvertValue(2, 2.5), 0.0984251968, 1e-10);
  EXPECT_NEAR(ConvertValue(-2, 4.331), 110.0074, 1e-4);
  EXPECT_NEAR(ConvertValue(4, 1000), 62.42796052, 1e-8);
  EXPECT_NEAR(ConvertValue(-4, 62.43), 1000.033, 1e-3);
}

TEST(ConvertValue, FlowCodesCombineAMetricAndAnImperialUnit) {
  EXPECT_DOUBLE_EQ(ConvertValue(30, 60), 13.198149091571398);
  EXPECT_DOUBLE_EQ(ConvertValue(-34, 127.13280012), 60);
  EXPECT_DOUBLE_EQ(ConvertValue(12, 1), 0.0353146667);
  EXPECT_DOUBLE_EQ(ConvertValue(-31, 15.850323141488905), 60);
  EXPECT_NEAR(ConvertValue(54, 1), 35.3146667, 1e-7);
  EXPECT_NEAR(ConvertValue(-31, 10), 37.854, 5e-4);  // 10 gpm-USA in l/min
  EXPECT_NEAR(ConvertValue(33, 100), 3.5314667, 1e-7);
}

TEST(ConvertValue, UnknownCodesLeaveTheValueAlone) {
  for (int code : {0, 3, -3, 5, 17, 36, -36, 60, 99, -99, 1000})
    EXPECT_DOUBLE_EQ(ConvertValue(code, 5.25), 5.25) << code;
}

TEST(ConvertValue, RoundsOnceFromExtendedPrecision) {
  // m -> ft -> m comes back exactly because each step rounds only once.
  for (double v : {0.1, 1.0, 100.0, 328.084, 12345.678})
    EXPECT_DOUBLE_EQ(ConvertValue(-1, ConvertValue(1, v)), v) << v;
}

TEST(LengthToMetres, DividesByTheUnitsDivisor) {
  EXPECT_DOUBLE_EQ(LengthToMetres(2, 39.37007874), 1);
  EXPECT_DOUBLE_EQ(LengthToMetres(1, 3.2808399), 1);
  EXPECT_DOUBLE_EQ(LengthToMetres(0, 5), 5);
  EXPECT_DOUBLE_EQ(LengthToMetres(7, 5), 5);
  EXPECT_DOUBLE_EQ(LengthToMetres(-1, 5), 5);
}

}  // namespace
}  // namespace quillfen
