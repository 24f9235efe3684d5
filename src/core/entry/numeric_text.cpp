#include "entry/numeric_text.h"

#include <array>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace quillfen {

char ForeignSeparator(char localeSeparator) { return localeSeparator == ',' ? '.' : ','; }

std::string NormalizeDecimalSeparator(std::string_view text, char localeSeparator) {
  std::string out(text);
  const auto pos = out.find(ForeignSeparator(localeSeparator));
  if (pos != std::string::npos) out[pos] = localeSeparator;
  return out;
}

namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }
bool IsBlank(char c) { return c == ' ' || c == '\t'; }

}  // namespace

std::optional<double> ParseLocaleNumber(std::string_view text, char localeSeparator) {
  size_t begin = 0, end = text.size();
  while (begin < end && IsBlank(text[begin])) ++begin;
  while (end > begin && IsBlank(text[end - 1])) --end;
  const std::string_view body = text.substr(begin, end - begin);

  // Validate the shape first, building a C-locale copy for from_chars.
  std::string plain;
  plain.reserve(body.size());
  size_t i = 0;
  if (i < body.size() && (body[i] == '+' || body[i] == '-')) {
    if (body[i] == '-') plain.push_back('-');
    ++i;
  }
  int mantissaDigits = 0;
  bool separatorSeen = false;
  for (; i < body.size(); ++i) {
    const char c = body[i];
    if (IsDigit(c)) {
      plain.push_back(c);
      ++mantissaDigits;
    } else if (c == localeSeparator && !separatorSeen) {
      plain.push_back('.');
      separatorSeen = true;
    } else {
      break;
    }
  }
  if (mantissaDigits == 0) return std::nullopt;
  if (i < body.size() && (body[i] == 'e' || body[i] == 'E')) {
    plain.push_back('e');
    ++i;
    if (i < body.size() && (body[i] == '+' || body[i] == '-')) plain.push_back(body[i++]);
    int exponentDigits = 0;
    for (; i < body.size() && IsDigit(body[i]); ++i, ++exponentDigits) plain.push_back(body[i]);
    if (exponentDigits == 0) return std::nullopt;
  }
  if (i != body.size()) return std::nullopt;

  double value = 0;
  const char* first = plain.data();
  const char* last = plain.data() + plain.size();
  // from_chars takes no leading '+' and reports overflow as out of range.
  const auto [ptr, ec] = std::from_chars(first, last, value, std::chars_format::general);
  if (ec != std::errc() || ptr != last || !std::isfinite(value)) return std::nullopt;
  return value;
}

double ReadNumericText(std::string_view text, char localeSeparator) {
  return ParseLocaleNumber(NormalizeDecimalSeparator(text, localeSeparator), localeSeparator)
      .value_or(0.0);
}

namespace {

// The decimal digits of |value| to 18 significant places, correctly rounded,
// and the power of ten of the first digit. Rounding from 18 digits rather
// than from the binary value reproduces how desktop calculators have always
// rounded ties such as 0.0005.
struct DecimalDigits {
  std::string digits;  // 18 digits, first one non-zero unless the value is 0
  int exponent = 0;    // value = 0.d1d2d3... x 10^(exponent + 1)
};

DecimalDigits ToDecimalDigits(double value) {
  std::array<char, 40> buf{};
  std::snprintf(buf.data(), buf.size(), "%.17e", std::fabs(value));
  DecimalDigits out;
  const char* p = buf.data();
  for (; *p && *p != 'e'; ++p)
    if (IsDigit(*p)) out.digits.push_back(*p);
  if (*p == 'e') out.exponent = std::atoi(p + 1);
  return out;
}

// Rounds the digit string half-up to `keep` digits (keep may be 0 or less,
// when every digit lies below the rounding place). Returns the kept digits
// and adjusts the exponent when a carry adds a digit in front.
std::string RoundDigits(const DecimalDigits& d, int keep, int& exponent) {
  exponent = d.exponent;
  if (keep < 0) return {};
  std::string kept = d.digits.substr(0, static_cast<size_t>(keep));
  const bool roundUp = static_cast<size_t>(keep) < d.digits.size() && d.digits[keep] >= '5';
  if (!roundUp) return kept;
  int i = static_cast<int>(kept.size()) - 1;
  for (; i >= 0; --i) {
    if (kept[i] == '9') {
      kept[i] = '0';
    } else {
      ++kept[i];
      break;
    }
  }
  if (i < 0) {
    kept.insert(kept.begin(), '1');
    ++exponent;
  }
  return kept;
}

std::string Scientific(const DecimalDigits& d, int precision, char sep, bool negative) {
  int exponent = 0;
  std::string kept = RoundDigits(d, precision, exponent);
  while (kept.size() > 1 && kept.back() == '0') kept.pop_back();
  std::string out = negative ? "-" : "";
  out.push_back(kept[0]);
  if (kept.size() > 1) {
    out.push_back(sep);
    out.append(kept, 1);
  }
  out += 'E' + std::to_string(exponent);
  return out;
}

}  // namespace

std::optional<std::string> FormatFixed(double value, int precision, int decimals, char sep) {
  if (!std::isfinite(value) || precision < 1 || decimals < 0) return std::nullopt;
  const DecimalDigits d = ToDecimalDigits(value);
  const bool negative = std::signbit(value) && value != 0.0;
  int exponent = 0;
  const int keep = value == 0.0 ? 0 : std::min(precision, d.exponent + 1 + decimals);
  std::string kept = RoundDigits(d, keep, exponent);
  // Too many integer digits, counted after rounding (999999999999999.6
  // rounds to 16 digits), so that the text read back is written alike.
  if (value != 0.0 && exponent + 1 > precision) {
    std::string text = Scientific(d, precision, sep, negative);
    // Rounding can carry past the largest double ("1.79769313486232E308"):
    // a text that would read back as nothing is not written at all.
    if (!ParseLocaleNumber(text, sep)) return std::nullopt;
    return text;
  }
  if (kept.find_first_not_of('0') == std::string::npos) kept.clear();
  if (kept.empty()) exponent = 0;

  // Place the kept digits (d1 d2 ... at powers exponent, exponent-1, ...)
  // into an integer part and exactly `decimals` decimals.
  std::string integerPart, fraction;
  for (int power = std::max(exponent, 0); power >= -decimals; --power) {
    const int index = exponent - power;
    const char digit = (!kept.empty() && index >= 0 && index < static_cast<int>(kept.size()))
                           ? kept[static_cast<size_t>(index)]
                           : '0';
    (power >= 0 ? integerPart : fraction).push_back(digit);
  }
  std::string out = (negative && !kept.empty()) ? "-" : "";
  out += integerPart;
  if (decimals > 0) {
    out.push_back(sep);
    out += fraction;
  }
  return out;
}

std::optional<std::string> FormatFieldValue(double value, int decimals, char sep) {
  return FormatFixed(value, 15, decimals, sep);
}

std::optional<std::string> FormatMinutesSeconds(double seconds, int decimals, char sep) {
  if (!std::isfinite(seconds) || std::fabs(seconds) > 1e15) return std::nullopt;
  const double total = std::trunc(seconds + 0.51);
  const double minutes = std::trunc(total / 60);
  const double rest = total - minutes * 60;
  std::string text;
  if (minutes > 0) text = *FormatFieldValue(minutes, 0, sep) + "m - ";
  std::string secondsText = *FormatFieldValue(rest, decimals, sep);
  if (secondsText.size() == 1) secondsText.insert(secondsText.begin(), '0');
  return text + secondsText + "s";
}

bool FilterNumericKey(std::string_view currentText, char32_t key, char sep) {
  if (key == 8) return true;
  if (key >= '0' && key <= '9') return true;
  if (key == static_cast<unsigned char>(sep))
    return currentText.find(sep) == std::string_view::npos;
  return false;
}

}  // namespace quillfen
