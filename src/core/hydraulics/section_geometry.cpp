#include "hydraulics/section_geometry.h"

#include <cmath>
#include <numbers>

namespace quillfen {

namespace {

constexpr double kPi = std::numbers::pi;

// cos(arcsin(s)) without the cosine: the depth solver evaluates this
// hundreds of times per solve.
double CosOfArcsin(double s) { return std::sqrt((1 - s) * (1 + s)); }

SectionGeometryResult PartFullCircle(double D, double h) {
  SectionGeometryResult g;
  const double fullArea = kPi * D * D / 4;
  double x = h - D / 2;
  if (x >= 0) {
    const double s = 2 * x / D;
    const double theta = std::asin(s);
    g.area = (kPi + 2 * theta) / (2 * kPi) * fullArea + (D / 2) * x * CosOfArcsin(s);
    g.perimeter = (kPi + 2 * theta) * D / 2;
  } else {
    x = D / 2 - h;
    const double s = 2 * x / D;
    const double theta = std::asin(s);
    g.area = (kPi - 2 * theta) / (2 * kPi) * fullArea - (D / 2) * x * CosOfArcsin(s);
    g.perimeter = (kPi - 2 * theta) * D / 2;
  }
  g.surfaceWidth = 2 * std::sqrt((D - h) * h);
  return g;
}

// Trapezoid with bottom width B; the triangle is the case B = 0.
SectionGeometryResult Trapezoid(double B, double H, double LB, double RB, double h) {
  SectionGeometryResult g;
  g.area = (LB + RB) * (h / H) * h / 2 + B * h;
  g.perimeter = std::sqrt(LB * LB + H * H) * h / H + std::sqrt(RB * RB + H * H) * h / H + B;
  g.surfaceWidth = (LB + RB) * (h / H) + B;
  return g;
}

}  // namespace

bool IsPartFull(SectionShape shape) {
  return shape != SectionShape::FullCircle && shape != SectionShape::ClosedRectangleFull;
}

SectionGeometryResult SectionGeometry(SectionShape shape, const SectionDimensions& d, double h) {
  SectionGeometryResult g;
  switch (shape) {
    case SectionShape::PartFullCircle:
      g = PartFullCircle(d.diameter, h);
      break;
    case SectionShape::FullCircle:
      g.area = kPi * d.diameter * d.diameter / 4;
      g.perimeter = kPi * d.diameter;
      break;
    case SectionShape::ClosedRectanglePartFull:
      g.area = d.width * h;
      // The top wall is wetted only when the tube runs exactly full.
      g.perimeter = h == d.height ? 2 * d.width + 2 * h : d.width + 2 * h;
      g.surfaceWidth = d.width;
      break;
    case SectionShape::ClosedRectangleFull:
      g.area = d.width * d.height;
      g.perimeter = 2 * d.width + 2 * d.height;
      break;
    case SectionShape::OpenRectangle:
      g.area = d.width * h;
      g.perimeter = d.width + 2 * h;
      g.surfaceWidth = d.width;
      break;
    case SectionShape::Trapezoid:
      g = Trapezoid(d.width, d.height, d.leftBank, d.rightBank, h);
      break;
    case SectionShape::Triangle:
      g = Trapezoid(0, d.height, d.leftBank, d.rightBank, h);
      break;
  }
  g.radius = g.area / g.perimeter;
  return g;
}

}  // namespace quillfen
