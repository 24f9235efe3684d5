#pragma once
// Numbers as the user types and reads them: the decimal separator of the
// user's regional settings is always a parameter, never global state.

#include <optional>
#include <string>
#include <string_view>

namespace quillfen {

// The separator that a text from another locale would use: the full stop
// when the locale uses the comma, the comma otherwise.
char ForeignSeparator(char localeSeparator);

// Replaces the first foreign separator by the locale's; anything else,
// including further foreign separators, stays as it is.
std::string NormalizeDecimalSeparator(std::string_view text, char localeSeparator);

// Strict parse with the locale's separator: optional blanks, an optional
// sign, digits with at most one separator, an optional exponent. Anything
// else (or a value out of the double range) is not a number.
std::optional<double> ParseLocaleNumber(std::string_view text, char localeSeparator);

// What a numeric field reads as: the normalised text parsed, 0 when it does
// not parse (empty, "?", letters, two separators).
double ReadNumericText(std::string_view text, char localeSeparator);

// Fixed notation with `decimals` decimals after rounding to `precision`
// significant digits; no thousands separators. A value with more integer
// digits than the precision comes out in scientific notation ("1.5E20").
// Returns nothing for NaN or infinity, so that no field ever shows them,
// and for a value whose rounded text would not read back (beyond the
// largest double). Everything written reads back with ParseLocaleNumber.
std::optional<std::string> FormatFixed(double value, int precision, int decimals,
                                       char localeSeparator);

// The text a numeric field receives: 15 significant digits.
std::optional<std::string> FormatFieldValue(double value, int decimals, char localeSeparator);

// A duration as minutes and seconds, e.g. "2m - 05s" or "07s".
std::optional<std::string> FormatMinutesSeconds(double seconds, int decimals,
                                                char localeSeparator);

// Whether a typed character may enter a numeric field holding `currentText`:
// Backspace, digits, and the locale separator once.
bool FilterNumericKey(std::string_view currentText, char32_t key, char localeSeparator);

}  // namespace quillfen
