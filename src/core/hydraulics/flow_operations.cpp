#include "hydraulics/flow_operations.h"

#include "app/screen_tables.h"
#include "entry/numeric_text.h"
#include "hydraulics/channel_screen.h"
#include "hydraulics/manning.h"

namespace quillfen {

const char* DepthFieldName(int screen) {
  const ChannelScreenInfo* s = ChannelScreenOf(screen);
  return s && IsPartFull(s->shape) ? screens::FieldName(screen, screens::Role::Depth) : nullptr;
}

Outcome ComputeFlow(const FlowRequest& request) {
  const ChannelScreenInfo* screen = ChannelScreenOf(request.screen);
  if (!screen) return Outcome::Silent();

  const RoughnessReading roughness = ReadRoughness(request.roughnessItem, request.decimalSeparator);
  if (!roughness.n) return roughness.stop;

  const ChannelEntries e = ToInternalUnits(request.entries, request.imperial);
  if (IsPartFull(screen->shape)) {
    const double limit = screen->shape == SectionShape::PartFullCircle ? e.diameter : e.height;
    if (e.depth > limit) return Outcome::Warning(screen->depthLimitText, DepthFieldName(request.screen));
    if (screen->shape == SectionShape::PartFullCircle && e.depth <= 0) return Outcome::Silent();
  }

  const std::optional<ChannelFlowState> state =
      ChannelFlowAt(screen->shape, DimensionsOf(e), e.depth, *roughness.n, e.drop, e.length);
  if (!state) return Outcome::Silent();

  static constexpr ResultPanelFields kPanel{
      .area = flow_fields::kArea, .perimeter = flow_fields::kPerimeter,
      .radius = flow_fields::kRadius, .velocity = flow_fields::kVelocity,
      .surfaceWidth = flow_fields::kSurfaceWidth, .froude = flow_fields::kFroude,
      .slope = flow_fields::kSlope};
  // A result that cannot be computed (a zero or negative entry loaded from a
  // file) shows nothing rather than NaN or infinity.
  std::optional<FieldTexts> texts =
      SectionResultTexts(kPanel, screen->shape, *state, request.imperial, request.decimalSeparator);
  const std::optional<std::string> flowText = FormatFieldValue(
      FlowToDisplayUnit(request.imperial, request.resultUnitIndex, state->flow), 3,
      request.decimalSeparator);
  if (!texts || !flowText) return Outcome::Silent();

  texts->emplace_back(flow_fields::kFlow, *flowText);
  return WriteFields(std::move(*texts));
}

}  // namespace quillfen
