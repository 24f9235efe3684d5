#include "app/help_document.h"

#include <QDir>
#include <QFileInfo>

#include "app/ui_services.h"

namespace quillfen {

QString HelpFilePath(const QString& programFolder) {
  return QDir(programFolder).filePath(QLatin1String(kHelpFileName));
}

bool OpenHelpDocument(QWidget* parent, const QString& programFolder) {
  const QString path = QDir::toNativeSeparators(HelpFilePath(programFolder));
  // A missing file is caught here: some desktops report success for any path.
  if (QFileInfo(path).isFile() && Services().OpenDocument(path)) return true;
  Services().ShowMessage(parent, MessageIcon::Error, QStringLiteral("An error ocurred when opening file ") + path,
                         MessageButtons::Ok);
  return false;
}

}  // namespace quillfen
