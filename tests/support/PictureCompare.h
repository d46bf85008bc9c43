// Helpers shared by the tests that look at pictures: the file of a picture at a
// scale, the largest difference between two pictures, and a world icon drawn the
// way the size page once drew it from its globe.
#pragma once

#include <QImage>
#include <QPainter>
#include <QRectF>
#include <QString>

#include <algorithm>
#include <cstdlib>

namespace picturetest {

// The file of a picture at a scale: "EarthGlobe@2x.png" for "EarthGlobe.png" at 2.
inline QString atScale(const QString& file, int scale)
{
    return scale == 1 ? file : file.chopped(4) + QStringLiteral("@%1x.png").arg(scale);
}

// The largest difference of any channel, alpha included, between two pictures of one size.
inline int largestDifference(const QImage& a, const QImage& b)
{
    int largest = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y);
            const QRgb q = b.pixel(x, y);
            largest = std::max({largest, std::abs(qRed(p) - qRed(q)), std::abs(qGreen(p) - qGreen(q)),
                                std::abs(qBlue(p) - qBlue(q)), std::abs(qAlpha(p) - qAlpha(q))});
        }
    return largest;
}

inline constexpr int iconSize = 38;

// A world icon as the size page drew it from the globe itself: the globe's top
// left 155 x 155 pixels, shrunk to the icon and set one pixel right of and below
// its corner, on a transparent picture. Every length doubles at scale 2.
inline QImage iconDrawnFromGlobe(const QImage& globe, int scale)
{
    const int side = iconSize * scale;
    QImage icon(side, side, QImage::Format_ARGB32);
    icon.fill(Qt::transparent);
    QPainter painter(&icon);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(QRectF(scale, scale, side, side), globe, QRectF(0, 0, 155 * scale, 155 * scale));
    return icon;
}

} // namespace picturetest
