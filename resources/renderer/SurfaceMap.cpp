#include "SurfaceMap.h"

#include <QImage>

#include <array>
#include <cmath>

namespace render {

bool SurfaceMap::load(const QString &path, int maxWidth)
{
    QImage image(path);
    if (image.isNull())
        return false;
    image = image.convertToFormat(QImage::Format_RGB32);
    std::array<double, 256> lut{};
    for (std::size_t k = 0; k < lut.size(); ++k)
        lut[k] = srgbToLinear(static_cast<double>(k) / 255.0);

    int step = 1;
    while (image.width() / step > maxWidth)
        ++step;
    m_width = image.width() / step;
    m_height = image.height() / step;
    m_texels.assign(static_cast<std::size_t>(m_width) * static_cast<std::size_t>(m_height), Vec3{});
    const double norm = 1.0 / (step * step);
    for (int y = 0; y < m_height; ++y) {
        for (int x = 0; x < m_width; ++x) {
            Vec3 sum;
            for (int j = 0; j < step; ++j) {
                const auto *line = reinterpret_cast<const QRgb *>(image.constScanLine(y * step + j));
                for (int i = 0; i < step; ++i) {
                    const QRgb c = line[x * step + i];
                    sum += Vec3{lut[static_cast<std::size_t>(qRed(c))], lut[static_cast<std::size_t>(qGreen(c))],
                                lut[static_cast<std::size_t>(qBlue(c))]};
                }
            }
            m_texels[static_cast<std::size_t>(y) * static_cast<std::size_t>(m_width) + static_cast<std::size_t>(x)] = sum * norm;
        }
    }
    return true;
}

Vec3 SurfaceMap::texel(int x, int y) const
{
    x = ((x % m_width) + m_width) % m_width;
    y = std::clamp(y, 0, m_height - 1);
    return m_texels[static_cast<std::size_t>(y) * static_cast<std::size_t>(m_width) + static_cast<std::size_t>(x)];
}

Vec3 SurfaceMap::sample(const Vec3 &p) const
{
    const double lon = std::atan2(p.x, p.z);
    const double lat = std::asin(std::clamp(p.y, -1.0, 1.0));
    const double u = (lon + kPi) / (2.0 * kPi) * m_width - 0.5;
    const double v = (kPi / 2.0 - lat) / kPi * m_height - 0.5;
    const double fu = std::floor(u);
    const double fv = std::floor(v);
    const auto x0 = static_cast<int>(fu);
    const auto y0 = static_cast<int>(fv);
    const double tu = u - fu;
    const double tv = v - fv;
    const Vec3 top = mix(texel(x0, y0), texel(x0 + 1, y0), tu);
    const Vec3 bottom = mix(texel(x0, y0 + 1), texel(x0 + 1, y0 + 1), tu);
    return mix(top, bottom, tv);
}

} // namespace render
