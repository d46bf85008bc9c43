#pragma once
// Equality of names for every table lookup of the conversions: letter case is
// ignored, accents count. It is the same equality as the toolkit's text
// equality (QStringView::compare and QString::compare share one
// implementation), so a name the window finds equal is found here too.
//
// The tables are searched front to back and the first row whose name matches
// wins, exactly like a chain of text comparisons.

#include <QStringView>

#include <span>

namespace conv {

inline bool namesEqual(QStringView a, QStringView b)
{
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

// The first row of `rows` whose `name` member equals `name`, or nullptr.
template <typename Row>
const Row* findByName(std::span<const Row> rows, QStringView name)
{
    for (const Row& row : rows) {
        if (namesEqual(row.name, name))
            return &row;
    }
    return nullptr;
}

} // namespace conv
