#pragma once
// "Flow from Weirs" (tab 13) on a snapshot of its screen: its
// calculation-table row.

#include "app/outcome.h"
#include "app/questions.h"
#include "app/screen_snapshot.h"
#include "vessels/weir_flow.h"

namespace quillfen {

// The weir screen's entries as its fields read them, in its own units.
WeirInputs WeirInputsOf(const ScreenSnapshot& screen);

struct OperationState;
// The flow in the unit the result list selects; nothing when a check ends
// the run (its notice or question goes through `questions`).
Outcome WeirOperation(const ScreenSnapshot& screen, Questions& questions, OperationState& state);

}  // namespace quillfen
