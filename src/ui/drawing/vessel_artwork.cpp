// Tanks and vessels as glass-walled line drawings with the fluid shaded and
// the near wall cut where its thickness is dimensioned; the outlets.

#include <cmath>

#include "drawing/artwork.h"
#include "drawing/artwork_style.h"

namespace quillfen::drawing::art {

namespace {

const QColor kGlass(236, 239, 243);
const QColor kLid(186, 190, 198);

// The part of an ellipse's outline between two angles (degrees, Qt's sense).
void Arc(QPainter& p, QPointF c, qreal rx, qreal ry, qreal start, qreal span, bool hidden = false) {
  p.setBrush(Qt::NoBrush);
  if (hidden)
    p.setPen(QPen(kHidden, 0.8, Qt::DashLine, Qt::FlatCap));
  else
    p.setPen(QPen(kOutline, 1.0, Qt::SolidLine, Qt::FlatCap));
  p.drawArc(QRectF(c.x() - rx, c.y() - ry, 2 * rx, 2 * ry), int(start * 16), int(span * 16));
}

// An upright round body from the ellipse at `top` down to the one at
// `bottom`, both rx by ry: the outline of its silhouette.
QPainterPath Drum(QPointF top, QPointF bottom, qreal rx, qreal ry) {
  QPainterPath path;
  path.moveTo(top.x() - rx, top.y());
  path.lineTo(bottom.x() - rx, bottom.y());
  path.arcTo(QRectF(bottom.x() - rx, bottom.y() - ry, 2 * rx, 2 * ry), 180, 180);
  path.lineTo(top.x() + rx, top.y());
  path.arcTo(QRectF(top.x() - rx, top.y() - ry, 2 * rx, 2 * ry), 0, 180);
  path.closeSubpath();
  return path;
}

}  // namespace

void PaintRectTank(QPainter& p, bool lid) {
  // Near face (40, 70)-(155, 150) cut to show its 4-pixel walls; far edges
  // 40 left and 28 up; fluid up to y 102.
  const QPointF v(-40, -28);
  const QRectF face(QPointF(40, 70), QPointF(155, 150));
  const qreal level = 102, floor = 146;
  Fill(p, Polygon({face.topLeft(), face.topLeft() + v, face.bottomLeft() + v, face.bottomLeft()}), kGlass);
  Fill(p, Polygon({QPointF(40, level), QPointF(40, level) + v, face.bottomLeft() + v, face.bottomLeft()}), kFluidDark);
  Fill(p, Polygon({QPointF(40, level), QPointF(155, level), QPointF(155, level) + v, QPointF(40, level) + v}),
       kFluidSurface);
  DashedLine(p, face.bottomLeft() + v, face.bottomRight() + v);
  DashedLine(p, face.bottomRight() + v, face.topRight() + v);
  const QPainterPath top = Polygon({face.topLeft(), face.topRight(), face.topRight() + v, face.topLeft() + v});
  if (lid) {
    Fill(p, top, kLid);
  } else {
    Outline(p, top);
    Outline(p, Polygon({face.topLeft() + QPointF(4, 0), face.topRight() + QPointF(-4, 0),
                        face.topRight() + v + QPointF(-2, 3), face.topLeft() + v + QPointF(2, 3)}), 0.6);
  }
  QPainterPath wall;
  wall.addRect(face);
  QPainterPath inside;
  inside.addRect(QRectF(QPointF(44, lid ? 74 : 70), QPointF(151, floor)));
  Hatched(p, wall.subtracted(inside));
  p.fillRect(QRectF(QPointF(44, lid ? 74 : 70), QPointF(151, level)), kGlass);
  p.fillRect(QRectF(QPointF(44, level), QPointF(151, floor)), kFluid);
  Line(p, QPointF(44, level), QPointF(151, level), kFluidLine);
  Outline(p, inside);
}

void PaintCircularTank(QPainter& p, bool lid) {
  // Axis at x 85, 140 across, top ellipse at y 50, bottom at y 150, 18 deep;
  // walls and floor 4 thick; fluid up to y 90.
  const qreal cx = 85, rx = 70, ry = 18, top = 50, bottom = 150, level = 90;
  Fill(p, Drum({cx, top}, {cx, bottom}, rx, ry), kGlass);
  p.fillPath(Drum({cx, level}, {cx, bottom - 4}, rx - 4, ry), kFluid);
  Fill(p, Ellipse({cx, level}, rx - 4, ry - 1), kFluidSurface, 0.8);
  // The floor seen through the near wall.
  QPainterPath floorBand = Drum({cx, bottom - 4}, {cx, bottom}, rx, ry).subtracted(Ellipse({cx, bottom - 4}, rx, ry));
  Hatched(p, floorBand);
  Arc(p, {cx, bottom}, rx, ry, 0, 180, true);
  Line(p, {cx - rx + 4, top}, {cx - rx + 4, bottom - 4}, kHidden, 0.6);
  Line(p, {cx + rx - 4, top}, {cx + rx - 4, bottom - 4}, kHidden, 0.6);
  if (lid)
    Fill(p, Ellipse({cx, top}, rx, ry), kLid);
  else
    Outline(p, Ellipse({cx, top}, rx - 4, ry - 3), 0.6);
  Outline(p, Drum({cx, top}, {cx, bottom}, rx, ry));
  Outline(p, Ellipse({cx, top}, rx, ry));
}

void PaintCylinder(QPainter& p) {
  // Axis horizontal at y 100 from x 30 to 200, 120 across, ends 20 deep;
  // shell 4 thick; fluid up to y 88.
  const qreal y = 100, r = 60, e = 20, left = 30, right = 200, level = 88;
  QPainterPath body;
  body.moveTo(left, y - r);
  body.lineTo(right, y - r);
  body.arcTo(QRectF(right - e, y - r, 2 * e, 2 * r), 90, -180);
  body.lineTo(left, y + r);
  body.arcTo(QRectF(left - e, y - r, 2 * e, 2 * r), 270, -180);
  body.closeSubpath();
  Fill(p, body, kGlass);
  QPainterPath wet;
  wet.addRect(QRectF(0, level, 240, 200));
  QPainterPath inner;
  inner.moveTo(left, y - r + 4);
  inner.lineTo(right, y - r + 4);
  inner.arcTo(QRectF(right - e + 4, y - r + 4, 2 * e - 8, 2 * r - 8), 90, -180);
  inner.lineTo(left, y + r - 4);
  inner.arcTo(QRectF(left - e + 4, y - r + 4, 2 * e - 8, 2 * r - 8), 270, -180);
  inner.closeSubpath();
  p.fillPath(inner.intersected(wet), kFluid);
  const qreal half = e * std::sqrt(1 - std::pow((level - y) / r, 2));
  Fill(p, Polygon({{left - half + 2, level}, {right + half - 2, level}, {right + half - 6, level - 4},
                   {left - half + 6, level - 4}}), kFluidSurface, 0.6);
  Hatched(p, body.subtracted(inner));
  Arc(p, {right, y}, e, r, 90, 180, true);
  Outline(p, body);
  Outline(p, Ellipse({left, y}, e, r));
}

void PaintSphere(QPainter& p) {
  // Centre (110, 105), 160 across, shell 4 thick; fluid up to y 89.
  const QPointF c(110, 105);
  const qreal r = 80, level = 89;
  Fill(p, Ellipse(c, r, r), kGlass);
  QPainterPath wet;
  wet.addRect(QRectF(0, level, 240, 200));
  p.fillPath(Ellipse(c, r - 4, r - 4).intersected(wet), kFluid);
  const qreal half = std::sqrt((r - 4) * (r - 4) - (level - c.y()) * (level - c.y()));
  Fill(p, Ellipse({c.x(), level}, half, half * 0.16), kFluidSurface, 0.6);
  Hatched(p, Ellipse(c, r, r).subtracted(Ellipse(c, r - 4, r - 4)));
  Outline(p, Ellipse(c, r, r));
}

void PaintCone(QPainter& p, bool frustum) {
  // Top ellipse centred (63, 14), 116 by 24; bottom at y 124, 44 by 10 for
  // the frustum; fluid up to y 36; the rim 4 thick.
  const QPointF top(63, 14), bottom(63, 124);
  const qreal rx = 58, ry = 12, brx = frustum ? 22 : 0, bry = frustum ? 5 : 0, level = 36;
  const qreal t = (level - top.y()) / (bottom.y() - top.y());
  const qreal lrx = rx + (brx - rx) * t, lry = ry + (bry - ry) * t;
  auto shape = [&](qreal y0, qreal rx0, qreal ry0) {
    QPainterPath path;
    path.moveTo(top.x() - rx0, y0);
    path.lineTo(bottom.x() - brx, bottom.y());
    if (frustum)
      path.arcTo(QRectF(bottom.x() - brx, bottom.y() - bry, 2 * brx, 2 * bry), 180, 180);
    path.lineTo(top.x() + rx0, y0);
    path.arcTo(QRectF(top.x() - rx0, y0 - ry0, 2 * rx0, 2 * ry0), 0, 180);
    path.closeSubpath();
    return path;
  };
  Fill(p, shape(top.y(), rx, ry), kGlass);
  p.fillPath(shape(level, lrx, lry), kFluid);
  Fill(p, Ellipse({top.x(), level}, lrx, lry), kFluidSurface, 0.6);
  if (frustum) {
    Arc(p, bottom, brx, bry, 0, 180, true);
  } else {
    // The neck that carries the outlet below the vertex.
    Fill(p, Polygon({{60, 121}, {66, 121}, {67, 128}, {59, 128}}), kFaceMid, 0.8);
  }
  Hatched(p, Ellipse(top, rx, ry).subtracted(Ellipse(top, rx - 4, ry - 2)));
  Outline(p, shape(top.y(), rx, ry));
}

void PaintHopper(QPainter& p, bool pyramid) {
  // Top rectangle: near edge (10, 20)-(110, 20), far edge 40 right and 20
  // up. Lower rectangle: near edge (45, 130)-(85, 130), far edge 16 right
  // and 8 up; the pyramid's vertex at (69, 130). Fluid up to y 42.
  const QPointF v(40, -20);
  const QPointF tl(10, 20), tr(110, 20), tbl = tl + v, tbr = tr + v;
  const QPointF bl = pyramid ? QPointF(69, 130) : QPointF(45, 130);
  const QPointF br = pyramid ? bl : QPointF(85, 130);
  const QPointF bbl = pyramid ? bl : QPointF(61, 122), bbr = pyramid ? bl : QPointF(101, 122);
  const qreal t = (42.0 - 20) / 110;
  const QPointF wl = Lerp(tl, bl, t), wr = Lerp(tr, br, t), wbl = Lerp(tbl, bbl, t), wbr = Lerp(tbr, bbr, t);
  Fill(p, Polygon({tl, tr, br, bl}), kGlass);
  Fill(p, Polygon({tr, tbr, bbr, br}), kGlass);
  Fill(p, Polygon({wr, wbr, bbr, br}), kFluidDark);
  Fill(p, Polygon({wl, wr, br, bl}), kFluid);
  Fill(p, Polygon({wl, wr, wbr, wbl}), kFluidSurface, 0.6);
  DashedLine(p, tbl, bbl);
  if (!pyramid) {
    DashedLine(p, bbl, bbr);
    Line(p, bl, br);
    Line(p, br, bbr);
  }
  Outline(p, Polygon({tl, tr, tbr, tbl}));
  Hatched(p, Polygon({tl, tr, tr + QPointF(-3, 4), tl + QPointF(3, 4)}));
  Line(p, tl, bl);
  Line(p, tr, br);
  Line(p, tbr, bbr);
}

void PaintOutlet(QPainter& p, OutletShape shape) {
  const auto stub = [&](QRectF r, bool down) {
    Fill(p, Polygon({r.topLeft(), r.topRight(), r.bottomRight(), r.bottomLeft()}), kFaceMid, 0.8);
    if (down)
      Fill(p, Polygon({{r.left() - 0.0, r.bottom() - 3}, {r.right(), r.bottom() - 3}, r.bottomRight(), r.bottomLeft()}),
           kFaceDark, 0.8);
    else
      Fill(p, Polygon({{r.right() - 3, r.top()}, r.topRight(), r.bottomRight(), {r.right() - 3, r.bottom()}}),
           kFaceDark, 0.8);
  };
  const auto jet = [&](qreal x, qreal top, qreal bottom) {
    QPainterPath path;
    path.moveTo(x, top);
    path.cubicTo(QPointF(x + 9, top + 2), QPointF(x + 10, bottom - 8), QPointF(x + 9, bottom));
    path.lineTo(x + 5, bottom);
    path.cubicTo(QPointF(x + 5, bottom - 8), QPointF(x + 3, top + 6), QPointF(x, top + 8));
    path.closeSubpath();
    p.fillPath(path, kFluidDark);
  };
  switch (shape) {
    case OutletShape::Connection: stub(QRectF(0.5, 1, 23, 8), false); break;
    case OutletShape::ConnectionDown: stub(QRectF(1, 0.5, 8, 23), true); break;
    case OutletShape::TubeHorz:
    case OutletShape::TubeHorzShort: {
      const qreal end = shape == OutletShape::TubeHorz ? 112 : 88;
      jet(end, 1, 30);
      Fill(p, Polygon({{0.5, 1}, {end, 1}, {end, 9}, {0.5, 9}}), kFaceLight, 0.8);
      Fill(p, Polygon({{0.5, 0.5}, {4, 0.5}, {4, 9.5}, {0.5, 9.5}}), kFaceDark, 0.8);
      Fill(p, Polygon({{0.5, 6}, {end, 6}, {end, 9}, {0.5, 9}}), kFluid, 0.6);
      break;
    }
    case OutletShape::TubeVert: {
      jet(112, 13, 32);
      QPainterPath tube;
      tube.moveTo(1, 0.5);
      tube.lineTo(1, 17);
      tube.quadTo(1, 21, 5, 21);
      tube.lineTo(112, 21);
      tube.lineTo(112, 13);
      tube.lineTo(9, 13);
      tube.lineTo(9, 0.5);
      tube.closeSubpath();
      Fill(p, tube, kFaceLight, 0.8);
      Fill(p, Polygon({{5, 18}, {112, 18}, {112, 21}, {5, 21}}), kFluid, 0.6);
      Fill(p, Polygon({{0.5, 0.5}, {9.5, 0.5}, {9.5, 4}, {0.5, 4}}), kFaceDark, 0.8);
      break;
    }
  }
}

}  // namespace quillfen::drawing::art
