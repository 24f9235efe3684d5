#include "vessels/expansion.h"

#include <cmath>

namespace quillfen {

namespace {
constexpr double kFahrenheitPerCelsius = 1.8;
constexpr int kLengthDecimals = 3;
constexpr int kCoefficientDecimals = 8;
constexpr int kExpansionDecimals = 6;
}  // namespace

screens::Role ExpansionLengthRole(int screen) {
  using screens::Role;
  switch (screen) {
    case 8:
    case 10: return Role::Diameter;
    case 9: return Role::InternalLength;
    case 11:
    case 12: return Role::Height;
    default: return Role::Length;
  }
}

ExpansionUnitCaptions ExpansionCaptions(bool imperial) {
  if (imperial) return {"ft", "ft / ft °F ", "inch"};
  return {"m", "m / m °C ", "mm"};
}

bool ExpansionRuns(double length, double coefficient) {
  return std::isfinite(length) && std::isfinite(coefficient) && length > 0 && coefficient > 0;
}

ResultNumbers ComputeExpansion(const ExpansionInputs& in) {
  if (!ExpansionRuns(in.length, in.coefficient)) return {};
  const double perDegree = in.imperial ? in.coefficient * 1e-6 / kFahrenheitPerCelsius : in.coefficient * 1e-6;
  const double degrees = in.temperatureIndex > 0 ? in.temperatureIndex : 0;
  // Metres to millimetres, or feet to inches.
  const double expansion = in.length * perDegree * degrees * (in.imperial ? 12 : 1000);

  ResultNumbers results{{expansion_fields::kLength, in.length, kLengthDecimals},
                        {expansion_fields::kCoefficient, perDegree, kCoefficientDecimals}};
  if (std::isfinite(expansion)) results.push_back({expansion_fields::kExpansion, expansion, kExpansionDecimals});
  return results;
}

int TemperatureIndexAfterRefill(int index, std::string_view selectedText,
                                const std::vector<std::string>& newItems, bool imperial) {
  if (index < 0) return index;
  const bool sameText = index < static_cast<int>(newItems.size()) && newItems[index] == selectedText;
  if (!sameText) {
    const double converted = imperial ? index * kFahrenheitPerCelsius : index / kFahrenheitPerCelsius;
    index = static_cast<int>(std::trunc(converted + 0.49));
  }
  return index < static_cast<int>(newItems.size()) ? index : 0;
}

}  // namespace quillfen
