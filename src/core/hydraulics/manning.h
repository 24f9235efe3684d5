#pragma once
// Manning's equation for uniform open-channel flow, the Froude number and
// the texts that report them.

#include <optional>
#include <string>
#include <string_view>

#include "hydraulics/section_geometry.h"

namespace quillfen {

// Steepest slope (drop / length) the calculations accept, about 60 degrees.
inline constexpr double kMaximumSlope = 1.733;

// V = (1/n) (R/1000)^0.6666 S^0.5 with R in mm; m/s.
double ManningVelocity(double n, double radiusMm, double slope);

// Flow in litres per minute from the velocity (m/s) and the area (mm²).
double FlowFromVelocity(double velocity, double areaMm2);

// Flow in a section at one depth, in internal units.
struct ChannelFlowState {
  SectionGeometryResult geometry;
  double slope = 0;
  double velocity = 0;  // m/s
  double flow = 0;      // l/min
};

// Nothing when the slope is beyond kMaximumSlope.
std::optional<ChannelFlowState> ChannelFlowAt(SectionShape shape, const SectionDimensions& dims,
                                              double depth, double n, double drop, double length);

// Section flows in litres per minute: dimensions and depth in mm, drop and
// length in m. 0 when the depth is not positive or the slope is too steep.
double PartFullCircleFlow(double n, double D, double h, double drop, double L);
double RectSectionFlow(double n, double B, double H, double h, double drop, double L);
double FlatBottomChannelFlow(double n, double B, double H, double LB, double RB, double h,
                             double drop, double L);
double VeeChannelFlow(double n, double H, double LB, double RB, double h, double drop, double L);

// Fr = V / sqrt(g * (A/T) / 1000); 0 when it cannot be computed (T = 0 ...).
double FroudeNumber(double velocity, double areaMm2, double surfaceWidthMm);

// "0.616 - tranqil flow": the number, then the regime decided on the
// unrounded value (critical from 0.995 to 1.005 inclusive).
std::optional<std::string> FroudeText(double froude, int decimals, char localeSeparator);

// "0.005000 (0.286°)": the slope ratio and its angle in degrees.
std::optional<std::string> SlopeText(double slope, char localeSeparator);

// The ConvertValue code from l/min to the imperial unit at `unitIndex` of
// an imperial flow list (cu.ft/sec ... gpm-UK); 0 outside the list.
int ImperialFlowCode(int unitIndex);

// The flow (l/min) in the unit a result list selects: six metric units or
// five imperial ones; any other index shows l/min unchanged.
double FlowToDisplayUnit(bool imperial, int unitIndex, double litresPerMinute);

// n from a roughness list item ("0.013  Concrete"): the text with 100
// characters removed from its first blank on, parsed; nothing if it does not parse.
std::optional<double> ReadManningFactor(std::string_view itemText, char localeSeparator);

}  // namespace quillfen
