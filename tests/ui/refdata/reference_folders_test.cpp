#include "refdata/reference_folders.h"

#include <gtest/gtest.h>

#include <QComboBox>
#include <QDir>
#include <QStandardPaths>

#include "app/main_form.h"
#include "entry/locale_settings.h"
#include "refdata/reference_table.h"
#include "support/scripted_ui_services.h"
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
  const StartUpReport report = LoadProgramReferenceTables();
  EXPECT_TRUE(report.unreadable.empty());
  for (TableKind kind : {TableKind::InternalDiameters, TableKind::Materials, TableKind::Fluids}) {
    const ReferenceTable& table = ReferenceTables()[kind];
    EXPECT_GT(table.RecordCount(), 20) << table.files().builtIn;
    EXPECT_EQ(table.files().builtIn.parent_path(), ProgramFolder().toStdString());
  }
}

// Unreadable data files are told in one message, not one box per file.
TEST(ReferenceFoldersTest, StartUpProblemsAreToldInOneMessage) {
  testing::ScriptedUiServices services;
  ReportStartUpProblems({}, nullptr);
  EXPECT_TRUE(services.messages.empty());

  StartUpReport report;
  const char* names[] = {"VessmarkPipeIDO.dat", "VessmarkMaterialsO.dat", "VessmarkFluidsO.dat",
                         "VessmarkManning_n.dat"};
  for (const char* name : names) report.unreadable.push_back({std::string("/opt/q/") + name, "Permission denied"});
  report.leftoverBackups.push_back({FilesFor(TableKind::Fluids, "/opt/q", "/opt/q"), true});
  ReportStartUpProblems(report, nullptr);
  ASSERT_EQ(services.messages.size(), 1u);
  EXPECT_EQ(services.messages[0].icon, MessageIcon::Warning);
  EXPECT_EQ(services.messages[0].buttons, MessageButtons::Ok);
  for (const char* name : names) EXPECT_TRUE(services.messages[0].text.contains(QLatin1String(name))) << name;
  EXPECT_TRUE(services.messages[0].text.contains(QLatin1String("VessmarkUserFluids.bak")));
}

// Every window fills its roughness lists from the one reading, in the
// locale in force when it is made.
TEST(ReferenceFoldersTest, MainWindowsTakeTheRoughnessListsFromTheOneReading) {
  const ManningTable& table = ProgramRoughnessTable();
  ASSERT_GT(table.lines.size(), 10u);
  EXPECT_EQ(&ProgramRoughnessTable(), &table);
  for (const QLocale& locale : {QLocale(QLocale::German, QLocale::Germany),
                                QLocale(QLocale::English, QLocale::UnitedKingdom)}) {
    LocaleSettings::Set(locale);
    TQuillfenMainForm window;
    const auto* list = window.findChild<QComboBox*>(QStringLiteral("ManningFactorComboBox7"));
    ASSERT_TRUE(list);
    QStringList shown;
    for (int i = 0; i < list->count(); ++i) shown << list->itemText(i);
    QStringList expected;
    for (const std::string& item : table.Items(LocaleSettings::DecimalSeparator()))
      expected << QString::fromStdString(item);
    EXPECT_EQ(shown, expected);
  }
}

}  // namespace
}  // namespace quillfen
