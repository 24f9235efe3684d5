#include "app/result_format.h"

#include "entry/numeric_text.h"
#include "hydraulics/manning.h"

namespace quillfen {

std::optional<std::string> FormatResult(const ResultSpec& result, std::optional<double> value,
                                        char sep) {
  if (!value) return "-";
  switch (result.style) {
    case ResultStyle::Fixed: return FormatFieldValue(*value, result.decimals, sep);
    case ResultStyle::Froude: return FroudeText(*value, result.decimals, sep);
    case ResultStyle::Slope: return SlopeText(*value, sep);
    case ResultStyle::MinutesSeconds: return FormatMinutesSeconds(*value, result.decimals, sep);
    case ResultStyle::Note:
    case ResultStyle::Text: break;
  }
  return std::nullopt;
}

FieldTexts FormatResults(const Outcome& outcome, char sep) {
  FieldTexts texts;
  texts.reserve(outcome.results.size());
  for (const ResultValue& r : outcome.results) {
    const ResultSpec& spec = Result(r.id);
    if (auto text = FormatResult(spec, r.value, sep)) texts.emplace_back(spec.name, std::move(*text));
  }
  return texts;
}

}  // namespace quillfen
