#pragma once
// The thirty pictures the diagrams are built from, with their fixed sizes.

#include <span>

namespace quillfen::drawing {

enum class PictureId {
  FullPipe, PartFullPipe, RectFull, RectPartFull, RectChannel, FlatBottomChannel, VeeChannel,
  PipeSlope, RectSectSlope, FlatBottomChannelSlope, VeeChannelSlope,
  RectTank, RectTankWithLid, CircularTank, CircularTankWithLid, CylinderTank, Sphere,
  Frustrum, Cone, Hopper, Pyramid,
  WeirRectangular, WeirTrapezoidal, WeirTriangular, WeirChannel,
  OutletConnection, OutletConnectionDown, OutletTubeHorz, OutletTubeVert, OutletTubeHorzShort,
};

struct PictureSpec {
  PictureId id;
  const char* name;  // object name of the picture
  int width, height;
};

std::span<const PictureSpec> AllPictures();
const PictureSpec& SpecOf(PictureId id);

}  // namespace quillfen::drawing
