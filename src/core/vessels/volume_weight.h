#pragma once
// "Volume and weight" on the pipe, channel and vessel screens (tabs 0 to 12):
// the volumes of the wall material, of the inside and of the fluid, their
// weights and the fluid in gallons.

#include <string>

#include "app/outcome.h"
#include "app/screen_tables.h"
#include "vessels/result_number.h"

namespace quillfen {

// Object names of the results on the shared volume and weight panel.
namespace volume_fields {
inline constexpr const char* kMaterialVolume = "AnnularVolumeRightEdit";
inline constexpr const char* kMaterialWeight = "AnnularWeightRightEdit";
inline constexpr const char* kInternalVolume = "InternalVolumeRightEdit";
inline constexpr const char* kFluidVolume = "FluidVolumeRightEdit";
inline constexpr const char* kFluidWeight = "FluidWeightRightEdit";
inline constexpr const char* kTotalWeight = "TotalWeightRightEdit";
inline constexpr const char* kGallonsUs = "GallonsUSARightEdit";
inline constexpr const char* kGallonsUk = "GallonsUKRightEdit";
// Captions of the two material rows.
inline constexpr const char* kMaterialVolumeLabel = "AnnularVolumeLabel";
inline constexpr const char* kMaterialWeightLabel = "AnnularWeightLabel";
}  // namespace volume_fields

inline constexpr int kVolumeDecimals = 6;  // volumes and weights
inline constexpr int kGallonDecimals = 3;

// The entries of a screen as its fields read (ReadFieldValue), in the
// screen's own unit system; each member is the control of the same role
// (screens::Role). Pipes and channels: length in m or ft, section sizes in
// mm or inches. Vessels: dimensions in m or ft, thickness in mm or inches.
// Densities in kg/m³ or lb/ft³. A screen uses only the members it shows.
struct VolumeWeightInputs {
  bool imperial = false;  // the screen's ImperialRadioButtonN is checked
  double length = 0;          // Length: pipe or channel length, tank's internal length
  double internalLength = 0;  // InternalLength: the cylinder's length
  double outerDiameter = 0;   // OuterDiameter
  double diameter = 0;        // Diameter: pipe ID, vessel internal diameter
  double outerWidth = 0;      // OuterWidth
  double outerHeight = 0;     // OuterHeight
  double width = 0;           // Width: internal or bottom width
  double height = 0;          // Height: internal height
  double leftBank = 0;        // LeftBank
  double rightBank = 0;       // RightBank
  double thickness = 0;       // Thickness
  double depth = 0;           // Depth: fluid depth
  double topDiameter = 0;     // TopDiameter
  double lowerDiameter = 0;   // LowerDiameter
  double topWidth = 0;        // TopWidth
  double topDepth = 0;        // TopDepth
  double lowerWidth = 0;      // LowerWidth
  double lowerDepth = 0;      // LowerDepth
  double materialDensity = 0; // MaterialDensity
  double fluidDensity = 0;    // FluidDensity
  bool withLid = false;       // TankWithLid checked
  bool frustum = true;        // Frustum radio checked (else the true cone)
  bool hopper = true;         // Hopper radio checked (else the pyramid)
};

// Stores the value read from the control playing `role` (1 or 0 for a check
// box or radio button). Returns false for a role the calculation ignores.
bool SetVolumeWeightEntry(VolumeWeightInputs& inputs, screens::Role role, double value);

struct VolumeWeightOutcome {
  enum class Kind {
    Results,  // the checks passed: write `results` in their order; the run may
              // have ended at a guard, leaving the later fields empty
    Message,  // warning box with OK showing `message`, then focus `focusField`
    Silent,   // nothing shown, nothing written
  };
  Kind kind = Kind::Silent;
  ResultNumbers results;
  std::string message;
  std::string focusField;
};

// Runs the calculation of screen 0 to 12 (other screens: Silent). The
// caller clears the results first, whatever the outcome.
VolumeWeightOutcome ComputeVolumeWeight(int screen, const VolumeWeightInputs& inputs);

// The fluid volume (m³) in gallons: US then UK, nothing unless it is > 0.
ResultNumbers ShowGallons(double fluidVolume);

// Captions of the material volume and weight rows for a screen; the pipe
// and channel captions for every screen that is not a vessel.
struct MaterialCaptions {
  const char* volume;
  const char* weight;
};
MaterialCaptions MaterialRowCaptions(int screen);

// Numbers as field texts with the locale's separator.
FieldTexts FormatResults(const ResultNumbers& results, char decimalSeparator);

}  // namespace quillfen
