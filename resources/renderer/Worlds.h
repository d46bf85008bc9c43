// The recipes of the worlds: each gives a globe of a world at a given size, which a
// picture then places (alone and centred, or in a scene with its moons).
#pragma once

#include "Canvas.h"
#include "Features.h"
#include "Globe.h"
#include "SurfaceMap.h"

#include <functional>
#include <memory>

namespace render {

struct SurfaceMaps {
    SurfaceMap earth;
    SurfaceMap moon;
    SurfaceMap mars;
};

// A rocky or icy surface: a base colour, broad patches of a second colour, fine
// texture and a crater population. `extra` adds the world's own features.
struct RockyRecipe {
    std::uint32_t seed = 1;
    Vec3 base;
    Vec3 patches;
    double patchAmount = 0.0;
    double patchFrequency = 1.6;
    double patchFrom = 0.0;
    double patchTo = 0.45;
    int craterCount = 300;
    double craterMin = 0.01;
    double craterMax = 0.10;
    double craterDepth = 0.6;
    double craterBrightness = 1.0;
    double texture = 0.06;
};

using SurfaceExtra = std::function<void(const Vec3 &p, SurfaceSample &s)>;

SurfaceFunction rockySurface(const RockyRecipe &recipe, SurfaceExtra extra = {});
std::shared_ptr<const CraterField> sharedCraters(const RockyRecipe &recipe);

// Planets and the Moon (Planets.cpp).
GlobeSpec mercuryGlobe(double diameter);
GlobeSpec venusGlobe(double diameter);
GlobeSpec earthGlobe(double diameter, const SurfaceMaps &maps);
GlobeSpec marsGlobe(double diameter, const SurfaceMaps &maps);
GlobeSpec moonGlobe(double diameter, const SurfaceMaps &maps);
GlobeSpec jupiterGlobe(double diameter);
GlobeSpec uranusGlobe(double diameter);
GlobeSpec neptuneGlobe(double diameter);
void drawSaturn(Canvas &canvas, double diameter, double centreX, double centreY, double ringScale);

// Moons and dwarf planets (Moons.cpp).
GlobeSpec ceresGlobe(double diameter);
GlobeSpec plutoGlobe(double diameter);
GlobeSpec charonGlobe(double diameter);
GlobeSpec haumeaGlobe(double diameter);
GlobeSpec makemakeGlobe(double diameter);
GlobeSpec erisGlobe(double diameter);
GlobeSpec ioGlobe(double diameter);
GlobeSpec europaGlobe(double diameter);
GlobeSpec ganymedeGlobe(double diameter);
GlobeSpec callistoGlobe(double diameter);
GlobeSpec mimasGlobe(double diameter);
GlobeSpec enceladusGlobe(double diameter);
void drawEnceladusPlumes(Canvas &canvas, const GlobeSpec &globe);
GlobeSpec tethysGlobe(double diameter);
GlobeSpec dioneGlobe(double diameter);
GlobeSpec rheaGlobe(double diameter);
GlobeSpec titanGlobe(double diameter);
GlobeSpec iapetusGlobe(double diameter);
GlobeSpec mirandaGlobe(double diameter);
GlobeSpec arielGlobe(double diameter);
GlobeSpec umbrielGlobe(double diameter);
GlobeSpec titaniaGlobe(double diameter);
GlobeSpec oberonGlobe(double diameter);
GlobeSpec tritonGlobe(double diameter);
// A small irregular moon seen as a lump (the small moons of the dwarf planets).
GlobeSpec smallMoonGlobe(double diameter, Vec3 colour, std::uint32_t seed);

// Stars (Stars.cpp).
struct Starspot {
    double latDeg;
    double lonDeg;
    double radius;   // angular radius in radians
};

struct StarSpec {
    double diameter = 100.0;
    double centreX = std::numeric_limits<double>::quiet_NaN();
    double centreY = std::numeric_limits<double>::quiet_NaN();
    Vec3 colour;                 // linear-light colour at the centre of the disc
    Vec3 limbDarkening{0.4, 0.6, 0.85};   // per channel, stronger in blue
    double granulation = 1.0;
    std::vector<Starspot> spots;
    double faculae = 0.25;
    std::uint32_t seed = 5;
};

void drawStar(Canvas &canvas, const StarSpec &spec);
StarSpec sunStar(double diameter);

} // namespace render
