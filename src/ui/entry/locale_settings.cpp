#include "entry/locale_settings.h"

#include <optional>

namespace quillfen {

namespace {
std::optional<QLocale>& Override() {
  static std::optional<QLocale> locale;
  return locale;
}
}  // namespace

QLocale LocaleSettings::Current() { return Override().value_or(QLocale::system()); }

void LocaleSettings::Set(const QLocale& locale) { Override() = locale; }

void LocaleSettings::ResetToSystem() { Override().reset(); }

char LocaleSettings::DecimalSeparator() {
  // Numeric fields know only the full stop and the comma; a locale with
  // another separator falls back to the full stop.
  const QString point = Current().decimalPoint();
  return point == QStringLiteral(",") ? ',' : '.';
}

bool LocaleSettings::IsUsEnglish() {
  const QLocale locale = Current();
  return locale.language() == QLocale::English &&
         (locale.territory() == QLocale::UnitedStates || locale.territory() == QLocale::Canada);
}

}  // namespace quillfen
