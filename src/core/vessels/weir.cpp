#include "vessels/weir.h"

#include <cmath>
#include <numbers>

#include "entry/numeric_text.h"

namespace quillfen {

std::optional<std::string> NotchAngleText(double width, double notchDepth, char sep) {
  const double degrees = 2 * std::atan((width / 2) / notchDepth) * 180 / std::numbers::pi;
  auto text = FormatFixed(degrees, 7, 1, sep);
  if (!text) return std::nullopt;
  return *text + "°";
}

}  // namespace quillfen
