#include "refdata/reference_text.h"

#include <gtest/gtest.h>

namespace quillfen {
namespace {

TEST(SplitFieldTest, TakesTheTextBeforeTheFirstTabOrRepeatsTheLastField) {
  struct Case {
    std::string line, field, rest;
  } cases[] = {
      {"11\tWater\t0.998", "11", "Water\t0.998"},
      {"\tWater", "", "Water"},
      {"Water", "Water", "Water"},  // no TAB: the line stays, so it comes again
      {"", "", ""},
  };
  for (auto& c : cases) {
    std::string line = c.line;
    EXPECT_EQ(SplitField(line), c.field) << c.line;
    EXPECT_EQ(line, c.rest) << c.line;
  }
}

TEST(PadDecimalsTest, CutsOrFillsWithoutRounding) {
  struct Case {
    std::string text;
    int decimals;
    char separator;
    std::string padded;
  } cases[] = {
      {"7850", 2, '.', "7850.00"},
      {"1.23456789", 6, '.', "1.234567"},  // cut, not rounded
      {"50.8", 3, '.', "50.800"},
      {"499.4", 2, '.', "499.40"},
      {"3.", 2, '.', "3.00"},
      {"1,5", 2, ',', "1,50"},
      {"0,998", 6, '.', "0,998.000000"},  // the foreign separator is not one
      {"", 3, '.', ".000"},
  };
  for (const auto& c : cases) EXPECT_EQ(PadDecimals(c.text, c.decimals, c.separator), c.padded);
}

TEST(AlignedTest, PutsTwoBlanksPerMissingPositionInFront) {
  struct Case {
    std::string text;
    int position;
    char separator;
    size_t blanks;
  } cases[] = {
      {"0.998000", 9, '.', 14},  // separator at 2: 7 pairs
      {"7850.00", 9, '.', 8},
      {"25.400", 11, '.', 16},
      {"25", 11, '.', 22},       // no separator counts as position 0
      {"1,5", 9, ',', 14},
      {"1,5", 9, '.', 18},       // a comma is no separator in a full-stop locale
      {"1234567890.5", 11, '.', 0},
      {"°°°.5", 9, '.', 10},     // characters, not bytes, are counted
  };
  for (const auto& c : cases) {
    EXPECT_EQ(Aligned(c.text, c.position, c.separator), std::string(c.blanks, ' ') + c.text)
        << c.text;
  }
}

TEST(ListRowTest, JoinsFieldsByTabAndAlignsOnlyTheNumbers) {
  EXPECT_EQ(ListRow(TableKind::Fluids, {"Sea water", "15.5°C", "1.025000"}, '.'),
            "Sea water\t15.5°C\t" + std::string(14, ' ') + "1.025000");
  EXPECT_EQ(ListRow(TableKind::Materials, {"Steel", "7850.00", "489.92", "9.00"}, '.'),
            "Steel\t" + std::string(8, ' ') + "7850.00\t" + std::string(10, ' ') + "489.92\t" +
                std::string(14, ' ') + "9.00");
  EXPECT_EQ(ListRow(TableKind::InternalDiameters, {"Steel", "2.5\"", "62.713", "73.025"}, '.'),
            "Steel\t2.5\"\t" + std::string(16, ' ') + "62.713\t" + std::string(16, ' ') + "73.025");
}

TEST(BuildFileLineTest, TurnsEveryKindOfRowBackIntoItsUserLine) {
  struct Case {
    TableKind kind;
    std::vector<std::string> fields;
    std::string line;
  } cases[] = {
      {TableKind::Fluids, {"Water", "20°C (68°F)", "0.998000"}, "11\tWater\t20°C (68°F)\t0.998000"},
      {TableKind::Materials, {"Steel", "7850.00", "489.92", "9.00"},
       "11\tSteel\t7850.00\t489.92\t9.00"},
      {TableKind::InternalDiameters, {" My pipe", " 2 in", "50.800", "60.300"},
       "11\t My pipe\t 2 in\t50.800\t60.300"},  // blanks of texts are kept
  };
  for (const auto& c : cases)
    EXPECT_EQ(BuildFileLine(c.kind, ListRow(c.kind, c.fields, '.')), c.line);
}

TEST(EntryExistsTest, IsABlankFreeCaseSensitivePrefixTest) {
  const std::vector<std::string> rows = {
      ListRow(TableKind::Fluids, {"Petrol", "15°C (59°F)", "0.745000"}, '.'),
      ListRow(TableKind::Fluids, {"Water", "20°C(68°F)", "0.998000"}, '.'),
  };
  struct Case {
    std::vector<std::string> typed;
    bool exists;
  } cases[] = {
      {{"Water", "20°C (68°F)", "0.998"}, true},  // blanks ignored, typed is a prefix
      {{"Water", "20°C (68°F)", "0.9"}, true},
      {{"Water", "20°C (68°F)", "0.998000"}, true},
      {{"Wa ter", "20 °C (68°F)", "0.998000"}, true},
      {{"water", "20°C (68°F)", "0.998"}, false},  // case counts
      {{"Water", "20°C (68°F)", "0.997"}, false},
      {{"Water", "20°C (68°F)", "0.9980001"}, false},  // longer than the row
      {{"Wat", "", ""}, false},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(EntryExists(c.typed, rows), c.exists) << c.typed[0] << " " << c.typed[2];
  }
  EXPECT_FALSE(EntryExists({"Water", "", ""}, {}));
}

TEST(RowFieldTest, ReadsFieldsOfARowAsTheyStand) {
  const std::string row = ListRow(TableKind::Fluids, {"Water", "20°C (68°F)", "0.998000"}, '.');
  EXPECT_EQ(RowField(row, 0), "Water");
  EXPECT_EQ(RowField(row, 1), "20°C (68°F)");
  EXPECT_EQ(StripLeadingBlanks(RowField(row, 2)), "0.998000");
}

}  // namespace
}  // namespace quillfen
