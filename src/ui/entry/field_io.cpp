#include "entry/field_io.h"

#include <QLineEdit>

#include "entry/locale_settings.h"
#include "entry/numeric_text.h"
#include "entry/units.h"

namespace quillfen {

namespace {

QLineEdit* AsLineEdit(QWidget* field) { return qobject_cast<QLineEdit*>(field); }

bool WriteText(QWidget* field, const std::optional<std::string>& text) {
  QLineEdit* edit = AsLineEdit(field);
  if (!edit || !text) return false;
  edit->setText(ToQt(*text));
  return true;
}

}  // namespace

double ReadFieldValue(const QWidget* field) {
  const auto* edit = qobject_cast<const QLineEdit*>(field);
  if (!edit) return 0;
  return ReadNumericText(ToStd(edit->text()), LocaleSettings::DecimalSeparator());
}

bool WriteFieldValue(QWidget* field, int digits, double value) {
  return WriteText(field, FormatFieldValue(value, digits, LocaleSettings::DecimalSeparator()));
}

bool WriteFieldMinutesSeconds(QWidget* field, int digits, double seconds) {
  return WriteText(field,
                   FormatMinutesSeconds(seconds, digits, LocaleSettings::DecimalSeparator()));
}

void ConvertEntryField(QWidget* field, int code, int digits) {
  WriteFieldValue(field, digits, ConvertValue(code, ReadFieldValue(field)));
}

QString NormalizeDecimalSeparator(const QString& text) {
  return ToQt(quillfen::NormalizeDecimalSeparator(ToStd(text), LocaleSettings::DecimalSeparator()));
}

}  // namespace quillfen
