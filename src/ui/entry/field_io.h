#pragma once
// Numbers in and out of numeric fields: the only way values pass between
// fields and calculations. Each acts on a TRightEdit or a plain QLineEdit;
// any other widget reads as 0 and is never written.

#include <string>

#include <QString>

class QWidget;

namespace quillfen {

double ReadFieldValue(const QWidget* field);
// Fixed notation with `digits` decimals; false (text kept) when the value
// cannot be written, e.g. NaN or infinity.
bool WriteFieldValue(QWidget* field, int digits, double value);
// A duration in seconds as "2m - 05s".
bool WriteFieldMinutesSeconds(QWidget* field, int digits, double seconds);
// Converts a field's value in place with ConvertValue.
void ConvertEntryField(QWidget* field, int code, int digits);

// The text as the locale writes it, first foreign separator replaced.
QString NormalizeDecimalSeparator(const QString& text);

inline std::string ToStd(const QString& text) { return text.toStdString(); }
inline QString ToQt(const std::string& text) { return QString::fromStdString(text); }

}  // namespace quillfen
