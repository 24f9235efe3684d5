#include "refdata/reference_table.h"

#include <charconv>

#include "entry/numeric_text.h"
#include "refdata/cp1252.h"

namespace quillfen {

namespace {

// No real entry comes near this; a longer line is junk and is skipped
// rather than shown as a row thousands of characters wide.
constexpr size_t kMaxLineBytes = 1024;
// A table holds at most 501 short lines; what lies beyond this is never read.
constexpr size_t kMaxFileBytes = 64 * 1024 * 1024;

bool ParseKind(std::string_view text, int32_t& kind) {
  while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
  while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
  if (!text.empty() && text.front() == '+') text.remove_prefix(1);
  const auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), kind);
  return !text.empty() && ec == std::errc() && ptr == text.data() + text.size();
}

// Loads one line; false when the table is full.
bool LoadLine(ReferenceTable& table, std::string_view raw, char separator, LoadReport& report) {
  if (raw.empty()) return true;
  if (raw.size() > kMaxLineBytes) {
    ++report.tooLong;
    return true;
  }
  std::string line = Cp1252ToUtf8(raw);
  ReferenceRecord record;
  if (!ParseKind(SplitField(line), record.kind)) {
    ++report.badKind;
    return true;
  }
  const int count = LayoutOf(table.kind()).textFields;
  for (int i = 0; i < count; ++i) {
    std::string field = SplitField(line);
    // Files written under the other decimal separator read correctly.
    record.fields.push_back(i >= 1 ? NormalizeDecimalSeparator(field, separator) : field);
  }
  if (record.kind == 0) return true;  // would only mark its slot free again
  if (!table.Insert(std::move(record))) {
    ++report.noRoom;
    return false;
  }
  ++report.loaded;
  return true;
}

void LoadFile(ReferenceTable& table, const std::filesystem::path& path, char separator,
              LoadReport& report) {
  if (path.empty() || !table.store().Exists(path)) return;
  std::string error;
  const auto bytes = table.store().Read(path, kMaxFileBytes, error);
  if (!bytes) {
    ++report.unreadable;
    return;
  }
  std::vector<std::string_view> lines = SplitLines(*bytes);
  // A file cut at the reading limit ends in a partial line: leave it out.
  if (bytes->size() >= kMaxFileBytes && !lines.empty()) lines.pop_back();
  for (size_t i = 0; i < lines.size(); ++i) {
    if (LoadLine(table, lines[i], separator, report)) continue;
    // The table is full: count the lines it leaves out, and stop reading.
    for (size_t j = i + 1; j < lines.size(); ++j) report.noRoom += !lines[j].empty();
    return;
  }
}

}  // namespace

ReferenceFiles FilesFor(TableKind kind, const std::filesystem::path& programFolder,
                        const std::filesystem::path& userFolder) {
  const TableLayout& layout = LayoutOf(kind);
  return {programFolder / layout.builtInFile, userFolder / layout.userFile,
          userFolder / layout.backupFile};
}

ReferenceTable::ReferenceTable(TableKind kind, ReferenceFiles files, FileStore* store)
    : kind_(kind), files_(std::move(files)), store_(store ? store : &RealFiles()) {}

int ReferenceTable::FirstFreeSlot() const {
  for (int i = 0; i < kReferenceSlots; ++i)
    if (slots_[static_cast<size_t>(i)].kind == 0) return i;
  return -1;
}

bool ReferenceTable::Insert(ReferenceRecord record) {
  const int free = FirstFreeSlot();
  if (free < 0 || record.kind == 0) return false;
  slots_[static_cast<size_t>(free)] = std::move(record);
  return true;
}

void ReferenceTable::Clear() {
  for (auto& record : slots_) record = ReferenceRecord{};
}

int ReferenceTable::RecordCount() const {
  int count = 0;
  for (const auto& record : slots_) count += record.kind != 0;
  return count;
}

std::vector<std::string> ReferenceTable::ListRows(char separator) const {
  std::vector<std::string> rows;
  for (const auto& record : slots_) {
    if (record.kind == kBuiltInRecordKind || record.kind == kUserRecordKind)
      rows.push_back(ListRow(kind_, record.fields, separator));
  }
  return rows;
}

std::vector<std::string_view> SplitLines(std::string_view bytes) {
  std::vector<std::string_view> lines;
  size_t start = 0;
  while (start < bytes.size()) {
    size_t end = bytes.find('\n', start);
    const size_t next = end == std::string_view::npos ? bytes.size() : end + 1;
    if (end == std::string_view::npos) end = bytes.size();
    if (end > start && bytes[end - 1] == '\r') --end;
    lines.push_back(bytes.substr(start, end - start));
    start = next;
  }
  return lines;
}

LoadReport ReloadTable(ReferenceTable& table, char separator) {
  table.Clear();
  LoadReport report;
  const ReferenceFiles& files = table.files();
  const bool userFirst = LayoutOf(table.kind()).userFileFirst;
  LoadFile(table, userFirst ? files.user : files.builtIn, separator, report);
  LoadFile(table, userFirst ? files.builtIn : files.user, separator, report);
  return report;
}

ReferenceTable& ReferenceTableSet::operator[](TableKind kind) {
  switch (kind) {
    case TableKind::InternalDiameters:
      return internalDiameters;
    case TableKind::Materials:
      return materials;
    case TableKind::Fluids:
      break;
  }
  return fluids;
}

ReferenceTableSet& ReferenceTables() {
  static ReferenceTableSet tables;
  return tables;
}

void LoadReferenceTables(const std::filesystem::path& programFolder,
                         const std::filesystem::path& userFolder, char separator) {
  for (TableKind kind : {TableKind::InternalDiameters, TableKind::Materials, TableKind::Fluids}) {
    ReferenceTable& table = ReferenceTables()[kind];
    table.setFiles(FilesFor(kind, programFolder, userFolder));
    ReloadTable(table, separator);
  }
}

}  // namespace quillfen
