#include "refdata/reference_folders.h"

#include <QCoreApplication>
#include <QDir>
#include <QStandardPaths>
#include <QTemporaryFile>

#include "entry/locale_settings.h"
#include "refdata/reference_table.h"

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

}  // namespace

QString ProgramFolder() { return QCoreApplication::applicationDirPath(); }

QString UserFilesFolder(const QString& programFolder) {
  if (!IsInstalledFolder(programFolder) && CanCreateFilesIn(programFolder)) return programFolder;
  const QString folder = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
  QDir().mkpath(folder);
  return folder;
}

void LoadProgramReferenceTables() {
  const QString program = ProgramFolder();
  const QString user = UserFilesFolder(program);
  LoadReferenceTables(program.toStdString(), user.toStdString(),
                      LocaleSettings::DecimalSeparator());
}

}  // namespace quillfen
