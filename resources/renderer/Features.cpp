#include "Features.h"

#include "Noise.h"

#include <cmath>

namespace render {

CraterField::CraterField(int count, std::uint32_t seed, double minRadius, double maxRadius, double slope)
{
    const double e = 1.0 - slope;
    const double lo = std::pow(minRadius, e);
    const double hi = std::pow(maxRadius, e);
    m_craters.reserve(static_cast<std::size_t>(count));
    for (int k = 0; k < count; ++k) {
        const auto i = static_cast<std::uint32_t>(k);
        Crater c;
        c.centre = randomDirection(i, seed);
        c.radius = std::pow(lo + rand01(i, seed + 2u) * (hi - lo), 1.0 / e);
        c.freshness = rand01(i, seed + 9u);
        c.centralPeak = c.radius > 0.045;
        m_craters.push_back(c);
    }
}

CraterEffect CraterField::at(const Vec3 &p, double depth) const
{
    CraterEffect out;
    for (const Crater &c : m_craters) {
        const Vec3 d = p - c.centre;
        const double d2 = dot(d, d);
        const double reach = 2.6 * c.radius;
        if (d2 > reach * reach)
            continue;
        const double t = std::sqrt(d2) / c.radius;
        double profile = 0.25 * std::exp(-((t - 1.0) / 0.18) * ((t - 1.0) / 0.18));
        if (t < 1.0) {
            profile += (t * t - 1.0) * 0.6;
            if (c.centralPeak)
                profile += 0.3 * std::exp(-(t / 0.16) * (t / 0.16));
        } else {
            profile += 0.08 * std::exp(-(t - 1.0) * 2.5);
        }
        out.height += profile * c.radius * depth;
        const double halo = std::exp(-((t - 1.0) / 0.4) * ((t - 1.0) / 0.4));
        out.albedo += 0.12 * c.freshness * c.freshness * halo - (t < 0.85 ? 0.04 * (1.0 - c.freshness) : 0.0);
    }
    return out;
}

double angularDistance(const Vec3 &a, const Vec3 &b)
{
    return std::acos(std::clamp(dot(a, b), -1.0, 1.0));
}

double raySystem(const Vec3 &p, const Vec3 &centre, double strength, double reach, std::uint32_t seed)
{
    const double d = angularDistance(p, centre);
    if (d > reach * 4.0)
        return 0.0;
    const Vec3 helper = std::abs(centre.y) < 0.9 ? Vec3{0, 1, 0} : Vec3{1, 0, 0};
    const Vec3 e1 = normalized(cross(helper, centre));
    const Vec3 e2 = cross(centre, e1);
    const double th = std::atan2(dot(p, e2), dot(p, e1));
    const double s = perlin({std::cos(th) * 12.0, std::sin(th) * 12.0, d * 3.0}, seed)
                     + 0.6 * perlin({std::cos(th) * 31.0, std::sin(th) * 31.0, d * 6.0}, seed + 7u);
    const double streak = smoothstep(0.2, 0.6, s);
    return strength * (0.4 * streak * std::exp(-d / reach) * smoothstep(0.02, 0.05, d)
                       + 0.5 * std::exp(-(d / 0.03) * (d / 0.03)));
}

double fracture(const Vec3 &p, const Vec3 &axis, double width, double wiggle, double breaks, std::uint32_t seed)
{
    const double dist = std::abs(dot(p, axis) + wiggle * fbm(p, 4.0, 3, seed));
    double f = smoothstep(width, width * 0.3, dist);
    if (breaks > 0.0 && f > 0.0)
        f *= smoothstep(-breaks, breaks, perlin(p * 1.4, seed + 31u) + 0.1);
    return f;
}

ColourRamp::ColourRamp(std::initializer_list<Stop> stops)
{
    for (const Stop &s : stops)
        m_stops.emplace_back(s.at, rgb(s.r, s.g, s.b));
}

Vec3 ColourRamp::operator()(double x) const
{
    if (x <= m_stops.front().first)
        return m_stops.front().second;
    for (std::size_t k = 1; k < m_stops.size(); ++k) {
        if (x <= m_stops[k].first) {
            const double t = (x - m_stops[k - 1].first) / (m_stops[k].first - m_stops[k - 1].first);
            return mix(m_stops[k - 1].second, m_stops[k].second, t);
        }
    }
    return m_stops.back().second;
}

} // namespace render
