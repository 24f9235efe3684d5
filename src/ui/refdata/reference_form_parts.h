#pragma once
// Pieces the three reference dialogs share: their look, their widgets, and
// the way they list a table and report file problems.

#include <functional>
#include <string>
#include <vector>

#include <QRect>
#include <QStringList>
#include <QStyle>

#include "refdata/reference_table.h"
#include "refdata/user_entries.h"

class QDialog;
class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;
class QWidget;

namespace quillfen {

class TRightEdit;
class TTabListBox;

namespace refform {

// Fixed size, caption, silver background, Arial 11 px.
void SetUpWindow(QDialog& dialog, const char* objectName, const QString& caption, int width,
                 int height);
// The info-tip coloured band across the top and the line beneath it.
void AddBand(QWidget* parent, int width, int height);
QLabel* AddLabel(QWidget* parent, const char* name, const QString& text, QPoint at);
// A raised exponent in a small face.
QLabel* AddExponent(QWidget* parent, const char* name, const QString& text, QPoint at);
// A text field that selects its whole text when entered.
QLineEdit* AddTextEdit(QWidget* parent, const char* name, const QString& text, QRect geometry);
// A numeric entry field (key filter, zero check); its text uses the locale's separator.
TRightEdit* AddNumberEdit(QWidget* parent, const char* name, const QString& text, QRect geometry);
QPushButton* AddButton(QWidget* parent, const char* name, const QString& caption, QRect geometry,
                       QStyle::StandardPixmap icon);
TTabListBox* AddList(QWidget* parent, QRect geometry, bool sorted,
                     std::initializer_list<int> tabPositions);
// Enter on the list runs `use`, as a double click on its row does.
void UseRowOnEnter(TTabListBox& list, std::function<void()> use);

// The decimal separator the tables are read and written with.
char Separator();
// A default text in the locale's separator.
QString LocaleText(const char* text);

// Empties the list and adds a row for every listed record.
void FillList(TTabListBox& list, const ReferenceTable& table);
std::vector<std::string> ListRows(const TTabListBox& list);
// The first row whose blank-free text starts with (or, with `whole`,
// equals) the blank-free `text`; -1 when none does.
int FindRow(const TTabListBox& list, const QString& text, bool whole);
// Field `index` of a row; numbers without the blanks that align them.
QString RowFieldText(const QString& row, int index, bool number);
std::vector<std::string> Texts(const std::vector<QLineEdit*>& fields);

// A number field that reads as zero stops an addition: beep, "?" in an
// empty field, focus back to it. Returns true when one did.
bool RefuseZeroNumber(const std::vector<QLineEdit*>& numbers);
// True, after telling the user why, when an entry was not added.
bool AddFailed(QWidget* parent, const AddResult& result);
// True, after telling the user why, when an entry was not removed. A
// removal that worked may still carry a note (a copy left behind).
bool RemovalFailed(QWidget* parent, const RemoveResult& result);

}  // namespace refform
}  // namespace quillfen
