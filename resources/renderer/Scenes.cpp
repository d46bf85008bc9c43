#include "Scenes.h"

#include "Noise.h"

#include <cmath>

namespace render {

void drawEllipse(Canvas &canvas, double cx, double cy, double rx, double ry, double rotationDeg,
                 double width, const Vec3 &colour, double opacity, EllipseHalf half)
{
    const double a = rotationDeg * kPi / 180.0;
    const double ca = std::cos(a);
    const double sa = std::sin(a);
    for (int j = 0; j < canvas.sampleHeight(); ++j) {
        for (int i = 0; i < canvas.sampleWidth(); ++i) {
            const double px = canvas.sampleX(i) - cx;
            const double py = canvas.sampleY(j) - cy;
            // into the ellipse's own frame (screen y downwards, rotation counter-clockwise)
            const double u = px * ca - py * sa;
            const double v = px * sa + py * ca;
            if (half == EllipseHalf::Far && v > 0.0)
                continue;
            if (half == EllipseHalf::Near && v <= 0.0)
                continue;
            const double q = std::sqrt((u / rx) * (u / rx) + (v / ry) * (v / ry));
            const double gx = u / (rx * rx);
            const double gy = v / (ry * ry);
            const double grad = std::sqrt(gx * gx + gy * gy) / std::max(q, 1e-9);
            const double dist = std::abs(q - 1.0) / std::max(grad, 1e-9);
            if (dist > width)
                continue;
            const double t = opacity * smoothstep(width, width * 0.4, dist);
            Vec3 &dst = canvas.at(i, j);
            dst = dst * (1.0 - t) + colour * t;
        }
    }
}

namespace {

const Vec3 kOrbitColour = rgb(70, 78, 108);

struct Satellite {
    double diameter;
    double orbitRx;
    double angleDeg;    // position on the orbit; 0 right, 90 far side, 270 near side
    Vec3 colour;
    std::uint32_t seed;
};

// A primary at the centre with its moons on slanted orbits around it.
// A ring around the primary's equator, seen at a slant.
struct Ring {
    double rx;
    double slant;
    double width;
    Vec3 colour;
    double opacity;
};

void drawSystem(Canvas &canvas, GlobeSpec primary, const std::vector<Satellite> &moons, double slant,
                double rotationDeg, const Ring *ring = nullptr)
{
    const double c = 75.0;
    const double a = rotationDeg * kPi / 180.0;
    auto position = [&](const Satellite &m, double &x, double &y) {
        const double t = m.angleDeg * kPi / 180.0;
        const double u = m.orbitRx * std::cos(t);
        const double v = -m.orbitRx * slant * std::sin(t);
        x = c + u * std::cos(a) + v * std::sin(a);
        y = c - u * std::sin(a) + v * std::cos(a);
    };
    auto drawMoon = [&](const Satellite &m) {
        double x = 0.0;
        double y = 0.0;
        position(m, x, y);
        GlobeSpec g = smallMoonGlobe(m.diameter, m.colour, m.seed);
        g.centreX = x;
        g.centreY = y;
        drawGlobe(canvas, g);
    };
    for (const Satellite &m : moons)
        drawEllipse(canvas, c, c, m.orbitRx, m.orbitRx * slant, rotationDeg, 0.6, kOrbitColour, 0.8, EllipseHalf::Far);
    for (const Satellite &m : moons)
        if (std::sin(m.angleDeg * kPi / 180.0) >= 0.0)
            drawMoon(m);
    if (ring)
        drawEllipse(canvas, c, c, ring->rx, ring->rx * ring->slant, 0.0, ring->width, ring->colour * 0.8,
                    ring->opacity, EllipseHalf::Far);
    primary.centreX = c;
    primary.centreY = c;
    drawGlobe(canvas, primary);
    if (ring)
        drawEllipse(canvas, c, c, ring->rx, ring->rx * ring->slant, 0.0, ring->width, ring->colour, ring->opacity,
                    EllipseHalf::Near);
    for (const Satellite &m : moons)
        drawEllipse(canvas, c, c, m.orbitRx, m.orbitRx * slant, rotationDeg, 0.6, kOrbitColour, 0.8, EllipseHalf::Near);
    for (const Satellite &m : moons)
        if (std::sin(m.angleDeg * kPi / 180.0) < 0.0)
            drawMoon(m);
}

} // namespace

void drawPlutoCharon(Canvas &canvas)
{
    // Charon is about half as wide as Pluto
    GlobeSpec pluto = plutoGlobe(90.0);
    pluto.centreX = 52.0;
    pluto.centreY = 54.0;
    drawGlobe(canvas, pluto);
    GlobeSpec charon = charonGlobe(46.0);
    charon.centreX = 117.0;
    charon.centreY = 113.0;
    drawGlobe(canvas, charon);
}

void drawPlutoSystem(Canvas &canvas)
{
    // Charon and the four small moons (Styx, Nix, Kerberos, Hydra) in order of
    // distance; the orbits are drawn closer in than they are
    const std::vector<Satellite> moons = {
        {27.0, 47.0, 192.0, rgb(164, 160, 154), 661},
        {3.5, 57.0, 110.0, rgb(190, 190, 190), 721},
        {5.0, 62.0, 320.0, rgb(214, 214, 214), 722},
        {3.5, 67.0, 40.0, rgb(150, 150, 150), 723},
        {5.0, 72.0, 250.0, rgb(210, 210, 210), 724},
    };
    std::vector<Satellite> others(moons.begin() + 1, moons.end());
    drawSystem(canvas, plutoGlobe(54.0), others, 0.4, 12.0);
    // Charon is drawn with its own surface, not as a plain small moon
    const double c = 75.0;
    const double t = moons[0].angleDeg * kPi / 180.0;
    const double a = 12.0 * kPi / 180.0;
    const double u = moons[0].orbitRx * std::cos(t);
    const double v = -moons[0].orbitRx * 0.4 * std::sin(t);
    drawEllipse(canvas, c, c, moons[0].orbitRx, moons[0].orbitRx * 0.4, 12.0, 0.6, kOrbitColour, 0.8, EllipseHalf::Far);
    GlobeSpec charon = charonGlobe(moons[0].diameter);
    charon.centreX = c + u * std::cos(a) + v * std::sin(a);
    charon.centreY = c - u * std::sin(a) + v * std::cos(a);
    drawGlobe(canvas, charon);
}

void drawHaumeaSystem(Canvas &canvas)
{
    // Haumea with its ring in the equatorial plane (twice as wide as the long axis)
    // and its moons Namaka and Hi'iaka, the larger one further out
    const double ringRx = 32.0 * 2287.0 / 1161.0;
    const Ring ring{ringRx, 0.36, 1.3, rgb(168, 164, 158), 0.75};
    drawSystem(canvas, haumeaGlobe(64.0),
               {{6.0, 66.0, 215.0, rgb(200, 200, 200), 732}, {11.0, 72.0, 40.0, rgb(222, 222, 222), 731}}, 0.42,
               -6.0, &ring);
}

void drawMakemakeSystem(Canvas &canvas)
{
    // Makemake and its small, very dark moon
    drawSystem(canvas, makemakeGlobe(100.0), {{9.0, 66.0, 300.0, rgb(66, 62, 60), 741}}, 0.32, 10.0);
}

void drawErisSystem(Canvas &canvas)
{
    // Eris and its dark moon Dysnomia
    drawSystem(canvas, erisGlobe(100.0), {{22.0, 64.0, 330.0, rgb(104, 100, 98), 751}}, 0.32, 10.0);
}

void drawProxima(Canvas &canvas)
{
    const double c = 75.0;
    canvas.addGlow(c, c, 92.0, rgb(255, 80, 36), 0.3);
    StarSpec s;
    s.diameter = 112.0;
    s.centreX = c;
    s.centreY = c;
    s.colour = rgb(255, 112, 58);
    s.limbDarkening = {0.55, 0.75, 0.9};
    s.granulation = 0.6;
    s.faculae = 0.4;
    // large, dark spots of an active red dwarf
    s.spots = {{28.0, -22.0, 0.11}, {-6.0, 30.0, 0.075}, {-32.0, -8.0, 0.09}, {12.0, 48.0, 0.05}};
    s.seed = 15;
    drawStar(canvas, s);
    // a flare near the limb
    canvas.addGlow(c - 34.0, c - 30.0, 9.0, rgb(255, 236, 200), 0.8);
}

void drawSirius(Canvas &canvas)
{
    // the bright white star, then its faint companion, a white dwarf, far out. The
    // about box shows only the top left corner of this picture (142 x 58 pixels),
    // where the top of the star rises into view; the halo ends before the edges of
    // that corner so that it shows no cut.
    const double c = 75.0;
    canvas.addGlow(c, c, 80.0, rgb(160, 196, 255), 0.55, 64.0);
    StarSpec s;
    s.diameter = 96.0;
    s.centreX = c;
    s.centreY = c;
    s.colour = rgb(226, 236, 255);
    s.limbDarkening = {0.45, 0.42, 0.38};
    s.granulation = 0.2;
    s.faculae = 0.0;
    s.seed = 25;
    drawStar(canvas, s);
    canvas.addGlow(130.0, 128.0, 9.0, rgb(236, 242, 255), 0.6);
    StarSpec b;
    b.diameter = 4.0;
    b.centreX = 130.0;
    b.centreY = 128.0;
    b.colour = rgb(250, 250, 255);
    b.limbDarkening = {0.3, 0.3, 0.3};
    b.granulation = 0.0;
    b.faculae = 0.0;
    drawStar(canvas, b);
}

OrbitPoint pointOnEllipse(double cx, double cy, double rx, double ry, double rotationDeg, double t)
{
    const double a = rotationDeg * kPi / 180.0;
    const double u = rx * std::cos(t);
    const double v = -ry * std::sin(t);
    return {cx + u * std::cos(a) + v * std::sin(a), cy - u * std::sin(a) + v * std::cos(a)};
}

SurfaceFunction bandedWorldSurface(double bandScale, const Vec3 &dark, const Vec3 &light)
{
    return [bandScale, dark, light](const Vec3 &p) {
        SurfaceSample s;
        const double band = 0.5 + 0.5 * std::sin(latitudeDeg(p) / bandScale + 0.8 * fbm(p, 2.0, 3, 901u));
        s.albedo = mix(dark, light, band);
        return s;
    };
}

void drawLogo(Canvas &canvas)
{
    // a blue world with an orbit around it and a small moon riding on the orbit;
    // the lower right corner stays dark for the trademark sign beside the logo
    const double cx = 31.0;
    const double cy = 29.0;
    const double tilt = 18.0;
    const Vec3 orbit = rgb(255, 196, 92);
    drawEllipse(canvas, cx, cy, 31.0, 11.0, tilt, 1.2, orbit, 0.95, EllipseHalf::Far);
    GlobeSpec world;
    world.diameter = 38.0;
    world.centreX = cx;
    world.centreY = cy;
    world.orientation = {20.0, 0.0, -tilt};
    world.lighting.minnaert = 1.0;
    world.lighting.gain = 1.15;
    world.lighting.hazeColour = rgb(120, 200, 255);
    world.lighting.hazeStrength = 0.5;
    world.lighting.hazePower = 2.0;
    world.surface = bandedWorldSurface(9.0, rgb(34, 92, 196), rgb(70, 170, 230));
    drawGlobe(canvas, world);
    drawEllipse(canvas, cx, cy, 31.0, 11.0, tilt, 1.2, orbit, 0.95, EllipseHalf::Near);
    // the moon on the far right of the orbit
    const OrbitPoint at = pointOnEllipse(cx, cy, 31.0, 11.0, tilt, 0.5);
    GlobeSpec moon;
    moon.diameter = 9.0;
    moon.centreX = at.x;
    moon.centreY = at.y;
    moon.lighting.gain = 1.2;
    moon.surface = [](const Vec3 &) {
        SurfaceSample s;
        s.albedo = rgb(246, 240, 226);
        return s;
    };
    drawGlobe(canvas, moon);
}

} // namespace render
