#pragma once
// Texts of the reference tables: fields of a file line, the rows the dialogs
// list, and the file line a row stands for.

#include <string>
#include <string_view>
#include <vector>

namespace quillfen {

enum class TableKind { InternalDiameters, Materials, Fluids };

// Record kinds: built-in rows are 10, rows the user adds are 11; only these
// two are listed.
inline constexpr int kBuiltInRecordKind = 10;
inline constexpr int kUserRecordKind = 11;

// What sets the three tables apart.
struct TableLayout {
  int textFields;                  // fields after the record kind
  std::vector<int> numericFields;  // indexes into the text fields
  int decimals;                    // of the numbers the system writes
  int alignPosition;               // where list rows line up the separators
  const char* builtInFile;
  const char* userFile;
  const char* backupFile;
  bool userFileFirst;  // loading order: user file before built-in
};

const TableLayout& LayoutOf(TableKind kind);

// The text before the first TAB, which is removed from `line` with the TAB.
// Without a TAB the whole line is the field and `line` stays as it is, so a
// short line repeats its last field.
std::string SplitField(std::string& line);

// Exactly `decimals` decimals, cut or filled with zeros (no rounding); a
// text without the separator gets it and the zeros.
std::string PadDecimals(std::string_view text, int decimals, char separator);

std::string StripBlanks(std::string_view text);
std::string StripLeadingBlanks(std::string_view text);

// Two blanks in front for each character position the separator stands
// short of `position` (1-based; a text without it counts as position 0), so
// that the separators line up in a proportional font.
std::string Aligned(std::string_view text, int position, char separator);

// The row a record shows as: its fields joined by TAB, numbers aligned.
std::string ListRow(TableKind kind, const std::vector<std::string>& fields, char separator);

// The file line of a listed row: "11", TAB, the row's fields with the blanks
// in front of the numbers removed.
std::string BuildFileLine(TableKind kind, std::string_view row);

// Whether typed fields match a listed row: blank-free, case-sensitive, and
// the typed text need only be the start of the row.
bool EntryExists(const std::vector<std::string>& fields, const std::vector<std::string>& rows);

// Field `index` (0-based) of a listed row, as it stands (numbers keep the
// blanks that align them).
std::string RowField(std::string_view row, int index);

}  // namespace quillfen
