#pragma once
// The free-standing Manning calculator (tab 14): hydraulic radius, velocity
// and flow from a coefficient, a flow area, a wetted perimeter and a slope,
// without any section geometry.

#include <optional>
#include <string>
#include <string_view>

#include "app/outcome.h"

namespace quillfen {

namespace calculator_fields {
inline constexpr const char* kCoefficient = "ManningCoefficient_RightEdit15";
inline constexpr const char* kArea = "CrossSectionArea_RightEdit15";
inline constexpr const char* kPerimeter = "WettedPerimeter_RightEdit15";
inline constexpr const char* kSlope = "SlopeRatio_RightEdit15";
inline constexpr const char* kRadius = "HydralicRadius_RightEdit15";
inline constexpr const char* kVelocity = "FluidVelocity_RightEdit15";
inline constexpr const char* kFlow = "WaterFlowRate_RightEdit15";
}  // namespace calculator_fields

// The calculator's own feet per metre for areas, perimeters and the radius
// (the velocity uses the shared 3.2808399).
inline constexpr double kCalculatorFeetPerMetre = 3.28083333;

struct ManningCalculatorRequest {
  double n = 0;          // the four entries as read
  double area = 0;       // m² or ft²
  double perimeter = 0;  // m or ft
  double slope = 0;      // m / m or ft / ft
  bool imperial = false;
  int resultUnitIndex = 3;  // index in WaterFlowrateResultUnitComboBox15
  char decimalSeparator = '.';
};

// "Calculate water flow rate" and a change of the result unit: the three
// results, or Silent when an entry is not positive or a result not finite.
// The caller clears the results first.
Outcome CalculateManningCalculatorFlow(const ManningCalculatorRequest& request);

// A choice in the calculator's roughness list: the coefficient to write into
// ManningCoefficient_RightEdit15 (4 decimals), or nothing when the item does
// not read or n is not positive. The results are not recomputed.
std::optional<std::string> ManningCoefficientText(std::string_view item, char decimalSeparator);

// The captions of the calculator's five unit labels in a unit system.
FieldTexts ManningCalculatorUnitLabels(bool imperial);

// What a switch of the calculator's unit system changes, once the notice
// dialog was answered Yes ("Convert") or Ignore ("Use current values"); on
// Cancel, or a click on the system already in force, nothing changes.
struct CalculatorUnitSwitch {
  FieldTexts entries;     // area and perimeter rewritten; only when converting
  int resultUnitIndex;    // selection after the list is refilled for the new system
};
CalculatorUnitSwitch SwitchManningCalculatorUnits(bool toImperial, bool convertEntries,
                                                  double area, double perimeter,
                                                  int resultUnitIndex, char decimalSeparator);

}  // namespace quillfen
