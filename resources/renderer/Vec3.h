// Small 3-vector used both for directions and for colours in linear light.
#pragma once

#include <algorithm>
#include <cmath>

namespace render {

struct Vec3 {
    double x = 0.0;
    double y = 0.0;
    double z = 0.0;

    constexpr Vec3() = default;
    constexpr Vec3(double ax, double ay, double az) : x(ax), y(ay), z(az) {}

    constexpr Vec3 operator+(const Vec3 &o) const { return {x + o.x, y + o.y, z + o.z}; }
    constexpr Vec3 operator-(const Vec3 &o) const { return {x - o.x, y - o.y, z - o.z}; }
    constexpr Vec3 operator*(double s) const { return {x * s, y * s, z * s}; }
    constexpr Vec3 operator*(const Vec3 &o) const { return {x * o.x, y * o.y, z * o.z}; }
    constexpr Vec3 operator/(double s) const { return {x / s, y / s, z / s}; }
    Vec3 &operator+=(const Vec3 &o) { x += o.x; y += o.y; z += o.z; return *this; }
    Vec3 &operator*=(double s) { x *= s; y *= s; z *= s; return *this; }
    Vec3 &operator*=(const Vec3 &o) { x *= o.x; y *= o.y; z *= o.z; return *this; }
    constexpr double maxComponent() const { return std::max(x, std::max(y, z)); }
};

constexpr Vec3 operator*(double s, const Vec3 &v) { return v * s; }

inline double dot(const Vec3 &a, const Vec3 &b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
inline Vec3 cross(const Vec3 &a, const Vec3 &b)
{
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}
inline double length(const Vec3 &v) { return std::sqrt(dot(v, v)); }
inline Vec3 normalized(const Vec3 &v)
{
    const double l = length(v);
    return l > 0.0 ? v / l : Vec3{0.0, 0.0, 1.0};
}

inline double clamp01(double t) { return std::clamp(t, 0.0, 1.0); }
inline double mix(double a, double b, double t) { return a + (b - a) * t; }
inline Vec3 mix(const Vec3 &a, const Vec3 &b, double t) { return a + (b - a) * t; }

// Hermite step from 0 at edge a to 1 at edge b (a may be larger than b).
inline double smoothstep(double a, double b, double x)
{
    const double t = clamp01((x - a) / (b - a));
    return t * t * (3.0 - 2.0 * t);
}

// sRGB transfer curve, both ways.
inline double srgbToLinear(double c)
{
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}
inline double linearToSrgb(double c)
{
    c = clamp01(c);
    return c <= 0.0031308 ? c * 12.92 : 1.055 * std::pow(c, 1.0 / 2.4) - 0.055;
}

// A colour given as 8-bit sRGB, turned into linear light.
inline Vec3 rgb(int r, int g, int b)
{
    return {srgbToLinear(r / 255.0), srgbToLinear(g / 255.0), srgbToLinear(b / 255.0)};
}

// Unit vector of a body-fixed latitude and longitude in degrees (y is the north pole,
// longitude 0 faces +z, longitude +90 faces +x).
inline Vec3 fromLatLon(double latDeg, double lonDeg)
{
    constexpr double rad = 3.14159265358979323846 / 180.0;
    const double la = latDeg * rad;
    const double lo = lonDeg * rad;
    return {std::cos(la) * std::sin(lo), std::sin(la), std::cos(la) * std::cos(lo)};
}

inline double latitudeDeg(const Vec3 &p)
{
    return std::asin(std::clamp(p.y, -1.0, 1.0)) * (180.0 / 3.14159265358979323846);
}
inline double longitudeDeg(const Vec3 &p)
{
    return std::atan2(p.x, p.z) * (180.0 / 3.14159265358979323846);
}

constexpr double kPi = 3.14159265358979323846;

} // namespace render
