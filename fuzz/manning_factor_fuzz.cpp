// libFuzzer target over reading n from a roughness list item: any item text
// gives either nothing or a finite n, which is the item's first word read
// as a number when the rest is short enough. The screens take n only when
// it is positive, and the calculator's coefficient field reads back the
// text it is given.
//
// Input: byte 0 picks the decimal separator (bit 0); the rest is the item.

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "entry/numeric_text.h"
#include "hydraulics/channel_screen.h"
#include "hydraulics/manning.h"
#include "hydraulics/manning_calculator.h"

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
  // What the screens make of it: an n only when it is positive (and finite),
  // a beep only when the text does not read, silence for n <= 0.
  const quillfen::RoughnessReading reading = quillfen::ReadRoughness(std::string(item), sep);
  Check(reading.n.has_value() == (n && *n > 0));
  Check(!reading.n || (std::isfinite(*reading.n) && *reading.n > 0));
  Check(reading.stop.beep == !n);
  const std::optional<std::string> coefficient = quillfen::ManningCoefficientText(item, sep);
  Check(coefficient.has_value() == reading.n.has_value());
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
  if (coefficient) {
    // The calculator's coefficient field reads back what was written (an n
    // below 0.00005 shows as 0.0000, which the field's zero check refuses).
    const std::optional<double> back = quillfen::ParseLocaleNumber(*coefficient, sep);
    Check(back && std::isfinite(*back) && *back >= 0);
    Check(quillfen::FormatFieldValue(*back, 4, sep) == coefficient);
  }
  return 0;
}
