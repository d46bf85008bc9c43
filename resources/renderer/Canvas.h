// A supersampled picture in linear light. Coordinates are in output pixels; each
// output pixel holds factor x factor samples that are averaged when the picture is
// turned into an image.
#pragma once

#include "Vec3.h"

#include <QImage>

#include <vector>

namespace render {

class Canvas {
public:
    Canvas(int width, int height, int factor);

    int width() const { return m_width; }
    int height() const { return m_height; }
    int factor() const { return m_factor; }
    int sampleWidth() const { return m_width * m_factor; }
    int sampleHeight() const { return m_height * m_factor; }

    // Centre of sample (i, j) in output-pixel coordinates.
    double sampleX(int i) const { return (i + 0.5) / m_factor; }
    double sampleY(int j) const { return (j + 0.5) / m_factor; }

    Vec3 &at(int i, int j) { return m_samples[static_cast<std::size_t>(j) * static_cast<std::size_t>(sampleWidth()) + static_cast<std::size_t>(i)]; }
    const Vec3 &at(int i, int j) const { return m_samples[static_cast<std::size_t>(j) * static_cast<std::size_t>(sampleWidth()) + static_cast<std::size_t>(i)]; }

    // Adds a soft round glow (a star's halo) centred at (cx, cy) in pixels. With a
    // reach, the glow fades out completely at that distance.
    void addGlow(double cx, double cy, double radius, const Vec3 &colour, double strength, double reach = 0.0);

    // Averages the samples in linear light and encodes them as 8-bit sRGB.
    QImage toImage() const;

private:
    int m_width;
    int m_height;
    int m_factor;
    std::vector<Vec3> m_samples;
};

} // namespace render
