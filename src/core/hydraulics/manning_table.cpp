#include "hydraulics/manning_table.h"

#include "entry/numeric_text.h"

namespace quillfen {

std::vector<std::string> ManningTable::Items(char sep) const {
  std::vector<std::string> items;
  items.reserve(lines.size());
  for (const std::string& line : lines) items.push_back(NormalizeDecimalSeparator(line, sep));
  return items;
}

ManningTable ManningTableFromBytes(std::string_view bytes) {
  ManningTable table;
  ForEachLine(bytes, [&table](std::string_view line) {
    if (line.size() > kMaxDataLineBytes) {
      ++table.tooLong;
    } else if (table.lines.size() >= static_cast<size_t>(kReferenceSlots)) {
      ++table.noRoom;
    } else {
      table.lines.emplace_back(line);
    }
  });
  return table;
}

ManningTable ReadManningTable(const std::filesystem::path& file, const FileStore& store) {
  std::optional<UnreadableFile> unreadable;
  bool cut = false;
  const std::optional<std::string> bytes = ReadDataFile(store, file, unreadable, cut);
  if (!bytes) {
    ManningTable table;
    table.unreadable = std::move(unreadable);
    return table;
  }
  ManningTable table = ManningTableFromBytes(*bytes);
  table.cut = cut;
  return table;
}

std::vector<std::string> LoadManningList(const std::filesystem::path& file, char sep) {
  return ReadManningTable(file).Items(sep);
}

int SelectDefaultManning(const std::vector<std::string>& items) {
  constexpr size_t kValueColumns = 7;
  for (size_t i = 0; i < items.size(); ++i) {
    const std::string& item = items[i];
    if (item.size() > kValueColumns && item.compare(kValueColumns, std::string::npos,
                                                    kDefaultManningMaterial) == 0)
      return static_cast<int>(i);
  }
  return items.empty() ? -1 : 0;
}

}  // namespace quillfen
