// Build step: renders the user guide's Markdown into the PDF that ships
// beside the program. make_help_pdf SOURCE.md OUTPUT.pdf

#include <QFile>
#include <QGuiApplication>

#include <cstdio>

#include "help_book.h"

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);
  if (argc != 3) {
    std::fprintf(stderr, "usage: make_help_pdf SOURCE.md OUTPUT.pdf\n");
    return 2;
  }
  QFile source(QString::fromLocal8Bit(argv[1]));
  if (!source.open(QIODevice::ReadOnly)) {
    std::fprintf(stderr, "make_help_pdf: cannot read %s\n", argv[1]);
    return 1;
  }
  const QString markdown = QString::fromUtf8(source.readAll());
  const QString output = QString::fromLocal8Bit(argv[2]);
  if (!quillfen::help::WriteHelpPdf(markdown, output) || QFile(output).size() == 0) {
    std::fprintf(stderr, "make_help_pdf: cannot write %s\n", argv[2]);
    return 1;
  }
  return 0;
}
