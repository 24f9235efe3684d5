#pragma once
// "Length expansion" on the pipe, channel and vessel screens (tabs 0 to 12):
// how much one dimension grows for a temperature change.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/screen_tables.h"
#include "vessels/result_number.h"

namespace quillfen {

// Object names on the shared expansion panel.
namespace expansion_fields {
inline constexpr const char* kMaterial = "ExpansionCalc_PipeMaterialEdit";
inline constexpr const char* kLength = "LengthRightEdit";
inline constexpr const char* kCoefficient = "Coef_RightEdit";
inline constexpr const char* kExpansion = "PipeExpansionRightEdit";
inline constexpr const char* kTemperatures = "TemperatureComboBox";
inline constexpr const char* kLengthUnitLabel = "mHdLabel";
inline constexpr const char* kPerDegreeLabel = "perDegKLabel";
inline constexpr const char* kExpansionUnitLabel = "mmHdLabel";
}  // namespace expansion_fields

// The dimension whose growth a screen shows: the length of pipes, channels
// and the rectangular tank, the cylinder's length, the diameter of the
// circular tank and the sphere, the height of the cone and the hopper.
// Role::Length for screens outside 0 to 12.
screens::Role ExpansionLengthRole(int screen);

// Captions of the three unit labels.
struct ExpansionUnitCaptions {
  const char* length;     // mHdLabel
  const char* perDegree;  // perDegKLabel
  const char* expansion;  // mmHdLabel
};
ExpansionUnitCaptions ExpansionCaptions(bool imperial);

// The calculation runs only for a positive length and coefficient; otherwise
// the panel keeps what it holds.
bool ExpansionRuns(double length, double coefficient);

struct ExpansionInputs {
  bool imperial = false;
  double length = 0;       // as typed, m or ft, not converted
  double coefficient = 0;  // the CoefExpansion field: per °C × 10⁶
  int temperatureIndex = -1;  // selected index of TemperatureComboBox; -1 = none
};

// LengthRightEdit (3 decimals), Coef_RightEdit (per °C or per °F, 8) and
// PipeExpansionRightEdit (mm or inches, 6), in that order; empty when the
// calculation does not run. An expansion too large to compute is left out.
ResultNumbers ComputeExpansion(const ExpansionInputs& inputs);

// The index selected after the temperature list was refilled with
// `newItems` for `imperial`, when `index` with the text `selectedText` was
// selected before: the same index while its text is unchanged, else the
// same temperature change in the new scale (10 °C <-> 18 °F). -1 stays -1;
// an index outside the new list becomes 0.
int TemperatureIndexAfterRefill(int index, std::string_view selectedText,
                                const std::vector<std::string>& newItems, bool imperial);

}  // namespace quillfen
