// What a pop-up menu's row is to the user, read through the list's model.
#pragma once

#include <QAbstractItemModel>
#include <QComboBox>

// A separator row: it exists, and it can be neither chosen nor selected.
inline bool isSeparatorRow(const QComboBox* popup, int row)
{
    if (row < 0 || row >= popup->count())
        return false;
    const Qt::ItemFlags flags = popup->model()->flags(popup->model()->index(row, popup->modelColumn()));
    return !(flags & (Qt::ItemIsEnabled | Qt::ItemIsSelectable));
}
