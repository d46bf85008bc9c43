// What a pop-up menu's row is to the user, read through the list's model.
#pragma once

#include "support/Contrast.h"

#include <QAbstractItemModel>
#include <QAbstractItemView>
#include <QComboBox>
#include <QImage>

// A separator row: it exists, and it can be neither chosen nor selected.
inline bool isSeparatorRow(const QComboBox* popup, int row)
{
    if (row < 0 || row >= popup->count())
        return false;
    const Qt::ItemFlags flags = popup->model()->flags(popup->model()->index(row, popup->modelColumn()));
    return !(flags & (Qt::ItemIsEnabled | Qt::ItemIsSelectable));
}

// How strongly a separator row of the dropped list stands out from the list:
// the highest contrast of a pixel down the row's middle against the row's
// first pixel, where the line never reaches. Drops the list and closes it.
inline double droppedSeparatorContrast(QComboBox* popup, int row)
{
    popup->showPopup();
    QAbstractItemView* list = popup->view();
    const QRect rect = list->visualRect(list->model()->index(row, popup->modelColumn()));
    const QImage picture = list->viewport()->grab(rect).toImage();
    popup->hidePopup();
    if (picture.isNull())
        return 0;
    const QColor background = picture.pixelColor(0, 0);
    double strongest = 1;
    for (int y = 0; y < picture.height(); ++y)
        strongest = std::max(strongest, contrast(picture.pixelColor(picture.width() / 2, y), background));
    return strongest;
}
