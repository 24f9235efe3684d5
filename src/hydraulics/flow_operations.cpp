#include "hydraulics/flow_operations.h"

#include <cmath>
#include <initializer_list>

#include "entry/numeric_text.h"
#include "entry/units.h"
#include "hydraulics/manning.h"
#include "hydraulics/section_geometry.h"

namespace quillfen {

namespace {

struct ScreenShape {
  SectionShape shape;
  const char* depthField;       // nullptr on the running-full screens
  const char* depthLimitText;   // message when the depth exceeds the section
};

constexpr const char* kAboveDiameter = "The fluid depth cannot be larger than the inner diameter";
constexpr const char* kAboveHeight = "The fluid depth cannot be larger than the internal height";

const ScreenShape* ShapeOf(int screen) {
  static constexpr ScreenShape kShapes[] = {
      {SectionShape::PartFullCircle, "FluidDepthMM_RightEdit1", kAboveDiameter},
      {SectionShape::FullCircle, nullptr, nullptr},
      {SectionShape::ClosedRectanglePartFull, "FluidDepthMM_RightEdit3", kAboveHeight},
      {SectionShape::ClosedRectangleFull, nullptr, nullptr},
      {SectionShape::OpenRectangle, "FluidDepthMM_RightEdit4", kAboveHeight},
      {SectionShape::Trapezoid, "FluidDepthMM_RightEdit6", kAboveHeight},
      {SectionShape::Triangle, "FluidDepthMM_RightEdit7", kAboveHeight},
  };
  if (screen < 0 || screen >= static_cast<int>(std::size(kShapes))) return nullptr;
  return &kShapes[screen];
}

// Imperial entries to mm (inches) and m (feet).
ChannelEntries ToInternalUnits(ChannelEntries e, bool imperial) {
  if (!imperial) return e;
  const auto inchesToMm = [](double v) { return v / units::kInchesPerMetre * 1000; };
  e.length /= units::kFeetPerMetre;
  e.drop /= units::kFeetPerMetre;
  for (double* v : {&e.diameter, &e.width, &e.height, &e.leftBank, &e.rightBank, &e.depth})
    *v = inchesToMm(*v);
  return e;
}

bool AllFinite(std::initializer_list<double> values) {
  for (double v : values)
    if (!std::isfinite(v)) return false;
  return true;
}

}  // namespace

const char* DepthFieldName(int screen) {
  const ScreenShape* s = ShapeOf(screen);
  return s ? s->depthField : nullptr;
}

Outcome ComputeFlow(const FlowRequest& request) {
  const ScreenShape* screen = ShapeOf(request.screen);
  if (!screen) return Outcome::Silent();

  if (!request.roughnessItem) return Outcome::Beep();
  const std::optional<double> n = ReadManningFactor(*request.roughnessItem, request.decimalSeparator);
  if (!n) return Outcome::Beep();
  if (*n <= 0) return Outcome::Silent();

  const ChannelEntries e = ToInternalUnits(request.entries, request.imperial);
  const bool partFull = IsPartFull(screen->shape);
  if (partFull) {
    const double limit = screen->shape == SectionShape::PartFullCircle ? e.diameter : e.height;
    if (e.depth > limit) return Outcome::Warning(screen->depthLimitText, screen->depthField);
    if (screen->shape == SectionShape::PartFullCircle && e.depth <= 0) return Outcome::Silent();
  }

  const SectionDimensions dims{.diameter = e.diameter, .width = e.width, .height = e.height,
                               .leftBank = e.leftBank, .rightBank = e.rightBank};
  const SectionGeometryResult g = SectionGeometry(screen->shape, dims, e.depth);

  const double slope = e.drop / e.length;
  if (slope > kMaximumSlope) return Outcome::Silent();

  const double velocity = ManningVelocity(*n, g.radius, slope);
  const double flow = FlowFromVelocity(velocity, g.area);
  const double shownFlow = FlowToDisplayUnit(request.imperial, request.resultUnitIndex, flow);
  const double width = g.surfaceWidth.value_or(0);
  // A result that cannot be computed (a zero or negative entry loaded from a
  // file) shows nothing rather than NaN or infinity.
  if (!AllFinite({g.area, g.perimeter, g.radius, width, slope, velocity, flow, shownFlow}))
    return Outcome::Silent();

  const char sep = request.decimalSeparator;
  const bool imp = request.imperial;
  const double area = imp ? g.area / 25.4 / 25.4 / 144 : g.area / 1000000;
  const auto length = [imp](double mm) { return imp ? mm / units::kMillimetresPerInch : mm; };

  Outcome out{.kind = Outcome::Kind::Results};
  const auto write = [&out](const char* field, std::optional<std::string> text) {
    if (text) out.results.emplace_back(field, std::move(*text));
  };
  if (partFull) {
    write(flow_fields::kFroude, FroudeText(FroudeNumber(velocity, g.area, width), 3, sep));
    write(flow_fields::kSurfaceWidth, FormatFieldValue(length(width), 3, sep));
  } else if (screen->shape == SectionShape::FullCircle) {
    write(flow_fields::kFroude, "-");
    write(flow_fields::kSurfaceWidth, "-");
  }
  write(flow_fields::kArea, FormatFieldValue(area, 6, sep));
  write(flow_fields::kPerimeter, FormatFieldValue(length(g.perimeter), 3, sep));
  write(flow_fields::kVelocity,
        FormatFieldValue(imp ? velocity * units::kFeetPerMetre : velocity, 3, sep));
  write(flow_fields::kRadius, FormatFieldValue(length(g.radius), 3, sep));
  write(flow_fields::kSlope, SlopeText(slope, sep));
  write(flow_fields::kFlow, FormatFieldValue(shownFlow, 3, sep));
  return out;
}

}  // namespace quillfen
