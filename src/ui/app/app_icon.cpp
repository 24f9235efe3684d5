#include "app/app_icon.h"

#include <cmath>

#include <QPainter>
#include <QPainterPath>

#include "drawing/pictures.h"

namespace quillfen {

namespace {
const QColor kPipeWall(0x45, 0x4f, 0x5c);
const QColor kPipeInside(0xf4, 0xf6, 0xf8);
const QColor kWater(0x2a, 0x7f, 0xd4);
const QColor kWaterLight(0x7c, 0xbc, 0xf0);
}  // namespace

// A pipe seen end on, part full: the picture of the first screen. The
// sizes are worked out on a 64-unit square and scaled.
QImage AppIconImage(int size) {
  QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::transparent);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  p.scale(size / 64.0, size / 64.0);

  const QPointF centre(32, 32);
  const double outer = 30, inner = 24;
  p.setPen(Qt::NoPen);
  p.setBrush(kPipeWall);
  p.drawEllipse(centre, outer, outer);
  p.setBrush(kPipeInside);
  p.drawEllipse(centre, inner, inner);

  // The water stands at 40 % of the bore: the circle's segment below the
  // surface, with a lighter band along the surface.
  QPainterPath bore;
  bore.addEllipse(centre, inner, inner);
  const double surface = centre.y() + inner - 0.8 * inner;
  QPainterPath below;
  below.addRect(QRectF(0, surface, 64, 64 - surface));
  p.setBrush(kWater);
  p.drawPath(bore.intersected(below));
  QPainterPath band;
  band.addRect(QRectF(0, surface, 64, 3.5));
  p.setBrush(kWaterLight);
  p.drawPath(bore.intersected(below).intersected(band));

  // The wall's highlight, a thin arc at the top left.
  p.setBrush(Qt::NoBrush);
  p.setPen(QPen(QColor(255, 255, 255, 90), 2.0, Qt::SolidLine, Qt::RoundCap));
  p.drawArc(QRectF(centre.x() - 27, centre.y() - 27, 54, 54), 100 * 16, 60 * 16);
  return image;
}

// Each size drawn also at twice the pixels, for double-density screens,
// rather than left to be scaled from a neighbouring size.
QIcon AppIcon() {
  return pictures::DrawnIcon([](int size) { return QPixmap::fromImage(AppIconImage(size)); });
}

}  // namespace quillfen
