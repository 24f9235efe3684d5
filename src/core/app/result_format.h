#pragma once
// The one way result numbers become the texts their fields show.

#include <optional>
#include <string>

#include "app/outcome.h"
#include "app/result_table.h"

namespace quillfen {

// The text of one result: by the row's style and decimals, with the locale's
// separator; "-" for no number. Nothing for NaN or infinity.
std::optional<std::string> FormatResult(const ResultSpec& result, std::optional<double> value,
                                        char decimalSeparator);

// Every result of an outcome as object name and text, in the outcome's
// order; results that do not format are left out.
FieldTexts FormatResults(const Outcome& outcome, char decimalSeparator);

}  // namespace quillfen
