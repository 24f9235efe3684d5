#pragma once
// The Manning roughness table: a text file beside the program, one list
// item per line ("0.012  Steel": n in columns 1 to 7, the material from
// column 8), read once at start-up into the roughness lists.

#include <filesystem>
#include <istream>
#include <string>
#include <vector>

namespace quillfen {

inline constexpr const char* kManningFileName = "VessmarkManning_n.dat";

// The description of the item selected by default.
inline constexpr const char* kDefaultManningMaterial = "Steel";

// The lines of the table in file order, each with its first foreign decimal
// separator repaired; line ends CR LF or LF. A line cut short by a read error
// is dropped, the lines before it are kept.
std::vector<std::string> LoadManningList(std::istream& in, char decimalSeparator);

// The same from a file; nothing when the file does not exist or cannot be
// opened. The caller appends the items to its list.
std::vector<std::string> LoadManningList(const std::filesystem::path& file, char decimalSeparator);

// The first item whose text after its first 7 characters is exactly
// "Steel", else 0; -1 (no selection) for an empty list.
int SelectDefaultManning(const std::vector<std::string>& items);

}  // namespace quillfen
