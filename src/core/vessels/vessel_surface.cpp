#include "vessels/vessel_surface.h"

#include <algorithm>
#include <cmath>

#include "vessels/vessel_shapes.h"

namespace quillfen {

std::optional<VesselShape> VesselShapeOfScreen(int screen, bool lowerSizeShown) {
  switch (screen) {
    case 7: return VesselShape::RectTank;
    case 8: return VesselShape::CircularTank;
    case 9: return VesselShape::Cylinder;
    case 10: return VesselShape::Sphere;
    case 11: return lowerSizeShown ? VesselShape::Frustum : VesselShape::Cone;
    case 12: return lowerSizeShown ? VesselShape::Hopper : VesselShape::Pyramid;
    default: return std::nullopt;
  }
}

double VesselDimensions::*DimensionOfRole(screens::Role role) {
  using R = screens::Role;
  switch (role) {
    case R::Length:
    case R::InternalLength: return &VesselDimensions::length;
    case R::Width: return &VesselDimensions::width;
    case R::Height: return &VesselDimensions::height;
    case R::Diameter: return &VesselDimensions::diameter;
    case R::TopDiameter: return &VesselDimensions::topDiameter;
    case R::LowerDiameter: return &VesselDimensions::lowerDiameter;
    case R::TopWidth: return &VesselDimensions::topWidth;
    case R::TopDepth: return &VesselDimensions::topDepth;
    case R::LowerWidth: return &VesselDimensions::lowerWidth;
    case R::LowerDepth: return &VesselDimensions::lowerDepth;
    default: return nullptr;
  }
}

double ChordAtDepth(double diameter, double depth) {
  const double offset = 2 * (depth - diameter / 2);
  // Rounding must not take a depth at the very top or bottom below zero.
  return std::sqrt(std::max(0.0, diameter * diameter - offset * offset));
}

double FluidSurfaceArea(VesselShape shape, const VesselDimensions& d, double h) {
  switch (shape) {
    case VesselShape::RectTank: return d.length * d.width;
    case VesselShape::CircularTank: return CircleArea(d.diameter);
    case VesselShape::Cylinder: return ChordAtDepth(d.diameter, h) * d.length;
    case VesselShape::Sphere: return CircleArea(ChordAtDepth(d.diameter, h));
    case VesselShape::Frustum: {
      // Distances are measured from the apex of the cone the frustum is cut from.
      const double apex = d.height / (1 - d.lowerDiameter / d.topDiameter);
      return CircleArea((apex - d.height + h) / apex * d.topDiameter);
    }
    case VesselShape::Cone: return CircleArea(h / d.height * d.topDiameter);
    case VesselShape::Hopper:
      return ((d.topWidth - d.lowerWidth) * h / d.height + d.lowerWidth) *
             ((d.topDepth - d.lowerDepth) * h / d.height + d.lowerDepth);
    case VesselShape::Pyramid: return (h / d.height * d.topWidth) * (h / d.height * d.topDepth);
  }
  return 0;
}

}  // namespace quillfen
