// Moons and dwarf planets.
#include "Noise.h"
#include "Worlds.h"

#include <cmath>

namespace render {

std::shared_ptr<const CraterField> sharedCraters(const RockyRecipe &recipe)
{
    return std::make_shared<const CraterField>(recipe.craterCount, recipe.seed + 5u, recipe.craterMin,
                                               recipe.craterMax);
}

SurfaceFunction rockySurface(const RockyRecipe &recipe, SurfaceExtra extra)
{
    auto craters = sharedCraters(recipe);
    return [recipe, craters, extra](const Vec3 &p) {
        SurfaceSample s;
        s.albedo = recipe.base;
        if (recipe.patchAmount > 0.0) {
            const double n = fbm(p, recipe.patchFrequency, 5, recipe.seed);
            s.albedo = mix(s.albedo, recipe.patches, smoothstep(recipe.patchFrom, recipe.patchTo, n) * recipe.patchAmount);
        }
        double brightness = 1.0 + recipe.texture * fbm(p, 9.0, 3, recipe.seed + 2u);
        if (recipe.craterCount > 0) {
            const CraterEffect c = craters->at(p, recipe.craterDepth);
            s.height = c.height;
            brightness += recipe.craterBrightness * c.albedo;
        }
        s.albedo *= std::max(brightness, 0.05);
        if (extra)
            extra(p, s);
        return s;
    };
}

namespace {

// One large named crater: its height profile and a light rim.
void basin(const Vec3 &p, SurfaceSample &s, const Vec3 &centre, double radius, double depth, bool peak)
{
    const double t = angularDistance(p, centre) / radius;
    if (t > 2.5)
        return;
    double h = 0.22 * std::exp(-((t - 1.0) / 0.12) * ((t - 1.0) / 0.12));
    if (t < 1.0)
        h += (t * t - 1.0) * 0.45;
    if (peak)
        h += 0.32 * std::exp(-(t / 0.13) * (t / 0.13));
    s.height = s.height * (t < 1.0 ? 0.5 : 1.0) + h * radius * depth;
    s.albedo *= 1.0 + 0.06 * std::exp(-((t - 1.0) / 0.2) * ((t - 1.0) / 0.2));
}

// Light arriving from the upper left is the default; worlds are turned so that their
// best-known side faces the viewer.
GlobeSpec icyGlobe(double diameter, Orientation o, double bump, double lommel)
{
    GlobeSpec g;
    g.diameter = diameter;
    g.orientation = o;
    g.lighting.bump = bump;
    g.lighting.lommel = lommel;
    return g;
}

// Where a place seen at view direction (x, y) of the disc lies on the body.
Vec3 placeAtView(const Orientation &o, double x, double y)
{
    const double z = std::sqrt(std::max(0.0, 1.0 - x * x - y * y));
    return BodyFrame(o).toBody({x, y, z});
}

} // namespace

GlobeSpec ceresGlobe(double diameter)
{
    RockyRecipe r;
    r.seed = 501;
    r.base = rgb(112, 109, 105);
    r.patches = rgb(92, 90, 88);
    r.patchAmount = 0.8;
    r.craterCount = 420;
    r.craterMax = 0.13;
    r.craterBrightness = 0.8;
    GlobeSpec g = icyGlobe(diameter, {10.0, 0.0, 0.0}, 0.4, 0.5);
    const Vec3 occator = placeAtView(g.orientation, 0.12, 0.32);
    const Vec3 kerwan = placeAtView(g.orientation, -0.2, -0.45);
    g.surface = rockySurface(r, [=](const Vec3 &p, SurfaceSample &s) {
        basin(p, s, occator, 0.10, 1.0, false);
        basin(p, s, kerwan, 0.26, 0.35, false);
        // the salt deposits of the bright spots
        const double spot = std::exp(-std::pow(angularDistance(p, occator) / 0.016, 2.0))
                            + 0.6 * std::exp(-std::pow(angularDistance(p, normalized(occator + Vec3{0.03, 0.01, 0.0})) / 0.012, 2.0));
        s.albedo = mix(s.albedo, rgb(250, 250, 248), clamp01(spot) * 0.9);
    });
    return g;
}

GlobeSpec plutoGlobe(double diameter)
{
    RockyRecipe r;
    r.seed = 121;
    r.base = rgb(206, 172, 140);
    r.patches = rgb(164, 124, 96);
    r.patchAmount = 0.7;
    r.patchFrequency = 2.5;
    r.patchFrom = -0.2;
    r.patchTo = 0.4;
    r.craterCount = 90;
    r.craterMax = 0.06;
    r.craterBrightness = 0.4;
    GlobeSpec g = icyGlobe(diameter, {25.0, 168.0, 0.0}, 0.25, 0.3);
    g.lighting.hazeColour = rgb(150, 180, 255);
    g.lighting.hazeStrength = 0.18;
    g.lighting.hazePower = 4.0;
    g.surface = rockySurface(r, [](const Vec3 &p, SurfaceSample &s) {
        const double lat = latitudeDeg(p);
        const double warp = 0.12 * fbm(p, 6.0, 3, 123u);
        // the bright heart: a smooth western lobe of nitrogen ice and a rougher eastern one
        // the western lobe is a teardrop, wide in the north and pointed in the south
        const Vec3 westCentre = fromLatLon(20, 178);
        const double south = std::max(0.0, 20.0 - lat) / 30.0;
        const double west = angularDistance(p, westCentre) / (0.42 - 0.16 * south) + warp;
        const double east = angularDistance(p, fromLatLon(0, 208)) / 0.46 + warp + 0.15 * fbm(p, 3.0, 2, 128u);
        const double sputnik = smoothstep(1.0, 0.85, west);
        const double eastLobe = smoothstep(1.0, 0.6, east);
        // the long dark red belt along the equator west of the heart
        double dlon = longitudeDeg(p);
        if (dlon < 0.0)
            dlon += 360.0;
        const double belt = smoothstep(24.0, 10.0, std::abs(lat + 6.0 + 10.0 * fbm(p, 3.0, 3, 124u)))
                            * smoothstep(20.0, 50.0, dlon) * smoothstep(165.0, 145.0, dlon + 15.0 * fbm(p, 4.0, 2, 129u));
        s.albedo = mix(s.albedo, rgb(78, 44, 32) * (1.0 + 0.2 * fbm(p, 8.0, 3, 125u)), belt * 0.9);
        // the greyer north polar region
        s.albedo = mix(s.albedo, rgb(196, 186, 178), smoothstep(55.0, 75.0, lat + 8.0 * fbm(p, 4.0, 3, 126u)) * 0.7);
        const double cells = 1.0 - 0.08 * smoothstep(0.0, 0.15, std::abs(perlin(p * 22.0, 127u)));
        s.albedo = mix(s.albedo, rgb(244, 236, 224) * cells, sputnik * 0.95);
        s.albedo = mix(s.albedo, rgb(236, 226, 212), eastLobe * 0.85);
        s.height *= 1.0 - sputnik;
    });
    return g;
}

GlobeSpec charonGlobe(double diameter)
{
    RockyRecipe r;
    r.seed = 661;
    r.base = rgb(168, 164, 158);
    r.patches = rgb(132, 128, 124);
    r.patchAmount = 0.7;
    r.craterCount = 220;
    r.craterMax = 0.08;
    r.craterBrightness = 0.6;
    GlobeSpec g = icyGlobe(diameter, {25.0, 0.0, 0.0}, 0.3, 0.4);
    g.surface = rockySurface(r, [](const Vec3 &p, SurfaceSample &s) {
        const double lat = latitudeDeg(p);
        // the red-brown north polar patch
        const double patch = smoothstep(52.0, 72.0, lat + 7.0 * fbm(p, 4.0, 3, 401u));
        s.albedo = mix(s.albedo, rgb(112, 62, 46), patch * 0.85);
        // the belt of canyons between the rough north and the smooth southern plain
        const double canyon = fracture(p, normalized({0.1, 1.0, 0.2}), 0.03, 0.04, 0.25, 402u);
        s.albedo *= 1.0 - 0.3 * canyon;
        s.height -= 0.02 * canyon;
        s.height *= lat < -5.0 ? 0.4 : 1.0;
    });
    return g;
}

GlobeSpec haumeaGlobe(double diameter)
{
    RockyRecipe r;
    r.seed = 671;
    r.base = rgb(234, 232, 230);
    r.patches = rgb(212, 208, 206);
    r.patchAmount = 0.8;
    r.craterCount = 60;
    r.craterMax = 0.05;
    r.craterBrightness = 0.2;
    GlobeSpec g = icyGlobe(diameter, {0.0, 0.0, 0.0}, 0.2, 0.4);
    // a fast-spinning ellipsoid: the long axis across, the short (polar) axis upright
    g.axisY = 1026.0 / 2322.0;
    g.axisZ = 1704.0 / 2322.0;
    g.surface = rockySurface(r, [](const Vec3 &p, SurfaceSample &s) {
        const double d = angularDistance(p, fromLatLon(5, 30));
        s.albedo = mix(s.albedo, rgb(156, 82, 72), smoothstep(0.36, 0.2, d + 0.06 * fbm(p, 5.0, 3, 411u)) * 0.65);
    });
    return g;
}

GlobeSpec makemakeGlobe(double diameter)
{
    RockyRecipe r;
    r.seed = 681;
    r.base = rgb(206, 156, 116);
    r.patches = rgb(236, 212, 186);
    r.patchAmount = 1.0;
    r.patchFrom = 0.05;
    r.patchTo = 0.4;
    r.craterCount = 40;
    r.craterMax = 0.04;
    r.craterBrightness = 0.2;
    GlobeSpec g = icyGlobe(diameter, {15.0, 0.0, 0.0}, 0.1, 0.4);
    g.surface = rockySurface(r, [](const Vec3 &p, SurfaceSample &s) {
        s.albedo = mix(s.albedo, rgb(150, 96, 70), smoothstep(0.3, 0.6, fbm(p, 2.2, 4, 683u)) * 0.5);
    });
    return g;
}

GlobeSpec erisGlobe(double diameter)
{
    RockyRecipe r;
    r.seed = 691;
    r.base = rgb(238, 236, 232);
    r.patches = rgb(214, 212, 210);
    r.patchAmount = 0.9;
    r.craterCount = 40;
    r.craterMax = 0.05;
    r.craterBrightness = 0.2;
    r.texture = 0.03;
    GlobeSpec g = icyGlobe(diameter, {10.0, 0.0, 0.0}, 0.1, 0.4);
    g.surface = rockySurface(r);
    return g;
}

GlobeSpec ioGlobe(double diameter)
{
    GlobeSpec g = icyGlobe(diameter, {4.0, 0.0, 0.0}, 0.0, 0.4);
    const Vec3 pele = placeAtView(g.orientation, 0.32, -0.3);
    const Vec3 loki = placeAtView(g.orientation, -0.35, 0.22);
    const Vec3 prometheus = placeAtView(g.orientation, -0.55, -0.1);
    g.surface = [=](const Vec3 &p) {
        SurfaceSample s;
        const double lat = latitudeDeg(p);
        const double n1 = fbm(p, 2.2, 6, 71u);
        const double n2 = fbm(p, 5.0, 4, 72u);
        Vec3 a = mix(rgb(228, 206, 96), rgb(214, 150, 62), smoothstep(0.0, 0.45, n1));
        a = mix(a, rgb(238, 232, 198), smoothstep(0.15, 0.5, n2) * 0.7);
        a = mix(a, rgb(150, 104, 66), smoothstep(45.0, 75.0, std::abs(lat)) * 0.8);
        // scattered volcanic centres: dark calderas, some with red or orange fans
        for (std::uint32_t k = 0; k < 48; ++k) {
            const Vec3 c = randomDirection(k, 73u);
            const double d = angularDistance(p, c);
            if (d > 0.3)
                continue;
            const double rad = 0.012 + 0.028 * rand01(k, 75u);
            a = mix(a, rgb(44, 32, 22), smoothstep(rad, rad * 0.5, d));
            if (k % 3 == 0)
                a = mix(a, rgb(232, 124, 52), 0.5 * smoothstep(rad * 3.0, rad, d));
        }
        // the great red ring of plume fallout around Pele, the dark lava lake of Loki
        const double dp = angularDistance(p, pele);
        a = mix(a, rgb(196, 84, 42), 0.65 * std::exp(-std::pow((dp - 0.17 - 0.02 * fbm(p, 6.0, 2, 76u)) / 0.035, 2.0)));
        a = mix(a, rgb(40, 28, 20), smoothstep(0.03, 0.018, dp));
        a = mix(a, rgb(36, 28, 22), smoothstep(0.07, 0.045, angularDistance(p, loki) + 0.01 * fbm(p, 9.0, 2, 77u)));
        const double dm = angularDistance(p, prometheus);
        a = mix(a, rgb(246, 238, 214), 0.6 * std::exp(-std::pow((dm - 0.07) / 0.025, 2.0)));
        a = mix(a, rgb(40, 30, 22), smoothstep(0.022, 0.012, dm));
        s.albedo = a;
        return s;
    };
    return g;
}

GlobeSpec europaGlobe(double diameter)
{
    GlobeSpec g = icyGlobe(diameter, {4.0, 0.0, 0.0}, 0.0, 0.3);
    const Vec3 pwyll = placeAtView(g.orientation, 0.15, -0.55);
    g.surface = [=](const Vec3 &p) {
        SurfaceSample s;
        const double n = fbm(p, 2.0, 5, 101u);
        Vec3 a = mix(rgb(234, 226, 210), rgb(182, 148, 114), smoothstep(0.05, 0.55, n + 0.25 * p.x));
        // the criss-cross of reddish lineae
        double lines = 0.0;
        for (std::uint32_t k = 0; k < 26; ++k) {
            const Vec3 axis = randomDirection(k, 111u);
            const double w = 0.004 + 0.007 * rand01(k, 113u);
            lines = std::max(lines, fracture(p, axis, w, 0.02, 0.22, 114u + k) * (0.5 + 0.5 * rand01(k, 115u)));
        }
        a = mix(a, rgb(146, 88, 58), lines * 0.75);
        // a young crater with bright rays in the south
        a *= 1.0 + 0.8 * raySystem(p, pwyll, 1.0, 0.35, 116u);
        s.albedo = a;
        return s;
    };
    return g;
}

GlobeSpec ganymedeGlobe(double diameter)
{
    RockyRecipe r;
    r.seed = 511;
    r.base = rgb(172, 162, 150);
    r.craterCount = 240;
    r.craterMax = 0.06;
    r.craterBrightness = 1.6;
    GlobeSpec g = icyGlobe(diameter, {6.0, 0.0, 0.0}, 0.2, 0.4);
    const Vec3 osiris = placeAtView(g.orientation, 0.25, -0.42);
    const Vec3 tros = placeAtView(g.orientation, -0.3, 0.08);
    g.surface = rockySurface(r, [=](const Vec3 &p, SurfaceSample &s) {
        // old dark regions and younger bright grooved terrain
        const double dark = smoothstep(0.05, 0.3, fbm(p, 1.8, 5, 311u) + 0.3 * dot(p, normalized({-0.5, 0.6, 0.6})));
        const double grooves = 0.5 + 0.5 * std::sin(fbm(p, 2.5, 3, 312u) * 60.0);
        s.albedo *= 1.0 + 0.12 * grooves * (1.0 - dark);
        s.albedo = mix(s.albedo, rgb(98, 88, 76), dark * 0.85);
        s.albedo = mix(s.albedo, rgb(216, 216, 218), smoothstep(45.0, 70.0, std::abs(latitudeDeg(p))) * 0.5);
        s.albedo *= 1.0 + 0.9 * (raySystem(p, osiris, 1.0, 0.3, 313u) + raySystem(p, tros, 0.8, 0.25, 314u));
    });
    return g;
}

GlobeSpec callistoGlobe(double diameter)
{
    RockyRecipe r;
    r.seed = 521;
    r.base = rgb(92, 82, 70);
    r.patches = rgb(112, 100, 86);
    r.patchAmount = 1.0;
    r.craterCount = 1100;
    r.craterMin = 0.006;
    r.craterMax = 0.06;
    r.craterDepth = 0.5;
    r.craterBrightness = 6.0;
    GlobeSpec g = icyGlobe(diameter, {5.0, 0.0, 0.0}, 0.2, 0.5);
    const Vec3 valhalla = placeAtView(g.orientation, 0.3, 0.25);
    g.surface = rockySurface(r, [=](const Vec3 &p, SurfaceSample &s) {
        // the multi-ring basin: a bright centre and concentric rings around it
        const double t = angularDistance(p, valhalla);
        const double rings = 0.18 * (0.5 + 0.5 * std::cos(t * 55.0 + 2.0 * fbm(p, 6.0, 2, 522u))) * std::exp(-t / 0.35);
        s.albedo *= 1.0 + rings + 0.7 * std::exp(-(t / 0.13) * (t / 0.13));
        s.height *= 1.0 - 0.7 * std::exp(-(t / 0.2) * (t / 0.2));
    });
    return g;
}

GlobeSpec mimasGlobe(double diameter)
{
    RockyRecipe r;
    r.seed = 531;
    r.base = rgb(198, 196, 192);
    r.craterCount = 750;
    r.craterMax = 0.12;
    r.craterDepth = 0.9;
    r.craterBrightness = 0.4;
    GlobeSpec g = icyGlobe(diameter, {0.0, 0.0, 0.0}, 0.5, 0.4);
    // the huge crater, a third of the moon's width across
    const Vec3 herschel = placeAtView(g.orientation, -0.28, 0.1);
    g.surface = rockySurface(r, [=](const Vec3 &p, SurfaceSample &s) {
        basin(p, s, herschel, 0.35, 1.3, true);
    });
    return g;
}

GlobeSpec enceladusGlobe(double diameter)
{
    RockyRecipe r;
    r.seed = 541;
    r.base = rgb(244, 246, 248);
    r.craterCount = 260;
    r.craterMax = 0.06;
    r.craterDepth = 0.5;
    r.craterBrightness = 0.2;
    r.texture = 0.03;
    // the south pole tipped towards the viewer, with its warm fractures
    GlobeSpec g = icyGlobe(diameter, {-38.0, 0.0, 0.0}, 0.35, 0.3);
    g.surface = rockySurface(r, [](const Vec3 &p, SurfaceSample &s) {
        const double lat = latitudeDeg(p);
        double stripes = 0.0;
        for (int k = 0; k < 4; ++k) {
            const double offset = 0.11 * (k - 1.5);
            const double d = std::abs(p.x * 0.35 + p.z - offset + 0.04 * fbm(p, 4.0, 2, 320u + static_cast<std::uint32_t>(k)));
            stripes = std::max(stripes, smoothstep(0.024, 0.007, d) * smoothstep(-55.0, -68.0, lat));
        }
        const double smooth = smoothstep(-0.2, 0.2, -p.y - 0.15);
        s.height *= 1.0 - smooth;
        s.albedo = mix(s.albedo, rgb(150, 192, 214), stripes * 0.85);
        s.height -= 0.006 * stripes;
    });
    return g;
}

void drawEnceladusPlumes(Canvas &canvas, const GlobeSpec &globe)
{
    // faint jets of ice grains rising past the south limb, lit from behind
    const double radius = globe.diameter / 2.0;
    const double cx = centredPosition(canvas.width(), globe.diameter);
    const double cy = centredPosition(canvas.height(), globe.diameter);
    const BodyFrame frame(globe.orientation);
    const Vec3 pole = frame.toView({0.0, -1.0, 0.0});
    const double px = pole.x;
    const double py = -pole.y;   // screen y grows downwards
    const double pl = std::sqrt(px * px + py * py);
    const double dx = px / pl;
    const double dy = py / pl;
    const Vec3 colour = rgb(200, 222, 255);
    for (int j = 0; j < canvas.sampleHeight(); ++j) {
        for (int i = 0; i < canvas.sampleWidth(); ++i) {
            const double x = (canvas.sampleX(i) - cx) / radius;
            const double y = (canvas.sampleY(j) - cy) / radius;
            if (x * x + y * y <= 1.0)
                continue;
            double glow = 0.0;
            for (int k = 0; k < 5; ++k) {
                const double spread = (k - 2) * 0.13;
                // source on the limb near the pole, jets fanning out
                const double sx = dx * std::cos(spread) - dy * std::sin(spread);
                const double sy = dx * std::sin(spread) + dy * std::cos(spread);
                const double ax = x - sx * 0.97;
                const double ay = y - sy * 0.97;
                const double along = ax * sx + ay * sy;
                if (along <= 0.0)
                    continue;
                const double across = std::abs(ax * sy - ay * sx);
                const double w = 0.03 + along * 0.35;
                glow += (0.6 + 0.4 * std::cos(k * 1.7)) * std::exp(-along / 0.3) * std::exp(-(across / w) * (across / w));
            }
            canvas.at(i, j) += colour * (0.085 * glow);
        }
    }
}

GlobeSpec tethysGlobe(double diameter)
{
    RockyRecipe r;
    r.seed = 551;
    r.base = rgb(224, 224, 222);
    r.craterCount = 560;
    r.craterMax = 0.10;
    r.craterBrightness = 0.3;
    GlobeSpec g = icyGlobe(diameter, {8.0, 0.0, 0.0}, 0.42, 0.4);
    const Vec3 odysseus = placeAtView(g.orientation, -0.6, 0.5);
    g.surface = rockySurface(r, [=](const Vec3 &p, SurfaceSample &s) {
        basin(p, s, odysseus, 0.42, 0.5, true);
        // the great canyon, circling the moon at right angles to the big crater
        const double canyon = fracture(p, normalized(odysseus), 0.045, 0.03, 0.0, 331u)
                              * smoothstep(0.3, 0.6, angularDistance(p, odysseus * -1.0));
        s.albedo *= 1.0 - 0.15 * canyon;
        s.height -= 0.015 * canyon;
    });
    return g;
}

GlobeSpec dioneGlobe(double diameter)
{
    RockyRecipe r;
    r.seed = 561;
    r.base = rgb(186, 186, 184);
    r.patches = rgb(160, 160, 160);
    r.patchAmount = 0.8;
    r.craterCount = 380;
    r.craterMax = 0.08;
    r.craterBrightness = 0.4;
    GlobeSpec g = icyGlobe(diameter, {5.0, 0.0, 0.0}, 0.38, 0.4);
    g.surface = rockySurface(r, [](const Vec3 &p, SurfaceSample &s) {
        // the bright wispy cliffs of the trailing hemisphere, which faces the viewer
        double wisps = 0.0;
        for (std::uint32_t k = 0; k < 3; ++k) {
            const Vec3 q = p * (1.6 + 0.4 * k) + Vec3{0.0, 0.3 * fbm(p, 3.0, 2, 345u + k), 0.0};
            const double ridge = 1.0 - std::abs(perlin(q, 340u + k));
            wisps = std::max(wisps, smoothstep(0.965, 0.995, ridge) * smoothstep(-0.1, 0.3, perlin(p * 2.0, 350u + k)));
        }
        const double side = smoothstep(-0.2, 0.6, p.z);
        s.albedo = mix(s.albedo, rgb(240, 240, 240), wisps * side * 0.75);
        s.height *= 1.0 - 0.5 * side;
        s.height += 0.004 * wisps * side;
    });
    return g;
}

GlobeSpec rheaGlobe(double diameter)
{
    RockyRecipe r;
    r.seed = 571;
    r.base = rgb(208, 206, 202);
    r.craterCount = 800;
    r.craterMax = 0.10;
    r.craterBrightness = 0.4;
    GlobeSpec g = icyGlobe(diameter, {6.0, 0.0, 0.0}, 0.42, 0.4);
    const Vec3 inktomi = placeAtView(g.orientation, 0.35, -0.25);
    g.surface = rockySurface(r, [=](const Vec3 &p, SurfaceSample &s) {
        s.albedo *= 1.0 + 0.55 * raySystem(p, inktomi, 1.2, 0.4, 351u);
    });
    return g;
}

GlobeSpec titanGlobe(double diameter)
{
    GlobeSpec g;
    g.diameter = diameter;
    g.orientation = {12.0, 0.0, 0.0};
    g.lighting.minnaert = 0.9;
    g.lighting.wrap = 0.15;
    g.lighting.gain = 1.05;
    g.lighting.hazeColour = rgb(236, 176, 96);
    g.lighting.hazeStrength = 0.35;
    g.lighting.hazePower = 2.0;
    g.surface = [](const Vec3 &p) {
        SurfaceSample s;
        const double lat = latitudeDeg(p);
        Vec3 a = rgb(216, 152, 66);
        // faint shapes of the surface through the haze, and the darker northern hood
        a *= 1.0 - 0.08 * smoothstep(0.0, 0.4, fbm(p, 1.5, 4, 361u));
        a = mix(a, rgb(168, 116, 62), smoothstep(35.0, 70.0, lat) * 0.55);
        s.albedo = a;
        return s;
    };
    return g;
}

GlobeSpec iapetusGlobe(double diameter)
{
    RockyRecipe r;
    r.seed = 591;
    r.base = rgb(216, 208, 196);
    r.craterCount = 480;
    r.craterMax = 0.12;
    r.craterBrightness = 0.4;
    // turned so that the boundary between the dark leading side and the bright
    // trailing side crosses the disc
    GlobeSpec g = icyGlobe(diameter, {5.0, 40.0, 0.0}, 0.4, 0.4);
    g.surface = rockySurface(r, [](const Vec3 &p, SurfaceSample &s) {
        const double lead = p.x + 0.25 * fbm(p, 3.0, 4, 301u) + 0.35 * p.y * p.y;
        const double dark = smoothstep(0.05, 0.3, lead);
        s.albedo = mix(s.albedo, rgb(60, 42, 30) * (1.0 + 0.15 * fbm(p, 8.0, 3, 302u)), dark);
        // the ridge along the equator of the dark side
        const double ridge = std::exp(-(p.y / 0.025) * (p.y / 0.025)) * dark;
        s.height += 0.012 * ridge;
    });
    return g;
}

GlobeSpec mirandaGlobe(double diameter)
{
    RockyRecipe r;
    r.seed = 601;
    r.base = rgb(178, 176, 172);
    r.craterCount = 260;
    r.craterMax = 0.08;
    r.craterBrightness = 0.5;
    GlobeSpec g = icyGlobe(diameter, {-55.0, 0.0, 0.0}, 0.4, 0.4);
    const Vec3 inverness = placeAtView(g.orientation, -0.05, -0.1);
    const Vec3 arden = placeAtView(g.orientation, 0.62, 0.05);
    const Vec3 elsinore = placeAtView(g.orientation, -0.55, 0.45);
    g.surface = rockySurface(r, [=](const Vec3 &p, SurfaceSample &s) {
        // patchwork of grooved, banded terrains (coronae) on older cratered ground
        const Vec3 centres[] = {inverness, arden, elsinore};
        const double sizes[] = {0.5, 0.55, 0.5};
        for (int k = 0; k < 3; ++k) {
            const auto seed = 371u + static_cast<std::uint32_t>(k);
            const double t = angularDistance(p, centres[k]);
            const double inside = smoothstep(sizes[k], sizes[k] - 0.1, t + 0.08 * fbm(p, 5.0, 3, seed));
            // the central one is squared off into a chevron
            const double tt = (k == 0 ? std::max(std::abs(dot(p - centres[k], normalized({1, 0.3, 0}))),
                                                 std::abs(dot(p - centres[k], normalized({-0.3, 1, 0}))))
                                      : t)
                              + 0.1 * fbm(p, 4.0, 3, seed + 10u);
            const double bands = 0.5 + 0.5 * std::sin(tt * 48.0);
            s.albedo = mix(s.albedo, mix(rgb(136, 134, 130), rgb(212, 210, 206), bands), inside * 0.5);
            s.height = s.height * (1.0 - 0.7 * inside) + 0.004 * bands * inside;
        }
        // the great cliff
        const double cliff = fracture(p, normalized({0.8, -0.2, 0.55}), 0.02, 0.01, 0.2, 378u);
        s.albedo *= 1.0 + 0.25 * cliff;
        s.height += 0.02 * cliff;
    });
    return g;
}

GlobeSpec arielGlobe(double diameter)
{
    RockyRecipe r;
    r.seed = 611;
    r.base = rgb(192, 190, 188);
    r.craterCount = 280;
    r.craterMax = 0.07;
    r.craterBrightness = 0.6;
    GlobeSpec g = icyGlobe(diameter, {-55.0, 0.0, 0.0}, 0.42, 0.4);
    g.surface = rockySurface(r, [](const Vec3 &p, SurfaceSample &s) {
        // deep, wide canyons with smooth floors
        for (std::uint32_t k = 0; k < 5; ++k) {
            const Vec3 axis = randomDirection(k, 612u);
            const double c = fracture(p, axis, 0.025 + 0.03 * rand01(k, 613u), 0.06, 0.3, 614u + k);
            s.albedo *= 1.0 - 0.18 * c;
            s.height = s.height * (1.0 - 0.6 * c) - 0.025 * c;
        }
    });
    return g;
}

GlobeSpec umbrielGlobe(double diameter)
{
    RockyRecipe r;
    r.seed = 621;
    r.base = rgb(106, 106, 110);
    r.craterCount = 520;
    r.craterMax = 0.10;
    r.craterBrightness = 0.3;
    GlobeSpec g = icyGlobe(diameter, {-55.0, 0.0, 0.0}, 0.42, 0.4);
    // the bright ring, 140 km across, near the top of the disc
    const Vec3 wunda = placeAtView(g.orientation, 0.08, 0.74);
    g.surface = rockySurface(r, [=](const Vec3 &p, SurfaceSample &s) {
        const double t = angularDistance(p, wunda);
        s.albedo *= 1.0 + 1.5 * std::exp(-((t - 0.1) / 0.028) * ((t - 0.1) / 0.028));
    });
    return g;
}

GlobeSpec titaniaGlobe(double diameter)
{
    RockyRecipe r;
    r.seed = 631;
    r.base = rgb(170, 162, 154);
    r.craterCount = 420;
    r.craterMax = 0.08;
    r.craterBrightness = 0.6;
    GlobeSpec g = icyGlobe(diameter, {-55.0, 0.0, 0.0}, 0.42, 0.4);
    const Vec3 messinaAxis = normalized(placeAtView(g.orientation, 0.75, 0.55));
    g.surface = rockySurface(r, [=](const Vec3 &p, SurfaceSample &s) {
        // the huge canyon system crossing the disc
        const double c = fracture(p, messinaAxis, 0.04, 0.02, 0.0, 633u)
                         + 0.6 * fracture(p, normalized(messinaAxis + Vec3{0.2, -0.1, 0.15}), 0.025, 0.02, 0.3, 634u);
        s.albedo *= 1.0 - 0.2 * clamp01(c);
        s.height -= 0.03 * clamp01(c);
    });
    return g;
}

GlobeSpec oberonGlobe(double diameter)
{
    RockyRecipe r;
    r.seed = 641;
    r.base = rgb(152, 138, 128);
    r.patches = rgb(122, 110, 102);
    r.patchAmount = 1.0;
    r.craterCount = 480;
    r.craterMax = 0.10;
    r.craterBrightness = 0.6;
    GlobeSpec g = icyGlobe(diameter, {-55.0, 0.0, 0.0}, 0.42, 0.4);
    const Vec3 hamlet = placeAtView(g.orientation, -0.15, -0.2);
    const Vec3 othello = placeAtView(g.orientation, 0.3, 0.3);
    g.surface = rockySurface(r, [=](const Vec3 &p, SurfaceSample &s) {
        // craters whose floors hold a dark material, with bright rays around them
        for (const Vec3 &c : {hamlet, othello}) {
            const double t = angularDistance(p, c);
            s.albedo = mix(s.albedo, rgb(60, 54, 50), smoothstep(0.09, 0.06, t) * 0.8);
            s.albedo *= 1.0 + 0.6 * raySystem(p, c, 0.8, 0.3, 642u);
            basin(p, s, c, 0.11, 0.8, true);
        }
    });
    return g;
}

GlobeSpec tritonGlobe(double diameter)
{
    RockyRecipe r;
    r.seed = 651;
    r.base = rgb(200, 190, 172);
    r.patches = rgb(170, 166, 150);
    r.patchAmount = 0.9;
    r.craterCount = 60;
    r.craterMax = 0.04;
    r.craterBrightness = 0.2;
    GlobeSpec g = icyGlobe(diameter, {-42.0, 0.0, 0.0}, 0.2, 0.3);
    g.lighting.hazeColour = rgb(160, 190, 255);
    g.lighting.hazeStrength = 0.12;
    g.lighting.hazePower = 4.0;
    g.surface = rockySurface(r, [](const Vec3 &p, SurfaceSample &s) {
        const double lat = latitudeDeg(p);
        // the pink southern cap streaked dark by geyser plumes, and the dimpled
        // cantaloupe terrain further north
        const double cap = smoothstep(-8.0, -28.0, lat + 8.0 * fbm(p, 4.0, 3, 391u));
        s.albedo = mix(s.albedo, rgb(232, 214, 206) * (1.0 + 0.06 * fbm(p, 6.0, 3, 395u)), cap);
        const double dimples = 0.5 + 0.5 * std::sin(fbm(p, 3.0, 3, 392u) * 40.0);
        s.albedo *= 1.0 + 0.12 * dimples * (1.0 - cap);
        FbmParams f;
        f.frequency = 5.0;
        f.octaves = 3;
        f.stretch = {1.0, 3.5, 1.0};
        const double streaks = smoothstep(0.3, 0.65, fbm(p, 393u, f)) * smoothstep(-0.2, 0.3, fbm(p, 2.0, 3, 394u)) * cap;
        s.albedo = mix(s.albedo, rgb(128, 108, 100), streaks * 0.55);
    });
    return g;
}

GlobeSpec smallMoonGlobe(double diameter, Vec3 colour, std::uint32_t seed)
{
    RockyRecipe r;
    r.seed = seed;
    r.base = colour;
    r.craterCount = 25;
    r.craterMax = 0.25;
    r.craterBrightness = 0.3;
    GlobeSpec g = icyGlobe(diameter, {0.0, 0.0, 0.0}, 0.3, 0.4);
    g.surface = rockySurface(r);
    return g;
}

} // namespace render
