#include "refdata/reference_folders.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QStandardPaths>

#include "refdata/reference_table.h"
#include "refdata/refdata_test_support.h"

namespace quillfen {
namespace {

TEST(ReferenceFoldersTest, UserFilesStayBesideAProgramWhoseFolderCanBeWritten) {
  testing::TempFolder portable;
  const QString folder = QString::fromStdString(portable.path().string());
  EXPECT_EQ(UserFilesFolder(folder), folder);
  EXPECT_EQ(QDir(folder).entryList(QDir::Files), QStringList());  // the probe left nothing
}

TEST(ReferenceFoldersTest, OtherwiseTheyGoToTheUsersDataFolder) {
  QStandardPaths::setTestModeEnabled(true);
  const QString expected = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
  // A folder that cannot take a new file (here: one that does not exist).
  const QString folder = UserFilesFolder(QStringLiteral("/nonexistent/quillfen/bin"));
  EXPECT_EQ(folder, expected);
  EXPECT_TRUE(QDir(folder).exists());
  QStandardPaths::setTestModeEnabled(false);
}

// An installed copy writes nothing beside itself, even where it could
// (run as root): that folder belongs to the package manager.
TEST(ReferenceFoldersTest, AnInstalledCopyKeepsUserFilesOutOfItsFolder) {
  QStandardPaths::setTestModeEnabled(true);
  testing::TempFolder prefix;
  const QString installed = QString::fromStdString((prefix.path() / "lib" / "quillfen").string());
  ASSERT_TRUE(QDir().mkpath(installed));
  EXPECT_EQ(UserFilesFolder(installed), QStandardPaths::writableLocation(QStandardPaths::AppDataLocation));
  QStandardPaths::setTestModeEnabled(false);
}

TEST(ReferenceFoldersTest, StartUpLoadsTheBuiltInFilesCopiedBesideTheProgram) {
  LoadProgramReferenceTables();
  for (TableKind kind : {TableKind::InternalDiameters, TableKind::Materials, TableKind::Fluids}) {
    const ReferenceTable& table = ReferenceTables()[kind];
    EXPECT_GT(table.RecordCount(), 20) << table.files().builtIn;
    EXPECT_EQ(table.files().builtIn.parent_path(), ProgramFolder().toStdString());
  }
}

}  // namespace
}  // namespace quillfen
