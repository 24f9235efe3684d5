#pragma once
// Calculation file names: the extension ".Q" plus the two-digit number of the
// screen that saved the file tells which screen a file belongs to.

#include <string>
#include <string_view>

namespace quillfen {

inline constexpr const char* kOtherScreenQuestion =
    "The file type does not contain information for this calculation screen.\r"
    "Do you wish to change the screen type?";
// For a file whose extension names a screen that has no calculation files.
inline constexpr const char* kNoFileScreenMessage =
    "This file does not belong to any calculation screen that can load files.\r"
    "Nothing has been loaded.";

// Screens 0 to 13 save and load files; the Manning calculator (14) does not.
bool ScreenHasFiles(int screen);

// The screen number in decimal, with a leading "0" when it has one digit.
std::string ScreenDigits(int screen);
// "Q" + the digits: the dialogs' default extension (without the dot).
std::string DefaultExtension(int screen);
// "Quillfen (*.Q07)": the dialogs' filter.
std::string FileFilter(int screen);

// True when the file belongs to `screen`. The extension without its dot and
// first letter is read as an integer; when that fails the file counts as the
// screen's own and `screen` stays, otherwise `screen` becomes the file's
// number.
bool ScreenNumberFromFileName(std::string_view fileName, int& screen);

}  // namespace quillfen
