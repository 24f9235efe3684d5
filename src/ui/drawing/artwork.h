#pragma once
// The artwork of the diagram pictures, painted in the picture's own pixel
// coordinates on a white background that the painter has already filled.

#include <QPainter>

namespace quillfen::drawing::art {

// Sections and their slope pictures.
void PaintPipe(QPainter& p, bool full);
enum class RectKind { TubeFull, TubePartFull, Channel };
void PaintRectSection(QPainter& p, RectKind kind);
void PaintFlatBottomChannel(QPainter& p);
void PaintVeeChannel(QPainter& p);
enum class SlopeShape { Pipe, Rect, FlatBottom, Vee };
void PaintSlope(QPainter& p, SlopeShape shape);

// Weirs.
enum class WeirShape { Rectangular, Trapezoidal, Triangular, Channel };
void PaintWeir(QPainter& p, WeirShape shape);

// Vessels and outlets.
void PaintRectTank(QPainter& p, bool lid);
void PaintCircularTank(QPainter& p, bool lid);
void PaintCylinder(QPainter& p);
void PaintSphere(QPainter& p);
void PaintCone(QPainter& p, bool frustum);
void PaintHopper(QPainter& p, bool pyramid);
enum class OutletShape { Connection, ConnectionDown, TubeHorz, TubeHorzShort, TubeVert };
void PaintOutlet(QPainter& p, OutletShape shape);

}  // namespace quillfen::drawing::art
