// Deterministic noise from an integer hash: the same seed gives the same picture
// on every machine and every run.
#pragma once

#include "Vec3.h"

#include <cstdint>

namespace render {

std::uint32_t hash3(std::int32_t ix, std::int32_t iy, std::int32_t iz, std::uint32_t seed);

// Uniform number in [0, 1) for an index and a seed.
double rand01(std::uint32_t index, std::uint32_t seed);

// Gradient noise, roughly in [-1, 1].
double perlin(const Vec3 &p, std::uint32_t seed);

struct FbmParams {
    double frequency = 1.0;
    int octaves = 4;
    double gain = 0.5;
    double lacunarity = 2.03;
    Vec3 stretch{1.0, 1.0, 1.0};   // per-axis frequency factors (bands, streaks)
};

// Sum of octaves of gradient noise, scaled to roughly [-1, 1].
double fbm(const Vec3 &p, std::uint32_t seed, const FbmParams &params);
double fbm(const Vec3 &p, double frequency, int octaves, std::uint32_t seed);

// A random unit vector, evenly spread over the sphere.
Vec3 randomDirection(std::uint32_t index, std::uint32_t seed);

} // namespace render
