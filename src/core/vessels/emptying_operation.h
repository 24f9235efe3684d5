#pragma once
// "Time taken to empty (approximate)" on a snapshot of a tank screen (tabs
// 7 to 12): its calculation-table row.

#include "app/outcome.h"
#include "app/questions.h"
#include "app/screen_snapshot.h"
#include "vessels/emptying.h"

namespace quillfen {

// The tank screen's entries as its fields read them, in its own units.
EmptyingRequest EmptyingRequestOf(const ScreenSnapshot& screen);

struct OperationState;
// The table, the outlet lines and the flow-limited labels; a warning goes
// through `questions` and the outcome focuses the field to correct.
Outcome EmptyTimeOperation(const ScreenSnapshot& screen, Questions& questions,
                           OperationState& state);

}  // namespace quillfen
