#include "refdata/user_entries.h"

#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <thread>

#include "refdata_test_support.h"

namespace quillfen {
namespace {

using testing::Ansi;
using testing::FaultyFiles;
using testing::ReadBytes;
using testing::TempFolder;
using testing::WriteBytes;

class UserEntriesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    for (TableKind kind : {TableKind::InternalDiameters, TableKind::Materials, TableKind::Fluids})
      tables_[static_cast<int>(kind)].setFiles(FilesFor(kind, folder.path(), folder.path()));
  }
  ReferenceTable& Table(TableKind kind) { return tables_[static_cast<int>(kind)]; }
  std::filesystem::path UserFile(TableKind kind) { return folder / LayoutOf(kind).userFile; }
  std::filesystem::path BackupFile(TableKind kind) { return folder / LayoutOf(kind).backupFile; }
  void Load(TableKind kind, const std::string& builtIn, const std::string& user) {
    WriteBytes(folder / LayoutOf(kind).builtInFile, builtIn);
    if (!user.empty()) WriteBytes(UserFile(kind), user);
    ReloadTable(Table(kind), '.');
  }
  std::vector<std::string> Rows(TableKind kind) { return Table(kind).ListRows('.'); }

  TempFolder folder;
  ReferenceTable tables_[3] = {ReferenceTable(TableKind::InternalDiameters),
                               ReferenceTable(TableKind::Materials),
                               ReferenceTable(TableKind::Fluids)};
};

TEST_F(UserEntriesTest, RefusesAnEntryThatIsAPrefixOfAListedRow) {
  Load(TableKind::Fluids, Ansi("10\tWater\t20°C (68°F)\t0.998000\r\n"), "");
  for (const char* density : {"0.998", "0.9"}) {
    const AddResult result = AddUserEntry(
        Table(TableKind::Fluids), {"Water", "20°C (68°F)", density}, Rows(TableKind::Fluids), '.');
    EXPECT_EQ(result.status, AddResult::Status::AlreadyExists) << density;
  }
  EXPECT_FALSE(std::filesystem::exists(UserFile(TableKind::Fluids)));
  EXPECT_EQ(Table(TableKind::Fluids).RecordCount(), 1);
}

TEST_F(UserEntriesTest, WritesPaddedNumbersInTheFilesCodePageAndUpdatesTheTable) {
  Load(TableKind::Materials, "10\tSteel\t7850.00\t489.92\t9.00\r\n", "");
  Load(TableKind::Fluids, "", "");
  AddResult result = AddUserEntry(Table(TableKind::Materials), {"Iron", "7850", "490.1", "12"},
                                  Rows(TableKind::Materials), '.');
  ASSERT_EQ(result.status, AddResult::Status::Added);
  result = AddUserEntry(Table(TableKind::Fluids), {"Brine", "-5°C", "1.23456789"},
                        Rows(TableKind::Fluids), '.');
  ASSERT_EQ(result.status, AddResult::Status::Added);

  EXPECT_EQ(ReadBytes(UserFile(TableKind::Materials)), "11\tIron\t7850.00\t490.10\t12.00\r\n");
  EXPECT_EQ(ReadBytes(UserFile(TableKind::Fluids)), Ansi("11\tBrine\t-5°C\t1.234567\r\n"));
  EXPECT_EQ(result.line, "11\tBrine\t-5°C\t1.234567");
  // Materials and fluids take the record directly, after what was loaded.
  EXPECT_EQ(Table(TableKind::Materials).slot(1).fields,
            (std::vector<std::string>{"Iron", "7850.00", "490.10", "12.00"}));
  EXPECT_EQ(Table(TableKind::Fluids).slot(0).kind, kUserRecordKind);
  EXPECT_TRUE(IsUserEntry(Table(TableKind::Fluids), Rows(TableKind::Fluids)[0]));
}

TEST_F(UserEntriesTest, APipeEntryReloadsTheTableWithUserPipesFirst) {
  Load(TableKind::InternalDiameters, "10\tSteel\t1\"\t26.645\t33.401\r\n",
       "11\tOld\t1\"\t25.000\t30.000\r\n");
  const AddResult result =
      AddUserEntry(Table(TableKind::InternalDiameters), {"New", "2\"", "50.8", "60.3"},
                   Rows(TableKind::InternalDiameters), '.');
  ASSERT_EQ(result.status, AddResult::Status::Added);
  EXPECT_EQ(result.line, "11\tNew\t2\"\t50.800\t60.300");
  const auto rows = Rows(TableKind::InternalDiameters);
  ASSERT_EQ(rows.size(), 3u);
  EXPECT_EQ(BuildFileLine(TableKind::InternalDiameters, rows[1]), result.line);
}

TEST_F(UserEntriesTest, KeepsEveryEntryOnALineOfItsOwn) {
  // A user file edited by hand without a final line end, and a pasted TAB.
  Load(TableKind::Fluids, "", "11\tOld\t5C\t1.000000");
  const AddResult result =
      AddUserEntry(Table(TableKind::Fluids), {"New\tone", "5C", "2"}, Rows(TableKind::Fluids), '.');
  ASSERT_EQ(result.status, AddResult::Status::Added);
  EXPECT_EQ(ReadBytes(UserFile(TableKind::Fluids)),
            "11\tOld\t5C\t1.000000\r\n11\tNew one\t5C\t2.000000\r\n");
}

TEST_F(UserEntriesTest, AFullTableStillWritesTheFileButShowsNothingNew) {
  std::string lines;
  for (int i = 0; i < kReferenceSlots; ++i) lines += "10\tF" + std::to_string(i) + "\t5C\t1.0\r\n";
  Load(TableKind::Fluids, lines, "");
  const AddResult result =
      AddUserEntry(Table(TableKind::Fluids), {"New", "5C", "2"}, Rows(TableKind::Fluids), '.');
  EXPECT_EQ(result.status, AddResult::Status::Added);
  EXPECT_EQ(ReadBytes(UserFile(TableKind::Fluids)), "11\tNew\t5C\t2.000000\r\n");
  EXPECT_EQ(Rows(TableKind::Fluids).size(), static_cast<size_t>(kReferenceSlots));
}

TEST_F(UserEntriesTest, AnEntryThatCannotBeWrittenChangesNothing) {
  Load(TableKind::Materials, "10\tSteel\t7850.00\t489.92\t9.00\r\n", "");
  // A folder where the user file should be: no one can write it, root neither.
  std::filesystem::create_directory(UserFile(TableKind::Materials));
  AddResult result = AddUserEntry(Table(TableKind::Materials), {"Iron", "7850", "490", "12"},
                                  Rows(TableKind::Materials), '.');
  EXPECT_EQ(result.status, AddResult::Status::NotWritten);
  EXPECT_NE(result.message.find("VessmarkUserMaterials.dat"), std::string::npos);
  EXPECT_EQ(Table(TableKind::Materials).RecordCount(), 1);

  std::filesystem::remove(UserFile(TableKind::Materials));
  WriteBytes(UserFile(TableKind::Materials), "11\tMine\t1.00\t1.00\t1.00\r\n");
  FaultyFiles files;
  files.Fail(FaultyFiles::Op::Append);
  Table(TableKind::Materials).setStore(&files);
  result = AddUserEntry(Table(TableKind::Materials), {"Iron", "7850", "490", "12"},
                        Rows(TableKind::Materials), '.');
  EXPECT_EQ(result.status, AddResult::Status::NotWritten);
  EXPECT_NE(result.message.find("Permission denied"), std::string::npos);
  EXPECT_EQ(ReadBytes(UserFile(TableKind::Materials)), "11\tMine\t1.00\t1.00\t1.00\r\n");
  EXPECT_EQ(Table(TableKind::Materials).RecordCount(), 1);
}

TEST_F(UserEntriesTest, ABuiltInKind11LineIsAUserEntryOnlyWhenTheUserFileHasIt) {
  Load(TableKind::Materials,
       "11\tLead\t11340.00\t707.93\t28.90\r\n11\tZinc\t7140.00\t445.74\t30.20\r\n",
       "11\tZinc\t7140.00\t445.74\t30.20\r\n");
  const auto rows = Rows(TableKind::Materials);
  ASSERT_EQ(rows.size(), 3u);
  EXPECT_FALSE(IsUserEntry(Table(TableKind::Materials), rows[0]));
  EXPECT_TRUE(IsUserEntry(Table(TableKind::Materials), rows[1]));
  std::filesystem::remove(UserFile(TableKind::Materials));
  EXPECT_FALSE(IsUserEntry(Table(TableKind::Materials), rows[1]));
}

TEST_F(UserEntriesTest, ACommaFileIsNoLongerRecognisedUnderAFullStopLocale) {
  Load(TableKind::Fluids, "", "11\tBrine\t20C\t1,148000\r\n");
  const auto rows = Rows(TableKind::Fluids);
  ASSERT_EQ(rows.size(), 1u);
  EXPECT_FALSE(IsUserEntry(Table(TableKind::Fluids), rows[0]));
}

TEST_F(UserEntriesTest, RemovesOnlyTheFirstCopyAndKeepsEveryOtherLineAsItWas) {
  const std::string junk = "junk \x01\xFF\xB0 line";
  Load(TableKind::Fluids, "",
       "11\tA\t5C\t1.000000\n" + junk + "\r\n11\tB\t5C\t2.000000\r\n11\tB\t5C\t2.000000\r\n");
  auto rows = Rows(TableKind::Fluids);
  ASSERT_EQ(rows.size(), 3u);
  const RemoveResult result = RemoveUserEntry(Table(TableKind::Fluids), rows[1], '.');
  EXPECT_EQ(result.status, RemoveResult::Status::Removed);
  EXPECT_TRUE(result.message.empty());
  EXPECT_EQ(ReadBytes(UserFile(TableKind::Fluids)),
            "11\tA\t5C\t1.000000\r\n" + junk + "\r\n11\tB\t5C\t2.000000\r\n");
  EXPECT_FALSE(std::filesystem::exists(BackupFile(TableKind::Fluids)));
  rows = Rows(TableKind::Fluids);  // reloaded: one B left
  ASSERT_EQ(rows.size(), 2u);
  EXPECT_TRUE(IsUserEntry(Table(TableKind::Fluids), rows[1]));
}

TEST_F(UserEntriesTest, ALeftoverBackupStopsTheRemovalBeforeAnythingChanges) {
  const std::string user = "11\tA\t5C\t1.000000\r\n";
  Load(TableKind::Fluids, "", user);
  WriteBytes(BackupFile(TableKind::Fluids), "older entries\r\n");
  const RemoveResult result =
      RemoveUserEntry(Table(TableKind::Fluids), Rows(TableKind::Fluids)[0], '.');
  EXPECT_EQ(result.status, RemoveResult::Status::NotRemoved);
  EXPECT_NE(result.message.find("VessmarkUserFluids.bak"), std::string::npos);
  EXPECT_EQ(ReadBytes(UserFile(TableKind::Fluids)), user);
  EXPECT_EQ(ReadBytes(BackupFile(TableKind::Fluids)), "older entries\r\n");
  EXPECT_EQ(Rows(TableKind::Fluids).size(), 1u);
}

TEST_F(UserEntriesTest, AFailedReadOrWriteLeavesTheUserFileAsItWas) {
  const std::string user = "11\tA\t5C\t1.000000\r\n11\tB\t5C\t2.000000\r\n";
  for (FaultyFiles::Op op : {FaultyFiles::Op::Read, FaultyFiles::Op::Replace}) {
    SCOPED_TRACE(static_cast<int>(op));
    Load(TableKind::Fluids, "", user);
    FaultyFiles files;
    files.Fail(op);
    Table(TableKind::Fluids).setStore(&files);
    const RemoveResult result =
        RemoveUserEntry(Table(TableKind::Fluids), Rows(TableKind::Fluids)[0], '.');
    Table(TableKind::Fluids).setStore(nullptr);
    EXPECT_EQ(result.status, RemoveResult::Status::NotRemoved);
    EXPECT_NE(result.message.find("VessmarkUserFluids.dat"), std::string::npos);
    EXPECT_EQ(ReadBytes(UserFile(TableKind::Fluids)), user);
    EXPECT_EQ(Rows(TableKind::Fluids).size(), 2u);
  }
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.path()), {}), 2);
}

// The program may be killed at any moment of a removal; the user file must
// then be the former one or the new one, whole, and never a part of one.
// The child is killed after a fixed time, or as soon as the user file's
// size changes (the moment a rewrite in place would be half done).
TEST_F(UserEntriesTest, AKillDuringARemovalLeavesAWholeUserFile) {
  std::string user;
  for (int i = 0; i < 400000; ++i) user += "11\tFluid" + std::to_string(i) + "\t5C\t1.000000\r\n";
  const std::string without = user.substr(user.find('\n') + 1);
  Load(TableKind::Fluids, "", user);
  const std::string row = Rows(TableKind::Fluids)[0];
  const auto file = UserFile(TableKind::Fluids);
  for (int delayMs : {-1, 0, 2, 5, 10, 20, 40, -1}) {
    SCOPED_TRACE(delayMs);
    WriteBytes(file, user);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      RemoveUserEntry(Table(TableKind::Fluids), row, '.');
      _exit(0);
    }
    if (delayMs >= 0) {
      std::this_thread::sleep_for(std::chrono::milliseconds(delayMs));
    } else {
      const auto give_up = std::chrono::steady_clock::now() + std::chrono::seconds(10);
      std::error_code ec;
      while (std::filesystem::file_size(file, ec) == user.size() &&
             waitpid(child, nullptr, WNOHANG) == 0 && std::chrono::steady_clock::now() < give_up) {
      }
    }
    kill(child, SIGKILL);
    waitpid(child, nullptr, 0);
    const std::string now = ReadBytes(file);
    EXPECT_TRUE(now == user || now == without) << now.size() << " bytes";
    EXPECT_FALSE(std::filesystem::exists(BackupFile(TableKind::Fluids)));
  }
}

TEST_F(UserEntriesTest, TheNewFileKeepsTheFormersPermissionsAndNoTemporaryFileStays) {
  Load(TableKind::Fluids, "", "11\tA\t5C\t1.000000\r\n11\tB\t5C\t2.000000\r\n");
  std::filesystem::permissions(UserFile(TableKind::Fluids), std::filesystem::perms(0640));
  const RemoveResult result =
      RemoveUserEntry(Table(TableKind::Fluids), Rows(TableKind::Fluids)[0], '.');
  EXPECT_EQ(result.status, RemoveResult::Status::Removed);
  EXPECT_EQ(std::filesystem::status(UserFile(TableKind::Fluids)).permissions(),
            std::filesystem::perms(0640));
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(folder.path()))
    names.push_back(entry.path().filename().string());
  std::sort(names.begin(), names.end());
  EXPECT_EQ(names, (std::vector<std::string>{"VessmarkFluidsO.dat", "VessmarkUserFluids.dat"}));

  std::string error;
  EXPECT_FALSE(RealFiles().Replace(folder / "missing" / "file.dat", "x", error));
  EXPECT_FALSE(error.empty());
}

TEST_F(UserEntriesTest, WithoutAUserFileThereIsNothingToRemove) {
  Load(TableKind::Fluids, "11\tA\t5C\t1.000000\r\n", "");
  const RemoveResult result =
      RemoveUserEntry(Table(TableKind::Fluids), Rows(TableKind::Fluids)[0], '.');
  EXPECT_EQ(result.status, RemoveResult::Status::NoUserFile);
  EXPECT_EQ(Rows(TableKind::Fluids).size(), 1u);
}

}  // namespace
}  // namespace quillfen
