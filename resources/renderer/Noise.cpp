/*
 * Builds deterministic procedural noise from a stateless integer hash, so each result depends only
 * on its arguments. hash3 scrambles a lattice point and a seed into 32 bits, and rand01 and the
 * gradient lookup both draw from it. perlin picks a hashed gradient at each of the eight cube
 * corners around a point and blends the eight dot products with a quintic fade. fbm sums several
 * perlin octaves, each with its own offset and seed, and randomDirection turns two rand01 draws
 * into a point on the unit sphere.
 */
#include "Noise.h"

#include <array>
#include <cmath>

namespace render {

std::uint32_t hash3(std::int32_t ix, std::int32_t iy, std::int32_t iz, std::uint32_t seed)
{
    std::uint32_t h = (static_cast<std::uint32_t>(ix) * 0x8DA6B343u)
                      ^ (static_cast<std::uint32_t>(iy) * 0xD8163841u)
                      ^ (static_cast<std::uint32_t>(iz) * 0xCB1AB31Fu) ^ (seed * 0x9E3779B1u);
    h ^= h >> 16;
    h *= 0x7FEB352Du;
    h ^= h >> 15;
    h *= 0x846CA68Bu;
    h ^= h >> 16;
    return h;
}

double rand01(std::uint32_t index, std::uint32_t seed)
{
    // Masking the top bit keeps the cast non-negative, so index 0x80000005 and index 5 both give i
    // = 5.
    const auto i = static_cast<std::int32_t>(index & 0x7FFFFFFFu);
    // Dividing by 2^32 keeps the result below 1: the largest hash, 4294967295, gives about
    // 0.99999999977.
    return hash3(i, i * 7 + 3, i * 13 + 5, seed) / 4294967296.0;
}

namespace {

constexpr std::array<Vec3, 12> kGradients{{{1, 1, 0}, {-1, 1, 0}, {1, -1, 0}, {-1, -1, 0},
                                            {1, 0, 1}, {-1, 0, 1}, {1, 0, -1}, {-1, 0, -1},
                                            {0, 1, 1}, {0, -1, 1}, {0, 1, -1}, {0, -1, -1}}};

// The polynomial is 6t^5 - 15t^4 + 10t^3, so fade(0) = 0, fade(0.5) = 0.5 and fade(1) = 1, with
// flat slope and curvature at both ends to hide the cell seams.
double fade(double t) { return t * t * t * (t * (t * 6.0 - 15.0) + 10.0); }

double corner(std::int32_t ix, std::int32_t iy, std::int32_t iz, std::uint32_t seed, double dx,
              double dy, double dz)
{
    const Vec3 &g = kGradients[hash3(ix, iy, iz, seed) % 12u];
    return g.x * dx + g.y * dy + g.z * dz;
}

} // namespace

double perlin(const Vec3 &p, std::uint32_t seed)
{
    // Uses floor rather than truncation so that negative coordinates land in the right cell: p.x =
    // -0.3 gives cell -1 and local x = 0.7.
    const double fx = std::floor(p.x);
    const double fy = std::floor(p.y);
    const double fz = std::floor(p.z);
    const auto ix = static_cast<std::int32_t>(fx);
    const auto iy = static_cast<std::int32_t>(fy);
    const auto iz = static_cast<std::int32_t>(fz);
    const double x = p.x - fx;
    const double y = p.y - fy;
    const double z = p.z - fz;
    const double u = fade(x);
    const double v = fade(y);
    const double w = fade(z);

    // Blends along x with u, then the y pairs with v, then the two z layers with w.
    const double x00 = mix(corner(ix, iy, iz, seed, x, y, z),
                           corner(ix + 1, iy, iz, seed, x - 1, y, z), u);
    const double x10 = mix(corner(ix, iy + 1, iz, seed, x, y - 1, z),
                           corner(ix + 1, iy + 1, iz, seed, x - 1, y - 1, z), u);
    const double x01 = mix(corner(ix, iy, iz + 1, seed, x, y, z - 1),
                           corner(ix + 1, iy, iz + 1, seed, x - 1, y, z - 1), u);
    const double x11 = mix(corner(ix, iy + 1, iz + 1, seed, x, y - 1, z - 1),
                           corner(ix + 1, iy + 1, iz + 1, seed, x - 1, y - 1, z - 1), u);
    return mix(mix(x00, x10, v), mix(x01, x11, v), w);
}

double fbm(const Vec3 &p, std::uint32_t seed, const FbmParams &params)
{
    double total = 0.0;
    double amplitude = 1.0;
    double norm = 0.0;
    double f = params.frequency;
    for (int i = 0; i < params.octaves; ++i) {
        const auto k = static_cast<double>(i);
        // The per-octave offsets keep octaves from sharing a lattice point at the origin, and the
        // per-octave seed keeps their gradients unrelated.
        const Vec3 q{p.x * f * params.stretch.x + 17.1 * k, p.y * f * params.stretch.y - 3.7 * k,
                     p.z * f * params.stretch.z + 9.3 * k};
        total += amplitude * perlin(q, seed + 101u * static_cast<std::uint32_t>(i));
        norm += amplitude;
        amplitude *= params.gain;
        f *= params.lacunarity;
    }
    // Dividing by the amplitude sum keeps the range independent of the octave count: with the
    // defaults of four octaves and gain 0.5 the sum is 1.875. If octaves is zero or less, both
    // total and norm stay 0 and the result is NaN.
    return total / norm * 1.6;
}

double fbm(const Vec3 &p, double frequency, int octaves, std::uint32_t seed)
{
    // The fields not set here keep their defaults: gain 0.5, lacunarity 2.03 and no stretch.
    FbmParams params;
    params.frequency = frequency;
    params.octaves = octaves;
    return fbm(p, seed, params);
}

Vec3 randomDirection(std::uint32_t index, std::uint32_t seed)
{
    // A uniform height z together with a uniform angle phi gives points spread evenly over the
    // sphere's area. The second draw uses seed + 1 so that it does not repeat the first.
    const double z = 2.0 * rand01(index, seed) - 1.0;
    const double phi = 2.0 * kPi * rand01(index, seed + 1u);
    // The max guards against a tiny negative value under the square root.
    const double r = std::sqrt(std::max(0.0, 1.0 - z * z));
    return {r * std::cos(phi), z, r * std::sin(phi)};
}

} // namespace render
