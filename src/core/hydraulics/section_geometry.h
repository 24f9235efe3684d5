#pragma once
// The wetted part of an open-channel section: flow area, wetted perimeter,
// hydraulic radius and surface width. Lengths in mm, areas in mm².

#include <optional>

namespace quillfen {

enum class SectionShape {
  PartFullCircle,
  FullCircle,
  ClosedRectanglePartFull,
  ClosedRectangleFull,
  OpenRectangle,
  Trapezoid,
  Triangle,
};

// Dimensions of a section in mm; each shape reads only the ones it has.
struct SectionDimensions {
  double diameter = 0;    // circle
  double width = 0;       // rectangle width, trapezoid bottom width
  double height = 0;      // internal height of rectangles, trapezoid and triangle
  double leftBank = 0;    // horizontal run of the left side over the full height
  double rightBank = 0;
};

struct SectionGeometryResult {
  double area = 0;       // A, mm²
  double perimeter = 0;  // P, mm
  double radius = 0;     // R = A / P, mm
  std::optional<double> surfaceWidth;  // T, mm; none when running full
};

// Geometry at fluid depth h (mm); the running-full shapes ignore h.
SectionGeometryResult SectionGeometry(SectionShape shape, const SectionDimensions& dims, double h);

// Whether the shape has a free surface (and so a depth and a Froude number).
bool IsPartFull(SectionShape shape);

}  // namespace quillfen
