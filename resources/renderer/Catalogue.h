// The 40 pictures the program ships: file name, size and how each is drawn.
#pragma once

#include "Canvas.h"
#include "Worlds.h"

#include <QString>

#include <functional>
#include <vector>

namespace render {

struct PictureRecipe {
    QString file;
    int width = 150;
    int height = 150;
    std::function<void(Canvas &, const SurfaceMaps &)> draw;
};

const std::vector<PictureRecipe> &pictureRecipes();

// The file of a picture at a scale: the file itself at 1, "name@2x.png" at 2.
QString fileAtScale(const QString &file, int scale);

} // namespace render
