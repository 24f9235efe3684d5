#pragma once
// UTF-8 checks for calculation files: the reader must decide whether a file
// is UTF-8 or Windows-1252, and lines are cut by characters, not bytes.

#include <cstddef>
#include <string>
#include <string_view>

namespace quillfen {

// Well-formed UTF-8 only: no overlong forms, surrogates, code points past
// U+10FFFF or cut sequences.
bool IsValidUtf8(std::string_view bytes);

// Each byte that does not belong to a well-formed sequence becomes '?', as
// the code-page conversion treats it.
std::string WellFormedUtf8(std::string_view text);

// The first `count` characters of well-formed UTF-8 text.
std::string_view FirstCharacters(std::string_view text, size_t count);

// Drops a sequence cut short at the end (the tail of a line cut at a byte
// limit), so that the rest can still be well-formed.
std::string_view WithoutCutSequence(std::string_view bytes);

}  // namespace quillfen
