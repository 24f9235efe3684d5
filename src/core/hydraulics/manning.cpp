#include "hydraulics/manning.h"

#include <cmath>
#include <numbers>

#include "entry/numeric_text.h"
#include "entry/units.h"

namespace quillfen {

double ManningVelocity(double n, double radiusMm, double slope) {
  // S^0.5 is the square root, correctly rounded and cheaper than pow.
  return (1 / n) * std::pow(radiusMm / 1000, 0.6666) * std::sqrt(slope);
}

double FlowFromVelocity(double velocity, double areaMm2) {
  return velocity * 60 * areaMm2 / 1000 / 1000 * 1000;
}

std::optional<ChannelFlowState> ChannelFlowAt(SectionShape shape, const SectionDimensions& dims,
                                              double depth, double n, double drop, double length) {
  // The slope is checked before the geometry: a too steep channel costs nothing.
  ChannelFlowState state;
  state.slope = drop / length;
  if (state.slope > kMaximumSlope) return std::nullopt;
  state.geometry = SectionGeometry(shape, dims, depth);
  state.velocity = ManningVelocity(n, state.geometry.radius, state.slope);
  state.flow = FlowFromVelocity(state.velocity, state.geometry.area);
  return state;
}

namespace {

double SectionFlow(double n, SectionShape shape, const SectionDimensions& dims, double h,
                   double drop, double L) {
  if (h <= 0) return 0;
  const std::optional<ChannelFlowState> state = ChannelFlowAt(shape, dims, h, n, drop, L);
  return state ? state->flow : 0;
}

}  // namespace

double PartFullCircleFlow(double n, double D, double h, double drop, double L) {
  return SectionFlow(n, SectionShape::PartFullCircle, {.diameter = D}, h, drop, L);
}

double RectSectionFlow(double n, double B, double H, double h, double drop, double L) {
  return SectionFlow(n, SectionShape::ClosedRectanglePartFull, {.width = B, .height = H}, h, drop,
                     L);
}

double FlatBottomChannelFlow(double n, double B, double H, double LB, double RB, double h,
                             double drop, double L) {
  return SectionFlow(n, SectionShape::Trapezoid,
                     {.width = B, .height = H, .leftBank = LB, .rightBank = RB}, h, drop, L);
}

double VeeChannelFlow(double n, double H, double LB, double RB, double h, double drop, double L) {
  return SectionFlow(n, SectionShape::Triangle, {.height = H, .leftBank = LB, .rightBank = RB}, h,
                     drop, L);
}

double FroudeNumber(double velocity, double areaMm2, double surfaceWidthMm) {
  const double hydraulicDepth = areaMm2 / surfaceWidthMm;
  const double root = std::sqrt(units::kGravity * hydraulicDepth / 1000);
  const double froude = velocity / root;
  return std::isfinite(froude) ? froude : 0.0;
}

std::optional<std::string> FroudeText(double froude, int decimals, char sep) {
  auto number = FormatFixed(froude, 15, decimals, sep);
  if (!number) return std::nullopt;
  const char* regime = "critical flow";
  if (froude > 1.005) regime = "rapid flow";
  if (froude < 0.995) regime = "tranqil flow";
  return *number + " - " + regime;
}

std::optional<std::string> SlopeText(double slope, char sep) {
  const double angle = std::atan(slope) * 180 / std::numbers::pi;
  auto ratio = FormatFixed(slope, 7, 6, sep);
  auto degrees = FormatFixed(angle, 7, 3, sep);
  if (!ratio || !degrees) return std::nullopt;
  return *ratio + " (" + *degrees + "°)";
}

int ImperialFlowCode(int unitIndex) {
  using namespace units;
  static constexpr int kCodes[] = {FlowCode(kLitresPerMinute, kCubicFeetPerSecond),
                                   FlowCode(kLitresPerMinute, kCubicFeetPerMinute),
                                   FlowCode(kLitresPerMinute, kCubicFeetPerHour),
                                   FlowCode(kLitresPerMinute, kUsGpm),
                                   FlowCode(kLitresPerMinute, kUkGpm)};
  return unitIndex >= 0 && unitIndex < 5 ? kCodes[unitIndex] : 0;
}

double FlowToDisplayUnit(bool imperial, int unitIndex, double q) {
  if (imperial) return ConvertValue(ImperialFlowCode(unitIndex), q);  // code 0 leaves q alone
  switch (unitIndex) {
    case 0: return q / 60;
    case 1: return q;
    case 2: return q * 60;
    case 3: return q / 60 / 1000;
    case 4: return q / 1000;
    case 5: return q * 60 / 1000;
    default: return q;
  }
}

std::optional<double> ReadManningFactor(std::string_view itemText, char sep) {
  std::string text(itemText);
  const auto blank = text.find(' ');
  if (blank != std::string::npos) text.erase(blank, 100);
  return ParseLocaleNumber(NormalizeDecimalSeparator(text, sep), sep);
}

}  // namespace quillfen
