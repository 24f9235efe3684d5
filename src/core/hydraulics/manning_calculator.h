#pragma once
// The free-standing Manning calculator (tab 14): hydraulic radius, velocity
// and flow from a coefficient, a flow area, a wetted perimeter and a slope,
// without any section geometry.

#include <optional>
#include <string>
#include <string_view>

#include "app/outcome.h"
#include "app/questions.h"
#include "app/screen_snapshot.h"

namespace quillfen {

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

struct OperationState;
// The calculator on a snapshot of its screen (calculation table row).
Outcome ManningCalculatorOperation(const ScreenSnapshot& screen, Questions& questions,
                                   OperationState& state);

// A choice in the calculator's roughness list: the coefficient to write into
// ManningCoefficient_RightEdit15 (4 decimals), or nothing when the item does
// not read or n is not positive. The results are not recomputed.
std::optional<std::string> ManningCoefficientText(std::string_view item, char decimalSeparator);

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
