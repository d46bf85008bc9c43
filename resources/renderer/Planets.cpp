// The planets and the Moon.
#include "Noise.h"
#include "Worlds.h"

#include <cmath>

namespace render {

namespace {

// Banded giant: colour by latitude, the bands bent by slow waves and streaked by
// fast winds along the parallels.
struct BandStyle {
    // Seeds the latitude wave; the streak noise uses seed + 5.
    std::uint32_t seed = 1;
    double warpDeg = 3.0;      // how far the bands wander in latitude
    double streaks = 0.06;     // strength of the fine streaks
    double stretch = 9.0;      // how much longer than wide the streaks are
};

Vec3 bandedColour(const Vec3 &p, const ColourRamp &bands, const BandStyle &style)
{
    FbmParams wave;
    wave.frequency = 3.0;
    wave.octaves = 5;
    wave.stretch = {1.0, 3.0, 1.0};
    // The y stretch of 3 makes the wave change three times faster along y, so the band edges
    // wobble slowly along the parallels. The warp shifts each band by up to about warpDeg degrees.
    const double lat = latitudeDeg(p) + style.warpDeg * fbm(p, style.seed, wave);
    Vec3 c = bands(lat);
    FbmParams streak;
    streak.frequency = 3.5;
    streak.octaves = 5;
    // With the default stretch of 9, the streak noise varies nine times faster along y than along
    // x or z, which draws it out along the parallels.
    streak.stretch = {1.0, style.stretch, 1.0};
    // With streaks at 0.06 and fbm near [-1, 1], the brightness scales between about 0.94 and
    // 1.06.
    c *= 1.0 + style.streaks * fbm(p, style.seed + 5u, streak);
    return c;
}

// Swirls the surface around a storm centre, turning the bands into a vortex.
Vec3 swirl(const Vec3 &p, double latDeg, double lonDeg, double halfWidthDeg, double halfHeightDeg, double turn)
{
    const double lat = latitudeDeg(p);
    const double lon = longitudeDeg(p);
    // Wraps the longitude difference into [-180, 180]: a point at 170 with the centre at -170
    // gives 340, which becomes -20.
    double dlon = lon - lonDeg;
    if (dlon > 180.0)
        dlon -= 360.0;
    if (dlon < -180.0)
        dlon += 360.0;
    const double dx = dlon / halfWidthDeg;
    const double dy = (lat - latDeg) / halfHeightDeg;
    const double r2 = dx * dx + dy * dy;
    // The rotation angle falls off as a Gaussian of the normalised radius: it is turn radians at
    // the centre and about 0.30 times turn at the ellipse edge (r2 = 1).
    const double a = turn * std::exp(-r2 * 1.2);
    const double ca = std::cos(a);
    const double sa = std::sin(a);
    // Rotates the normalised offset by a, then scales it back to degrees. The clamp below keeps
    // the new latitude on the sphere when the rotation pushes it past a pole.
    const double nlon = lonDeg + (dx * ca - dy * sa) * halfWidthDeg;
    const double nlat = latDeg + (dx * sa + dy * ca) * halfHeightDeg;
    return fromLatLon(std::clamp(nlat, -90.0, 90.0), nlon);
}

// Elliptical spot: 1 inside, 0 outside, soft edge.
double oval(const Vec3 &p, double latDeg, double lonDeg, double halfWidthDeg, double halfHeightDeg)
{
    double dlon = longitudeDeg(p) - lonDeg;
    if (dlon > 180.0)
        dlon -= 360.0;
    if (dlon < -180.0)
        dlon += 360.0;
    // The cos(latitude) factor measures the half-width as arc on the sphere rather than as degrees
    // of longitude. swirl does not apply this factor.
    const double dx = dlon * std::cos(latDeg * kPi / 180.0) / halfWidthDeg;
    const double dy = (latitudeDeg(p) - latDeg) / halfHeightDeg;
    // The edges are given in reverse order, so the value is 1 out to normalised distance 0.55 and
    // falls to 0 at 1.0.
    return smoothstep(1.0, 0.55, std::sqrt(dx * dx + dy * dy));
}

// Saturn's rings from the inside out, in Saturn radii: opacity and colour.
struct RingStop {
    double radius;
    double opacity;
    // Colour channels on a 0 to 255 scale, passed to rgb.
    int r, g, b;
};

// The radii must increase for the search in saturnRing. Pairs of stops only a few thousandths
// apart make sharp edges, such as opacity 0.82 dropping to 0.05 at the inner edge of the Cassini
// Division. The first and last stops have opacity 0.
constexpr RingStop kSaturnRings[] = {
    {1.110, 0.00, 90, 85, 80},    {1.236, 0.03, 90, 85, 80},     // D ring
    {1.239, 0.10, 118, 108, 96},  {1.450, 0.16, 140, 128, 112},  // C ring
    {1.525, 0.22, 158, 144, 124}, {1.530, 0.70, 200, 182, 150},  // B ring
    {1.700, 0.92, 228, 212, 180}, {1.900, 0.96, 238, 224, 192},
    {1.948, 0.82, 222, 206, 176}, {1.953, 0.05, 80, 75, 70},     // Cassini Division
    {2.020, 0.07, 92, 86, 80},    {2.025, 0.62, 194, 180, 154},  // A ring
    {2.200, 0.56, 198, 184, 158}, {2.210, 0.05, 80, 75, 70},     // Encke Gap
    {2.218, 0.55, 198, 184, 158}, {2.262, 0.45, 182, 170, 148},
    {2.267, 0.00, 0, 0, 0},
};

struct RingSample {
    double opacity = 0.0;
    Vec3 colour;
};

RingSample saturnRing(double r)
{
    RingSample s;
    constexpr std::size_t n = sizeof(kSaturnRings) / sizeof(kSaturnRings[0]);
    // Outside the first and last stops the sample stays at its default zero opacity.
    if (r <= kSaturnRings[0].radius || r >= kSaturnRings[n - 1].radius)
        return s;
    // Interpolates between the first stop with radius at least r and the stop before it. For
    // example, r = 1.8 lies halfway between 1.7 (0.92) and 1.9 (0.96), giving opacity 0.94.
    for (std::size_t k = 1; k < n; ++k) {
        if (r <= kSaturnRings[k].radius) {
            const RingStop &a = kSaturnRings[k - 1];
            const RingStop &b = kSaturnRings[k];
            const double t = (r - a.radius) / (b.radius - a.radius);
            s.opacity = mix(a.opacity, b.opacity, t);
            s.colour = mix(rgb(a.r, a.g, a.b), rgb(b.r, b.g, b.b), t);
            break;
        }
    }
    // fine ringlets
    const double ringlets = 1.0 + 0.16 * perlin({r * 70.0, 0.5, 0.25}, 5u) + 0.08 * perlin({r * 190.0, 0.3, 0.7}, 6u);
    // Only the opacity is clamped to [0, 1]; the colour may be scaled past its stop values.
    s.opacity = clamp01(s.opacity * ringlets);
    s.colour *= ringlets;
    return s;
}

} // namespace

GlobeSpec mercuryGlobe(double diameter)
{
    RockyRecipe r;
    r.seed = 91;
    r.base = rgb(154, 144, 134);
    r.patches = rgb(120, 112, 104);
    r.patchAmount = 0.6;
    r.patchFrequency = 1.4;
    r.craterCount = 900;
    r.craterMin = 0.008;
    r.craterMax = 0.11;
    r.craterDepth = 0.7;
    r.craterBrightness = 1.2;
    const Vec3 kuiper = fromLatLon(-11, -22);
    const Vec3 hokusai = fromLatLon(48, 28);
    const Vec3 caloris = fromLatLon(30, 55);
    GlobeSpec g;
    g.diameter = diameter;
    g.orientation = {5.0, 0.0, 0.0};
    g.lighting.lommel = 0.6;
    g.lighting.bump = 0.42;
    // rockySurface receives the recipe together with this callback, which edits each sample's
    // albedo and height in place.
    g.surface = rockySurface(r, [=](const Vec3 &p, SurfaceSample &s) {
        // the smooth, slightly brighter floor of a great basin near the limb
        const double d = angularDistance(p, caloris);
        // basin is 1 well inside angular distance 0.6 of the centre and 0 beyond 0.72, and fbm
        // roughens the edge by about ±0.05.
        const double basin = smoothstep(0.72, 0.6, d + 0.05 * fbm(p, 5.0, 3, 95u));
        s.albedo = mix(s.albedo, s.albedo * 1.12, basin);
        // Flattens the relief by up to 60 percent on the basin floor.
        s.height *= 1.0 - 0.6 * basin;
        // Adds a narrow Gaussian ridge of height 0.012 at distance 0.66 as the basin rim.
        s.height += 0.012 * std::exp(-((d - 0.66) / 0.03) * ((d - 0.66) / 0.03));
        const double rays = raySystem(p, kuiper, 1.0, 0.35, 97u) + raySystem(p, hokusai, 0.8, 0.4, 98u);
        // Each ray system can brighten the albedo by up to 45 percent per unit of its value.
        s.albedo *= 1.0 + 0.45 * rays;
    });
    return g;
}

GlobeSpec venusGlobe(double diameter)
{
    GlobeSpec g;
    g.diameter = diameter;
    g.orientation = {0.0, 0.0, 0.0};
    g.lighting.wrap = 0.12;
    g.lighting.minnaert = 0.85;
    g.lighting.gain = 1.08;
    g.lighting.hazeColour = rgb(255, 244, 214);
    g.lighting.hazeStrength = 0.22;
    g.lighting.hazePower = 2.0;
    // The ramp is indexed by a noise value, not by latitude, and covers -0.6 to 0.6.
    const ColourRamp tone({{-0.6, 232, 218, 182}, {0.0, 226, 206, 160}, {0.6, 206, 180, 132}});
    g.surface = [tone](const Vec3 &p) {
        // the upper clouds: soft, with faint chevrons streaming along the parallels
        FbmParams f;
        f.frequency = 1.8;
        f.octaves = 5;
        f.stretch = {1.0, 2.6, 1.0};
        const double lat = latitudeDeg(p);
        // chevron grows from 0 at the equator to 1 at either pole. Shifting x and z by the same
        // amount in both hemispheres bends the streaks into a V.
        const double chevron = std::abs(lat) / 90.0;
        const Vec3 q{p.x + 0.35 * chevron, p.y, p.z - 0.35 * chevron};
        const double n = fbm(q, 81u, f);
        SurfaceSample s;
        // cos(lat·π/45) repeats every 90 degrees of latitude: it adds 0.15 at the equator and at
        // the poles and subtracts 0.15 at ±45.
        s.albedo = tone(n + 0.15 * std::cos(lat * kPi / 45.0) - 0.1);
        return s;
    };
    return g;
}

GlobeSpec earthGlobe(double diameter, const SurfaceMaps &maps)
{
    GlobeSpec g;
    g.diameter = diameter;
    g.orientation = {22.0, 12.0, 0.0};
    g.lighting.wrap = 0.06;
    g.lighting.gain = 1.12;
    g.lighting.specular = 0.35;
    g.lighting.hazeColour = rgb(90, 150, 255);
    g.lighting.hazeStrength = 0.7;
    g.lighting.hazePower = 2.4;
    // The lambda keeps a pointer into maps, so maps must outlive g.surface.
    const SurfaceMap *map = &maps.earth;
    g.surface = [map](const Vec3 &p) {
        SurfaceSample s;
        s.albedo = map->sample(p);
        // A sample counts as water when blue exceeds both red and green by more than 0.004,
        // reaching full weight at 0.02.
        const double water = smoothstep(0.004, 0.02, s.albedo.z - std::max(s.albedo.x, s.albedo.y));
        // clouds: streaks along the parallels, gathered near the equator and in the
        // storm tracks of the middle latitudes, thin over the subtropical deserts
        const Vec3 w{0.35 * fbm(p, 3.0, 3, 21u), 0.0, -0.35 * fbm(p, 3.0, 3, 22u)};
        FbmParams f;
        f.frequency = 4.0;
        f.octaves = 7;
        f.gain = 0.6;
        f.stretch = {1.0, 2.6, 1.0};
        const double cl = fbm(p + w, 20u, f);
        const double lat = latitudeDeg(p);
        const double alat = std::abs(lat);
        // Adds 0.12 in a Gaussian at the equator and at |lat| 55, and subtracts 0.12 around |lat|
        // 25 for the desert belts.
        const double belt = 0.12 * std::exp(-(lat / 8.0) * (lat / 8.0))
                            + 0.12 * std::exp(-((alat - 55.0) / 12.0) * ((alat - 55.0) / 12.0))
                            - 0.12 * std::exp(-((alat - 25.0) / 8.0) * ((alat - 25.0) / 8.0));
        // The 0.8 cap lets some surface colour show through even the thickest cloud.
        const double cover = smoothstep(0.16, 0.55, cl + belt) * 0.8;
        s.albedo = mix(s.albedo, rgb(238, 240, 245), cover);
        // Only open water under thin cloud stays glossy.
        s.gloss = water * (1.0 - cover);
        return s;
    };
    return g;
}

GlobeSpec marsGlobe(double diameter, const SurfaceMaps &maps)
{
    GlobeSpec g;
    g.diameter = diameter;
    g.orientation = {18.0, -70.0, 0.0};
    g.lighting.wrap = 0.05;
    g.lighting.lommel = 0.25;
    g.lighting.gain = 1.15;
    g.lighting.hazeColour = rgb(230, 170, 150);
    g.lighting.hazeStrength = 0.22;
    g.lighting.hazePower = 3.0;
    const SurfaceMap *map = &maps.mars;
    g.surface = [map](const Vec3 &p) {
        SurfaceSample s;
        s.albedo = map->sample(p);
        return s;
    };
    return g;
}

GlobeSpec moonGlobe(double diameter, const SurfaceMaps &maps)
{
    GlobeSpec g;
    g.diameter = diameter;
    g.orientation = {4.0, 0.0, 0.0};
    g.lighting.lommel = 0.9;
    g.lighting.gain = 1.25;
    const SurfaceMap *map = &maps.moon;
    g.surface = [map](const Vec3 &p) {
        SurfaceSample s;
        // Tints the map slightly warmer by reducing green by 3 percent and blue by 8 percent.
        s.albedo = map->sample(p) * Vec3{1.0, 0.97, 0.92};
        return s;
    };
    return g;
}

GlobeSpec jupiterGlobe(double diameter)
{
    // Declared static so that it is built once and can be used by the capture-free lambda below.
    static const ColourRamp bands({
        {-90, 128, 120, 114}, {-62, 150, 138, 124}, {-48, 188, 170, 146}, {-38, 168, 136, 106},
        {-31, 224, 212, 190}, {-26, 210, 190, 160}, {-19, 178, 122, 84},  {-13, 168, 114, 80},
        {-7, 226, 214, 192},  {0, 236, 226, 206},   {6, 226, 210, 184},   {9, 156, 98, 66},
        {14, 150, 96, 66},    {18, 178, 126, 88},   {21, 234, 220, 196},  {27, 198, 160, 122},
        {32, 176, 136, 102},  {36, 220, 204, 176},  {44, 178, 152, 126},  {52, 196, 178, 150},
        {62, 152, 140, 126},  {90, 126, 118, 112},
    });
    GlobeSpec g;
    g.diameter = diameter;
    g.orientation = {3.0, 0.0, 0.0};
    g.lighting.minnaert = 1.08;
    g.lighting.gain = 1.08;
    g.surface = [](const Vec3 &p0) {
        const double grsLat = -22.5;
        const double grsLon = 22.0;
        // The bands are sampled at the swirled point, but the festoons and ovals use p0 so that
        // they keep their own shapes. The swirl turns 2.4 radians at the storm centre.
        const Vec3 p = swirl(p0, grsLat, grsLon, 13.0, 6.0, 2.4);
        BandStyle style;
        style.seed = 31;
        style.warpDeg = 3.5;
        style.streaks = 0.09;
        Vec3 c = bandedColour(p, bands, style);
        // blue-grey festoons trailing from the southern edge of the north equatorial belt
        FbmParams f;
        f.frequency = 5.0;
        f.octaves = 3;
        f.stretch = {1.0, 2.0, 1.0};
        const double lat = latitudeDeg(p0);
        // Confined by a Gaussian of width 2.5 degrees centred at latitude 7.
        const double festoon = smoothstep(0.25, 0.6, fbm(p0, 37u, f)) * std::exp(-((lat - 7.0) / 2.5) * ((lat - 7.0) / 2.5));
        c = mix(c, rgb(112, 112, 128), festoon * 0.7);
        // the Great Red Spot with its pale collar
        const double spot = oval(p0, grsLat, grsLon, 11.0, 5.5);
        // Subtracting the inner oval from the larger one leaves a ring around the spot; the two
        // ovals cancel inside the spot's core.
        const double collar = oval(p0, grsLat, grsLon, 14.5, 7.5) - spot;
        c = mix(c, rgb(238, 226, 206), collar * 0.55);
        // The spot colour is textured by fbm at the swirled point, so its texture follows the
        // vortex.
        c = mix(c, rgb(196, 100, 64) * (1.0 + 0.1 * fbm(p, 12.0, 3, 9u)), spot * 0.88);
        // white ovals of the south temperate belt
        c = mix(c, rgb(242, 238, 228), oval(p0, -33.5, 52.0, 3.2, 2.2) * 0.85);
        c = mix(c, rgb(242, 238, 228), oval(p0, -33.0, -15.0, 2.6, 1.9) * 0.8);
        c = mix(c, rgb(236, 214, 196), oval(p0, -33.5, -48.0, 3.4, 2.4) * 0.8);
        c = mix(c, rgb(244, 240, 232), oval(p0, 40.5, -30.0, 2.0, 1.5) * 0.7);
        SurfaceSample s;
        s.albedo = c;
        return s;
    };
    return g;
}

GlobeSpec uranusGlobe(double diameter)
{
    static const ColourRamp bands({{-90, 204, 238, 240}, {-60, 190, 230, 234}, {-30, 176, 220, 228},
                                   {0, 166, 212, 222},   {30, 170, 214, 224},  {90, 180, 222, 230}});
    GlobeSpec g;
    g.diameter = diameter;
    // the south pole turned towards the Sun and the viewer, as when first visited
    g.orientation = {-58.0, 0.0, 24.0};
    g.lighting.minnaert = 1.12;
    g.lighting.gain = 1.06;
    g.lighting.hazeColour = rgb(200, 235, 240);
    g.lighting.hazeStrength = 0.12;
    g.lighting.hazePower = 2.5;
    g.surface = [](const Vec3 &p) {
        BandStyle style;
        style.seed = 131;
        style.warpDeg = 2.0;
        style.streaks = 0.025;
        style.stretch = 14.0;
        SurfaceSample s;
        s.albedo = bandedColour(p, bands, style);
        return s;
    };
    return g;
}

GlobeSpec neptuneGlobe(double diameter)
{
    static const ColourRamp bands({{-90, 52, 84, 176},  {-68, 70, 106, 206}, {-58, 54, 86, 182},
                                   {-45, 70, 112, 214}, {-20, 62, 102, 208}, {0, 78, 124, 222},
                                   {30, 70, 114, 214},  {90, 58, 92, 190}});
    GlobeSpec g;
    g.diameter = diameter;
    g.orientation = {-18.0, 0.0, 0.0};
    g.lighting.minnaert = 1.15;
    g.lighting.gain = 1.1;
    g.lighting.hazeColour = rgb(140, 170, 255);
    g.lighting.hazeStrength = 0.15;
    g.lighting.hazePower = 2.5;
    g.surface = [](const Vec3 &p) {
        BandStyle style;
        style.seed = 141;
        style.warpDeg = 2.5;
        style.streaks = 0.05;
        style.stretch = 14.0;
        Vec3 c = bandedColour(p, bands, style);
        // the Great Dark Spot with bright companion clouds, a smaller dark spot
        // with a bright core, and bright methane streaks
        c = mix(c, rgb(26, 44, 128), oval(p, -22.0, -8.0, 12.0, 6.0) * 0.85);
        c = mix(c, rgb(236, 242, 255), oval(p, -16.5, -10.0, 7.0, 1.4) * 0.75);
        c = mix(c, rgb(36, 58, 140), oval(p, -55.0, 35.0, 6.0, 3.5) * 0.8);
        c = mix(c, rgb(226, 234, 255), oval(p, -55.0, 35.0, 2.0, 1.2) * 0.8);
        c = mix(c, rgb(232, 238, 255), oval(p, -42.0, 15.0, 3.0, 1.5) * 0.8);
        FbmParams f;
        f.frequency = 4.0;
        f.octaves = 4;
        f.stretch = {1.0, 7.0, 1.0};
        const double lat = latitudeDeg(p);
        // The streaks are limited to Gaussian belts near latitudes 27 and -30.
        const double streak = smoothstep(0.35, 0.7, fbm(p, 147u, f))
                              * (std::exp(-((lat - 27.0) / 5.0) * ((lat - 27.0) / 5.0))
                                 + std::exp(-((lat + 30.0) / 4.0) * ((lat + 30.0) / 4.0)));
        c = mix(c, rgb(236, 242, 255), streak * 0.8);
        SurfaceSample s;
        s.albedo = c;
        return s;
    };
    return g;
}

// Draws the globe with a ring-shadow callback, then lays the rings over the canvas sample by
// sample, so that ring points in front of the planet cover it.
void drawSaturn(Canvas &canvas, double diameter, double centreX, double centreY, double ringScale)
{
    static const ColourRamp bands({
        {-90, 150, 146, 126}, {-72, 170, 158, 122}, {-55, 200, 180, 138}, {-40, 222, 200, 152},
        {-28, 204, 176, 126}, {-18, 232, 212, 164}, {-6, 238, 222, 172},  {0, 240, 224, 176},
        {8, 228, 204, 154},   {16, 206, 176, 126},  {24, 230, 208, 160},  {34, 210, 186, 140},
        {46, 196, 178, 138},  {60, 178, 168, 136},  {74, 150, 152, 144},  {90, 130, 138, 140},
    });
    GlobeSpec g;
    g.diameter = diameter;
    g.centreX = centreX;
    g.centreY = centreY;
    g.axisY = 1.0;   // drawn round: the disc keeps its height for measuring
    g.orientation = {26.0, 0.0, -6.0};
    g.lighting.minnaert = 1.1;
    g.lighting.gain = 1.08;
    const BodyFrame frame(g.orientation);
    // The rings lie in the body's equatorial plane, so their normal is the body's y axis turned
    // into view space.
    const Vec3 ringNormal = frame.toView({0.0, 1.0, 0.0});
    const Vec3 light = lightDirection();
    // The cosine between the light and the ring normal; its sign tells which face of the rings is
    // lit.
    const double sunOnRings = dot(light, ringNormal);
    g.surface = [](const Vec3 &p) {
        BandStyle style;
        style.seed = 41;
        style.warpDeg = 2.0;
        style.streaks = 0.05;
        style.stretch = 12.0;
        SurfaceSample s;
        s.albedo = bandedColour(p, bands, style);
        return s;
    };
    g.shadow = [=](const Vec3 &v) {
        // u is the distance along the light direction from v to the ring plane. When u ≤ 0 the
        // plane does not lie towards the Sun, so the point is fully lit.
        const double u = -dot(v, ringNormal) / sunOnRings;
        if (u <= 0.0)
            return 1.0;
        const Vec3 q = v + light * u;
        // q is where the sunward ray crosses the ring plane, and its radius divided by ringScale
        // picks the ring stop. Ring opacity removes up to 85 percent of the light.
        return 1.0 - 0.85 * saturnRing(length(q) / ringScale).opacity;
    };
    drawGlobe(canvas, g);

    // the rings: where each line of sight meets the ring plane
    const double radius = diameter / 2.0;
    // The 0.3 power lifts shallow lighting: sunOnRings = 0.1 gives 0.1^0.3 ≈ 0.50, so lit ≈ 0.65.
    const double lit = 0.3 + 0.7 * std::pow(std::abs(sunOnRings), 0.3);
    for (int j = 0; j < canvas.sampleHeight(); ++j) {
        for (int i = 0; i < canvas.sampleWidth(); ++i) {
            // x and y are in planet radii from the disc centre, with y flipped so that up is
            // positive.
            const double x = (canvas.sampleX(i) - centreX) / radius;
            const double y = (centreY - canvas.sampleY(j)) / radius;
            // Solves ringNormal · (x, y, t) = 0 for the depth at which this line of sight meets
            // the ring plane through the centre.
            const double t = -(x * ringNormal.x + y * ringNormal.y) / ringNormal.z;
            const Vec3 q{x, y, t};
            const RingSample ring = saturnRing(length(q) / ringScale);
            if (ring.opacity <= 0.0)
                continue;
            const double r2 = x * x + y * y;
            // A ring point is drawn when it lies outside the disc or when its depth is beyond the
            // sphere's front surface, sqrt(1 - r2).
            const bool inFront = r2 > 1.0 || t > std::sqrt(1.0 - r2);
            if (!inFront)
                continue;
            // the planet's shadow on the rings
            const double ql = dot(q, light);
            // The point is shadowed when it lies on the side away from the Sun and within one
            // radius of the axis through the centre along the light, that is, inside the planet's
            // shadow cylinder.
            const bool shadowed = ql < 0.0 && dot(q, q) - ql * ql < 1.0;
            const Vec3 colour = ring.colour * (lit * (shadowed ? 0.05 : 1.0));
            Vec3 &dst = canvas.at(i, j);
            // Composites the ring colour over what is already drawn, weighted by its opacity.
            dst = dst * (1.0 - ring.opacity) + colour * ring.opacity;
        }
    }
}

} // namespace render
