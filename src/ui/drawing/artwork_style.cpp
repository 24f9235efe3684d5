#include "drawing/artwork_style.h"

namespace quillfen::drawing::art {

void Fill(QPainter& p, const QPainterPath& shape, const QColor& colour, qreal pen) {
  p.fillPath(shape, colour);
  Outline(p, shape, pen);
}

void Fill(QPainter& p, const QPolygonF& shape, const QColor& colour, qreal pen) {
  QPainterPath path;
  path.addPolygon(shape);
  path.closeSubpath();
  Fill(p, path, colour, pen);
}

void Hatched(QPainter& p, const QPainterPath& shape) {
  p.fillPath(shape, kWallCut);
  p.save();
  p.setClipPath(shape, Qt::IntersectClip);
  p.setPen(QPen(kHatch, 0.8));
  const QRectF box = shape.boundingRect();
  for (qreal x = box.left() - box.height(); x < box.right(); x += 4)
    p.drawLine(QPointF(x, box.bottom()), QPointF(x + box.height(), box.top()));
  p.restore();
  Outline(p, shape);
}

void Outline(QPainter& p, const QPainterPath& shape, qreal pen) {
  p.strokePath(shape, QPen(kOutline, pen, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin));
}

void Line(QPainter& p, QPointF a, QPointF b, const QColor& colour, qreal pen) {
  p.setPen(QPen(colour, pen, Qt::SolidLine, Qt::FlatCap));
  p.drawLine(a, b);
}

void DashedLine(QPainter& p, QPointF a, QPointF b) {
  p.setPen(QPen(kHidden, 0.8, Qt::DashLine, Qt::FlatCap));
  p.drawLine(a, b);
}

QPainterPath Ellipse(QPointF centre, qreal rx, qreal ry) {
  QPainterPath path;
  path.addEllipse(centre, rx, ry);
  return path;
}

QPainterPath Polygon(std::initializer_list<QPointF> points) {
  QPainterPath path;
  path.addPolygon(QPolygonF(QList<QPointF>(points)));
  path.closeSubpath();
  return path;
}

QPointF Lerp(QPointF a, QPointF b, qreal t) { return a + (b - a) * t; }

}  // namespace quillfen::drawing::art
