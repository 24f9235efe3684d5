#include "drawing/primitives.h"

#include <gtest/gtest.h>

namespace quillfen::drawing {
namespace {

TEST(LineAtAngle, TruncatesAfterAddingPointNineOne) {
  struct Case {
    Point start;
    double angle;
    int length;
    Point end;
  } cases[] = {
      {{274, 42}, 180, 124, {151, 42}},  // to the left: one pixel short
      {{0, 0}, 0, 124, {124, 0}},        // to the right: full length
      {{174, 420}, 90, 65, {174, 355}},  // up: full length
      {{16, 134}, 270, 80, {16, 213}},   // down: one pixel short
      {{16, 134}, 30, 183, {175, 42}},   // the pipe's length dimension
      {{168, 326}, 214, 40, {136, 347}},
      {{0, 0}, 45, 0, {0, 0}},
  };
  for (const Case& c : cases)
    EXPECT_EQ(LineAtAngleEnd(c.start, c.angle, c.length), c.end) << c.angle << " " << c.length;
}

TEST(Arrowheads, CornersBesideTheTip) {
  const Point t{100, 50};
  EXPECT_EQ(ArrowLeft(t, 6, 18), (Triangle{t, {118, 44}, {118, 56}}));
  EXPECT_EQ(ArrowRight(t, 6, 18), (Triangle{t, {82, 44}, {82, 56}}));
  EXPECT_EQ(ArrowUp(t, 6, 18), (Triangle{t, {94, 68}, {106, 68}}));
  EXPECT_EQ(ArrowDown(t, 6, 18), (Triangle{t, {94, 32}, {106, 32}}));
  // dx = Trunc(cos 30 x 27 + 1) = 24, dy = Trunc(sin 30 x 27 + 1) = 14.
  EXPECT_EQ(ArrowAtAngle(t, 30, 9, 27), (Triangle{t, {67, 64}, {85, 64}}));
  // dx = Trunc(-22.38) = -22, dy = Trunc(-12.5) = -12: the head points down-left.
  EXPECT_EQ(ArrowAtAngle(t, 210, 9, 27), (Triangle{t, {113, 38}, {131, 38}}));
}

TEST(PerspectiveGrid, SevenWideningRowsAndSevenRecedingLines) {
  const std::vector<Segment> lines = PerspectiveGrid({300, 180});
  ASSERT_EQ(lines.size(), 14u);
  const int ys[] = {179, 185, 192, 200, 209, 219, 230};
  const int xs[] = {227, 209, 188, 164, 137, 106, 72};
  for (int k = 0; k < 7; ++k) {
    EXPECT_EQ(lines[k], (Segment{{xs[k], ys[k]}, {xs[k] + 90, ys[k]}})) << k;
    const Point start{225 + 15 * k, 180};
    EXPECT_EQ(lines[7 + k], (Segment{start, {start.x - 156, 230}})) << k;
  }
}

TEST(TextLines, StackOneLineHeightApartWithExtraGaps) {
  const std::vector<TextLine> lines = {{"heading", 0}, {"column", 4}, {"row", 0}, {"closing", 4}};
  const std::vector<Point> places = StackTextLines({10, 100}, lines, 13);
  EXPECT_EQ(places, (std::vector<Point>{{10, 100}, {10, 117}, {10, 130}, {10, 147}}));
}

}  // namespace
}  // namespace quillfen::drawing
