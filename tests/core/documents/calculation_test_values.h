#pragma once
// Control values that stand in for a screen's fields in the calculation-file
// tests.

#include <string>

#include "app/screen_tables.h"
#include "documents/calculation_items.h"

namespace quillfen::test {

// What a screen shows at start in metric units, the lists on their third item.
inline std::string StartValue(const screens::FieldSpec& field) {
  if (field.kind == screens::Kind::List) return "2";
  return field.metricStart != nullptr ? field.metricStart : "";
}

// Values that differ per control, with a comma separator and letters the
// code page holds.
inline std::string VariedValue(const screens::FieldSpec& field) {
  switch (field.kind) {
    case screens::Kind::List: return std::to_string(field.fileItem % 5);
    case screens::Kind::Radio:
    case screens::Kind::Check: return CheckedAsText(field.fileItem % 2 == 1);
    case screens::Kind::Name:
    case screens::Kind::HiddenName: return std::string("H\xC3\xA9l\xC3\xA8ne ") + field.name;
    default: return std::to_string(field.fileItem) + ",250";
  }
}

}  // namespace quillfen::test
