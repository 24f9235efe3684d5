#pragma once
// A number a calculation writes into a result field, before it becomes text.

#include <string_view>
#include <vector>

namespace quillfen {

struct ResultNumber {
  const char* field;  // objectName of the result field
  double value;       // already in the screen's unit system; always finite
  int decimals;       // fixed-notation decimals of the field
};

using ResultNumbers = std::vector<ResultNumber>;

// The number written into `field`, or nullptr when the run did not write it.
inline const ResultNumber* FindResult(const ResultNumbers& results, std::string_view field) {
  for (const ResultNumber& r : results)
    if (field == r.field) return &r;
  return nullptr;
}

}  // namespace quillfen
