// One sheet showing all pictures, each labelled with its file name.
#pragma once

#include <QImage>
#include <QString>

#include <utility>
#include <vector>

namespace render {

QImage contactSheet(const std::vector<std::pair<QString, QImage>> &pictures);

} // namespace render
