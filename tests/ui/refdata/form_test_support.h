#pragma once
// Driving a reference dialog through its real widgets: the scripted seam
// shows it when the dialog asks to run, the test acts on it, and anything
// still open afterwards is cancelled.

#include <gtest/gtest.h>

#include <functional>

#include <QApplication>
#include <QDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include "entry/locale_settings.h"
#include "entry/tab_list_box.h"
#include "refdata/reference_table.h"
#include "refdata/refdata_test_support.h"
#include "support/scripted_ui_services.h"

namespace quillfen::testing {

class ReferenceFormTest : public ::testing::Test {
 protected:
  explicit ReferenceFormTest(TableKind kind)
      : table(kind, FilesFor(kind, folder.path(), folder.path())) {}

  void TearDown() override {
    LocaleSettings::Set(QLocale(QLocale::English, QLocale::UnitedKingdom));
  }

  void WriteBuiltIn(const std::string& bytes) {
    WriteBytes(folder / LayoutOf(table.kind()).builtInFile, bytes);
  }
  void WriteUser(const std::string& bytes) { WriteBytes(UserFile(), bytes); }
  std::filesystem::path UserFile() const { return folder / LayoutOf(table.kind()).userFile; }
  std::filesystem::path BackupFile() const { return folder / LayoutOf(table.kind()).backupFile; }
  void Load() { ReloadTable(table, LocaleSettings::DecimalSeparator()); }

  // Runs `choose` (the dialog's Choose()) with `steps` carried out while the
  // dialog is shown; a dialog the steps leave open is cancelled.
  template <typename Dialog>
  bool Open(Dialog& dialog, const std::function<void()>& steps) {
    services.dialogHandlers.push_back([&](QDialog& shown) {
      EXPECT_EQ(&shown, static_cast<QDialog*>(&dialog)) << "another dialog was shown";
      shown.show();
      QApplication::setActiveWindow(&shown);
      EXPECT_TRUE(QTest::qWaitForWindowActive(&shown));
      steps();
      if (shown.isVisible()) QTest::keyClick(&shown, Qt::Key_Escape);
      return shown.result();
    });
    return dialog.Choose();
  }

  template <typename T = QWidget>
  static T* Child(QWidget& dialog, const char* name) {
    T* child = dialog.findChild<T*>(QString::fromLatin1(name));
    EXPECT_NE(child, nullptr) << name;
    return child;
  }
  static QString Text(QWidget& dialog, const char* name) {
    return Child<QLineEdit>(dialog, name)->text();
  }
  static void Click(QWidget& dialog, const char* button) {
    QTest::mouseClick(Child<QPushButton>(dialog, button), Qt::LeftButton);
  }
  // Replaces a field's text as the user does: focus, select all, type.
  static void Type(QWidget& dialog, const char* field, const QString& text) {
    QLineEdit* edit = Child<QLineEdit>(dialog, field);
    edit->setFocus(Qt::TabFocusReason);
    edit->selectAll();
    QTest::keyClick(edit, Qt::Key_Delete);
    QTest::keyClicks(edit, text);
  }
  static TTabListBox& List(QWidget& dialog) { return *Child<TTabListBox>(dialog, "TabListBox1"); }
  static void ClickRow(QWidget& dialog, int row) {
    TTabListBox& list = List(dialog);
    list.scrollToItem(list.item(row));
    QTest::mouseClick(list.viewport(), Qt::LeftButton, {},
                      list.visualItemRect(list.item(row)).center());
  }
  static void DoubleClickRow(QWidget& dialog, int row) {
    TTabListBox& list = List(dialog);
    list.scrollToItem(list.item(row));
    const QPoint at = list.visualItemRect(list.item(row)).center();
    QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, at);
    QTest::mouseDClick(list.viewport(), Qt::LeftButton, {}, at);
    QTest::mouseRelease(list.viewport(), Qt::LeftButton, {}, at);
  }
  // The list's row texts with the blanks of alignment taken out.
  static QStringList BlankFreeRows(QWidget& dialog) {
    QStringList rows;
    for (const QString& row : List(dialog).Rows()) rows << QString(row).remove(QLatin1Char(' '));
    return rows;
  }

  TempFolder folder;
  ScriptedUiServices services;
  QWidget mainWindow;
  ReferenceTable table;
};

}  // namespace quillfen::testing
