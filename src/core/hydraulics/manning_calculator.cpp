#include "hydraulics/manning_calculator.h"

#include <cmath>

#include "entry/numeric_text.h"
#include "entry/units.h"
#include "hydraulics/channel_screen.h"
#include "hydraulics/manning.h"

namespace quillfen {

namespace f = calculator_fields;

Outcome CalculateManningCalculatorFlow(const ManningCalculatorRequest& r) {
  if (!(r.n > 0) || !(r.area > 0) || !(r.perimeter > 0) || !(r.slope > 0))
    return Outcome::Silent();
  double area = r.area;
  double perimeter = r.perimeter;
  if (r.imperial) {
    area = area / kCalculatorFeetPerMetre / kCalculatorFeetPerMetre;
    perimeter = perimeter / kCalculatorFeetPerMetre;
  }
  const double radius = area / perimeter;  // m
  // The same decimal exponent as the section calculations, on metres.
  const double velocity = (1 / r.n) * std::pow(radius, 0.6666) * std::pow(r.slope, 0.5);
  const double flow = velocity * area * 60 * 1000;  // l/min

  const char sep = r.decimalSeparator;
  const auto velocityText =
      FormatFieldValue(r.imperial ? velocity * units::kFeetPerMetre : velocity, 3, sep);
  const auto radiusText =
      FormatFieldValue(r.imperial ? radius * kCalculatorFeetPerMetre : radius, 3, sep);
  const auto flowText =
      FormatFieldValue(FlowToDisplayUnit(r.imperial, r.resultUnitIndex, flow), 3, sep);
  if (!velocityText || !radiusText || !flowText) return Outcome::Silent();
  return WriteFields({{f::kVelocity, *velocityText},
                      {f::kRadius, *radiusText},
                      {f::kFlow, *flowText}});
}

std::optional<std::string> ManningCoefficientText(std::string_view item, char sep) {
  const std::optional<double> n = ReadManningFactor(item, sep);
  if (!n || !(*n > 0)) return std::nullopt;
  return FormatFieldValue(*n, 4, sep);
}

FieldTexts ManningCalculatorUnitLabels(bool imperial) {
  return {{"CrossSectionUnitsLabel15", imperial ? "ft²" : "m²"},
          {"WettedPerimeterUnitsLabel15", imperial ? "ft" : "m"},
          {"SlopeRatioUnitLabel15", imperial ? "ft / ft" : "m / m"},
          {"FluidVelocityUnitLabel15", imperial ? "ft/sec" : "m/sec"},
          {"HydralicRadiusUnitLabel15", imperial ? "ft" : "m"}};
}

namespace {

// The result list keeps the time base: m³ units become cu.ft units and back;
// the gallon units have no metric twin and become litre/min.
int ResultIndexAfterSwitch(bool toImperial, int index) {
  if (toImperial) return index >= 3 && index <= 5 ? index - 3 : index;
  if (index >= 0 && index <= 2) return index + 3;
  if (index == 3 || index == 4) return 1;
  return index;
}

}  // namespace

CalculatorUnitSwitch SwitchManningCalculatorUnits(bool toImperial, bool convertEntries,
                                                  double area, double perimeter,
                                                  int resultUnitIndex, char sep) {
  CalculatorUnitSwitch change{
      .entries = {},
      .resultUnitIndex = ResultIndexAfterSwitch(toImperial, resultUnitIndex)};
  if (!convertEntries) return change;
  const double k = kCalculatorFeetPerMetre;
  const double newArea = toImperial ? area * k * k : area / k / k;
  const double newPerimeter = toImperial ? perimeter * k : perimeter / k;
  const auto areaText = FormatFieldValue(newArea, 3, sep);
  const auto perimeterText = FormatFieldValue(newPerimeter, 3, sep);
  // Entries read from their fields are finite; an overflow keeps the old text.
  if (areaText) change.entries.emplace_back(f::kArea, *areaText);
  if (perimeterText) change.entries.emplace_back(f::kPerimeter, *perimeterText);
  return change;
}

}  // namespace quillfen
