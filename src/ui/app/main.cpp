#include <QApplication>
#include <QFileInfo>
#include <QTimer>

#include "app/widgets.h"

#include "app/app_icon.h"
#include "app/app_windows.h"
#include "app/main_form.h"
#include "app/single_instance.h"
#include "documents/calculation_files_ui.h"
#include "refdata/reference_folders.h"

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  QApplication::setApplicationName(QStringLiteral("Quillfen"));
  QApplication::setFont(quillfen::AppFont());
  QApplication::setWindowIcon(quillfen::AppIcon());
  // Ties the windows to the installed menu entry.
  QGuiApplication::setDesktopFileName(QStringLiteral("example.quillfen.Quillfen"));
  quillfen::SingleInstance instance(QStringLiteral("Quillfen1782497148248076"));
  if (instance.RestoreIfRunning()) return 0;

  quillfen::LoadProgramReferenceTables();
  quillfen::AppWindows windows;
  QObject::connect(&instance, &quillfen::SingleInstance::activationRequested, &windows.main(),
                   &quillfen::TQuillfenMainForm::BringToFront);
  windows.main().show();
  // A calculation file named on the command line (the one the user
  // double-clicked) opens on its own screen once the window is up.
  if (QApplication::arguments().size() > 1) {
    const QString path = QFileInfo(QApplication::arguments().at(1)).absoluteFilePath();
    QTimer::singleShot(0, &windows.main(), [&windows, path] { windows.main().files().Load(path, true); });
  }
  return QApplication::exec();
}
