#include "drawing/diagram_painter.h"

#include <gtest/gtest.h>

#include <algorithm>

#include <QFont>
#include <QImage>
#include <QPainter>

#include "drawing/diagram_canvas.h"

namespace quillfen::drawing {
namespace {

const QColor kPanel(234, 254, 255);

// A canvas of the panel colour at a device pixel ratio, painted by `paint`,
// read back as an image in device pixels.
template <typename Painting>
QImage Paint(int width, int height, qreal ratio, Painting paint) {
  QPixmap pixmap(qRound(width * ratio), qRound(height * ratio));
  pixmap.setDevicePixelRatio(ratio);
  pixmap.fill(kPanel);
  {
    QPainter p(&pixmap);
    paint(p);
  }
  return pixmap.toImage().convertToFormat(QImage::Format_RGB32);
}

int CountColour(const QImage& image, const QColor& colour) {
  int n = 0;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x) n += image.pixelColor(x, y) == colour;
  return n;
}

TEST(DiagramPrimitives, LineToTheLeftOfLength124Is123Pixels) {
  const QColor blue = ToColor(kDimensionBlue);
  for (qreal ratio : {1.0, 2.0}) {
    Point end;
    const QImage image = Paint(200, 10, ratio, [&](QPainter& p) { end = LineAtAngle(p, 150, 5, 180, 124, blue); });
    EXPECT_EQ(end, (Point{27, 5}));
    EXPECT_EQ(CountColour(image, blue), qRound(123 * ratio * ratio)) << ratio;
    const int r = int(ratio);
    EXPECT_EQ(image.pixelColor(150 * r, 5 * r), blue) << "the start pixel is drawn";
    EXPECT_EQ(image.pixelColor(28 * r, 5 * r), blue);
    EXPECT_EQ(image.pixelColor(27 * r, 5 * r), kPanel) << "the end pixel is not";
  }
}

TEST(DiagramPrimitives, ArrowheadsHaveBlueCornersAndYellowInsides) {
  const Point t{40, 40};
  const Triangle heads[] = {ArrowLeft(t, 6, 18), ArrowRight(t, 6, 18), ArrowUp(t, 6, 18), ArrowDown(t, 6, 18),
                            ArrowAtAngle(t, 30, 9, 27), ArrowAtAngle(t, 210, 9, 27)};
  for (qreal ratio : {1.0, 2.0}) {
    for (const Triangle& head : heads) {
      const QImage image = Paint(80, 80, ratio, [&](QPainter& p) { DrawArrowhead(p, head); });
      const int r = int(ratio);
      for (Point corner : {head.tip, head.left, head.right})
        EXPECT_EQ(image.pixelColor(corner.x * r, corner.y * r), ToColor(kDimensionBlue))
            << corner.x << "," << corner.y << " at " << ratio;
      const int cx = (head.tip.x + head.left.x + head.right.x) / 3, cy = (head.tip.y + head.left.y + head.right.y) / 3;
      EXPECT_EQ(image.pixelColor(cx * r, cy * r), ToColor(kArrowYellow)) << cx << "," << cy;
    }
  }
}

TEST(DiagramPrimitives, WhiteStaysTransparentOverTheGrid) {
  // A picture that is white but for a black square in its middle.
  QPixmap picture(40, 40);
  picture.fill(Qt::white);
  {
    QPainter p(&picture);
    p.fillRect(QRect(15, 15, 10, 10), Qt::black);
  }
  const QColor grey = ToColor(kGridGrey);
  const QImage image = Paint(400, 300, 1.0, [&](QPainter& p) {
    DrawPerspectiveGrid(p, 300, 180, grey);
    p.drawImage(QPoint(230, 160), WhiteToTransparent(picture));
  });
  // The grid's first row runs at y 179 from x 227: under the picture's white.
  EXPECT_EQ(image.pixelColor(235, 179), grey);
  EXPECT_EQ(image.pixelColor(260, 179), grey);
  EXPECT_EQ(image.pixelColor(240, 170), kPanel);
  EXPECT_EQ(image.pixelColor(248, 178), QColor(Qt::black));
  EXPECT_EQ(image.pixelColor(248, 179), QColor(Qt::black));
}

TEST(DiagramPictures, ListedSizesDrawnOnceOnWhite) {
  for (const PictureSpec& spec : AllPictures()) {
    for (qreal ratio : {1.0, 2.0}) {
      const QPixmap& picture = PictureOf(spec.id, ratio);
      EXPECT_EQ(picture.deviceIndependentSize().toSize(), QSize(spec.width, spec.height)) << spec.name;
      EXPECT_EQ(picture.width(), qRound(spec.width * ratio)) << spec.name;
      EXPECT_EQ(&PictureOf(spec.id, ratio), &picture) << spec.name << " is drawn again";
      const QImage image = picture.toImage();
      int white = 0, drawn = 0;
      for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) (image.pixel(x, y) == qRgb(255, 255, 255) ? white : drawn)++;
      EXPECT_GT(drawn, image.width() * image.height() / 10) << spec.name;
      // Only the two outlet stubs, ten pixels thick, fill their whole picture.
      if (std::min(spec.width, spec.height) > 10) {
        EXPECT_GT(white, 0) << spec.name;
      }
    }
  }
}

TEST(DiagramRendering, GridAndSlopePictureOnlyWhenTheModeSlopes) {
  const QColor silver = ToColor(kGridSilver);
  // The grid's nearest row at y 179 from x 227 to 316; at x 316 nothing else
  // is drawn.
  const QImage flow = RenderDiagram(Describe({DiagramKind::PipePartFull, 2}), kPanel).toImage();
  const QImage volume = RenderDiagram(Describe({DiagramKind::PipePartFull, 1}), kPanel).toImage();
  EXPECT_EQ(flow.pixelColor(316, 179), silver);
  EXPECT_EQ(volume.pixelColor(316, 179), kPanel);
  // Under the pipe picture's white the grid stays visible.
  EXPECT_EQ(flow.pixelColor(290, 185), silver);
  // The slope picture stands at (34, 361).
  EXPECT_NE(flow.pixelColor(70, 378), kPanel);
  EXPECT_EQ(volume.pixelColor(70, 378), kPanel);
}

TEST(DiagramRendering, WeirNotesAreBlueArialEight) {
  const Diagram d = Describe({DiagramKind::WeirRectangular, 0});
  const QImage image = RenderDiagram(d, kPanel).toImage();
  // Some pixels of the first note's first line (at 0, 208) are blue.
  int blue = 0;
  for (int y = 208; y < 222; ++y)
    for (int x = 0; x < 200; ++x) {
      const QColor c = image.pixelColor(x, y);
      blue += c.blue() > 200 && c.red() < 120 && c.green() < 120;
    }
  EXPECT_GT(blue, 50);
}

TEST(DiagramCanvasWidget, TakesTheDiagramsNameAndSizeAndMapsLeaders) {
  QWidget panel;
  panel.resize(788, 485);
  DiagramCanvas canvas(&panel, kPanel);
  canvas.move(300, 60);
  canvas.Draw({DiagramKind::RectTank, TankMode(false, false)});
  EXPECT_EQ(canvas.objectName(), QStringLiteral("RectTankCalculationImage"));
  EXPECT_EQ(canvas.size(), QSize(370, 272));
  EXPECT_TRUE(canvas.diagram().shows(PictureId::RectTank));
  const Leader* depth = canvas.diagram().leader(screens::Role::Depth);
  ASSERT_NE(depth, nullptr);
  EXPECT_EQ(canvas.leaderEnd(screens::Role::Depth), QPoint(300 + depth->end.x, 60 + depth->end.y));
  EXPECT_FALSE(canvas.leaderEnd(screens::Role::PipeLength));
  // A row put where the table says holds its leader's end on its right edge.
  const std::optional<QRect> row = canvas.rowFor(screens::Role::Depth, QSize(282, 22));
  ASSERT_TRUE(row);
  EXPECT_TRUE(row->contains(*canvas.leaderEnd(screens::Role::Depth)));
  EXPECT_EQ(row->right(), canvas.leaderEnd(screens::Role::Depth)->x());
  EXPECT_EQ(row->top() + row->height() / 2, canvas.leaderEnd(screens::Role::Depth)->y());
  // Ticking the lid redraws with the other picture.
  const QImage open = canvas.grab().toImage();
  canvas.Draw({DiagramKind::RectTank, TankMode(false, true)});
  EXPECT_TRUE(canvas.diagram().shows(PictureId::RectTankWithLid));
  const QImage shown = canvas.grab().toImage();
  EXPECT_EQ(shown.size(), QSize(370, 272));
  EXPECT_EQ(shown.pixelColor(369, 271), kPanel);
  EXPECT_NE(shown, open);
  // Asking again for the diagram shown changes nothing; going back draws
  // the first one again, not the drawing kept for the lid.
  canvas.Draw({DiagramKind::RectTank, TankMode(false, true)});
  EXPECT_EQ(canvas.grab().toImage(), shown);
  canvas.Draw({DiagramKind::RectTank, TankMode(false, false)});
  EXPECT_EQ(canvas.grab().toImage(), open);
}

}  // namespace
}  // namespace quillfen::drawing
