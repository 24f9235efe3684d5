#pragma once
// What a screen operation hands back to its screen: numbers by result id,
// entries it rewrites, label texts, labels it shows or hides, the field to
// focus and whether to beep. Questions asked on the way go through
// `Questions` (app/questions.h) while the operation runs; the screen only
// applies the outcome.

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "app/result_table.h"

namespace quillfen {

enum class MessageIcon { Warning, Information, Question, Error };
enum class MessageButtons { Ok, YesNo, YesNoCancel };
enum class Answer { Ok, Yes, No, Cancel, Ignore };

// Texts by object name.
using FieldTexts = std::vector<std::pair<std::string, std::string>>;

// A number for a result field in the unit its unit label shows; no number
// writes "-" (a quantity that does not apply, such as the surface width of a
// full pipe).
struct ResultValue {
  ResultId id;
  std::optional<double> value;
  bool operator==(const ResultValue&) const = default;
};

struct Outcome {
  // Applied in this order: clear, entries, results, texts, visibility, focus, beep.
  bool clearResults = false;  // empty the screen's results first
  FieldTexts entries;         // entry fields rewritten (an answer, an offered value)
  std::vector<ResultValue> results;
  FieldTexts texts;           // labels and read-only text fields (notes, names)
  std::vector<std::pair<std::string, bool>> visibility;  // labels shown (true) or hidden
  std::string focusField;
  bool beep = false;

  static Outcome Silent() { return {}; }
  static Outcome Beep() {
    Outcome out;
    out.beep = true;
    return out;
  }
  static Outcome Focus(std::string field) {
    Outcome out;
    out.focusField = std::move(field);
    return out;
  }
  static Outcome Entries(FieldTexts entries) {
    Outcome out;
    out.entries = std::move(entries);
    return out;
  }

  Outcome& Set(ResultId id, double value) {
    results.push_back({id, value});
    return *this;
  }
  Outcome& Dash(ResultId id) {
    results.push_back({id, std::nullopt});
    return *this;
  }
  // The number of a result; nullptr when the outcome does not write it.
  const ResultValue* Find(ResultId id) const {
    for (const ResultValue& r : results)
      if (r.id == id) return &r;
    return nullptr;
  }
  // Nothing to apply at all.
  bool IsSilent() const {
    return !clearResults && entries.empty() && results.empty() && texts.empty() &&
           visibility.empty() && focusField.empty() && !beep;
  }
};

}  // namespace quillfen
