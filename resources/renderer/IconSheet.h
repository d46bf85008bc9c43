// The 32 world icons of the size page in one picture, made from the globes: a
// row of 38 x 38 icons in the order of the size comparisons (the Sun first).
#pragma once

#include <QImage>
#include <QString>
#include <QStringList>

#include <vector>

namespace render {

// The file the icons are written to, at scale 1 ("WorldIcons.png").
QString iconSheetFile();

// The globe pictures the icons are made from, in the order of the icons.
const QStringList &iconGlobeFiles();

// The icons made from the globes (in the order above) at the given scale: each
// icon shows its globe's top left 155 x 155 pixels shrunk to the icon and set one
// pixel right of and below the icon's corner, so its top row and left column stay
// transparent. At scale 2 every length is doubled.
QImage iconSheet(const std::vector<QImage> &globes, int scale);

} // namespace render
