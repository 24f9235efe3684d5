#pragma once
// The one place the UI takes its regional settings from. Tests set a
// locale here instead of changing the process's locale.

#include <QLocale>

namespace quillfen {

class LocaleSettings {
 public:
  // The locale in force: the system's unless one was set.
  static QLocale Current();
  // Sets the locale for the whole UI (tests; nullptr-like reset with ResetToSystem).
  static void Set(const QLocale& locale);
  static void ResetToSystem();

  // The decimal separator numeric fields use: '.' or ','.
  static char DecimalSeparator();
  // English as spoken in the United States or Canada: imperial start-up
  // values and the "liter" / "meters" spellings.
  static bool IsUsEnglish();
};

}  // namespace quillfen
