#pragma once
// The two "Max. Flow" buttons: on the flow panel (screens 0 to 3) they set
// the depth that gives the greatest practical flow, on the depth panel
// (screen 0) the greatest flow itself.

#include "app/outcome.h"
#include "app/questions.h"
#include "hydraulics/depth_operations.h"
#include "hydraulics/flow_operations.h"

namespace quillfen {

// "Max. Flow" on the flow panel. Screens 0 and 2 ask whether to set the
// depth entry to 93.8 % of the diameter or 95 % of the internal height
// (entries as read, same unit, so no conversion) and rewrite it on Yes;
// screens 1 and 3 only inform, pointing to the part-full screen; others do
// nothing. Nothing is recomputed: writing the depth clears the results.
Outcome MaximumFlowButtonOnFlowPanel(int screen, const ChannelEntries& entries,
                                     char decimalSeparator, Questions& questions);

// "Max. Flow" on the depth panel asks first and reads the roughness only
// after Yes. On Yes the results are cleared and the greatest flow of the
// part-full pipe (1.075694 × the full flow, in the flow entry's unit, less
// 0.001) is written into FlowRateLMin_RightEdit1; or it beeps (the
// roughness does not read), or does nothing. No depth is solved.
Outcome MaximumFlowOnDepthPanel(const DepthRequest& request, Questions& questions);

struct OperationState;
// The two buttons on a snapshot (calculation table rows).
Outcome MaximumFlowOnFlowPanelOperation(const ScreenSnapshot& screen, Questions& questions,
                                        OperationState& state);
Outcome MaximumFlowOnDepthPanelOperation(const ScreenSnapshot& screen, Questions& questions,
                                         OperationState& state);

}  // namespace quillfen
