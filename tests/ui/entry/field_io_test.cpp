#include "entry/field_io.h"

#include <gtest/gtest.h>

#include <QLabel>
#include <QLineEdit>

#include <limits>

#include "entry/locale_settings.h"
#include "entry/right_edit.h"
#include "entry/units.h"

namespace quillfen {
namespace {

class FieldIoTest : public ::testing::Test {
 protected:
  void TearDown() override { LocaleSettings::Set(QLocale(QLocale::English, QLocale::UnitedKingdom)); }
};

TEST_F(FieldIoTest, ReadsAndWritesRightEditsAndPlainLineEdits) {
  TRightEdit right;
  QLineEdit plain;
  for (QLineEdit* field : {static_cast<QLineEdit*>(&right), &plain}) {
    EXPECT_TRUE(WriteFieldValue(field, 3, 1234.5678));
    EXPECT_EQ(field->text(), QStringLiteral("1234.568"));
    EXPECT_DOUBLE_EQ(ReadFieldValue(field), 1234.568);
    EXPECT_TRUE(WriteFieldMinutesSeconds(field, 0, 125.3));
    EXPECT_EQ(field->text(), QStringLiteral("2m - 05s"));
  }
}

TEST_F(FieldIoTest, OtherWidgetsReadAsZeroAndAreNeverWritten) {
  QLabel label(QStringLiteral("12"));
  EXPECT_EQ(ReadFieldValue(&label), 0);
  EXPECT_FALSE(WriteFieldValue(&label, 3, 1));
  EXPECT_EQ(label.text(), QStringLiteral("12"));
  EXPECT_EQ(ReadFieldValue(nullptr), 0);
}

TEST_F(FieldIoTest, NaNAndInfinityKeepTheFieldsText) {
  TRightEdit field;
  field.setText(QStringLiteral("5.000"));
  EXPECT_FALSE(WriteFieldValue(&field, 3, std::numeric_limits<double>::quiet_NaN()));
  EXPECT_FALSE(WriteFieldValue(&field, 3, std::numeric_limits<double>::infinity()));
  EXPECT_EQ(field.text(), QStringLiteral("5.000"));
}

TEST_F(FieldIoTest, ConvertEntryFieldRoundsToTheGivenDecimals) {
  TRightEdit field;
  field.setText(QStringLiteral("2.5"));
  ConvertEntryField(&field, units::kMillimetresToInches, 3);
  EXPECT_EQ(field.text(), QStringLiteral("0.098"));
  field.setText(QStringLiteral("110.000"));
  ConvertEntryField(&field, units::kMillimetresToInches, 3);
  EXPECT_EQ(field.text(), QStringLiteral("4.331"));
  ConvertEntryField(&field, -units::kMillimetresToInches, 3);
  EXPECT_EQ(field.text(), QStringLiteral("110.007"));
  field.setText(QStringLiteral("?"));
  ConvertEntryField(&field, units::kMetresToFeet, 3);
  EXPECT_EQ(field.text(), QStringLiteral("0.000"));
}

TEST_F(FieldIoTest, CommaLocaleSeam) {
  LocaleSettings::Set(QLocale(QLocale::German, QLocale::Germany));
  EXPECT_EQ(LocaleSettings::DecimalSeparator(), ',');
  EXPECT_EQ(NormalizeDecimalSeparator(QStringLiteral("100.000")), QStringLiteral("100,000"));
  QLineEdit field(QStringLiteral("0.998"));
  EXPECT_DOUBLE_EQ(ReadFieldValue(&field), 0.998);
  WriteFieldValue(&field, 3, 0.998);
  EXPECT_EQ(field.text(), QStringLiteral("0,998"));
}

TEST_F(FieldIoTest, UsAndCanadianEnglishAreTheImperialLocales) {
  const std::pair<QLocale, bool> cases[] = {
      {QLocale(QLocale::English, QLocale::UnitedStates), true},
      {QLocale(QLocale::English, QLocale::Canada), true},
      {QLocale(QLocale::English, QLocale::UnitedKingdom), false},
      {QLocale(QLocale::French, QLocale::Canada), false},
      {QLocale(QLocale::German, QLocale::Germany), false}};
  for (const auto& [locale, us] : cases) {
    LocaleSettings::Set(locale);
    EXPECT_EQ(LocaleSettings::IsUsEnglish(), us) << locale.name().toStdString();
  }
}

}  // namespace
}  // namespace quillfen
