// Pipes, tubes and channels: a length of the section in oblique view, its
// near face cut and hatched, the fluid shaded; the slope pictures; the weirs.

#include <cmath>

#include "drawing/artwork.h"
#include "drawing/artwork_style.h"

namespace quillfen::drawing::art {

namespace {

// The points where lines along `axis` touch an ellipse: the silhouette of
// a cylinder seen obliquely.
std::pair<QPointF, QPointF> Tangents(QPointF c, qreal rx, qreal ry, QPointF axis) {
  const qreal t = std::atan2(-ry * axis.x(), rx * axis.y());
  const QPointF a(c.x() + rx * std::cos(t), c.y() + ry * std::sin(t));
  const QPointF b(c.x() - rx * std::cos(t), c.y() - ry * std::sin(t));
  return a.y() < b.y() ? std::pair{a, b} : std::pair{b, a};
}

// Everything of a section below the level y inside `shape`.
QPainterPath Below(const QPainterPath& shape, qreal y) {
  QPainterPath cut;
  cut.addRect(QRectF(-10, y, 400, 400));
  return shape.intersected(cut);
}

}  // namespace

void PaintPipe(QPainter& p, bool full) {
  const QPointF front(30, 134), axis(159, -92), back = front + axis;
  const qreal rx = 30, ry = 40, irx = 24, iry = 30;
  const auto [top, bottom] = Tangents(front, rx, ry, axis);
  // The body: lighter above the axis, darker below.
  QPainterPath body;
  body.moveTo(top);
  body.lineTo(top + axis);
  body.arcTo(QRectF(back.x() - rx, back.y() - ry, 2 * rx, 2 * ry),
             std::atan2(-(top.y() - front.y()) / ry, (top.x() - front.x()) / rx) * 180 / M_PI, -180);
  body.lineTo(bottom);
  body.closeSubpath();
  p.fillPath(body, kFaceLight);
  // Everything below the line through the two face centres.
  const QPointF far = axis * 3;
  p.fillPath(body.intersected(Polygon({front - far, back + far, back + far + QPointF(0, 400), front - far + QPointF(0, 400)})),
             kFaceDark);
  Outline(p, body);
  // The cut near face: the wall ring, the bore with its fluid.
  QPainterPath ring = Ellipse(front, rx, ry).subtracted(Ellipse(front, irx, iry));
  Hatched(p, ring);
  const QPainterPath bore = Ellipse(front, irx, iry);
  p.fillPath(bore, QColor(238, 240, 244));
  const qreal surface = full ? front.y() - iry : 120;
  p.fillPath(Below(bore, surface), kFluid);
  if (!full) Line(p, QPointF(front.x() - irx * 0.9, surface), QPointF(front.x() + irx * 0.9, surface), kFluidLine);
  Outline(p, bore);
}

void PaintRectSection(QPainter& p, RectKind kind) {
  const QPointF v(150, -87);
  const QRectF outer(QPointF(6, 122), QPointF(86, 164));
  const bool open = kind == RectKind::Channel;
  const QRectF inner(QPointF(12, open ? 122 : 128), QPointF(80, 158));
  // Right side and top, or for the open channel the rims, the inner face of
  // the far wall and the fluid surface.
  Fill(p, Polygon({outer.topRight(), outer.topRight() + v, outer.bottomRight() + v, outer.bottomRight()}), kFaceDark);
  if (!open) {
    Fill(p, Polygon({outer.topLeft(), outer.topRight(), outer.topRight() + v, outer.topLeft() + v}), kFaceLight);
  } else {
    const qreal surface = 135;
    Fill(p, Polygon({inner.topLeft(), inner.topLeft() + v, QPointF(inner.left(), surface) + v, QPointF(inner.left(), surface)}), kFaceMid);
    Fill(p, Polygon({QPointF(inner.left(), surface), QPointF(inner.right(), surface), QPointF(inner.right(), surface) + v,
                     QPointF(inner.left(), surface) + v}), kFluidSurface);
    Fill(p, Polygon({outer.topLeft(), inner.topLeft(), inner.topLeft() + v, outer.topLeft() + v}), kFaceLight);
    Fill(p, Polygon({inner.topRight(), outer.topRight(), outer.topRight() + v, inner.topRight() + v}), kFaceLight);
  }
  QPainterPath wall;
  wall.addRect(outer);
  QPainterPath bore;
  bore.addRect(inner);
  Hatched(p, wall.subtracted(bore));
  p.fillRect(inner, QColor(238, 240, 244));
  const qreal surface = kind == RectKind::TubeFull ? inner.top() : 135;
  p.fillRect(QRectF(QPointF(inner.left(), surface), inner.bottomRight()), kFluid);
  if (kind != RectKind::TubeFull) Line(p, QPointF(inner.left(), surface), QPointF(inner.right(), surface), kFluidLine);
  Outline(p, bore);
}

namespace {

// An open channel whose near face is the polygon `inner` inside `outer`,
// with the fluid up to `surface`, seen along `v`.
void PaintOpenChannel(QPainter& p, const QPolygonF& outer, const QPolygonF& inner, qreal surface, QPointF v) {
  // Outside of the far bank (the last outer corners), then the inside.
  const QPointF rimRight = outer.last(), lowRight = outer.at(outer.size() - 2);
  Fill(p, Polygon({rimRight, rimRight + v, lowRight + v, lowRight}), kFaceDark);
  QPainterPath innerPath;
  innerPath.addPolygon(inner);
  innerPath.closeSubpath();
  QPainterPath fluid = Below(innerPath, surface);
  const QRectF level = fluid.boundingRect();
  const QPointF wl(level.left(), surface), wr(level.right(), surface);
  Fill(p, Polygon({inner.first(), inner.first() + v, wl + v, wl}), kFaceMid);
  Fill(p, Polygon({wl, wr, wr + v, wl + v}), kFluidSurface);
  Fill(p, Polygon({outer.first(), inner.first(), inner.first() + v, outer.first() + v}), kFaceLight);
  Fill(p, Polygon({inner.last(), rimRight, rimRight + v, inner.last() + v}), kFaceLight);
  QPainterPath outerPath;
  outerPath.addPolygon(outer);
  outerPath.closeSubpath();
  Hatched(p, outerPath.subtracted(innerPath));
  p.fillPath(innerPath, QColor(238, 240, 244));
  p.fillPath(fluid, kFluid);
  Line(p, wl, wr, kFluidLine);
  Outline(p, innerPath);
}

}  // namespace

void PaintFlatBottomChannel(QPainter& p) {
  const QPolygonF outer({QPointF(4, 100), QPointF(38, 165), QPointF(102, 165), QPointF(136, 100)});
  const QPolygonF inner({QPointF(10, 100), QPointF(40, 160), QPointF(100, 160), QPointF(130, 100)});
  PaintOpenChannel(p, outer, inner, 115, QPointF(130, -75));
}

void PaintVeeChannel(QPainter& p) {
  const QPolygonF outer({QPointF(14, 100), QPointF(50, 167), QPointF(86, 100)});
  const QPolygonF inner({QPointF(20, 100), QPointF(50, 160), QPointF(80, 100)});
  PaintOpenChannel(p, outer, inner, 115, QPointF(130, -75));
}

void PaintSlope(QPainter& p, SlopeShape shape) {
  // The conduit rises from the lower left to the right end, 17 pixels above
  // the datum; its end face is drawn where it stops.
  const QPointF bl(0, 33), br(70, 18.5), up(0, -11);
  const QPointF tl = bl + up, tr = br + up;
  Fill(p, Polygon({tl, tr, br, bl}), kFaceLight);
  Fill(p, Polygon({bl + up * 0.45, br + up * 0.45, br, bl}), kFluid);
  Line(p, bl + up * 0.45, br + up * 0.45, kFluidLine);
  const QPointF c(77, 12.5);
  switch (shape) {
    case SlopeShape::Pipe:
      Hatched(p, Ellipse(c, 6.5, 6.5).subtracted(Ellipse(c, 4.5, 4.5)));
      p.fillPath(Below(Ellipse(c, 4.5, 4.5), c.y()), kFluid);
      break;
    case SlopeShape::Rect: {
      QPainterPath o, i;
      o.addRect(QRectF(71, 6, 13, 12));
      i.addRect(QRectF(73, 8, 9, 8));
      Hatched(p, o.subtracted(i));
      p.fillRect(QRectF(73, 12, 9, 4), kFluid);
      break;
    }
    case SlopeShape::FlatBottom:
      Hatched(p, Polygon({{70, 6}, {74, 18}, {80, 18}, {84, 6}, {82, 6}, {79, 16}, {75, 16}, {72, 6}}));
      p.fillPath(Polygon({{73.4, 11}, {75, 16}, {79, 16}, {80.6, 11}}), kFluid);
      break;
    case SlopeShape::Vee:
      Hatched(p, Polygon({{70, 6}, {77, 19}, {84, 6}, {82, 6}, {77, 16}, {72, 6}}));
      p.fillPath(Polygon({{74.3, 11}, {77, 16}, {79.7, 11}}), kFluid);
      break;
  }
}

namespace {

// The weir plate seen from downstream with the notch cut out of it, the
// upstream water showing through the notch and the nappe falling from it.
void PaintPlate(QPainter& p, const QPainterPath& notch, qreal level) {
  QPainterPath plate;
  plate.addRect(QRectF(5, 30, 150, 110));
  QPainterPath sky;
  sky.addRect(QRectF(0, 0, 161, level));
  p.fillPath(notch.subtracted(sky), kFluid);
  Line(p, QPointF(0, level), QPointF(161, level), kFluidLine, 0.8);
  Hatched(p, plate.subtracted(notch));
  // The water level mark upstream.
  Fill(p, Polygon({{143, level - 7}, {151, level - 7}, {147, level - 1}}), kFluidSurface);
  Line(p, QPointF(0, 140), QPointF(161, 140));
}

void PaintNappe(QPainter& p, qreal left, qreal right, qreal top) {
  const qreal mid = (left + right) / 2, half = (right - left) / 2;
  QPainterPath nappe;
  nappe.moveTo(left, top);
  nappe.cubicTo(QPointF(left, top + 30), QPointF(mid - half * 0.6, 120), QPointF(mid - half * 0.55, 150));
  nappe.lineTo(mid + half * 0.55, 150);
  nappe.cubicTo(QPointF(mid + half * 0.6, 120), QPointF(right, top + 30), QPointF(right, top));
  nappe.closeSubpath();
  p.fillPath(nappe, kFluidDark);
  Outline(p, nappe, 0.6);
}

}  // namespace

void PaintWeir(QPainter& p, WeirShape shape) {
  switch (shape) {
    case WeirShape::Rectangular: {
      PaintPlate(p, Polygon({{40, 29}, {120, 29}, {120, 80}, {40, 80}}), 60);
      PaintNappe(p, 42, 118, 80);
      break;
    }
    case WeirShape::Trapezoidal: {
      PaintPlate(p, Polygon({{37.25, 29}, {122.75, 29}, {110, 80}, {50, 80}}), 60);
      PaintNappe(p, 50, 110, 80);
      break;
    }
    case WeirShape::Triangular: {
      PaintPlate(p, Polygon({{39, 29}, {121, 29}, {80, 70}}), 50);
      PaintNappe(p, 66, 94, 62);
      break;
    }
    case WeirShape::Channel: {
      // The channel runs back to the upper left; its open end faces us.
      const QPointF v(-50, -30);
      const QPolygonF outer({{55, 50}, {55, 105}, {145, 105}, {145, 50}});
      const QPolygonF inner({{60, 50}, {60, 100}, {140, 100}, {140, 50}});
      Fill(p, Polygon({outer.at(0), outer.at(0) + v, outer.at(1) + v, outer.at(1)}), kFaceDark);
      Fill(p, Polygon({{140, 50}, QPointF(140, 50) + v, QPointF(140, 70) + v, {140, 70}}), kFaceMid);
      Fill(p, Polygon({{60, 70}, {140, 70}, QPointF(140, 70) + v, QPointF(60, 70) + v}), kFluidSurface);
      Fill(p, Polygon({outer.at(0), inner.at(0), inner.at(0) + v, outer.at(0) + v}), kFaceLight);
      Fill(p, Polygon({inner.at(3), outer.at(3), outer.at(3) + v, inner.at(3) + v}), kFaceLight);
      QPainterPath o, i;
      o.addPolygon(outer);
      o.closeSubpath();
      i.addPolygon(inner);
      i.closeSubpath();
      Hatched(p, o.subtracted(i));
      p.fillRect(QRectF(60, 70, 80, 30), kFluid);
      Line(p, QPointF(60, 70), QPointF(140, 70), kFluidLine);
      Outline(p, i);
      PaintNappe(p, 60, 140, 101);
      break;
    }
  }
}

}  // namespace quillfen::drawing::art
