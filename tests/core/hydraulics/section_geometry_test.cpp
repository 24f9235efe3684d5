#include "hydraulics/section_geometry.h"

#include <gtest/gtest.h>

#include <numbers>

namespace quillfen {
namespace {

constexpr double kPi = std::numbers::pi;

struct GeometryCase {
  const char* name;
  SectionShape shape;
  SectionDimensions dims;
  double depth;
  double area, perimeter, radius;
  std::optional<double> surfaceWidth;
  friend void PrintTo(const GeometryCase& c, std::ostream* os) { *os << c.name; }
};

class SectionGeometryTest : public ::testing::TestWithParam<GeometryCase> {};

TEST_P(SectionGeometryTest, MatchesTheWorkedExample) {
  const GeometryCase& c = GetParam();
  const SectionGeometryResult g = SectionGeometry(c.shape, c.dims, c.depth);
  EXPECT_NEAR(g.area, c.area, 5e-4);
  EXPECT_NEAR(g.perimeter, c.perimeter, 5e-4);
  EXPECT_NEAR(g.radius, c.radius, 5e-4);
  ASSERT_EQ(g.surfaceWidth.has_value(), c.surfaceWidth.has_value());
  if (c.surfaceWidth) {
    EXPECT_NEAR(*g.surfaceWidth, *c.surfaceWidth, 5e-4);
  }
}

using S = SectionShape;
INSTANTIATE_TEST_SUITE_P(
    Examples, SectionGeometryTest,
    ::testing::Values(
        GeometryCase{"pipe_76", S::PartFullCircle, {.diameter = 100}, 76, 6404.534, 211.765, 30.244, 85.417},
        GeometryCase{"pipe_below_centre", S::PartFullCircle, {.diameter = 100}, 24,
                     kPi * 2500 - 6404.534, kPi * 100 - 211.765, (kPi * 2500 - 6404.534) / (kPi * 100 - 211.765), 85.417},
        GeometryCase{"pipe_half", S::PartFullCircle, {.diameter = 100}, 50, kPi * 10000 / 8, kPi * 50, 25, 100},
        GeometryCase{"pipe_crown", S::PartFullCircle, {.diameter = 100}, 100, kPi * 2500, kPi * 100, 25, 0},
        GeometryCase{"pipe_full", S::FullCircle, {.diameter = 100}, 0, kPi * 2500, kPi * 100, 25, std::nullopt},
        GeometryCase{"tube_76", S::ClosedRectanglePartFull, {.width = 200, .height = 100}, 76, 15200, 352, 15200.0 / 352, 200},
        GeometryCase{"tube_top_wetted", S::ClosedRectanglePartFull, {.width = 200, .height = 100}, 100, 20000, 600, 20000.0 / 600, 200},
        GeometryCase{"tube_full", S::ClosedRectangleFull, {.width = 200, .height = 100}, 0, 20000, 600, 20000.0 / 600, std::nullopt},
        GeometryCase{"channel_brim", S::OpenRectangle, {.width = 200, .height = 100}, 100, 20000, 400, 50, 200},
        GeometryCase{"trapezoid", S::Trapezoid, {.width = 600, .height = 600, .leftBank = 300, .rightBank = 300}, 450, 371250, 1606.231, 231.131, 1050},
        GeometryCase{"trapezoid_vertical_sides", S::Trapezoid, {.width = 600, .height = 600}, 450, 270000, 1500, 180, 600},
        GeometryCase{"triangle", S::Triangle, {.height = 600, .leftBank = 300, .rightBank = 300}, 450, 101250, 1006.231, 101250 / 1006.2306, 450},
        // Banks that differ: each side slopes by its own bank.
        GeometryCase{"trapezoid_unequal_banks", S::Trapezoid, {.width = 600, .height = 600, .leftBank = 150, .rightBank = 450}, 450, 371250, 1626.3494, 228.2720, 1050},
        GeometryCase{"triangle_unequal_banks", S::Triangle, {.height = 600, .leftBank = 100, .rightBank = 500}, 450, 101250, 1041.9759, 97.1712, 450}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace quillfen
