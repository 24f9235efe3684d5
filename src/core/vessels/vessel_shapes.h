#pragma once
// Areas and volumes of the sections and vessel shapes. Every argument is in
// one length unit and the result in its square or cube.

namespace quillfen {

// Area of a circle of diameter D.
double CircleArea(double D);

// Area of a circle of diameter D filled to depth h, for 0 < h <= D.
double FilledCircleArea(double D, double h);

// A cone of base diameter D and height Hc.
double ConeVolume(double Hc, double D);

// Height from the top plane to the apex of a frustum of height H, top
// diameter D and lower diameter d (d < D).
double ApexHeight(double d, double H, double D);

// Diameter at distance x from the apex of a cone of height `total` and base D.
double ScaleAlong(double x, double total, double D);

// A frustum of height H between the lower diameter d and the top diameter D.
double FrustumVolume(double d, double H, double D);

// The cap of a sphere of diameter D filled to depth h.
double SphereCapVolume(double h, double D);

// A rectangular frustum of height h with lower sides a (depth) and b (width)
// and upper sides A (depth) and B (width).
double HopperVolume(double a, double b, double h, double A, double B);

}  // namespace quillfen
