#include <QApplication>

#include "app/widgets.h"

#include "app/app_windows.h"
#include "app/main_form.h"
#include "app/single_instance.h"
#include "refdata/reference_folders.h"

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  QApplication::setApplicationName(QStringLiteral("Quillfen"));
  QApplication::setFont(quillfen::AppFont());
  quillfen::SingleInstance instance(QStringLiteral("Quillfen1782497148248076"));
  if (instance.RestoreIfRunning()) return 0;

  const quillfen::StartUpReport dataFiles = quillfen::LoadProgramReferenceTables();
  quillfen::AppWindows windows;
  QObject::connect(&instance, &quillfen::SingleInstance::activationRequested, &windows.main(),
                   &quillfen::TQuillfenMainForm::BringToFront);
  windows.main().show();
  quillfen::ReportStartUpProblems(dataFiles, &windows.main());
  return QApplication::exec();
}
