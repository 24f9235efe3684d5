#include "hydraulics/drop_stepping.h"

#include <iterator>

#include "entry/numeric_text.h"

namespace quillfen {


double DropStep(int intervalMs) {
  if (intervalMs >= 1 && intervalMs <= 10) return 0.0004;
  if (intervalMs >= 11 && intervalMs <= 20) return 0.0002;
  return 0.0001;
}

int NextStepInterval(int intervalMs) { return intervalMs > 10 ? intervalMs - 2 : intervalMs; }

double SteppedDrop(double drop, bool up, int intervalMs) {
  const double step = DropStep(intervalMs);
  const double value = up ? drop + step : drop - step;
  return value < 0 ? 0.0 : value;
}

std::optional<std::string> SteppedDropText(double drop, bool up, int intervalMs, char sep) {
  return FormatFieldValue(SteppedDrop(drop, up, intervalMs), 4, sep);
}

}  // namespace quillfen
