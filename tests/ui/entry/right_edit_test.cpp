#include "entry/right_edit.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QSignalSpy>
#include <QTest>
#include <QVBoxLayout>

#include "entry/locale_settings.h"
#include "support/scripted_ui_services.h"

namespace quillfen {
namespace {

// A window with three entry fields: a, b and a field that may stay at zero.
class RightEditTest : public ::testing::Test {
 protected:
  void SetUp() override {
    auto* layout = new QVBoxLayout(&window);
    for (TRightEdit** field : {&a, &b, &zeroOk}) {
      *field = new TRightEdit(&window);
      (*field)->setText(QStringLiteral("1.000"));
      layout->addWidget(*field);
    }
    zeroOk->setMayBeZero(true);
    window.show();
    QApplication::setActiveWindow(&window);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
  }
  void TearDown() override { LocaleSettings::Set(QLocale(QLocale::English, QLocale::UnitedKingdom)); }

  void Focus(TRightEdit* field) {
    field->setFocus(Qt::TabFocusReason);
    QApplication::processEvents();  // the deferred select-all on entering
    ASSERT_TRUE(field->hasFocus());
  }
  void Retype(TRightEdit* field, const QString& text) {
    Focus(field);
    field->clear();
    QTest::keyClicks(field, text);
  }

  testing::ScriptedUiServices services;
  QWidget window;
  TRightEdit* a = nullptr;
  TRightEdit* b = nullptr;
  TRightEdit* zeroOk = nullptr;
};

TEST_F(RightEditTest, IsRightAlignedAndSelectsAllOnEntering) {
  EXPECT_TRUE(a->alignment() & Qt::AlignRight);
  Focus(b);
  EXPECT_EQ(b->selectedText(), QStringLiteral("1.000"));
}

TEST_F(RightEditTest, KeyFilterRefusesTheSecondSeparatorWithABeep) {
  QSignalSpy typed(a, &TRightEdit::keyTyped);
  Retype(a, QStringLiteral("1.2.3"));
  EXPECT_EQ(a->text(), QStringLiteral("1.23"));
  EXPECT_EQ(services.beeps, 1);
  ASSERT_EQ(typed.count(), 5);  // every key is reported, the refused one too
  EXPECT_FALSE(typed.at(3).at(0).toBool());
}

TEST_F(RightEditTest, RefusesLettersMinusBlankAndTheForeignSeparator) {
  Retype(a, QStringLiteral("4a- ,2"));
  EXPECT_EQ(a->text(), QStringLiteral("42"));
  EXPECT_EQ(services.beeps, 4);
}

TEST_F(RightEditTest, SeparatorRefusedWhileTheSelectedTextHoldsOne) {
  a->setText(QStringLiteral("2.5"));
  Focus(a);
  a->selectAll();
  QTest::keyClick(a, '.');
  EXPECT_EQ(a->text(), QStringLiteral("2.5"));
  EXPECT_EQ(services.beeps, 1);
}

TEST_F(RightEditTest, EnterBeepsAndChangesNothing) {
  QSignalSpy typed(a, &TRightEdit::keyTyped);
  Focus(a);
  QTest::keyClick(a, Qt::Key_Return);
  QTest::keyClick(a, Qt::Key_Enter);
  EXPECT_EQ(a->text(), QStringLiteral("1.000"));
  EXPECT_EQ(services.beeps, 2);
  EXPECT_EQ(typed.count(), 2);
  EXPECT_TRUE(a->hasFocus());
}

TEST_F(RightEditTest, BackspaceAndEditingKeysWork) {
  Focus(a);
  QTest::keyClick(a, Qt::Key_End);
  QTest::keyClick(a, Qt::Key_Backspace);
  QTest::keyClick(a, Qt::Key_Home);
  QTest::keyClick(a, Qt::Key_Delete);
  EXPECT_EQ(a->text(), QStringLiteral(".00"));
  EXPECT_EQ(services.beeps, 0);
}

TEST_F(RightEditTest, TabMovesTheFocusOn) {
  Focus(a);
  QTest::keyClick(a, Qt::Key_Tab);
  EXPECT_TRUE(b->hasFocus());
}

TEST_F(RightEditTest, LeavingAnEmptiedFieldBeepsShowsQuestionMarkAndKeepsTheFocus) {
  QSignalSpy bEntered(b, &TRightEdit::entered);
  QSignalSpy aExited(a, &TRightEdit::exited);
  Retype(a, QString());
  QTest::keyClick(a, Qt::Key_Tab);
  EXPECT_EQ(a->text(), QStringLiteral("?"));
  EXPECT_EQ(services.beeps, 1);
  EXPECT_TRUE(a->hasFocus());
  EXPECT_EQ(bEntered.count(), 0);
  ASSERT_EQ(aExited.count(), 1);
  EXPECT_TRUE(aExited.at(0).at(0).toBool());
}

TEST_F(RightEditTest, ZeroTextsAndPastedLettersCountAsZeroWhenLeft) {
  for (const char* text : {"0", "0.0", "abc"}) {
    services.beeps = 0;
    Focus(a);
    a->setText(QString::fromLatin1(text));  // as a paste would leave it
    QTest::mouseClick(b, Qt::LeftButton);
    EXPECT_TRUE(a->hasFocus()) << text;
    EXPECT_EQ(a->text(), QString::fromLatin1(text)) << "only an empty field gets the ?";
    EXPECT_EQ(services.beeps, 1) << text;
  }
}

TEST_F(RightEditTest, NonZeroValuesAndMayBeZeroFieldsLeaveQuietly) {
  a->setText(QStringLiteral("-5"));
  Focus(a);
  QTest::keyClick(a, Qt::Key_Tab);
  EXPECT_TRUE(b->hasFocus());

  QSignalSpy exited(zeroOk, &TRightEdit::exited);
  Retype(zeroOk, QStringLiteral("0"));
  QTest::keyClick(zeroOk, Qt::Key_Backtab);
  EXPECT_TRUE(b->hasFocus());
  EXPECT_EQ(zeroOk->text(), QStringLiteral("0"));
  EXPECT_EQ(services.beeps, 0);
  ASSERT_EQ(exited.count(), 1);
  EXPECT_TRUE(exited.at(0).at(0).toBool());  // the screen still clears its results
}

TEST_F(RightEditTest, CommaLocaleTakesTheCommaAndRefusesTheFullStop) {
  LocaleSettings::Set(QLocale(QLocale::German, QLocale::Germany));
  Retype(a, QStringLiteral("1.5,2,"));
  EXPECT_EQ(a->text(), QStringLiteral("15,2"));
  EXPECT_EQ(services.beeps, 2);
}

TEST_F(RightEditTest, HeightIsCappedAtTwiceTheFontHeight) {
  QFont font = a->font();
  font.setPixelSize(11);
  a->setFont(font);
  a->setGeometry(0, 0, 100, 40);
  EXPECT_EQ(a->height(), 22);
  a->setGeometry(0, 0, 100, 18);
  EXPECT_EQ(a->height(), 18);
}

TEST_F(RightEditTest, ResultFieldsAreReadOnlyAndSkippedByTab) {
  b->setUse(TRightEdit::Use::Result);
  EXPECT_TRUE(b->isReadOnly());
  Focus(a);
  QTest::keyClick(a, Qt::Key_Tab);
  EXPECT_TRUE(zeroOk->hasFocus());
  b->setText(QString());
  b->setFocus(Qt::MouseFocusReason);
  QTest::keyClick(b, Qt::Key_Tab);
  EXPECT_EQ(services.beeps, 0);  // no filter and no zero check on results
}

}  // namespace
}  // namespace quillfen
