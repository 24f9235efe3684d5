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

Outcome WriteFields(FieldTexts texts) {
  Outcome out;
  out.kind = Outcome::Kind::Results;
  out.results = std::move(texts);
  return out;
}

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

SectionDimensions DimensionsOf(const ChannelEntries& e) {
  return {.diameter = e.diameter, .width = e.width, .height = e.height,
          .leftBank = e.leftBank, .rightBank = e.rightBank};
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

std::optional<FieldTexts> SectionResultTexts(const ResultPanelFields& panel, SectionShape shape,
                                             const ChannelFlowState& s, bool imp, char sep) {
  const SectionGeometryResult& g = s.geometry;
  const double width = g.surfaceWidth.value_or(0);
  if (!AllFinite({g.area, g.perimeter, g.radius, width, s.slope, s.velocity, s.flow}))
    return std::nullopt;

  const double area = imp ? g.area / 25.4 / 25.4 / 144 : g.area / 1000000;
  FieldTexts texts;
  const auto write = [&texts](const char* field, std::optional<std::string> text) {
    if (text) texts.emplace_back(field, std::move(*text));
  };
  if (IsPartFull(shape)) {
    write(panel.froude, FroudeText(FroudeNumber(s.velocity, g.area, width), 3, sep));
    write(panel.surfaceWidth, FormatFieldValue(LengthForDisplay(width, imp), 3, sep));
  } else if (shape == SectionShape::FullCircle) {
    write(panel.froude, "-");
    write(panel.surfaceWidth, "-");
  }
  write(panel.area, FormatFieldValue(area, 6, sep));
  write(panel.perimeter, FormatFieldValue(LengthForDisplay(g.perimeter, imp), 3, sep));
  write(panel.velocity,
        FormatFieldValue(imp ? s.velocity * units::kFeetPerMetre : s.velocity, 3, sep));
  write(panel.radius, FormatFieldValue(LengthForDisplay(g.radius, imp), 3, sep));
  write(panel.slope, SlopeText(s.slope, sep));
  return texts;
}

}  // namespace quillfen
