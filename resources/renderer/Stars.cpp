// Stars: glowing discs darker and redder towards the limb, with granulation,
// spots and bright faculae.
#include "Noise.h"
#include "Worlds.h"

#include <cmath>

namespace render {

// Each sample inside the disc is overwritten, not blended. mu is the cosine between the line of
// sight and the surface normal. With m = 1 − mu, each channel is scaled by 1 − limbDarkening·m −
// 0.1·m². Granulation, spots and faculae then multiply that colour in turn.
void drawStar(Canvas &canvas, const StarSpec &spec)
{
    const double radius = spec.diameter / 2.0;
    // A NaN centre coordinate means the disc is centred on the canvas along that axis.
    const double cx = std::isnan(spec.centreX) ? centredPosition(canvas.width(), spec.diameter) : spec.centreX;
    const double cy = std::isnan(spec.centreY) ? centredPosition(canvas.height(), spec.diameter) : spec.centreY;
    const BodyFrame frame({7.0, 0.0, 0.0});
    std::vector<Vec3> spots;
    for (const Starspot &s : spec.spots)
        spots.push_back(fromLatLon(s.latDeg, s.lonDeg));
    for (int j = 0; j < canvas.sampleHeight(); ++j) {
        // Screen y grows downwards, so it is negated here to make y positive above the centre. A
        // row wholly outside the disc is skipped before any column is visited.
        const double y = (cy - canvas.sampleY(j)) / radius;
        if (std::abs(y) > 1.0)
            continue;
        for (int i = 0; i < canvas.sampleWidth(); ++i) {
            const double x = (canvas.sampleX(i) - cx) / radius;
            const double r2 = x * x + y * y;
            if (r2 > 1.0)
                continue;
            // At the centre r2 = 0 gives mu = 1 and m = 0, so the colour is unchanged. With r2 =
            // 0.75, mu = 0.5, and Proxima's red factor is 1 − 0.55·0.5 − 0.1·0.25 = 0.7.
            const double mu = std::sqrt(1.0 - r2);
            const Vec3 v{x, y, mu};
            const Vec3 p = frame.toBody(v);
            const double m = 1.0 - mu;
            Vec3 c{spec.colour.x * (1.0 - spec.limbDarkening.x * m - 0.1 * m * m),
                   spec.colour.y * (1.0 - spec.limbDarkening.y * m - 0.1 * m * m),
                   spec.colour.z * (1.0 - spec.limbDarkening.z * m - 0.1 * m * m)};
            const double cellsA = 1.0 - 2.0 * std::abs(perlin(p * 34.0, spec.seed));
            const double cellsB = perlin(p * 80.0, spec.seed + 1u);
            c *= 1.0 + spec.granulation * (0.09 * cellsA + 0.05 * cellsB);
            for (std::size_t k = 0; k < spots.size(); ++k) {
                // d is the angular distance in units of the spot's own radius. At a spot's centre
                // both terms act in full and leave 0.58 × 0.25 ≈ 0.145 of the brightness.
                const double d = angularDistance(p, spots[k]) / spec.spots[k].radius;
                c *= 1.0 - 0.42 * smoothstep(2.3, 1.4, d);   // penumbra
                c *= 1.0 - 0.75 * smoothstep(1.0, 0.6, d);   // umbra
            }
            // Faculae brighten only near the limb (mu below 0.4) and only where the noise rises
            // past 0.2.
            const double fac = smoothstep(0.4, 0.0, mu) * smoothstep(0.2, 0.6, fbm(p, 7.0, 3, spec.seed + 3u));
            c *= 1.0 + spec.faculae * fac;
            canvas.at(i, j) = c;
        }
    }
}

// Centre, granulation and faculae stay at StarSpec's defaults.
StarSpec sunStar(double diameter)
{
    StarSpec s;
    s.diameter = diameter;
    s.colour = rgb(255, 228, 140);
    s.limbDarkening = {0.42, 0.62, 0.86};
    // two groups of spots in the active belts either side of the equator
    s.spots = {{18.0, -25.0, 0.045}, {15.5, -19.0, 0.025}, {19.0, -14.0, 0.018},
               {-14.0, 22.0, 0.035}, {-16.0, 28.0, 0.02},  {-12.5, 31.0, 0.014}};
    s.seed = 5;
    return s;
}

} // namespace render
