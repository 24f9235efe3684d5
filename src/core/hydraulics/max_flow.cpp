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

Outcome Information(std::string text) {
  Outcome out;
  out.kind = Outcome::Kind::Message;
  out.icon = MessageIcon::Information;
  out.buttons = MessageButtons::Ok;
  out.message = std::move(text);
  return out;
}

Outcome SetDepthQuestion(std::string text, const char* depthField, double depth, char sep) {
  const std::optional<std::string> depthText = FormatFieldValue(depth, 3, sep);
  if (!depthText) return Outcome::Silent();
  return Outcome::Question(std::move(text), {{depthField, *depthText}});
}

}  // namespace

Outcome MaximumFlowButtonOnFlowPanel(int screen, const ChannelEntries& e, char sep) {
  switch (screen) {
    case kPipePartFull:
      return SetDepthQuestion(
          std::string(kCircleMaximum) + "Set fluid depth to give maximum flow rate value?",
          DepthFieldName(screen), 0.938 * e.diameter, sep);
    case kPipeFull:
      return Information(std::string(kCircleMaximum) +
                         "Use the 'Pipe (part full)' to calculate the maximum flow rate value?");
    case kRectTubePartFull:
      return SetDepthQuestion(
          std::string(kRectangleMaximum) +
              "Set fluid depth to give maximum practical flow rate value?",
          DepthFieldName(screen), 0.95 * e.height, sep);
    case kRectTubeFull:
      return Information(
          std::string(kRectangleMaximum) +
          "Use the 'Rect. tube (part full)' to calculate the maximum practical flow rate value?");
    default:
      return Outcome::Silent();
  }
}

Outcome MaximumFlowQuestionOnDepthPanel() {
  return Outcome::Question(std::string(kCircleMaximum) + "Set flow rate to maximum value?", {});
}

Outcome MaximumFlowOnDepthPanelAfterYes(const DepthRequest& request) {
  if (request.screen != kPipePartFull) return Outcome::Silent();
  const RoughnessReading roughness = ReadRoughness(request.roughnessItem, request.decimalSeparator);
  if (!roughness.n) return roughness.stop;

  const ChannelEntries e = ToInternalUnits(request.entries, request.imperial);
  const double fullFlow =
      PartFullCircleFlow(*roughness.n, e.diameter, e.diameter, e.drop, e.length);
  if (!(fullFlow > 0) || !std::isfinite(fullFlow)) return Outcome::Silent();

  const std::optional<std::string> text =
      OfferedFlowText(request.imperial, request.flowUnitIndex,
                      kGreatestPipeFlowRatio * fullFlow, request.decimalSeparator);
  if (!text) return Outcome::Silent();
  return WriteFields({{FlowEntryFieldName(kPipePartFull), *text}});
}

}  // namespace quillfen
