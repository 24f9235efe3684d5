#pragma once
// The free surface of the fluid in a vessel at a given depth: what a thin
// slice of fluid at that depth covers.

#include <optional>

#include "app/screen_tables.h"

namespace quillfen {

// The vessel shapes of the tank screens; the cone and hopper screens each
// offer two, by whether the lower size is used.
enum class VesselShape { RectTank, CircularTank, Cylinder, Sphere, Frustum, Cone, Hopper, Pyramid };

// The shape of a tank screen (tab index 7 to 12). `lowerSizeShown` is the
// 'Frustrum' choice on the cone screen and the 'Hopper' choice on the
// hopper screen. Nothing for any other screen.
std::optional<VesselShape> VesselShapeOfScreen(int screen, bool lowerSizeShown);

// Internal dimensions in metres; each shape uses only its own.
struct VesselDimensions {
  double length = 0;         // rectangular tank, cylinder
  double width = 0;          // rectangular tank
  double height = 0;         // rectangular and circular tank, cone, hopper
  double diameter = 0;       // circular tank, cylinder, sphere
  double topDiameter = 0;    // cone
  double lowerDiameter = 0;  // cone ('Frustrum')
  double topWidth = 0;       // hopper
  double topDepth = 0;
  double lowerWidth = 0;  // hopper ('Hopper')
  double lowerDepth = 0;
};

// The dimension that a tank screen's field of `role` holds, or nullptr for
// a role that is not a vessel dimension (the fluid depth is not one).
double VesselDimensions::*DimensionOfRole(screens::Role role);

// The width of the fluid surface across a horizontal circle of diameter
// `diameter` filled to `depth` (the chord at that depth).
double ChordAtDepth(double diameter, double depth);

// Area in m² of the fluid surface at `depth` metres above the bottom.
double FluidSurfaceArea(VesselShape shape, const VesselDimensions& d, double depth);

}  // namespace quillfen
