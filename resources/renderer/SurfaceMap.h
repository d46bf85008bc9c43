// A surface map in the plate carree projection (longitude -180..180 from left to
// right, latitude 90..-90 from top to bottom), sampled in linear light.
#pragma once

#include "Vec3.h"

#include <QString>

#include <vector>

namespace render {

class SurfaceMap {
public:
    // Loads the map; maps wider than maxWidth are reduced by averaging in linear light.
    bool load(const QString &path, int maxWidth);
    bool isNull() const { return m_width == 0; }

    // Bilinear sample at a body-fixed unit vector.
    Vec3 sample(const Vec3 &bodyPoint) const;

private:
    Vec3 texel(int x, int y) const;

    int m_width = 0;
    int m_height = 0;
    std::vector<Vec3> m_texels;
};

} // namespace render
