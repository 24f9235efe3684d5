#pragma once
// The reference files are 8-bit Windows-1252 text (the degree sign is byte
// 176); everything in memory is UTF-8.

#include <string>
#include <string_view>

namespace quillfen {

// Every byte has a character, so any file decodes to valid UTF-8.
std::string Cp1252ToUtf8(std::string_view bytes);

// Characters the code page cannot hold, and malformed UTF-8, become '?'.
std::string Utf8ToCp1252(std::string_view text);

}  // namespace quillfen
