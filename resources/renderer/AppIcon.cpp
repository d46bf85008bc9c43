#include "AppIcon.h"

#include "Canvas.h"
#include "Globe.h"
#include "Scenes.h"

#include <QDir>

#include <cmath>

namespace render {

namespace {

// Small icons get more samples per pixel: their edges are most of what they show.
int supersamplingFor(int size)
{
    return size <= 32 ? 12 : size <= 128 ? 6 : 3;
}

void fill(Canvas &canvas, const Vec3 &colour)
{
    for (int j = 0; j < canvas.sampleHeight(); ++j)
        for (int i = 0; i < canvas.sampleWidth(); ++i)
            canvas.at(i, j) = colour;
}

// A band of even width along a slanted ellipse, in one colour. Its edges are hard
// at the sample level, so the supersampling leaves them crisp at every size.
void drawOrbit(Canvas &canvas, double cx, double cy, double rx, double ry, double rotationDeg, double halfWidth,
               const Vec3 &colour, EllipseHalf half)
{
    const double a = rotationDeg * kPi / 180.0;
    const double ca = std::cos(a);
    const double sa = std::sin(a);
    for (int j = 0; j < canvas.sampleHeight(); ++j) {
        for (int i = 0; i < canvas.sampleWidth(); ++i) {
            const double px = canvas.sampleX(i) - cx;
            const double py = canvas.sampleY(j) - cy;
            const double u = px * ca - py * sa;
            const double v = px * sa + py * ca;
            if ((half == EllipseHalf::Far && v > 0.0) || (half == EllipseHalf::Near && v <= 0.0))
                continue;
            // distance to the ellipse to first order: the level-set value over its gradient
            const double q = std::sqrt((u / rx) * (u / rx) + (v / ry) * (v / ry));
            const double gx = u / (rx * rx);
            const double gy = v / (ry * ry);
            const double grad = std::sqrt(gx * gx + gy * gy) / std::max(q, 1e-9);
            if (std::abs(q - 1.0) / std::max(grad, 1e-9) <= halfWidth)
                canvas.at(i, j) = colour;
        }
    }
}

// The scene in icon units: the picture is `size` pixels wide and tall.
void drawIconScene(Canvas &canvas, int size)
{
    const double n = size;
    const double c = n / 2.0;
    const double tilt = 20.0;
    const double rx = 0.455 * n;
    const double ry = 0.16 * n;
    // a line at least a pixel and a half wide, however small the icon
    const double halfWidth = std::max(0.75, 0.022 * n);
    const Vec3 orbit = rgb(255, 178, 52);

    drawOrbit(canvas, c, c, rx, ry, tilt, halfWidth, orbit, EllipseHalf::Far);

    GlobeSpec world;
    world.diameter = 0.66 * n;
    world.centreX = c;
    world.centreY = c;
    world.orientation = {20.0, 0.0, -tilt};
    // soft light that wraps far round the globe, so that its night side stays a
    // clear blue against a dark panel
    world.lighting.wrap = 0.9;
    world.lighting.gain = 1.1;
    world.lighting.hazeColour = rgb(140, 210, 255);
    world.lighting.hazeStrength = 0.35;
    world.lighting.hazePower = 2.5;
    // fewer, broader bands on small icons, where fine ones would only blur
    const double bandScale = size <= 32 ? 16.0 : 9.0;
    world.surface = bandedWorldSurface(bandScale, rgb(30, 88, 200), rgb(72, 176, 236));
    drawGlobe(canvas, world);

    drawOrbit(canvas, c, c, rx, ry, tilt, halfWidth, orbit, EllipseHalf::Near);

    // the moon on the near side of the orbit, to the lower right of the world
    const OrbitPoint at = pointOnEllipse(c, c, rx, ry, tilt, -0.55);
    GlobeSpec moon;
    moon.diameter = std::max(3.2, 0.15 * n);
    moon.centreX = at.x;
    moon.centreY = at.y;
    moon.lighting.wrap = 0.25;
    moon.lighting.gain = 1.2;
    moon.surface = [](const Vec3 &) {
        SurfaceSample s;
        s.albedo = rgb(232, 224, 206);
        return s;
    };
    drawGlobe(canvas, moon);
}

} // namespace

QImage renderAppIcon(int size)
{
    // The scene is drawn twice, over black and over white. Every step of it
    // covers what lies below in linear light, so where the two differ the
    // background shows through: that difference is the transparency.
    const int factor = supersamplingFor(size);
    Canvas overBlack(size, size, factor);
    Canvas overWhite(size, size, factor);
    fill(overWhite, {1.0, 1.0, 1.0});
    drawIconScene(overBlack, size);
    drawIconScene(overWhite, size);

    QImage image(size, size, QImage::Format_ARGB32);
    const double norm = 1.0 / (factor * factor);
    auto channel = [](double linear) { return static_cast<int>(std::lround(linearToSrgb(linear) * 255.0)); };
    for (int y = 0; y < size; ++y) {
        auto *line = reinterpret_cast<QRgb *>(image.scanLine(y));
        for (int x = 0; x < size; ++x) {
            Vec3 black;
            Vec3 white;
            for (int j = 0; j < factor; ++j) {
                for (int i = 0; i < factor; ++i) {
                    black += overBlack.at(x * factor + i, y * factor + j);
                    white += overWhite.at(x * factor + i, y * factor + j);
                }
            }
            black *= norm;
            white *= norm;
            const Vec3 seen = white - black;
            const double alpha = clamp01(1.0 - (seen.x + seen.y + seen.z) / 3.0);
            const int a8 = static_cast<int>(std::lround(alpha * 255.0));
            if (a8 == 0) {
                line[x] = qRgba(0, 0, 0, 0);
                continue;
            }
            const Vec3 colour = black / alpha;
            line[x] = qRgba(channel(colour.x), channel(colour.y), channel(colour.z), a8);
        }
    }
    return image;
}

QString writeAppIcons(const QString &folder)
{
    const QDir dir(folder);
    for (const int size : kAppIconSizes) {
        const QString path = dir.filePath(QStringLiteral("orbivox-%1.png").arg(size));
        if (!renderAppIcon(size).save(path, "PNG"))
            return path;
    }
    return {};
}

} // namespace render
