// quillfen-batch: re-runs calculation files without a window (see --help).

#include <QApplication>

#include "app/widgets.h"

#include <iostream>

#include "documents/batch_runner.h"
#include "refdata/reference_folders.h"

int main(int argc, char* argv[]) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  QApplication::setApplicationName(QStringLiteral("Quillfen"));
  QApplication::setFont(quillfen::AppFont());
  QStringList arguments = QApplication::arguments();
  arguments.removeFirst();
  if (arguments.contains(QLatin1String("--help"))) {
    std::cout << quillfen::BatchUsage().toStdString();
    return 0;
  }
  QString error;
  const auto options = quillfen::ParseBatchArguments(arguments, error);
  if (!options) {
    std::cerr << "quillfen-batch: " << error.toStdString() << "\n\n" << quillfen::BatchUsage().toStdString();
    return 2;
  }
  quillfen::LoadProgramReferenceTables();
  return quillfen::RunBatch(*options, std::cout);
}
