#pragma once
// The "Increase" and "Reduce" buttons beside the drop entry of the channel
// screens: while a button is held, a timer steps the drop, faster and in
// larger steps the longer it is held.

#include <optional>
#include <string>

namespace quillfen {

// Interval of the first tick after a press (ms); each tick shortens it by 2
// down to kFastestStepInterval.
inline constexpr int kFirstStepInterval = 79;
inline constexpr int kFastestStepInterval = 9;

// The step of one tick at this interval: 0.0004 from 1 to 10 ms, 0.0002
// from 11 to 20 ms, 0.0001 otherwise; in the drop's own unit (m or ft).
double DropStep(int intervalMs);

// The interval after a tick at this one.
int NextStepInterval(int intervalMs);

// The drop after one tick, never below 0.
double SteppedDrop(double drop, bool up, int intervalMs);

// The text the drop field receives after one tick: 4 decimals.
std::optional<std::string> SteppedDropText(double drop, bool up, int intervalMs,
                                           char decimalSeparator);

}  // namespace quillfen
