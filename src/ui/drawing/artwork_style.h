#pragma once
// The line-art style the diagram pictures share: outlines, hatched cut
// walls, flat-shaded faces and fluid. No colour here is pure white, which
// the pictures keep for "nothing here".

#include <QColor>
#include <QPainter>
#include <QPainterPath>
#include <QPointF>
#include <QPolygonF>

namespace quillfen::drawing::art {

inline const QColor kOutline(40, 44, 52);
inline const QColor kHidden(120, 124, 132);
inline const QColor kWallCut(208, 210, 214);
inline const QColor kHatch(120, 124, 132);
inline const QColor kFaceLight(222, 225, 230);
inline const QColor kFaceMid(200, 204, 211);
inline const QColor kFaceDark(178, 183, 192);
inline const QColor kFluid(112, 166, 228);
inline const QColor kFluidDark(86, 140, 206);
inline const QColor kFluidSurface(170, 206, 242);
inline const QColor kFluidLine(40, 90, 170);

// A filled shape with the outline drawn over it.
void Fill(QPainter& p, const QPainterPath& shape, const QColor& colour, qreal pen = 1.0);
void Fill(QPainter& p, const QPolygonF& shape, const QColor& colour, qreal pen = 1.0);
// A cut wall: light grey with 45 degree hatching, outlined.
void Hatched(QPainter& p, const QPainterPath& shape);
void Outline(QPainter& p, const QPainterPath& shape, qreal pen = 1.0);
void Line(QPainter& p, QPointF a, QPointF b, const QColor& colour = kOutline, qreal pen = 1.0);
void DashedLine(QPainter& p, QPointF a, QPointF b);
QPainterPath Ellipse(QPointF centre, qreal rx, qreal ry);
QPainterPath Polygon(std::initializer_list<QPointF> points);
QPointF Lerp(QPointF a, QPointF b, qreal t);

}  // namespace quillfen::drawing::art
