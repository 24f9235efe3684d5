// Saves every diagram in every mode, with and without the outlet tube, and
// every picture, for looking at the drawings: diagram_tour OUTPUT_FOLDER
// [RATIO]. The leader ends are marked with small red squares on copies named
// *_leaders.png. Not a test; runs offscreen.

#include <QApplication>
#include <QDir>
#include <QPainter>

#include <vector>

#include "drawing/diagram_painter.h"
#include "drawing/diagrams.h"

using namespace quillfen::drawing;

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  const QDir out(argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("."));
  const qreal ratio = argc > 2 ? QString::fromLocal8Bit(argv[2]).toDouble() : 1.0;
  const QColor panel(234, 254, 255);
  for (int k = 0; k < kDiagramKinds; ++k) {
    const auto kind = static_cast<DiagramKind>(k);
    // One sheet per diagram: its modes side by side, with the outlet tube below.
    const std::vector<int> modes = ModesOf(kind);
    const Diagram first = Describe({kind, modes.front(), false});
    QPixmap sheet(qRound((first.width + 8) * modes.size() * ratio), qRound((first.height + 8) * 2 * ratio));
    sheet.setDevicePixelRatio(ratio);
    sheet.fill(Qt::darkGray);
    QPainter sheetPainter(&sheet);
    for (size_t m = 0; m < modes.size(); ++m) {
      const int mode = modes[m];
      for (bool outlet : {false, true}) {
        const Diagram d = Describe({kind, mode, outlet});
        QPixmap pixmap = RenderDiagram(d, panel, ratio);
        const QString name = QStringLiteral("%1_m%2%3").arg(QLatin1String(DiagramName(kind))).arg(mode)
                                 .arg(outlet ? QStringLiteral("_outlet") : QString());
        pixmap.save(out.filePath(name + QStringLiteral(".png")));
        QPainter p(&pixmap);
        for (const Leader& l : d.leaders) p.fillRect(QRect(l.end.x - 2, l.end.y - 2, 5, 5), Qt::red);
        p.end();
        pixmap.save(out.filePath(name + QStringLiteral("_leaders.png")));
        sheetPainter.drawPixmap(int(m) * (first.width + 8), outlet ? first.height + 8 : 0, pixmap);
      }
    }
    sheetPainter.end();
    sheet.save(out.filePath(QStringLiteral("sheet_%1.png").arg(QLatin1String(DiagramName(kind)))));
  }
  for (const PictureSpec& spec : AllPictures())
    PictureOf(spec.id, ratio).save(out.filePath(QLatin1String(spec.name) + QStringLiteral(".png")));
  return 0;
}
