#include "app/batch_arguments.h"

#include <algorithm>

#include "documents/calculation_items.h"

namespace quillfen {

namespace {

constexpr std::string_view kEndOfOptions = "--";

}  // namespace

std::optional<BatchArguments> ParseBatchArguments(std::span<const std::string> arguments, std::string& error) {
  BatchArguments parsed;
  const auto end = std::find(arguments.begin(), arguments.end(), kEndOfOptions);
  // Help wins over anything else wrong on the line, as long as it is an option.
  if (std::find(arguments.begin(), end, "--help") != end) {
    parsed.help = true;
    return parsed;
  }
  const size_t optionCount = static_cast<size_t>(end - arguments.begin());
  const auto number = [&](size_t& i, std::optional<int>& target) {
    const std::string& option = arguments[i];
    if (i + 1 >= optionCount) {
      error = option + " needs a whole number";
      return false;
    }
    target = ParseInteger(arguments[++i]);
    if (!target) error = arguments[i] + " is not a whole number";
    return target.has_value();
  };
  for (size_t i = 0; i < optionCount; ++i) {
    const std::string& a = arguments[i];
    if (a == "--answer") {
      const std::string value = i + 1 < optionCount ? arguments[++i] : std::string();
      if (value != "yes" && value != "no") {
        error = "--answer takes yes or no";
        return std::nullopt;
      }
      parsed.answer = value == "yes" ? Answer::Yes : Answer::No;
    } else if (a == "--result-unit") {
      if (!number(i, parsed.resultUnit)) return std::nullopt;
    } else if (a == "--temperature") {
      if (!number(i, parsed.temperature)) return std::nullopt;
    } else if (a.starts_with("--")) {
      error = "unknown option " + a;
      return std::nullopt;
    } else {
      parsed.files.push_back(a);
    }
  }
  if (end != arguments.end()) parsed.files.insert(parsed.files.end(), end + 1, arguments.end());
  if (parsed.files.empty()) {
    error = "no file given";
    return std::nullopt;
  }
  return parsed;
}

}  // namespace quillfen
