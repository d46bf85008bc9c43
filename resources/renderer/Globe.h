// Draws one lit globe (a sphere or an ellipsoid) onto a canvas. The surface of the
// world is a function of the body-fixed unit vector; this file knows only geometry
// and light.
#pragma once

#include "Canvas.h"
#include "Vec3.h"

#include <functional>
#include <limits>

namespace render {

struct SurfaceSample {
    Vec3 albedo;          // linear-light reflectance
    double height = 0.0;  // relief in globe radii, for bump shading
    double gloss = 0.0;   // 0..1, strength of the mirror glint (oceans)
};

using SurfaceFunction = std::function<SurfaceSample(const Vec3 &bodyPoint)>;

// Fraction of sunlight that reaches a point of the globe, given in view space in
// globe radii (used for the shadow of a ring).
using ShadowFunction = std::function<double(const Vec3 &viewPoint)>;

struct Orientation {
    double tiltDeg = 0.0;   // > 0 tips the north pole towards the viewer
    double lonDeg = 0.0;    // longitude at the centre of the disc
    double rollDeg = 0.0;   // turns the pole sideways, counter-clockwise
};

struct Lighting {
    double wrap = 0.05;       // softens the terminator of the plain diffuse model
    double lommel = 0.0;      // 0..1 share of the flat-limbed model of dusty worlds
    double minnaert = 0.0;    // > 0: Minnaert limb darkening of cloudy giants
    double gain = 1.0;
    double bump = 0.0;        // strength of the relief shading
    double specular = 0.0;    // strength of the glint where the surface is glossy
    Vec3 hazeColour;          // a thin atmosphere's glow near the limb
    double hazeStrength = 0.0;
    double hazePower = 3.0;
};

struct GlobeSpec {
    double diameter = 100.0;  // horizontal extent of the disc in pixels
    double centreX = std::numeric_limits<double>::quiet_NaN();   // NaN: centred
    double centreY = std::numeric_limits<double>::quiet_NaN();
    double axisY = 1.0;       // vertical semi-axis relative to the horizontal one
    double axisZ = 1.0;       // semi-axis towards the viewer
    Orientation orientation;
    Lighting lighting;
    SurfaceFunction surface;
    ShadowFunction shadow;
};

// Direction towards the Sun in view space: from the upper left, in front.
Vec3 lightDirection();

// Centre of a disc of the given extent in a picture of the given size, chosen so that
// the disc's edges fall on whole pixels and the disc measures exactly its extent.
double centredPosition(int pictureSize, double extent);

// View-space unit vector to body-fixed unit vector.
class BodyFrame {
public:
    explicit BodyFrame(const Orientation &o);
    Vec3 toBody(const Vec3 &v) const;
    Vec3 toView(const Vec3 &b) const;

private:
    double m[3][3];
};

void drawGlobe(Canvas &canvas, const GlobeSpec &spec);

} // namespace render
