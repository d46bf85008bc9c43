#include "toolkit/PopupSeparators.h"

#include <QAbstractItemDelegate>
#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QPainter>
#include <QPointer>
#include <QStyleOptionViewItem>
#include <algorithm>
#include <cmath>

namespace tk {

namespace {

// The strength of the style's own separator line: black at 60 of 255.
constexpr int kFaintStrength = 60;
constexpr double kLeastContrast = 3.0;
// The line keeps this distance to the row's ends, in pixels at 96 dpi.
constexpr double kLineMargin = 5.0;

double linear(double channel)
{
    return channel <= 0.03928 ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
}

double luminance(const QColor& c)
{
    const QColor rgb = c.toRgb();
    return 0.2126 * linear(rgb.redF()) + 0.7152 * linear(rgb.greenF()) + 0.0722 * linear(rgb.blueF());
}

// The contrast ratio of two opaque colours (1 to 21), as for texts.
double contrastRatio(const QColor& a, const QColor& b)
{
    const double la = luminance(a), lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

QColor blend(const QColor& under, const QColor& over, int strength)
{
    const auto mix = [strength](int a, int b) { return (a * (255 - strength) + b * strength + 127) / 255; };
    const QColor u = under.toRgb(), o = over.toRgb();
    return QColor(mix(u.red(), o.red()), mix(u.green(), o.green()), mix(u.blue(), o.blue()));
}

// QComboBox marks the rows it inserts as separators this way.
bool isSeparator(const QModelIndex& index)
{
    return index.data(Qt::AccessibleDescriptionRole).toString() == QLatin1String("separator");
}

// Draws the separator rows itself and leaves every other row to the delegate
// the pop-up had.
class SeparatorRows : public QAbstractItemDelegate {
public:
    SeparatorRows(QAbstractItemDelegate* rows, QComboBox* popup)
        : QAbstractItemDelegate(popup)
        , rows_(rows)
    {
    }

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        if (!isSeparator(index)) {
            if (rows_)
                rows_->paint(painter, option, index);
            return;
        }
        // The list's colours as the rows take them, the menus' where the list has none of its own.
        const QPalette palette = option.palette.resolve(QApplication::palette("QMenu"));
        const QColor background = palette.color(QPalette::Window);
        painter->save();
        painter->fillRect(option.rect, background);
        painter->setPen(separatorColour(palette.color(QPalette::Text), background));
        const int dpi = option.widget ? option.widget->logicalDpiX() : 96;
        const int margin = int(kLineMargin * dpi / 96.0);
        const int y = option.rect.center().y();
        painter->drawLine(option.rect.left() + margin, y, option.rect.right() - margin, y);
        painter->restore();
    }

    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        return rows_ ? rows_->sizeHint(option, index) : QSize();
    }

private:
    QPointer<QAbstractItemDelegate> rows_;
};

} // namespace

QColor separatorColour(const QColor& text, const QColor& background)
{
    for (int strength = kFaintStrength; strength < 255; ++strength) {
        const QColor line = blend(background, text, strength);
        if (contrastRatio(line, background) >= kLeastContrast)
            return line;
    }
    return text.toRgb();
}

void drawSeparatorsLegibly(QComboBox* popup)
{
    QAbstractItemView* list = popup->view();
    QAbstractItemDelegate* rows = list->itemDelegate();
    if (dynamic_cast<SeparatorRows*>(rows))
        return;
    // Set on the list itself, which leaves the pop-up's own delegate to it.
    list->setItemDelegate(new SeparatorRows(rows, popup));
}

} // namespace tk
