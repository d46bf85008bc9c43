// Building blocks of planetary surfaces: craters, basins, ray systems, long
// fractures, colour ramps. All take body-fixed unit vectors.
#pragma once

#include "Vec3.h"

#include <cstdint>
#include <utility>
#include <vector>

namespace render {

struct Crater {
    Vec3 centre;
    double radius = 0.05;     // angular radius in radians
    double freshness = 0.5;   // 0 old and dark .. 1 young and bright
    bool centralPeak = false;
};

struct CraterEffect {
    double height = 0.0;
    double albedo = 0.0;      // relative change of the reflectance
};

// A population of craters with many small and few large ones (a power law).
class CraterField {
public:
    CraterField(int count, std::uint32_t seed, double minRadius, double maxRadius, double slope = 2.2);
    CraterField() = default;

    void add(const Crater &crater) { m_craters.push_back(crater); }
    CraterEffect at(const Vec3 &p, double depth) const;

private:
    std::vector<Crater> m_craters;
};

// A bright ray system around a young crater at the given place.
double raySystem(const Vec3 &p, const Vec3 &centre, double strength, double reach, std::uint32_t seed);

// A long, winding fracture along a great circle: 1 on the fracture, 0 away from it.
// width in unit-sphere units; breaks > 0 lets the fracture fade out in places.
double fracture(const Vec3 &p, const Vec3 &axis, double width, double wiggle, double breaks, std::uint32_t seed);

// Angular distance in radians between two unit vectors.
double angularDistance(const Vec3 &a, const Vec3 &b);

// A piecewise-linear colour table (sRGB stops, interpolated in linear light).
class ColourRamp {
public:
    struct Stop {
        double at;
        int r, g, b;
    };
    explicit ColourRamp(std::initializer_list<Stop> stops);
    Vec3 operator()(double x) const;

private:
    std::vector<std::pair<double, Vec3>> m_stops;
};

} // namespace render
