#include "Globe.h"

#include <cmath>
#include <vector>

namespace render {

Vec3 lightDirection()
{
    static const Vec3 light = normalized(Vec3{-0.42, 0.36, 0.83});
    return light;
}

double centredPosition(int pictureSize, double extent)
{
    return std::floor((pictureSize - extent) / 2.0) + extent / 2.0;
}

BodyFrame::BodyFrame(const Orientation &o)
{
    const double t = -o.tiltDeg * kPi / 180.0;
    const double l = o.lonDeg * kPi / 180.0;
    const double r = -o.rollDeg * kPi / 180.0;
    const double rx[3][3] = {{1, 0, 0}, {0, std::cos(t), -std::sin(t)}, {0, std::sin(t), std::cos(t)}};
    const double ry[3][3] = {{std::cos(l), 0, std::sin(l)}, {0, 1, 0}, {-std::sin(l), 0, std::cos(l)}};
    const double rz[3][3] = {{std::cos(r), -std::sin(r), 0}, {std::sin(r), std::cos(r), 0}, {0, 0, 1}};
    double a[3][3];
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j) {
            a[i][j] = 0.0;
            for (int k = 0; k < 3; ++k)
                a[i][j] += ry[i][k] * rx[k][j];
        }
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j) {
            m[i][j] = 0.0;
            for (int k = 0; k < 3; ++k)
                m[i][j] += a[i][k] * rz[k][j];
        }
}

Vec3 BodyFrame::toBody(const Vec3 &v) const
{
    return {m[0][0] * v.x + m[0][1] * v.y + m[0][2] * v.z, m[1][0] * v.x + m[1][1] * v.y + m[1][2] * v.z,
            m[2][0] * v.x + m[2][1] * v.y + m[2][2] * v.z};
}

Vec3 BodyFrame::toView(const Vec3 &b) const
{
    return {m[0][0] * b.x + m[1][0] * b.y + m[2][0] * b.z, m[0][1] * b.x + m[1][1] * b.y + m[2][1] * b.z,
            m[0][2] * b.x + m[1][2] * b.y + m[2][2] * b.z};
}

namespace {

struct Cell {
    bool inside = false;
    Vec3 view;        // point on the unit disc with its depth: (sx, sy, z)
    SurfaceSample surface;
};

// Light that the night side still receives, so that the whole disc stays visible
// against the black sky.
Vec3 ambient(const Vec3 &albedo)
{
    const double peak = std::max(albedo.maxComponent(), 1e-6);
    return albedo * 0.03 + (albedo / peak) * 0.0028;
}

} // namespace

void drawGlobe(Canvas &canvas, const GlobeSpec &spec)
{
    const double radius = spec.diameter / 2.0;
    const double cx = std::isnan(spec.centreX) ? centredPosition(canvas.width(), spec.diameter) : spec.centreX;
    const double cy = std::isnan(spec.centreY) ? centredPosition(canvas.height(), spec.diameter * spec.axisY)
                                               : spec.centreY;
    const int ss = canvas.factor();
    const int i0 = std::max(0, static_cast<int>(std::floor((cx - radius) * ss)) - 1);
    const int i1 = std::min(canvas.sampleWidth(), static_cast<int>(std::ceil((cx + radius) * ss)) + 1);
    const int j0 = std::max(0, static_cast<int>(std::floor((cy - radius * spec.axisY) * ss)) - 1);
    const int j1 = std::min(canvas.sampleHeight(), static_cast<int>(std::ceil((cy + radius * spec.axisY) * ss)) + 1);
    if (i1 <= i0 || j1 <= j0)
        return;
    const int bw = i1 - i0;
    const int bh = j1 - j0;
    std::vector<Cell> cells(static_cast<std::size_t>(bw) * static_cast<std::size_t>(bh));
    auto cell = [&](int i, int j) -> Cell & {
        return cells[static_cast<std::size_t>(j - j0) * static_cast<std::size_t>(bw) + static_cast<std::size_t>(i - i0)];
    };

    const BodyFrame frame(spec.orientation);
    for (int j = j0; j < j1; ++j) {
        for (int i = i0; i < i1; ++i) {
            const double sx = (canvas.sampleX(i) - cx) / radius;
            const double sy = (cy - canvas.sampleY(j)) / (radius * spec.axisY);
            const double r2 = sx * sx + sy * sy;
            if (r2 > 1.0)
                continue;
            Cell &c = cell(i, j);
            c.inside = true;
            c.view = {sx, sy, std::sqrt(1.0 - r2)};
            c.surface = spec.surface(frame.toBody(c.view));
        }
    }

    const Lighting &lt = spec.lighting;
    const Vec3 light = lightDirection();
    const double slopeScale = ss * radius;   // height per sample -> height per radius
    for (int j = j0; j < j1; ++j) {
        for (int i = i0; i < i1; ++i) {
            const Cell &c = cell(i, j);
            if (!c.inside)
                continue;
            const Vec3 smooth = normalized({c.view.x, c.view.y / spec.axisY, c.view.z / spec.axisZ});
            Vec3 normal = smooth;
            if (lt.bump > 0.0) {
                auto heightAt = [&](int ii, int jj) {
                    if (ii < i0 || ii >= i1 || jj < j0 || jj >= j1)
                        return c.surface.height;
                    const Cell &n = cell(ii, jj);
                    return n.inside ? n.surface.height : c.surface.height;
                };
                const double gx = (heightAt(i + 1, j) - heightAt(i - 1, j)) * 0.5 * slopeScale;
                const double gy = -(heightAt(i, j + 1) - heightAt(i, j - 1)) * 0.5 * slopeScale;
                normal = normalized(smooth - Vec3{gx, gy, 0.0} * lt.bump);
            }
            const double mu0 = dot(normal, light);
            const double mu = std::max(smooth.z, 0.0);
            double diffuse = clamp01((mu0 + lt.wrap) / (1.0 + lt.wrap));
            if (lt.lommel > 0.0) {
                const double ls = mu0 > 0.0 ? 1.5 * mu0 / (mu0 + std::max(mu, 0.05)) : 0.0;
                diffuse = mix(diffuse, ls, lt.lommel);
            }
            if (lt.minnaert > 0.0)
                diffuse = std::pow(std::max(mu0, 0.0), lt.minnaert) * std::pow(std::max(mu, 1e-3), lt.minnaert - 1.0);
            if (spec.shadow) {
                const Vec3 vp{c.view.x, c.view.y * spec.axisY, c.view.z * spec.axisZ};
                diffuse *= spec.shadow(vp);
            }
            Vec3 colour = c.surface.albedo * (lt.gain * diffuse) + ambient(c.surface.albedo);
            if (lt.specular > 0.0 && c.surface.gloss > 0.0) {
                const double nl = dot(smooth, light);
                const double rz = 2.0 * nl * smooth.z - light.z;
                if (nl > 0.0 && rz > 0.0)
                    colour += Vec3{1.0, 0.97, 0.9} * (lt.specular * c.surface.gloss * std::pow(rz, 40.0));
            }
            if (lt.hazeStrength > 0.0) {
                const double lit = clamp01((dot(smooth, light) + 0.15) * 1.3);
                colour += lt.hazeColour * (lt.hazeStrength * std::pow(1.0 - mu, lt.hazePower) * lit);
            }
            canvas.at(i, j) = colour;
        }
    }
}

} // namespace render
