#include "drawing/primitives.h"

#include <cmath>
#include <numbers>

namespace quillfen::drawing {

namespace {

double Radians(double degrees) { return degrees * std::numbers::pi / 180.0; }

}  // namespace

Point LineAtAngleEnd(Point start, double angleDegrees, int length) {
  const double a = Radians(angleDegrees);
  const int dx = static_cast<int>(std::trunc(std::cos(a) * length + 0.91));
  const int dy = static_cast<int>(std::trunc(std::sin(a) * length + 0.91));
  return {start.x + dx, start.y - dy};
}

Triangle ArrowLeft(Point t, int w, int length) {
  return {t, {t.x + length, t.y - w}, {t.x + length, t.y + w}};
}

Triangle ArrowRight(Point t, int w, int length) {
  return {t, {t.x - length, t.y - w}, {t.x - length, t.y + w}};
}

Triangle ArrowUp(Point t, int w, int length) {
  return {t, {t.x - w, t.y + length}, {t.x + w, t.y + length}};
}

Triangle ArrowDown(Point t, int w, int length) {
  return {t, {t.x - w, t.y - length}, {t.x + w, t.y - length}};
}

Triangle ArrowAtAngle(Point t, double angleDegrees, int w, int length) {
  const double a = Radians(angleDegrees);
  const int dx = static_cast<int>(std::trunc(std::cos(a) * length + 1));
  const int dy = static_cast<int>(std::trunc(std::sin(a) * length + 1));
  return {t, {t.x - dx - w, t.y + dy}, {t.x - dx + w, t.y + dy}};
}

std::vector<Segment> PerspectiveGrid(Point at) {
  std::vector<Segment> lines;
  int offset = -1;
  int xs = at.x - 73;
  for (int k = 6; k <= 12; ++k) {
    lines.push_back({{xs, at.y + offset}, {xs + 90, at.y + offset}});
    offset += k;
    xs -= static_cast<int>(std::trunc(k * 3.1));
  }
  for (int i = 5; i <= 11; ++i) {
    const Point start{at.x - 150 + 15 * i, at.y};
    lines.push_back({start, LineAtAngleEnd(start, 198, 166)});
  }
  return lines;
}

std::vector<Point> StackTextLines(Point start, const std::vector<TextLine>& lines, int lineHeight) {
  std::vector<Point> places;
  places.reserve(lines.size());
  int y = start.y;
  for (const TextLine& line : lines) {
    y += line.gapBefore;
    places.push_back({start.x, y});
    y += lineHeight;
  }
  return places;
}

}  // namespace quillfen::drawing
