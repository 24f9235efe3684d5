#include "entry/numeric_text.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace quillfen {
namespace {

TEST(NormalizeDecimalSeparator, ReplacesOnlyTheFirstForeignSeparator) {
  EXPECT_EQ(NormalizeDecimalSeparator("0,998", '.'), "0.998");
  EXPECT_EQ(NormalizeDecimalSeparator("1,234,5", '.'), "1.234,5");
  EXPECT_EQ(NormalizeDecimalSeparator("100.000", ','), "100,000");
  EXPECT_EQ(NormalizeDecimalSeparator("100,000", ','), "100,000");
}

struct ReadCase {
  const char* text;
  char separator;
  double value;
  friend void PrintTo(const ReadCase& c, std::ostream* os) { *os << '"' << c.text << '"'; }
};

class ReadNumericTextTest : public ::testing::TestWithParam<ReadCase> {};

TEST_P(ReadNumericTextTest, ReadsAsTheFieldWould) {
  const ReadCase& c = GetParam();
  EXPECT_DOUBLE_EQ(ReadNumericText(c.text, c.separator), c.value) << '"' << c.text << '"';
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ReadNumericTextTest,
    ::testing::Values(ReadCase{"0.998", '.', 0.998}, ReadCase{"0,998", '.', 0.998},
                      ReadCase{"0.998", ',', 0.998}, ReadCase{"1,234,5", '.', 0},
                      ReadCase{"1.2.3", '.', 0}, ReadCase{"", '.', 0}, ReadCase{"?", '.', 0},
                      ReadCase{"abc", '.', 0}, ReadCase{"12abc", '.', 0},
                      ReadCase{"  2.5 ", '.', 2.5}, ReadCase{"-3", '.', -3},
                      ReadCase{"+3", '.', 3}, ReadCase{"1E3", '.', 1000},
                      ReadCase{"1.5E-2", '.', 0.015}, ReadCase{"1e", '.', 0},
                      ReadCase{".5", '.', 0.5}, ReadCase{"5.", '.', 5}, ReadCase{".", '.', 0},
                      ReadCase{"1e400", '.', 0}, ReadCase{"inf", '.', 0},
                      ReadCase{"nan", '.', 0}, ReadCase{"0x10", '.', 0},
                      ReadCase{"1 000", '.', 0}));

struct FormatCase {
  double value;
  int precision;
  int decimals;
  char separator;
  const char* text;
  friend void PrintTo(const FormatCase& c, std::ostream* os) { *os << c.text; }
};

class FormatFixedTest : public ::testing::TestWithParam<FormatCase> {};

TEST_P(FormatFixedTest, WritesFixedNotation) {
  const FormatCase& c = GetParam();
  const auto text = FormatFixed(c.value, c.precision, c.decimals, c.separator);
  ASSERT_TRUE(text.has_value());
  EXPECT_EQ(*text, c.text) << c.value;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, FormatFixedTest,
    ::testing::Values(
        FormatCase{0.1, 15, 3, '.', "0.100"}, FormatCase{1234.5678, 15, 3, '.', "1234.568"},
        FormatCase{0.998, 15, 3, ',', "0,998"}, FormatCase{7850, 15, 2, '.', "7850.00"},
        FormatCase{0, 15, 3, '.', "0.000"}, FormatCase{0, 15, 0, '.', "0"},
        FormatCase{0.0005, 15, 3, '.', "0.001"},  // ties round up
        FormatCase{0.0004, 15, 3, '.', "0.000"}, FormatCase{0.5, 15, 0, '.', "1"},
        FormatCase{2.675, 15, 2, '.', "2.67"},  // the double lies below the tie
        FormatCase{999.9996, 15, 3, '.', "1000.000"},
        FormatCase{-1234.5, 15, 3, '.', "-1234.500"},
        FormatCase{-0.0001, 15, 3, '.', "0.000"},  // no negative zero
        FormatCase{123456789012.345678, 15, 6, '.', "123456789012.346000"},
        FormatCase{1e20, 15, 3, '.', "1E20"}, FormatCase{-1.5e16, 15, 3, ',', "-1,5E16"},
        FormatCase{0.005, 7, 6, '.', "0.005000"}, FormatCase{0.0012345678, 7, 6, '.', "0.001235"},
        FormatCase{60.013622, 7, 3, '.', "60.014"}, FormatCase{1.733, 7, 6, '.', "1.733000"}));

TEST(FormatFixed, RefusesWhatNoFieldMayShow) {
  EXPECT_FALSE(FormatFixed(std::numeric_limits<double>::quiet_NaN(), 15, 3, '.'));
  EXPECT_FALSE(FormatFixed(std::numeric_limits<double>::infinity(), 15, 3, '.'));
  EXPECT_FALSE(FormatFixed(-std::numeric_limits<double>::infinity(), 15, 3, '.'));
  EXPECT_FALSE(FormatMinutesSeconds(std::numeric_limits<double>::quiet_NaN(), 0, '.'));
}

// A field's text is read back by later calculations: what the writer puts
// there must read as the number it stands for, in either locale.
TEST(FormatFieldValue, WhatIsWrittenReadsBack) {
  const double values[] = {0.1, 1234.5678, -7.25, 999999999999999.4, 999999999999999.6, 1e15,
                           99999999999999.96, 123456789012345678.0,
                           2.35402839782417e154, -1.5e16, 1.7976931348623e308, 5e-324};
  for (char sep : {'.', ','}) {
    for (double value : values) {
      for (int decimals : {0, 3, 8}) {
        const auto text = FormatFieldValue(value, decimals, sep);
        ASSERT_TRUE(text) << value;
        const auto back = ParseLocaleNumber(*text, sep);
        ASSERT_TRUE(back) << *text;
        EXPECT_EQ(FormatFieldValue(*back, decimals, sep), *text);
      }
    }
  }
  // Rounding to 15 digits carries into a 16th integer digit.
  EXPECT_EQ(FormatFieldValue(999999999999999.6, 3, '.'), "1E15");
  EXPECT_EQ(FormatFieldValue(2.35402839782417e154, 3, ','), "2,35402839782417E154");
  EXPECT_DOUBLE_EQ(ReadNumericText("2,35402839782417E154", ','), 2.35402839782417e154);
  EXPECT_DOUBLE_EQ(ReadNumericText("2.35402839782417E154", ','), 2.35402839782417e154);
}

TEST(FormatFieldValue, WritesNothingThatWouldNotReadBack) {
  constexpr double kMax = std::numeric_limits<double>::max();
  // 15 digits round the largest doubles up past the range: "1.79769313486232E308".
  EXPECT_FALSE(FormatFieldValue(kMax, 3, '.'));
  EXPECT_FALSE(FormatFieldValue(-kMax, 3, ','));
  EXPECT_FALSE(FormatFieldValue(std::nextafter(kMax, 0.0), 0, '.'));
  EXPECT_EQ(FormatFieldValue(1.797693134862314e308, 0, '.'), "1.79769313486231E308");
}

TEST(FormatMinutesSeconds, WritesMinutesAndPaddedSeconds) {
  const std::pair<double, const char*> cases[] = {
      {125.3, "2m - 05s"}, {7, "07s"}, {3600, "60m - 00s"}, {0, "00s"},
      {59.4, "59s"},       {59.5, "1m - 00s"}, {59.6, "1m - 00s"}, {600.2, "10m - 00s"}};
  for (const auto& [seconds, text] : cases) EXPECT_EQ(FormatMinutesSeconds(seconds, 0, '.'), text) << seconds;
  EXPECT_EQ(FormatMinutesSeconds(7, 1, ','), "7,0s");
}

TEST(FilterNumericKey, LetsThroughDigitsBackspaceAndOneSeparator) {
  struct Case {
    const char* text;
    char32_t key;
    char separator;
    bool accepted;
  } cases[] = {
      {"", U'0', '.', true},    {"12", U'9', '.', true},   {"1", U'.', '.', true},
      {"1.2", U'.', '.', false}, {"2.5", U'.', '.', false}, {"1", U',', '.', false},
      {"1", U',', ',', true},   {"1,5", U',', ',', false}, {"1", U'.', ',', false},
      {"1", U'\b', '.', true},  {"1", U'-', '.', false},  {"1", U' ', '.', false},
      {"1", U'\r', '.', false}, {"1", U'e', '.', false},  {"1", U'\x1b', '.', false},
      {"1", U'٣', '.', false},
  };
  for (const Case& c : cases)
    EXPECT_EQ(FilterNumericKey(c.text, c.key, c.separator), c.accepted)
        << '"' << c.text << "\" + " << static_cast<unsigned>(c.key);
}

TEST(FilterNumericKey, TypingOneDotTwoDotThreeKeepsTheFirstSeparator) {
  std::string text;
  for (char32_t key : {U'1', U'.', U'2', U'.', U'3'})
    if (FilterNumericKey(text, key, '.')) text.push_back(static_cast<char>(key));
  EXPECT_EQ(text, "1.23");
}

}  // namespace
}  // namespace quillfen
