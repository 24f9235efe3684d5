#include "hydraulics/max_flow.h"

#include <cmath>
#include <string>

#include "entry/numeric_text.h"
#include "hydraulics/channel_screen.h"
#include "hydraulics/manning.h"

namespace quillfen {

namespace {

constexpr const char* kCircleMaximum =
    "The maximum water flow rate for a circular section occurs\r"
    "when the water depth is approximately equal to 93.8% of the \r"
    "internal pipe diameter.\r\r";
constexpr const char* kRectangleMaximum =
    "The maximum water flow rate for a rectangular section occurs\r"
    "when the hydraulic radius is greatest.\r"
    "For practical applications the water depth should not exceed 95% of the internal height.\r\r";

Outcome SetDepthQuestion(std::string text, const char* depthField, double depth, char sep,
                         Questions& questions) {
  const std::optional<std::string> depthText = FormatFieldValue(depth, 3, sep);
  if (!depthText) return Outcome::Silent();
  if (!questions.Confirm(std::move(text))) return Outcome::Silent();
  return Outcome::Entries({{depthField, *depthText}});
}

}  // namespace

Outcome MaximumFlowButtonOnFlowPanel(int screen, const ChannelEntries& e, char sep,
                                     Questions& questions) {
  if (HasNegativeEntry(e)) return Outcome::Silent();
  switch (screen) {
    case kPipePartFull:
      return SetDepthQuestion(
          std::string(kCircleMaximum) + "Set fluid depth to give maximum flow rate value?",
          DepthFieldName(screen), 0.938 * e.diameter, sep, questions);
    case kPipeFull:
      questions.Inform(std::string(kCircleMaximum) +
                       "Use the 'Pipe (part full)' to calculate the maximum flow rate value?");
      return Outcome::Silent();
    case kRectTubePartFull:
      return SetDepthQuestion(
          std::string(kRectangleMaximum) +
              "Set fluid depth to give maximum practical flow rate value?",
          DepthFieldName(screen), 0.95 * e.height, sep, questions);
    case kRectTubeFull:
      questions.Inform(
          std::string(kRectangleMaximum) +
          "Use the 'Rect. tube (part full)' to calculate the maximum practical flow rate value?");
      return Outcome::Silent();
    default:
      return Outcome::Silent();
  }
}

Outcome MaximumFlowOnDepthPanel(const DepthRequest& request, Questions& questions) {
  if (request.screen != kPipePartFull || HasNegativeEntry(request.entries)) return Outcome::Silent();
  if (!questions.Confirm(std::string(kCircleMaximum) + "Set flow rate to maximum value?"))
    return Outcome::Silent();

  Outcome out;
  out.clearResults = true;
  const RoughnessReading roughness = ReadRoughness(request.roughnessItem, request.decimalSeparator);
  if (!roughness.n) {
    out.beep = roughness.stop.beep;
    return out;
  }
  const ChannelEntries e = ToInternalUnits(request.entries, request.imperial);
  const double fullFlow =
      PartFullCircleFlow(*roughness.n, e.diameter, e.diameter, e.drop, e.length);
  if (!(fullFlow > 0) || !std::isfinite(fullFlow)) return out;

  const std::optional<std::string> text =
      OfferedFlowText(request.imperial, request.flowUnitIndex,
                      kGreatestPipeFlowRatio * fullFlow, request.decimalSeparator);
  if (text) out.entries = {{FlowEntryFieldName(kPipePartFull), *text}};
  return out;
}

Outcome MaximumFlowOnFlowPanelOperation(const ScreenSnapshot& s, Questions& questions,
                                        OperationState&) {
  return MaximumFlowButtonOnFlowPanel(s.screen(), ChannelEntriesOf(s), s.decimalSeparator(),
                                      questions);
}

Outcome MaximumFlowOnDepthPanelOperation(const ScreenSnapshot& s, Questions& questions,
                                         OperationState&) {
  return MaximumFlowOnDepthPanel(DepthRequestOf(s), questions);
}

}  // namespace quillfen
