#pragma once
// Weir geometry shown while the user types.

#include <optional>
#include <string>

namespace quillfen {

// The notch angle of a vee-notch weir from its width and notch depth, as
// "90.0°": 2 arctan((B / 2) / N) in degrees. Both in the same unit, so the
// unit system does not matter. Nothing when it cannot be computed.
std::optional<std::string> NotchAngleText(double width, double notchDepth, char localeSeparator);

}  // namespace quillfen
