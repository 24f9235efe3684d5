#pragma once
// Small pictures drawn in code: the calculation-type pictures, the tool
// strip images, the tick and cross of the depth offer and the red marker.

#include <QColor>
#include <QPixmap>

class QLabel;

namespace quillfen::pictures {

enum class Picture {
  WaterFlow, WaterDepth, Volume, Expansion, EmptyTime,
  Terms, Help, About, Tick, Cross, RedStar,
  ExitRounded, ExitSquareEdge, ExitSharpEdge, ExitBorda,
  WeirRectangular, WeirTriangular, WeirChannel, WeirTrapezoidal,
};

// The picture at `size` logical pixels square on a transparent background,
// drawn with `devicePixelRatio` device pixels to the logical one.
QPixmap Draw(Picture picture, int size, qreal devicePixelRatio);

// The same at the highest ratio among the screens, so that it is never
// enlarged (a label should rather use KeepSharp, which follows its screen).
QPixmap Draw(Picture picture, int size);

// Shows `picture` on `label`, drawn at the label's device pixel ratio and
// drawn again whenever the label comes to a screen of another ratio.
void KeepSharp(QLabel* label, Picture picture, int size);

}  // namespace quillfen::pictures
