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

} // namespace render
