#include "hydraulics/channel_screen.h"

#include <cmath>
#include <initializer_list>
#include <iterator>
#include <utility>

#include "entry/numeric_text.h"
#include "entry/units.h"
#include "hydraulics/manning.h"

namespace quillfen {

namespace {

constexpr const char* kAboveDiameter = "The fluid depth cannot be larger than the inner diameter";
constexpr const char* kAboveHeight = "The fluid depth cannot be larger than the internal height";

bool AllFinite(std::initializer_list<double> values) {
  for (double v : values)
    if (!std::isfinite(v)) return false;
  return true;
}

}  // namespace

const ChannelScreenInfo* ChannelScreenOf(int screen) {
  static constexpr ChannelScreenInfo kScreens[] = {
      {SectionShape::PartFullCircle, kAboveDiameter},
      {SectionShape::FullCircle, nullptr},
      {SectionShape::ClosedRectanglePartFull, kAboveHeight},
      {SectionShape::ClosedRectangleFull, nullptr},
      {SectionShape::OpenRectangle, kAboveHeight},
      {SectionShape::Trapezoid, kAboveHeight},
      {SectionShape::Triangle, kAboveHeight},
  };
  if (screen < 0 || screen >= static_cast<int>(std::size(kScreens))) return nullptr;
  return &kScreens[screen];
}

ChannelEntries ToInternalUnits(ChannelEntries e, bool imperial) {
  if (!imperial) return e;
  const auto inchesToMm = [](double v) { return v / units::kInchesPerMetre * 1000; };
  e.length /= units::kFeetPerMetre;
  e.drop /= units::kFeetPerMetre;
  for (double* v : {&e.diameter, &e.width, &e.height, &e.leftBank, &e.rightBank, &e.depth})
    *v = inchesToMm(*v);
  return e;
}

bool HasNegativeEntry(const ChannelEntries& e) {
  for (double v : {e.length, e.drop, e.diameter, e.width, e.height, e.leftBank, e.rightBank, e.depth})
    if (v < 0) return true;
  return false;
}

SectionDimensions DimensionsOf(const ChannelEntries& e) {
  return {.diameter = e.diameter, .width = e.width, .height = e.height,
          .leftBank = e.leftBank, .rightBank = e.rightBank};
}

ChannelEntries ChannelEntriesOf(const ScreenSnapshot& s) {
  using screens::Role;
  return {.length = s.value(Role::Length),
          .drop = s.value(Role::Drop),
          .diameter = s.value(Role::Diameter),
          .width = s.value(Role::Width),
          .height = s.value(Role::Height),
          .leftBank = s.value(Role::LeftBank),
          .rightBank = s.value(Role::RightBank),
          .depth = s.value(Role::Depth)};
}

RoughnessReading ReadRoughness(const std::optional<std::string>& item, char sep) {
  RoughnessReading reading;
  const std::optional<double> n = item ? ReadManningFactor(*item, sep) : std::nullopt;
  if (!n)
    reading.stop = Outcome::Beep();
  else if (*n > 0)
    reading.n = n;
  return reading;
}

double LengthForDisplay(double mm, bool imperial) {
  return imperial ? mm / units::kMillimetresPerInch : mm;
}

bool AddSectionResults(Outcome& out, const SectionResultIds& ids, SectionShape shape,
                       const ChannelFlowState& s, bool imp) {
  const SectionGeometryResult& g = s.geometry;
  const double width = g.surfaceWidth.value_or(0);
  if (!AllFinite({g.area, g.perimeter, g.radius, width, s.slope, s.velocity, s.flow})) return false;

  if (IsPartFull(shape)) {
    out.Set(ids.froude, FroudeNumber(s.velocity, g.area, width));
    out.Set(ids.surfaceWidth, LengthForDisplay(width, imp));
  } else if (shape == SectionShape::FullCircle) {
    out.Dash(ids.froude);
    out.Dash(ids.surfaceWidth);
  }
  out.Set(ids.area, imp ? g.area / 25.4 / 25.4 / 144 : g.area / 1000000);
  out.Set(ids.perimeter, LengthForDisplay(g.perimeter, imp));
  out.Set(ids.velocity, imp ? s.velocity * units::kFeetPerMetre : s.velocity);
  out.Set(ids.radius, LengthForDisplay(g.radius, imp));
  out.Set(ids.slope, s.slope);
  return true;
}

}  // namespace quillfen
