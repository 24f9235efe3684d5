// Volumes of the vessels (tabs 7 to 12): dimensions in m, the wall
// thickness s in m as well once taken from its mm entry.

#include <numbers>

#include "vessels/vessel_shapes.h"
#include "vessels/volume_plan.h"

namespace quillfen::volume_detail {

namespace {

using screens::Role;

constexpr double kPi = std::numbers::pi;
constexpr const char* kDepthOverHeight = "The fluid depth cannot be greater than the inner height";
constexpr const char* kDepthOverDiameter = "The fluid depth cannot be greater than the inner diameter";
constexpr const char* kLowerDiameter = "The lower diameter must be smaller than the top diameter";
constexpr const char* kLowerWidth = "The lower width cannot be greater than the top width";
constexpr const char* kLowerDepth = "The lower depth cannot be greater than the top depth";

double Wall(const VolumeWeightInputs& in) { return in.thickness / 1000; }

Plan Volumes(double internal, double fluid, double material, WriteOrder order) {
  Plan plan;
  plan.internal = internal;
  plan.fluid = fluid;
  plan.material = material;
  plan.order = order;
  return plan;
}

Plan RectangularTank(int screen, const VolumeWeightInputs& in) {
  const double L = in.length, W = in.width, H = in.height, h = in.depth;
  if (!UsableEntries({L, W, H, h, in.thickness, in.materialDensity, in.fluidDensity})) return SilentStop();
  if (h > H) return MessageStop(kDepthOverHeight, screen, Role::Depth);
  if (in.thickness <= 0 || L <= 0 || H <= 0 || W <= 0) return SilentStop();
  const double s = Wall(in);
  // Long walls and bottom folded from one plate, then the two ends and the lid.
  double material = s * L * (2 * H + W + 2 * s) + 2 * s * (H + s) * (W + 2 * s);
  if (in.withLid) material += s * (L + 2 * s) * (W + 2 * s);
  Plan plan = Volumes(W * H * L, W * h * L, material, WriteOrder::MaterialFirst);
  plan.writeFluid = h > 0;
  return plan;
}

Plan CircularTank(int screen, const VolumeWeightInputs& in) {
  const double D = in.diameter, H = in.height, h = in.depth;
  if (!UsableEntries({D, H, h, in.thickness, in.materialDensity, in.fluidDensity})) return SilentStop();
  if (h > H) return MessageStop(kDepthOverHeight, screen, Role::Depth);
  if (in.thickness <= 0 || D <= 0 || H <= 0) return SilentStop();
  const double s = Wall(in);
  const double outer = D + 2 * s;
  const double plate = CircleArea(outer) * s;
  double material = (CircleArea(outer) - CircleArea(D)) * H + plate;
  if (in.withLid) material += plate;
  Plan plan = Volumes(CircleArea(D) * H, CircleArea(D) * h, material, WriteOrder::MaterialFirst);
  plan.writeFluid = h > 0;
  return plan;
}

// Horizontal cylinder (tab 9) and sphere (tab 10): the outer solid less the inner one.
Plan RoundVessel(int screen, const VolumeWeightInputs& in) {
  const bool cylinder = screen == 9;
  const double D = in.diameter, h = in.depth;
  const double L = cylinder ? in.internalLength : 0;
  if (!UsableEntries({D, h, L, in.thickness, in.materialDensity, in.fluidDensity})) return SilentStop();
  if (h > D) return MessageStop(kDepthOverDiameter, screen, Role::Depth);
  if (in.thickness <= 0 || (cylinder && L <= 0) || D <= 0) return SilentStop();
  const double s = Wall(in);
  const double outer = D + 2 * s;
  Plan plan;
  if (cylinder) {
    const double internal = CircleArea(D) * L;
    plan = Volumes(internal, FilledCircleArea(D, h) * L, CircleArea(outer) * (L + 2 * s) - internal,
                   WriteOrder::InternalFirst);
  } else {
    const double internal = kPi * D * D * D / 6;
    plan = Volumes(internal, SphereCapVolume(h, D), kPi * outer * outer * outer / 6 - internal,
                   WriteOrder::InternalFirst);
  }
  plan.writeFluid = h > 0;
  return plan;
}

Plan Cone(int screen, const VolumeWeightInputs& in) {
  const double Dt = in.topDiameter, H = in.height, h = in.depth;
  const double d = in.frustum ? in.lowerDiameter : 0;
  if (!UsableEntries({Dt, d, H, h, in.thickness, in.materialDensity, in.fluidDensity})) return SilentStop();
  if (h > H) return MessageStop(kDepthOverHeight, screen, Role::Depth);
  if (in.thickness <= 0 || Dt <= 0 || H <= 0) return SilentStop();
  if (in.frustum) {
    if (d <= 0) return SilentStop();
    if (!(Dt > d)) return MessageStop(kLowerDiameter, screen, Role::LowerDiameter);
  }
  if (h <= 0) return SilentStop();

  const double s = Wall(in);
  const double outerTop = Dt + 2 * s;
  const WriteOrder order = WriteOrder::InternalFirstGallonsLate;
  if (!in.frustum) {
    const double internal = ConeVolume(H, Dt);
    const double outerHeight = (Dt / 2 + s) * H / (Dt / 2);
    return Volumes(internal, ConeVolume(h, ScaleAlong(h, H, Dt)), ConeVolume(outerHeight, outerTop) - internal,
                   order);
  }
  const double internal = FrustumVolume(d, H, Dt);
  const double apex = ApexHeight(d, H, Dt);
  const double surface = ScaleAlong(apex - H + h, apex, Dt);
  // The outer shell is the inner frustum scaled to a top radius Dt/2 + s,
  // reaching s further down.
  const double outerApex = (Dt / 2 + s) * apex / (Dt / 2);
  const double outerLower = ScaleAlong(outerApex - (s + H), outerApex, outerTop);
  return Volumes(internal, FrustumVolume(d, h, surface), FrustumVolume(outerLower, s + H, outerTop) - internal,
                 order);
}

Plan Hopper(int screen, const VolumeWeightInputs& in) {
  const double W = in.topWidth, Dp = in.topDepth, H = in.height, h = in.depth;
  const double w = in.hopper ? in.lowerWidth : 0;
  const double dp = in.hopper ? in.lowerDepth : 0;
  if (!UsableEntries({W, Dp, w, dp, H, h, in.thickness, in.materialDensity, in.fluidDensity})) return SilentStop();
  if (h > H) return MessageStop(kDepthOverHeight, screen, Role::Depth);
  if (in.thickness <= 0 || W <= 0 || Dp <= 0 || H <= 0) return SilentStop();
  if (in.hopper) {
    if (w <= 0 || dp <= 0) return SilentStop();
    if (W < w) return MessageStop(kLowerWidth, screen, Role::LowerWidth);
    if (Dp < dp) return MessageStop(kLowerDepth, screen, Role::LowerDepth);
  }
  if (h <= 0) return SilentStop();

  const double s = Wall(in);
  const WriteOrder order = WriteOrder::InternalFirst;
  if (!in.hopper) {
    const double internal = W * Dp * H / 3;
    const double outerHeight = (W / 2 + s) / (W / 2) * H;
    return Volumes(internal, (W * h / H) * (Dp * h / H) * h / 3,
                   (Dp + 2 * s) * (W + 2 * s) * outerHeight / 3 - internal, order);
  }
  const double internal = HopperVolume(dp, w, H, Dp, W);
  const double surfaceWidth = (W - w) * h / H + w;
  const double surfaceDepth = (Dp - dp) * h / H + dp;
  // Every outer side is 2s longer; the bottom plate's sides shrink by the
  // wall slope over half the thickness.
  const double Wo = W + 2 * s, Dpo = Dp + 2 * s, wo = w + 2 * s, dpo = dp + 2 * s;
  const double k = s / H / 2;
  const double bottom = (wo - (Wo - wo) * k) * (dpo - (Dpo - dpo) * k) * s;
  return Volumes(internal, HopperVolume(dp, w, h, surfaceDepth, surfaceWidth),
                 HopperVolume(dpo, wo, H, Dpo, Wo) - internal + bottom, order);
}

}  // namespace

Plan PlanVessel(int screen, const VolumeWeightInputs& in) {
  switch (screen) {
    case 7: return RectangularTank(screen, in);
    case 8: return CircularTank(screen, in);
    case 9:
    case 10: return RoundVessel(screen, in);
    case 11: return Cone(screen, in);
    case 12: return Hopper(screen, in);
    default: return SilentStop();
  }
}

}  // namespace quillfen::volume_detail
