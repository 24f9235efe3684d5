#include "hydraulics/flow_operations.h"

#include <cmath>

#include "app/screen_tables.h"
#include "hydraulics/channel_screen.h"
#include "hydraulics/manning.h"

namespace quillfen {

const char* DepthFieldName(int screen) {
  const ChannelScreenInfo* s = ChannelScreenOf(screen);
  return s && IsPartFull(s->shape) ? screens::FieldName(screen, screens::Role::Depth) : nullptr;
}

Outcome ComputeFlow(const FlowRequest& request, Questions& questions) {
  const ChannelScreenInfo* screen = ChannelScreenOf(request.screen);
  if (!screen || HasNegativeEntry(request.entries)) return Outcome::Silent();

  const RoughnessReading roughness = ReadRoughness(request.roughnessItem, request.decimalSeparator);
  if (!roughness.n) return roughness.stop;

  const ChannelEntries e = ToInternalUnits(request.entries, request.imperial);
  if (IsPartFull(screen->shape)) {
    const double limit = screen->shape == SectionShape::PartFullCircle ? e.diameter : e.height;
    if (e.depth > limit) {
      questions.Warn(screen->depthLimitText);
      return Outcome::Focus(DepthFieldName(request.screen));
    }
    if (screen->shape == SectionShape::PartFullCircle && e.depth <= 0) return Outcome::Silent();
  }

  const std::optional<ChannelFlowState> state =
      ChannelFlowAt(screen->shape, DimensionsOf(e), e.depth, *roughness.n, e.drop, e.length);
  if (!state) return Outcome::Silent();

  // A result that cannot be computed (a zero or negative entry loaded from a
  // file) shows nothing rather than NaN or infinity.
  Outcome out;
  const double flow = FlowToDisplayUnit(request.imperial, request.resultUnitIndex, state->flow);
  if (!std::isfinite(flow) ||
      !AddSectionResults(out, kFlowPanelIds, screen->shape, *state, request.imperial))
    return Outcome::Silent();
  out.Set(ResultId::Flow, flow);
  return out;
}

Outcome FlowOperation(const ScreenSnapshot& s, Questions& questions, OperationState&) {
  return ComputeFlow({.screen = s.screen(),
                      .imperial = s.imperial(),
                      .roughnessItem = s.selectedItem(screens::Role::Roughness),
                      .entries = ChannelEntriesOf(s),
                      .resultUnitIndex = s.resultUnitIndex(),
                      .decimalSeparator = s.decimalSeparator()},
                     questions);
}

}  // namespace quillfen
