// Fuzzes the reading of the roughness table: any bytes become list items,
// the default item is chosen and every item's n is read, without a crash
// or a hang.

#include <cstddef>
#include <cstdint>
#include <sstream>
#include <string>

#include "hydraulics/manning.h"
#include "hydraulics/manning_table.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string bytes(reinterpret_cast<const char*>(data), size);
  for (char separator : {'.', ','}) {
    std::istringstream in(bytes);
    const std::vector<std::string> items = quillfen::LoadManningList(in, separator);
    const int selected = quillfen::SelectDefaultManning(items);
    if (items.empty() ? selected != -1 : (selected < 0 || selected >= static_cast<int>(items.size())))
      __builtin_trap();
    for (const std::string& item : items) (void)quillfen::ReadManningFactor(item, separator);
  }
  return 0;
}
