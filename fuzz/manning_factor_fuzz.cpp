// libFuzzer target over reading n from a roughness list item: any item text
// gives either nothing or a finite n, which is the item's first word read
// as a number when the rest is short enough; a positive n survives being
// written into the calculator's coefficient field and read from there.
//
// Input: byte 0 picks the decimal separator (bit 0); the rest is the item.

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "entry/numeric_text.h"
#include "hydraulics/manning.h"

namespace {

void Check(bool condition) {
  if (!condition) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 1) return 0;
  const char sep = (data[0] & 1) ? ',' : '.';
  const std::string_view item(reinterpret_cast<const char*>(data + 1), size - 1);

  const std::optional<double> n = quillfen::ReadManningFactor(item, sep);
  if (!n) return 0;
  Check(std::isfinite(*n));
  // The value ends at the first blank: with at most 100 characters after
  // it, n is the first word read as a number. (A longer item keeps a tail
  // that joins the value, and mostly spoils it.)
  const size_t blank = item.find(' ');
  const std::string word(item.substr(0, blank));
  if (blank == std::string_view::npos || item.size() - blank <= 100) {
    const std::optional<double> alone =
        quillfen::ParseLocaleNumber(quillfen::NormalizeDecimalSeparator(word, sep), sep);
    Check(alone.has_value() && *alone == *n);
  }
  // A negative n can only come from a sign in the text.
  Check(!std::signbit(*n) || item.find('-') != std::string_view::npos);
  if (*n > 0) {
    // The calculator writes n with 4 decimals; the field reads it back as
    // a finite, non-negative number.
    const std::optional<std::string> field = quillfen::FormatFieldValue(*n, 4, sep);
    Check(field.has_value());
    const double back = quillfen::ReadNumericText(*field, sep);
    Check(std::isfinite(back) && back >= 0);
  }
  return 0;
}
