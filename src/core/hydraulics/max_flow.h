#pragma once
// The two "Max. Flow" buttons: on the flow panel (screens 0 to 3) they set
// the depth that gives the greatest practical flow, on the depth panel
// (screen 0) the greatest flow itself.

#include "app/outcome.h"
#include "hydraulics/depth_operations.h"
#include "hydraulics/flow_operations.h"

namespace quillfen {

// "Max. Flow" on the flow panel. Screens 0 and 2: a question whose onYes
// sets the depth entry to 93.8 % of the diameter or 95 % of the internal
// height (entries as read, same unit, so no conversion); screens 1 and 3:
// an information box pointing to the part-full screen; others: Silent.
// Nothing is recomputed: writing the depth clears the results.
Outcome MaximumFlowButtonOnFlowPanel(int screen, const ChannelEntries& entries,
                                     char decimalSeparator);

// "Max. Flow" on the depth panel asks first and reads the roughness only
// after Yes, so it comes in two steps:
//   1. show MaximumFlowQuestionOnDepthPanel(); stop unless the answer is Yes;
//   2. clear the results and apply MaximumFlowOnDepthPanelAfterYes(entries).
// Step 2 writes the greatest flow of the part-full pipe (1.075694 × the full
// flow, in the flow entry's unit, less 0.001) into FlowRateLMin_RightEdit1,
// or beeps (roughness does not read), or does nothing. No depth is solved.
Outcome MaximumFlowQuestionOnDepthPanel();
Outcome MaximumFlowOnDepthPanelAfterYes(const DepthRequest& request);

}  // namespace quillfen
