// quillfen-batch: re-runs calculation files without a window (see --help).

#include <QCoreApplication>
#include <QLocale>

#include <iostream>

#include "batch/batch_runner.h"

int main(int argc, char* argv[]) {
  QCoreApplication app(argc, argv);
  QCoreApplication::setApplicationName(QStringLiteral("Quillfen"));
  QStringList arguments = QCoreApplication::arguments();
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
  const quillfen::StartSettings settings =
      quillfen::BatchStartSettings(QLocale::system(), QCoreApplication::applicationDirPath());
  return quillfen::RunBatch(*options, settings, std::cout);
}
