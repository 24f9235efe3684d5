// libFuzzer target over calculation files: reading any bytes, planning the
// load of their item lines, writing the lines again and reading that back,
// and taking the bytes as a file name.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "documents/calculation_file.h"
#include "documents/calculation_file_names.h"
#include "documents/utf8_text.h"

namespace {

void Check(bool condition) {
  if (!condition) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace quillfen;
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);

  const CalculationFileContents read = ParseCalculationFile(bytes);
  Check(read.valid == read.error.empty());
  Check(read.slots.size() <= static_cast<size_t>(kSlotCount));
  for (const std::string& slot : read.slots)
    Check(IsValidUtf8(slot) && FirstCharacters(slot, kSlotCharacters) == slot);

  const LoadPlan plan = PlanLoad(read.slots);
  Check(plan.items.size() + plan.skippedLines.size() <= read.slots.size());
  for (const LoadItem& item : plan.items)
    Check(item.field != nullptr && FieldOfItem(item.screen, item.field->fileItem) == item.field);

  // What was read writes back as 27 lines that read the same.
  const CalculationFileContents again = ParseCalculationFile(EncodeCalculationFile(read.imperial, read.slots));
  Check(again.valid && again.imperial == read.imperial && again.slots.size() == kSlotCount);
  for (size_t i = 0; i < again.slots.size(); ++i)
    Check(again.slots[i] == (i < read.slots.size() ? SlotLine(read.slots[i]) : ""));

  int screen = 3;
  if (ScreenNumberFromFileName(bytes, screen)) Check(screen == 3);
  return 0;
}
