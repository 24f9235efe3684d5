#include "hydraulics/max_flow.h"

#include <gtest/gtest.h>

namespace quillfen {
namespace {

const ChannelEntries kPipe{.length = 100, .drop = 0.5, .diameter = 100};
const ChannelEntries kTube{.length = 100, .drop = 0.5, .width = 200, .height = 100};

constexpr const char* kCircle =
    "The maximum water flow rate for a circular section occurs\rwhen the water depth is "
    "approximately equal to 93.8% of the \rinternal pipe diameter.\r\r";
constexpr const char* kRectangle =
    "The maximum water flow rate for a rectangular section occurs\rwhen the hydraulic radius is "
    "greatest.\rFor practical applications the water depth should not exceed 95% of the "
    "internal height.\r\r";

TEST(MaximumFlowButtonOnFlowPanel, PartFullScreensAskToSetTheDepth) {
  Outcome out = MaximumFlowButtonOnFlowPanel(kPipePartFull, kPipe, '.');
  EXPECT_EQ(out.kind, Outcome::Kind::Message);
  EXPECT_EQ(out.icon, MessageIcon::Question);
  EXPECT_EQ(out.buttons, MessageButtons::YesNoCancel);
  EXPECT_EQ(out.message, std::string(kCircle) + "Set fluid depth to give maximum flow rate value?");
  EXPECT_EQ(out.onYes, (FieldTexts{{"FluidDepthMM_RightEdit1", "93.800"}}));

  // Entries in inches stay inches; the comma locale writes commas.
  out = MaximumFlowButtonOnFlowPanel(kPipePartFull, {.diameter = 4.026}, ',');
  EXPECT_EQ(out.onYes, (FieldTexts{{"FluidDepthMM_RightEdit1", "3,776"}}));

  out = MaximumFlowButtonOnFlowPanel(kRectTubePartFull, kTube, '.');
  EXPECT_EQ(out.buttons, MessageButtons::YesNoCancel);
  EXPECT_EQ(out.message,
            std::string(kRectangle) + "Set fluid depth to give maximum practical flow rate value?");
  EXPECT_EQ(out.onYes, (FieldTexts{{"FluidDepthMM_RightEdit3", "95.000"}}));
}

TEST(MaximumFlowButtonOnFlowPanel, FullScreensOnlyInform) {
  Outcome out = MaximumFlowButtonOnFlowPanel(kPipeFull, kPipe, '.');
  EXPECT_EQ(out.kind, Outcome::Kind::Message);
  EXPECT_EQ(out.icon, MessageIcon::Information);
  EXPECT_EQ(out.buttons, MessageButtons::Ok);
  EXPECT_EQ(out.message,
            std::string(kCircle) +
                "Use the 'Pipe (part full)' to calculate the maximum flow rate value?");
  EXPECT_TRUE(out.onYes.empty());

  out = MaximumFlowButtonOnFlowPanel(kRectTubeFull, kTube, '.');
  EXPECT_EQ(out.buttons, MessageButtons::Ok);
  EXPECT_EQ(out.message, std::string(kRectangle) +
                             "Use the 'Rect. tube (part full)' to calculate the maximum "
                             "practical flow rate value?");
  EXPECT_TRUE(out.onYes.empty());

  for (int screen : {-1, int{kRectChannel}, int{kFlatBottomChannel}, int{kVeeChannel}, 14})
    EXPECT_EQ(MaximumFlowButtonOnFlowPanel(screen, kPipe, '.').kind, Outcome::Kind::Silent);
}

DepthRequest PipeRequest(int unit = 1) {
  return {.roughnessItem = "0.013  Concrete", .entries = kPipe, .flowUnitIndex = unit};
}

TEST(MaximumFlowOnDepthPanel, AsksFirstThenWritesTheGreatestFlow) {
  const Outcome question = MaximumFlowQuestionOnDepthPanel();
  EXPECT_EQ(question.kind, Outcome::Kind::Message);
  EXPECT_EQ(question.buttons, MessageButtons::YesNoCancel);
  EXPECT_EQ(question.message, std::string(kCircle) + "Set flow rate to maximum value?");
  EXPECT_TRUE(question.onYes.empty());

  // 1.075694 × 219.2045636 l/min less 0.001.
  const Outcome write = MaximumFlowOnDepthPanelAfterYes(PipeRequest());
  EXPECT_EQ(write.kind, Outcome::Kind::Results);
  EXPECT_EQ(write.results, (FieldTexts{{"FlowRateLMin_RightEdit1", "235.796"}}));
  EXPECT_EQ(MaximumFlowOnDepthPanelAfterYes(PipeRequest(0)).results,
            (FieldTexts{{"FlowRateLMin_RightEdit1", "3.929"}}));

  // The same pipe in inches and feet, flow in gpm-USA: 235.796 l/min = 62.290 gpm.
  DepthRequest imperial = PipeRequest(3);
  imperial.imperial = true;
  imperial.entries = {.length = 328.084, .drop = 1.64042, .diameter = 3.937};
  EXPECT_EQ(MaximumFlowOnDepthPanelAfterYes(imperial).results,
            (FieldTexts{{"FlowRateLMin_RightEdit1", "62.290"}}));
}

TEST(MaximumFlowOnDepthPanel, AfterYesBeepsOrStaysSilent) {
  DepthRequest request = PipeRequest();
  request.roughnessItem = "Steel";
  EXPECT_EQ(MaximumFlowOnDepthPanelAfterYes(request).kind, Outcome::Kind::Beep);
  request.roughnessItem.reset();
  EXPECT_EQ(MaximumFlowOnDepthPanelAfterYes(request).kind, Outcome::Kind::Beep);
  request.roughnessItem = "0  None";
  EXPECT_EQ(MaximumFlowOnDepthPanelAfterYes(request).kind, Outcome::Kind::Silent);

  const ChannelEntries noFlow[] = {{.length = 100, .drop = 0, .diameter = 100},
                                   {.length = 100, .drop = 200, .diameter = 100},
                                   {.length = 0, .drop = 0, .diameter = 100},
                                   {.length = 100, .drop = 0.5, .diameter = 0}};
  for (const ChannelEntries& e : noFlow) {
    request = PipeRequest();
    request.entries = e;
    EXPECT_EQ(MaximumFlowOnDepthPanelAfterYes(request).kind, Outcome::Kind::Silent);
  }
  request = PipeRequest();
  request.screen = kPipeFull;
  EXPECT_EQ(MaximumFlowOnDepthPanelAfterYes(request).kind, Outcome::Kind::Silent);
}

}  // namespace
}  // namespace quillfen
