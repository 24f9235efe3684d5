#include "hydraulics/manning_table.h"

#include <gtest/gtest.h>

#include <fstream>
#include <random>

#include "../refdata/refdata_test_support.h"
#include "hydraulics/manning.h"

namespace quillfen {
namespace {

using Items = std::vector<std::string>;
using testing::FaultyFiles;
using testing::TempFolder;
using testing::WriteBytes;

Items Load(const std::string& bytes, char sep = '.') {
  return ManningTableFromBytes(bytes).Items(sep);
}

TEST(ManningTable, OneItemPerLineWithEitherLineEnd) {
  EXPECT_EQ(Load("0.012  Steel\r\n0.013  Concrete\n0.009  PVC"),
            (Items{"0.012  Steel", "0.013  Concrete", "0.009  PVC"}));
  EXPECT_EQ(Load("0.012  Steel\r\n"), (Items{"0.012  Steel"}));
  // Blank lines are items too; only the line end itself is removed.
  EXPECT_EQ(Load("\r\n0.012  A \r\n\n"), (Items{"", "0.012  A ", ""}));
  EXPECT_TRUE(Load("").empty());
}

TEST(ManningTable, RepairsTheFirstForeignSeparatorOfEachLine) {
  const Items point = Load("0,013  Comma\r\n0.013  Point\r\n", '.');
  const Items comma = Load("0,013  Comma\r\n0.013  Point\r\n", ',');
  EXPECT_EQ(point, (Items{"0.013  Comma", "0.013  Point"}));
  EXPECT_EQ(comma, (Items{"0,013  Comma", "0,013  Point"}));
  for (const std::string& item : point) EXPECT_EQ(ReadManningFactor(item, '.'), 0.013);
  for (const std::string& item : comma) EXPECT_EQ(ReadManningFactor(item, ','), 0.013);
}

// A huge file must not cost the window seconds and gigabytes: it is read
// with the limits of every data file, and what is left out is counted.
TEST(ManningTable, KeepsWhatFitsTheLimitsAndCountsTheRest) {
  std::string bytes = "0.013  " + std::string(kMaxDataLineBytes, 'x') + "\r\n";
  for (int i = 0; i < 10000; ++i) bytes += "0.012  Steel\r\n";
  const ManningTable table = ManningTableFromBytes(bytes);
  EXPECT_EQ(table.lines.size(), static_cast<size_t>(kReferenceSlots));
  EXPECT_EQ(table.tooLong, 1);
  EXPECT_EQ(table.noRoom, 10000 - kReferenceSlots);
  EXPECT_EQ(table.lines[0], "0.012  Steel");
}

TEST(ManningTable, AFileLongerThanTheLimitIsReadUpToItsLastWholeLine) {
  // A store whose file is larger than any limit.
  class HugeFile final : public FileStore {
   public:
    bool Exists(const std::filesystem::path&) const override { return true; }
    std::optional<std::string> Read(const std::filesystem::path&, size_t maxBytes,
                                    std::string&) const override {
      std::string chunk;
      for (int i = 0; i < 4096; ++i) chunk += "0.012  Steel\r\n";
      std::string bytes;
      bytes.reserve(maxBytes + chunk.size());
      while (bytes.size() < maxBytes) bytes += chunk;
      bytes.resize(maxBytes);
      return bytes;
    }
    bool Replace(const std::filesystem::path&, std::string_view, std::string&) override { return false; }
    bool Append(const std::filesystem::path&, std::string_view, std::string&) override { return false; }
    bool Rename(const std::filesystem::path&, const std::filesystem::path&, std::string&) override {
      return false;
    }
    bool Remove(const std::filesystem::path&, std::string&) override { return false; }
  } store;
  const ManningTable table = ReadManningTable("VessmarkManning_n.dat", store);
  EXPECT_TRUE(table.cut);
  EXPECT_FALSE(table.unreadable);
  EXPECT_EQ(table.lines.size(), static_cast<size_t>(kReferenceSlots));
  EXPECT_EQ(table.noRoom, static_cast<int>(kMaxDataFileBytes / 14) - kReferenceSlots);
}

TEST(ManningTable, AMissingFileIsEmptyAndAnUnreadableOneIsReported) {
  TempFolder folder;
  const auto file = folder / kManningFileName;
  ManningTable table = ReadManningTable(file);
  EXPECT_TRUE(table.lines.empty());
  EXPECT_FALSE(table.unreadable);

  std::filesystem::create_directories(file);  // a folder of that name
  table = ReadManningTable(file);
  EXPECT_TRUE(table.lines.empty());
  ASSERT_TRUE(table.unreadable);
  EXPECT_EQ(table.unreadable->path, file);
  EXPECT_FALSE(table.unreadable->reason.empty());
  std::filesystem::remove(file);

  WriteBytes(file, "0.012  Steel\r\n");
  FaultyFiles locked;
  locked.Fail(FaultyFiles::Op::Read);
  table = ReadManningTable(file, locked);
  EXPECT_TRUE(table.lines.empty());
  ASSERT_TRUE(table.unreadable);
  EXPECT_EQ(table.unreadable->reason, "Permission denied");
}

TEST(ManningTable, ReadsAFile) {
  TempFolder folder;
  const auto file = folder / "quillfen_manning_test.dat";
  WriteBytes(file, "0,011  Glass\r\n0.012  Steel\r\n");
  EXPECT_EQ(LoadManningList(file, ','), (Items{"0,011  Glass", "0,012  Steel"}));
  WriteBytes(file, "");
  EXPECT_TRUE(LoadManningList(file, ',').empty());
}

TEST(ManningTable, JunkNeverBreaksIt) {
  std::mt19937 random(20240611);
  std::uniform_int_distribution<int> byte(0, 255);
  for (int round = 0; round < 200; ++round) {
    std::string junk(static_cast<size_t>(round * 37 % 4000), '\0');
    for (char& c : junk) c = static_cast<char>(byte(random));
    const Items items = Load(junk, round % 2 ? ',' : '.');
    for (const std::string& item : items) {
      EXPECT_EQ(item.find('\n'), std::string::npos);
      (void)ReadManningFactor(item, '.');
    }
    const int selected = SelectDefaultManning(items);
    EXPECT_TRUE(items.empty() ? selected == -1 : selected >= 0);
  }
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
