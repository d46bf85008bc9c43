#include "Canvas.h"

#include <cmath>

namespace render {

Canvas::Canvas(int width, int height, int factor, int scale)
    : m_width(width), m_height(height), m_factor(factor), m_scale(scale), m_perDesignPixel(factor * scale),
      m_samples(static_cast<std::size_t>(width * m_perDesignPixel) * static_cast<std::size_t>(height * m_perDesignPixel))
{
}

void Canvas::addGlow(double cx, double cy, double radius, const Vec3 &colour, double strength, double reach)
{
    for (int j = 0; j < sampleHeight(); ++j) {
        for (int i = 0; i < sampleWidth(); ++i) {
            const double dx = (sampleX(i) - cx) / radius;
            const double dy = (sampleY(j) - cy) / radius;
            const double d2 = dx * dx + dy * dy;
            double g = strength * std::exp(-d2 * 3.0) / (1.0 + 8.0 * d2);
            if (reach > 0.0)
                g *= smoothstep(reach, reach * 0.7, std::sqrt(d2) * radius);
            at(i, j) += colour * g;
        }
    }
}

QImage Canvas::toImage() const
{
    const int outWidth = m_width * m_scale;
    const int outHeight = m_height * m_scale;
    QImage image(outWidth, outHeight, QImage::Format_RGB32);
    const double norm = 1.0 / (m_factor * m_factor);
    auto channel = [](double linear) {
        return static_cast<int>(std::lround(linearToSrgb(linear) * 255.0));
    };
    for (int y = 0; y < outHeight; ++y) {
        auto *line = reinterpret_cast<QRgb *>(image.scanLine(y));
        for (int x = 0; x < outWidth; ++x) {
            Vec3 sum;
            for (int j = 0; j < m_factor; ++j)
                for (int i = 0; i < m_factor; ++i)
                    sum += at(x * m_factor + i, y * m_factor + j);
            sum *= norm;
            line[x] = qRgb(channel(sum.x), channel(sum.y), channel(sum.z));
        }
    }
    return image;
}

} // namespace render
