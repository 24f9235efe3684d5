#include "hydraulics/manning_table.h"

#include <gtest/gtest.h>

#include <fstream>
#include <random>
#include <sstream>
#include <stdexcept>

#include "hydraulics/manning.h"

namespace quillfen {
namespace {

using Items = std::vector<std::string>;

Items Load(const std::string& bytes, char sep = '.') {
  std::istringstream in(bytes);
  return LoadManningList(in, sep);
}

TEST(LoadManningList, OneItemPerLineWithEitherLineEnd) {
  EXPECT_EQ(Load("0.012  Steel\r\n0.013  Concrete\n0.009  PVC"),
            (Items{"0.012  Steel", "0.013  Concrete", "0.009  PVC"}));
  EXPECT_EQ(Load("0.012  Steel\r\n"), (Items{"0.012  Steel"}));
  // Blank lines are items too; only the line end itself is removed.
  EXPECT_EQ(Load("\r\n0.012  A \r\n\n"), (Items{"", "0.012  A ", ""}));
  EXPECT_TRUE(Load("").empty());
}

TEST(LoadManningList, RepairsTheFirstForeignSeparatorOfEachLine) {
  const Items point = Load("0,013  Comma\r\n0.013  Point\r\n", '.');
  const Items comma = Load("0,013  Comma\r\n0.013  Point\r\n", ',');
  EXPECT_EQ(point, (Items{"0.013  Comma", "0.013  Point"}));
  EXPECT_EQ(comma, (Items{"0,013  Comma", "0,013  Point"}));
  for (const std::string& item : point) EXPECT_EQ(ReadManningFactor(item, '.'), 0.013);
  for (const std::string& item : comma) EXPECT_EQ(ReadManningFactor(item, ','), 0.013);
}

// Hands out its text, then fails the way a locked or damaged file does.
class FailingBuffer : public std::streambuf {
 public:
  explicit FailingBuffer(std::string text) : text_(std::move(text)) {
    setg(text_.data(), text_.data(), text_.data() + text_.size());
  }

 protected:
  int_type underflow() override { throw std::runtime_error("read error"); }

 private:
  std::string text_;
};

TEST(LoadManningList, ReadErrorKeepsTheLinesReadSoFar) {
  FailingBuffer buffer("0.012  Steel\r\n0.013  Concrete\r\n0.009  PV");
  std::istream in(&buffer);
  EXPECT_EQ(LoadManningList(in, '.'), (Items{"0.012  Steel", "0.013  Concrete"}));
  EXPECT_TRUE(in.bad());
}

TEST(LoadManningList, MissingFileOrFolderGivesNothing) {
  const auto dir = std::filesystem::path(::testing::TempDir()) / "quillfen_manning_missing";
  std::filesystem::remove_all(dir);
  EXPECT_TRUE(LoadManningList(dir / kManningFileName, '.').empty());
  std::filesystem::create_directories(dir / kManningFileName);  // a folder of that name
  EXPECT_TRUE(LoadManningList(dir / kManningFileName, '.').empty());
  std::filesystem::remove_all(dir);
}

TEST(LoadManningList, ReadsAFile) {
  const auto file = std::filesystem::path(::testing::TempDir()) / "quillfen_manning_test.dat";
  std::ofstream(file, std::ios::binary) << "0,011  Glass\r\n0.012  Steel\r\n";
  EXPECT_EQ(LoadManningList(file, ','), (Items{"0,011  Glass", "0,012  Steel"}));
  std::ofstream(file, std::ios::binary | std::ios::trunc);  // empty file
  EXPECT_TRUE(LoadManningList(file, ',').empty());
  std::filesystem::remove(file);
}

TEST(LoadManningList, JunkAndVeryLongLinesNeverBreakIt) {
  std::mt19937 random(20240611);
  std::uniform_int_distribution<int> byte(0, 255);
  for (int round = 0; round < 200; ++round) {
    std::string junk(static_cast<size_t>(round * 37 % 4000), '\0');
    for (char& c : junk) c = static_cast<char>(byte(random));
    const Items items = Load(junk, round % 2 ? ',' : '.');
    size_t lineBreaks = 0;
    for (char c : junk) lineBreaks += c == '\n';
    const bool unfinishedLast = !junk.empty() && junk.back() != '\n';
    EXPECT_EQ(items.size(), lineBreaks + (unfinishedLast ? 1 : 0));
    for (const std::string& item : items) {
      EXPECT_EQ(item.find('\n'), std::string::npos);
      (void)ReadManningFactor(item, '.');
    }
    const int selected = SelectDefaultManning(items);
    EXPECT_TRUE(items.empty() ? selected == -1 : selected >= 0);
  }

  const std::string longLine = "0.013  " + std::string(1 << 20, 'x');
  const Items items = Load(longLine + "\r\n0.012  Steel\r\n");
  ASSERT_EQ(items.size(), 2u);
  EXPECT_EQ(items[0], longLine);
  EXPECT_EQ(ReadManningFactor(items[0], '.'), std::nullopt);  // the tail past 100 stays
  EXPECT_EQ(SelectDefaultManning(items), 1);
}

TEST(SelectDefaultManning, SteelFromColumnEightElseTheFirst) {
  const std::pair<Items, int> cases[] = {
      {{"0.013  Concrete", "0.012  Steel"}, 1},
      {{"0.013  Concrete", "0.012 Steel"}, 0},   // one blank: "Steel" starts in column 7
      {{"0.013  Concrete", "0.0125 Steel"}, 1},  // a longer value keeps column 8
      {{"0.013  Concrete", "0.012  steel"}, 0},  // case counts
      {{"0.013  Concrete", "0.012  Steel "}, 0}, // exactly "Steel"
      {{"0.013  Concrete", "0.012  Steel pipe", "0.012  Steel", "0.015  Steel"}, 2},
      {{"Steel", "", "0.01"}, 0},
      {{}, -1},
  };
  for (const auto& [items, index] : cases)
    EXPECT_EQ(SelectDefaultManning(items), index) << ::testing::PrintToString(items);
}

// The table shipped beside the program.
TEST(ShippedManningTable, EveryLineFollowsTheColumnFormat) {
  std::ifstream file(QUILLFEN_MANNING_TABLE, std::ios::binary);
  ASSERT_TRUE(file) << QUILLFEN_MANNING_TABLE;
  const std::string bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
  ASSERT_GE(bytes.size(), 2u);
  EXPECT_EQ(bytes.substr(bytes.size() - 2), "\r\n");

  for (char sep : {'.', ','}) {
    const Items items = Load(bytes, sep);
    EXPECT_GE(items.size(), 40u);
    EXPECT_LE(items.size(), 60u);
    for (const std::string& item : items) {
      SCOPED_TRACE(item);
      EXPECT_EQ(item.find('\r'), std::string::npos);  // every line ended in CR LF
      const size_t blank = item.find(' ');
      ASSERT_NE(blank, std::string::npos);
      EXPECT_LE(blank, 6u);
      EXPECT_EQ(item.find_first_not_of(' ', blank), 7u);  // the material starts in column 8
      EXPECT_LE(item.size() - blank, 100u);
      // The repair of the separator must never reach into a description.
      EXPECT_EQ(item.find_first_of(".,", 7), std::string::npos);
      const std::optional<double> n = ReadManningFactor(item, sep);
      ASSERT_TRUE(n);
      EXPECT_GE(*n, 0.008);
      EXPECT_LE(*n, 0.15);
    }
    const int steel = SelectDefaultManning(items);
    ASSERT_GE(steel, 0);
    EXPECT_EQ(items[static_cast<size_t>(steel)].substr(7), "Steel");
    EXPECT_EQ(ReadManningFactor(items[static_cast<size_t>(steel)], sep), 0.012);
  }
}

}  // namespace
}  // namespace quillfen
