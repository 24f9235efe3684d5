// libFuzzer target over the numbers of the numeric fields: any text is read
// as a field reads it, and whatever the writer produces must read back to a
// number that the writer turns into the same text again.
//
// Input: byte 0 picks the decimal separator (bit 0), the significant digits
// (bit 1: 7 or 15) and the decimals (bits 2-5, 0 to 15); the rest is the
// text, and its first 8 bytes are also taken as a double.

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <string>
#include <string_view>

#include "entry/numeric_text.h"

namespace {

void Check(bool condition) {
  if (!condition) std::abort();
}

// The writer's text reads back, and reading and writing again changes nothing.
void CheckWritten(double value, int precision, int decimals, char sep) {
  const std::optional<std::string> text = quillfen::FormatFixed(value, precision, decimals, sep);
  if (!text) {
    // Only what no field may show is refused: NaN, infinity, and the top of
    // the range that rounding would carry past the largest double.
    Check(!std::isfinite(value) || std::fabs(value) > 1.797693134862e308);
    return;
  }
  const std::optional<double> back = quillfen::ParseLocaleNumber(*text, sep);
  Check(back.has_value() && std::isfinite(*back));
  Check(quillfen::ReadNumericText(*text, sep) == *back);
  Check(quillfen::FormatFixed(*back, precision, decimals, sep) == text);
  // The field's own writer is the same with 15 digits.
  if (precision == 15) Check(quillfen::FormatFieldValue(value, decimals, sep) == text);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 1) return 0;
  const char sep = (data[0] & 1) ? ',' : '.';
  const int precision = (data[0] & 2) ? 7 : 15;
  const int decimals = (data[0] >> 2) & 15;
  const std::string_view text(reinterpret_cast<const char*>(data + 1), size - 1);

  // Reading any text gives a finite number (0 when it does not parse).
  const double read = quillfen::ReadNumericText(text, sep);
  Check(std::isfinite(read));
  const std::optional<double> parsed = quillfen::ParseLocaleNumber(text, sep);
  if (parsed) {
    Check(std::isfinite(*parsed));
    CheckWritten(*parsed, precision, decimals, sep);
  }
  CheckWritten(read, precision, decimals, sep);

  if (text.size() >= sizeof(double)) {
    double bits = 0;
    std::memcpy(&bits, text.data(), sizeof bits);
    CheckWritten(bits, precision, decimals, sep);
  }
  return 0;
}
