// Build step: writes the program's icon into an icon-theme tree,
// DIR/hicolor/NxN/apps/NAME.png for every size the desktop asks for.

#include <cstdio>

#include <QDir>
#include <QGuiApplication>

#include "app/app_icon.h"

int main(int argc, char* argv[]) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);
  if (argc != 3) {
    std::fprintf(stderr, "usage: export_icons DIR NAME\n");
    return 2;
  }
  const QString root = QString::fromLocal8Bit(argv[1]);
  const QString name = QString::fromLocal8Bit(argv[2]);
  for (int size : quillfen::kAppIconSizes) {
    const QString folder = QStringLiteral("%1/hicolor/%2x%2/apps").arg(root).arg(size);
    const QString file = folder + QLatin1Char('/') + name + QStringLiteral(".png");
    if (!QDir().mkpath(folder) || !quillfen::AppIconImage(size).save(file)) {
      std::fprintf(stderr, "export_icons: cannot write %s\n", qPrintable(file));
      return 1;
    }
  }
  return 0;
}
