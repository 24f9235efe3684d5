#include "documents/calculation_file.h"

#include <algorithm>

#include "documents/utf8_text.h"
#include "refdata/cp1252.h"

namespace quillfen {

namespace {

constexpr const char* kLineEnd = "\r\n";
constexpr const char* kImperial = "Imperial";
constexpr const char* kMetric = "Metric";
constexpr size_t kFileLines = 2 + kSlotCount;
constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

// The next line from `rest` (which loses it and its end), without CR LF or
// LF, at most kMaxLineBytes long.
std::string_view TakeLine(std::string_view& rest) {
  const size_t end = rest.find('\n');
  std::string_view line = rest.substr(0, end);
  rest = end == std::string_view::npos ? std::string_view() : rest.substr(end + 1);
  if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
  if (line.size() > kMaxLineBytes) line = WithoutCutSequence(line.substr(0, kMaxLineBytes));
  return line;
}

std::vector<std::string_view> SplitFileLines(std::string_view bytes) {
  bytes = bytes.substr(0, kMaxFileBytes);
  if (bytes.starts_with(kByteOrderMark)) bytes.remove_prefix(kByteOrderMark.size());
  std::vector<std::string_view> lines;
  while (!bytes.empty() && lines.size() < kFileLines) lines.push_back(TakeLine(bytes));
  return lines;
}

}  // namespace

std::optional<std::string> BuildCalculationFile(int screen, bool imperial,
                                                const ControlValue& valueOf) {
  if (FieldOfItem(screen, 1) == nullptr) return std::nullopt;
  return EncodeCalculationFile(imperial, CalculationSlots(screen, valueOf));
}

std::string EncodeCalculationFile(bool imperial, std::span<const std::string> slots) {
  std::string text = std::string(kFileSignature) + kLineEnd + (imperial ? kImperial : kMetric) + kLineEnd;
  for (size_t i = 0; i < static_cast<size_t>(kSlotCount); ++i)
    text += (i < slots.size() ? SlotLine(slots[i]) : std::string()) + kLineEnd;
  // The code page when it holds every character and reads back as written:
  // code-page bytes that happen to be well-formed UTF-8 ("Ã©") would be
  // read as UTF-8 ("é").
  const std::string codePage = Utf8ToCp1252(text);
  const bool readsBack =
      Cp1252ToUtf8(codePage) == text && (codePage == text || !IsValidUtf8(codePage));
  return readsBack ? codePage : text;
}

CalculationFileContents ParseCalculationFile(std::string_view bytes) {
  const std::vector<std::string_view> raw = SplitFileLines(bytes);
  const bool utf8 = std::all_of(raw.begin(), raw.end(), IsValidUtf8);
  const auto text = [utf8](std::string_view line) {
    return utf8 ? std::string(line) : Cp1252ToUtf8(line);
  };
  CalculationFileContents contents;
  if (raw.empty() || text(raw[0]) != kFileSignature) {
    contents.error = kNotValidFileMessage;
    return contents;
  }
  contents.valid = true;
  contents.imperial = raw.size() > 1 && text(raw[1]) == kImperial;
  for (size_t i = 2; i < raw.size(); ++i)
    contents.slots.emplace_back(FirstCharacters(text(raw[i]), kSlotCharacters));
  return contents;
}

}  // namespace quillfen
