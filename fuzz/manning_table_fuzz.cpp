// Fuzzes the reading of the roughness table: any bytes become at most 501
// list items of limited length, the default item is chosen and every item's
// n is read, without a crash or a hang.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "hydraulics/manning.h"
#include "hydraulics/manning_table.h"

namespace {

void Check(bool condition) {
  if (!condition) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  const quillfen::ManningTable table = quillfen::ManningTableFromBytes(bytes);
  for (char separator : {'.', ','}) {
    const std::vector<std::string> items = table.Items(separator);
    Check(items.size() <= static_cast<size_t>(quillfen::kReferenceSlots));
    Check(table.noRoom == 0 || items.size() == static_cast<size_t>(quillfen::kReferenceSlots));
    size_t lines = 0;
    quillfen::ForEachLine(bytes, [&](std::string_view) { ++lines; });
    Check(items.size() + static_cast<size_t>(table.tooLong + table.noRoom) == lines);
    const int selected = quillfen::SelectDefaultManning(items);
    Check(items.empty() ? selected == -1
                        : (selected >= 0 && selected < static_cast<int>(items.size())));
    for (const std::string& item : items) {
      Check(item.size() <= quillfen::kMaxDataLineBytes && item.find('\n') == std::string::npos);
      (void)quillfen::ReadManningFactor(item, separator);
    }
  }
  return 0;
}
