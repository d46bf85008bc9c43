// The program's icon: the blue world of our mark with its orbit and small moon,
// on a transparent background. Each size is drawn anew, with lines no thinner
// than a pixel and a bright enough night side, so that it stays clear at 16 px.
#pragma once

#include <QImage>
#include <QString>

#include <array>

namespace render {

// The square sizes, in pixels, that desktops look for in an icon theme.
inline constexpr std::array<int, 8> kAppIconSizes{16, 24, 32, 48, 64, 128, 256, 512};

QImage renderAppIcon(int size);

// Writes orbivox-<size>.png for every size into the folder; returns the path
// that could not be written, or an empty string.
QString writeAppIcons(const QString &folder);

} // namespace render
