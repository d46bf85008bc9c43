// Pictures made of more than one body: Pluto with Charon, the systems of the dwarf
// planets, the two stars of the travel page and the program's logo.
#pragma once

#include "Canvas.h"
#include "Worlds.h"

namespace render {

void drawPlutoCharon(Canvas &canvas);
void drawPlutoSystem(Canvas &canvas);
void drawHaumeaSystem(Canvas &canvas);
void drawMakemakeSystem(Canvas &canvas);
void drawErisSystem(Canvas &canvas);
void drawProxima(Canvas &canvas);
void drawSirius(Canvas &canvas);
void drawLogo(Canvas &canvas);

// The surface of the logo's world, which the program's icon shares: bands of
// two blues along the latitudes, `bandScale` degrees of latitude to a radian
// of the bands' wave, bent a little by noise.
SurfaceFunction bandedWorldSurface(double bandScale, const Vec3 &dark, const Vec3 &light);

// Which half of an orbit or ring to draw: the far half lies behind the primary.
enum class EllipseHalf { Far, Near, Whole };

// A thin ellipse (an orbit seen at a slant), blended over what is there.
void drawEllipse(Canvas &canvas, double cx, double cy, double rx, double ry, double rotationDeg,
                 double width, const Vec3 &colour, double opacity, EllipseHalf half);

// Where a moon rides on such an ellipse, `t` radians along it from its right end
// (positive towards the far side).
struct OrbitPoint {
    double x;
    double y;
};
OrbitPoint pointOnEllipse(double cx, double cy, double rx, double ry, double rotationDeg, double t);

} // namespace render
