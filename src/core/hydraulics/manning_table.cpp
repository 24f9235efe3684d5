#include "hydraulics/manning_table.h"

#include <fstream>

#include "entry/numeric_text.h"

namespace quillfen {

std::vector<std::string> LoadManningList(std::istream& in, char sep) {
  std::vector<std::string> items;
  std::string line;
  // getline fails on a read error (badbit) without handing back the partial
  // line; at the end of the file it still returns a last line without a break.
  while (std::getline(in, line)) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    items.push_back(NormalizeDecimalSeparator(line, sep));
  }
  return items;
}

std::vector<std::string> LoadManningList(const std::filesystem::path& file, char sep) {
  std::error_code error;
  if (!std::filesystem::is_regular_file(file, error)) return {};
  std::ifstream in(file, std::ios::binary);
  if (!in) return {};
  return LoadManningList(in, sep);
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
