#include "refdata/reference_text.h"

#include <algorithm>

namespace quillfen {

const TableLayout& LayoutOf(TableKind kind) {
  static const TableLayout diameters{4, {2, 3}, 3, 11, "VessmarkPipeIDO.dat",
                                     "VessmarkUserPipeID.dat", "VessmarkUserPipeID.bak", true};
  static const TableLayout materials{4, {1, 2, 3}, 2, 9, "VessmarkMaterialsO.dat",
                                     "VessmarkUserMaterials.dat", "VessmarkUserMaterials.bak",
                                     false};
  static const TableLayout fluids{3, {2}, 6, 9, "VessmarkFluidsO.dat", "VessmarkUserFluids.dat",
                                  "VessmarkUserFluids.bak", false};
  switch (kind) {
    case TableKind::InternalDiameters: return diameters;
    case TableKind::Materials: return materials;
    case TableKind::Fluids: break;
  }
  return fluids;
}

std::string SplitField(std::string& line) {
  const auto tab = line.find('\t');
  if (tab == std::string::npos) return line;
  std::string field = line.substr(0, tab);
  line.erase(0, tab + 1);
  return field;
}

std::string PadDecimals(std::string_view text, int decimals, char separator) {
  std::string out(text);
  const auto pos = out.find(separator);
  if (pos == std::string::npos) {
    out.push_back(separator);
    out.append(static_cast<size_t>(decimals), '0');
    return out;
  }
  const size_t wanted = pos + 1 + static_cast<size_t>(decimals);
  out.resize(wanted, '0');
  return out;
}

std::string StripBlanks(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (char c : text)
    if (c != ' ') out.push_back(c);
  return out;
}

std::string StripLeadingBlanks(std::string_view text) {
  const auto first = text.find_first_not_of(' ');
  return first == std::string_view::npos ? std::string() : std::string(text.substr(first));
}

std::string Aligned(std::string_view text, int position, char separator) {
  const auto pos = text.find(separator);
  int p = 0;
  if (pos != std::string_view::npos) {
    // Count characters, not bytes, in front of the separator.
    p = 1 + static_cast<int>(std::count_if(text.begin(), text.begin() + static_cast<long>(pos),
                                           [](char c) { return (c & 0xC0) != 0x80; }));
  }
  if (p >= position) return std::string(text);
  return std::string(static_cast<size_t>(2 * (position - p)), ' ') + std::string(text);
}

namespace {

bool IsNumericField(const TableLayout& layout, int index) {
  return std::find(layout.numericFields.begin(), layout.numericFields.end(), index) !=
         layout.numericFields.end();
}

}  // namespace

std::string ListRow(TableKind kind, const std::vector<std::string>& fields, char separator) {
  const TableLayout& layout = LayoutOf(kind);
  std::string row;
  for (int i = 0; i < layout.textFields; ++i) {
    const std::string field = i < static_cast<int>(fields.size()) ? fields[i] : std::string();
    if (i > 0) row.push_back('\t');
    row += IsNumericField(layout, i) ? Aligned(field, layout.alignPosition, separator) : field;
  }
  return row;
}

std::string BuildFileLine(TableKind kind, std::string_view row) {
  const TableLayout& layout = LayoutOf(kind);
  std::string rest = std::to_string(kUserRecordKind) + '\t' + std::string(row);
  std::string line = SplitField(rest);
  for (int i = 0; i < layout.textFields; ++i) {
    const std::string field = SplitField(rest);
    line.push_back('\t');
    line += IsNumericField(layout, i) ? StripLeadingBlanks(field) : field;
  }
  return line;
}

bool EntryExists(const std::vector<std::string>& fields, const std::vector<std::string>& rows) {
  std::string joined;
  for (size_t i = 0; i < fields.size(); ++i) {
    if (i > 0) joined.push_back('\t');
    joined += fields[i];
  }
  const std::string candidate = StripBlanks(joined);
  return std::any_of(rows.begin(), rows.end(), [&](const std::string& row) {
    return StripBlanks(row).compare(0, candidate.size(), candidate) == 0;
  });
}

std::string RowField(std::string_view row, int index) {
  std::string rest(row);
  std::string field;
  for (int i = 0; i <= index; ++i) field = SplitField(rest);
  return field;
}

}  // namespace quillfen
