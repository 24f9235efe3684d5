#include "refdata/reference_folders.h"

#include <QCoreApplication>
#include <QDir>
#include <QStandardPaths>
#include <QTemporaryFile>

#include "app/ui_services.h"
#include "entry/locale_settings.h"

namespace quillfen {

namespace {

// Asking the file system is the only sure test: permission bits do not
// tell about read-only mounts or access lists.
bool CanCreateFilesIn(const QString& folder) {
  if (folder.isEmpty() || !QDir(folder).exists()) return false;
  QTemporaryFile probe(QDir(folder).filePath(QStringLiteral("quillfen-write-test-XXXXXX")));
  return probe.open();
}

// The folder an install puts the program in belongs to the package manager:
// never written, even by a user who could (root).
bool IsInstalledFolder(const QString& folder) {
  return QDir::cleanPath(folder).endsWith(QStringLiteral("/" QUILLFEN_INSTALL_APPDIR));
}

std::filesystem::path ToPath(const QString& folder) { return std::filesystem::path(folder.toStdString()); }

}  // namespace

QString ProgramFolder() { return QCoreApplication::applicationDirPath(); }

QString UserFilesFolder(const QString& programFolder) {
  if (!IsInstalledFolder(programFolder) && CanCreateFilesIn(programFolder)) return programFolder;
  const QString folder = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
  QDir().mkpath(folder);
  return folder;
}

const ManningTable& ProgramRoughnessTable() {
  static const ManningTable table = ReadManningTable(ToPath(ProgramFolder()) / kManningFileName);
  return table;
}

StartUpReport LoadProgramReferenceTables() {
  const QString program = ProgramFolder();
  StartUpReport report = LoadReferenceTables(ToPath(program), ToPath(UserFilesFolder(program)),
                                             LocaleSettings::DecimalSeparator());
  if (const auto& unreadable = ProgramRoughnessTable().unreadable)
    report.unreadable.push_back(*unreadable);
  return report;
}

void ReportStartUpProblems(const StartUpReport& report, QWidget* parent) {
  const std::string text = StartUpMessage(report);
  if (text.empty()) return;
  Services().ShowMessage(parent, MessageIcon::Warning, QString::fromStdString(text),
                         MessageButtons::Ok);
}

}  // namespace quillfen
