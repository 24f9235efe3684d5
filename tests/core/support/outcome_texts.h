#pragma once
// What an outcome shows, as the window's fields would read it.

#include <map>
#include <string>

#include "app/outcome.h"
#include "app/result_format.h"

namespace quillfen::testing {

using Texts = std::map<std::string, std::string>;

// Every result text of the outcome by object name.
inline Texts ResultTexts(const Outcome& outcome, char separator = '.') {
  const FieldTexts texts = FormatResults(outcome, separator);
  return Texts(texts.begin(), texts.end());
}

// The text of one result field, or "(none)" when the outcome does not write it.
inline std::string ResultText(const Outcome& outcome, const std::string& name, char separator = '.') {
  const Texts texts = ResultTexts(outcome, separator);
  const auto it = texts.find(name);
  return it == texts.end() ? "(none)" : it->second;
}

}  // namespace quillfen::testing
