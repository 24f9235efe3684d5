#pragma once
// The geometry of the diagram primitives: where a line drawn at an angle
// ends, the corners of the arrowheads, the lines of the perspective grid and
// where stacked text lines stand. Canvas pixels, x to the right, y downward;
// angles in degrees counter-clockwise as seen on screen (0 right, 90 up).

#include <array>
#include <string>
#include <vector>

namespace quillfen::drawing {

struct Point {
  int x = 0, y = 0;
  friend bool operator==(const Point&, const Point&) = default;
};

// A straight line as drawn: the start pixel is painted, the end pixel is not.
struct Segment {
  Point from, to;
  friend bool operator==(const Segment&, const Segment&) = default;
};

// A filled arrowhead: its tip and the two corners of its base.
struct Triangle {
  Point tip, left, right;
  friend bool operator==(const Triangle&, const Triangle&) = default;
};

struct Rgb {
  int r = 0, g = 0, b = 0;
  friend bool operator==(const Rgb&, const Rgb&) = default;
};

inline constexpr Rgb kDimensionBlue{0, 0, 255};
inline constexpr Rgb kArrowYellow{255, 255, 0};
inline constexpr Rgb kGridSilver{192, 192, 192};
inline constexpr Rgb kGridGrey{160, 160, 160};

// The end of a line of `length` pixels from `start` at `angleDegrees`. The
// offsets are truncated after adding 0.91, so a line to the left of length
// 124 ends 123 pixels away.
Point LineAtAngleEnd(Point start, double angleDegrees, int length);

// Arrowheads by tip, half-width w and length L.
Triangle ArrowLeft(Point tip, int w, int length);
Triangle ArrowRight(Point tip, int w, int length);
Triangle ArrowUp(Point tip, int w, int length);
Triangle ArrowDown(Point tip, int w, int length);
// A head pointing along the angle; its base stays horizontal.
Triangle ArrowAtAngle(Point tip, double angleDegrees, int w, int length);

// The perspective grid whose nearest horizontal line starts 73 pixels left of
// `at`: seven horizontal lines widening towards the viewer, then seven lines
// receding at 198 degrees.
std::vector<Segment> PerspectiveGrid(Point at);

// Top-left corners of text lines stacked from `start`, each one line height
// below the previous plus the extra gap asked for before it.
struct TextLine {
  std::string text;
  int gapBefore = 0;
};
std::vector<Point> StackTextLines(Point start, const std::vector<TextLine>& lines, int lineHeight);

}  // namespace quillfen::drawing
