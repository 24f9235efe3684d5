#include "documents/calculation_file_names.h"

#include "documents/calculation_items.h"

namespace quillfen {

namespace {

constexpr int kScreensWithFiles = 14;

// From the last dot of the name's last part, dot included; empty without one.
std::string_view Extension(std::string_view fileName) {
  const size_t slash = fileName.find_last_of("/\\");
  const std::string_view name = slash == std::string_view::npos ? fileName : fileName.substr(slash + 1);
  const size_t dot = name.rfind('.');
  return dot == std::string_view::npos ? std::string_view() : name.substr(dot);
}

}  // namespace

bool ScreenHasFiles(int screen) { return screen >= 0 && screen < kScreensWithFiles; }

std::string ScreenDigits(int screen) {
  std::string digits = std::to_string(screen);
  if (digits.size() == 1) digits.insert(0, "0");
  return digits;
}

std::string DefaultExtension(int screen) { return "Q" + ScreenDigits(screen); }

std::string FileFilter(int screen) { return "Quillfen (*." + DefaultExtension(screen) + ")"; }

bool ScreenNumberFromFileName(std::string_view fileName, int& screen) {
  const std::string_view extension = Extension(fileName);
  const std::optional<int> number =
      extension.size() > 2 ? ParseInteger(extension.substr(2)) : std::nullopt;
  if (!number) return true;
  const bool same = *number == screen;
  screen = *number;
  return same;
}

}  // namespace quillfen
