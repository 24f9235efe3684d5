#pragma once
// Small pictures drawn in code: the calculation-type pictures, the tool
// strip images, the tick and cross of the depth offer and the red marker.

#include <QColor>
#include <QPixmap>

namespace quillfen::pictures {

enum class Picture {
  WaterFlow, WaterDepth, Volume, Expansion, EmptyTime,
  Terms, Help, About, Tick, Cross, RedStar,
  ExitRounded, ExitSquareEdge, ExitSharpEdge, ExitBorda,
  WeirRectangular, WeirTriangular, WeirChannel, WeirTrapezoidal,
};

// The picture at `size` pixels square on a transparent background.
QPixmap Draw(Picture picture, int size);

}  // namespace quillfen::pictures
