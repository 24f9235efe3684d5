#include "vessels/vessel_shapes.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace quillfen {

namespace {
constexpr double kPi = std::numbers::pi;
// Rounding can push the ratio a hair past 1, where arcsin has no value.
double ArcSinClamped(double x) { return std::asin(std::clamp(x, -1.0, 1.0)); }
}  // namespace

double CircleArea(double D) { return kPi * D * D / 4; }

double FilledCircleArea(double D, double h) {
  const double r = D / 2;
  const double circle = CircleArea(D);
  const double e = h - r;
  if (e >= 0) {
    const double theta = ArcSinClamped(e / r);
    return circle * (kPi + 2 * theta) / (2 * kPi) + std::cos(theta) * r * e;
  }
  const double below = r - h;
  const double theta = ArcSinClamped(below / r);
  // Near the bottom the two terms cancel; rounding must not leave a negative area.
  return std::max(0.0, circle * (kPi - 2 * theta) / (2 * kPi) - std::cos(theta) * r * below);
}

double ConeVolume(double Hc, double D) { return D * D * kPi / 4 * Hc / 3; }

double ApexHeight(double d, double H, double D) { return H / (1 - d / D); }

double ScaleAlong(double x, double total, double D) { return x / total * D; }

double FrustumVolume(double d, double H, double D) {
  const double apex = ApexHeight(d, H, D);
  return ConeVolume(apex, D) - ConeVolume(apex - H, d);
}

double SphereCapVolume(double h, double D) {
  constexpr double kThirdOfPi = 1.0471975511965979;
  return kThirdOfPi * h * h * (1.5 * D - h);
}

double HopperVolume(double a, double b, double h, double A, double B) {
  const double p = (B - b) / 2;
  const double q = (A - a) / 2;
  return a * b * h + b * q * h + a * p * h + 4 * p * q * h / 3;
}

}  // namespace quillfen
