// A supersampled picture in linear light. Coordinates are in design pixels: a
// picture drawn at scale 2 has the same design size and twice as many output
// pixels across. Each output pixel holds factor x factor samples that are
// averaged when the picture is turned into an image.
#pragma once

#include "Vec3.h"

#include <QImage>

#include <vector>

namespace render {

class Canvas {
public:
    Canvas(int width, int height, int factor, int scale = 1);

    // The design size.
    int width() const { return m_width; }
    int height() const { return m_height; }
    // Samples per design pixel, across.
    int factor() const { return m_perDesignPixel; }
    int sampleWidth() const { return m_width * m_perDesignPixel; }
    int sampleHeight() const { return m_height * m_perDesignPixel; }

    // Centre of sample (i, j) in design-pixel coordinates.
    double sampleX(int i) const { return (i + 0.5) / m_perDesignPixel; }
    double sampleY(int j) const { return (j + 0.5) / m_perDesignPixel; }

    Vec3 &at(int i, int j) { return m_samples[static_cast<std::size_t>(j) * static_cast<std::size_t>(sampleWidth()) + static_cast<std::size_t>(i)]; }
    const Vec3 &at(int i, int j) const { return m_samples[static_cast<std::size_t>(j) * static_cast<std::size_t>(sampleWidth()) + static_cast<std::size_t>(i)]; }

    // Adds a soft round glow (a star's halo) centred at (cx, cy) in pixels. With a
    // reach, the glow fades out completely at that distance.
    void addGlow(double cx, double cy, double radius, const Vec3 &colour, double strength, double reach = 0.0);

    // Averages the samples in linear light and encodes them as 8-bit sRGB, at
    // scale x the design size.
    QImage toImage() const;

private:
    int m_width;
    int m_height;
    int m_factor;
    int m_scale;
    int m_perDesignPixel;
    std::vector<Vec3> m_samples;
};

} // namespace render
