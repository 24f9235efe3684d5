#pragma once
// The Manning roughness table: a text file beside the program, one list
// item per line ("0.012  Steel": n in columns 1 to 7, the material from
// column 8), read once at start-up into the roughness lists.

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "refdata/file_store.h"
#include "refdata/reference_table.h"

namespace quillfen {

inline constexpr const char* kManningFileName = "VessmarkManning_n.dat";

// The description of the item selected by default.
inline constexpr const char* kDefaultManningMaterial = "Steel";

// The table as read, with what was left out. It is read with the limits of
// every data file: lines of at most kMaxDataLineBytes, at most kReferenceSlots
// items, at most kMaxDataFileBytes of the file.
struct ManningTable {
  std::vector<std::string> lines;  // as in the file, in file order, without line ends
  int tooLong = 0;                 // lines longer than kMaxDataLineBytes: skipped
  int noRoom = 0;                  // lines after the last item that fits: dropped
  bool cut = false;                // the file is longer than kMaxDataFileBytes
  std::optional<UnreadableFile> unreadable;  // the file exists but cannot be read

  // The list items: each line with its first foreign separator repaired.
  std::vector<std::string> Items(char decimalSeparator) const;
};

// The table in file bytes; line ends CR LF or LF.
ManningTable ManningTableFromBytes(std::string_view bytes);

// The table in `file`: no lines when the file does not exist, and
// `unreadable` set as well when it exists but cannot be read.
ManningTable ReadManningTable(const std::filesystem::path& file,
                              const FileStore& store = RealFiles());

// The list items of `file` (see ReadManningTable).
std::vector<std::string> LoadManningList(const std::filesystem::path& file, char decimalSeparator);

// The first item whose text after its first 7 characters is exactly
// "Steel", else 0; -1 (no selection) for an empty list.
int SelectDefaultManning(const std::vector<std::string>& items);

}  // namespace quillfen
