#include "drawing/picture_catalogue.h"

#include <array>

namespace quillfen::drawing {

namespace {

using P = PictureId;

constexpr std::array<PictureSpec, 30> kPictures = {{
    {P::FullPipe, "FullPipeImage", 240, 181},
    {P::PartFullPipe, "PartFullPipeImage", 240, 181},
    {P::RectFull, "RectFullImage", 240, 181},
    {P::RectPartFull, "RectPartFullImage", 240, 181},
    {P::RectChannel, "RectChannelImage", 240, 181},
    {P::FlatBottomChannel, "FlatBottomChannelImage", 282, 181},
    {P::VeeChannel, "VeeChannelImage", 217, 181},
    {P::PipeSlope, "PipeSlopeImage", 84, 34},
    {P::RectSectSlope, "RectSectSlopeImage", 84, 34},
    {P::FlatBottomChannelSlope, "FlatBottomChannelSlopeImage", 84, 34},
    {P::VeeChannelSlope, "VeeChannelSlopeImage", 84, 34},
    {P::RectTank, "RectTankImage", 240, 210},
    {P::RectTankWithLid, "RectTankWithLidImage", 240, 210},
    {P::CircularTank, "CircularTankImage", 240, 210},
    {P::CircularTankWithLid, "CircularTankWithLidImage", 240, 210},
    {P::CylinderTank, "CylinderTankImage", 240, 210},
    {P::Sphere, "SphereImage", 240, 210},
    {P::Frustrum, "FrustrumImage", 126, 165},
    {P::Cone, "ConeImage", 126, 165},
    {P::Hopper, "HopperImage", 161, 165},
    {P::Pyramid, "PyramidImage", 161, 165},
    {P::WeirRectangular, "WeirRectangularImage", 161, 165},
    {P::WeirTrapezoidal, "WeirTrapezoidalImage", 161, 165},
    {P::WeirTriangular, "WeirTriangularImage", 161, 165},
    {P::WeirChannel, "WeirChannelImage", 161, 165},
    {P::OutletConnection, "OutletConnectionImage", 24, 10},
    {P::OutletConnectionDown, "OutletConnectionDown_Image", 10, 24},
    {P::OutletTubeHorz, "OutletTube_HorzImage", 124, 30},
    {P::OutletTubeVert, "OutletTube_VertImage", 124, 32},
    {P::OutletTubeHorzShort, "OutletTube_HorzShortImage", 100, 30},
}};

}  // namespace

std::span<const PictureSpec> AllPictures() { return kPictures; }

const PictureSpec& SpecOf(PictureId id) { return kPictures[static_cast<size_t>(id)]; }

}  // namespace quillfen::drawing
