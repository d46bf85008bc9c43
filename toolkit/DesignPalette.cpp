#include "toolkit/DesignPalette.h"

#include <QApplication>
#include <QStyle>
#include <QWidget>
#include <list>
#include <utility>

namespace tk {

namespace {

// The style's light palette with every colour of every group set explicitly.
QPalette lightPalette()
{
    const QPalette standard = QApplication::style()->standardPalette();
    QPalette full;
    for (int group = 0; group < QPalette::NColorGroups; ++group)
        for (int role = 0; role < QPalette::NColorRoles; ++role) {
            const auto g = QPalette::ColorGroup(group);
            const auto r = QPalette::ColorRole(role);
            full.setBrush(g, r, standard.brush(g, r));
        }
    return full;
}

void setAllGroups(QPalette& palette, QPalette::ColorRole role, const std::optional<QColor>& colour)
{
    if (!colour)
        return;
    for (const auto group : {QPalette::Active, QPalette::Inactive})
        palette.setColor(group, role, *colour);
    // Disabled texts stay the style's grey; a disabled background keeps the design's.
    if (role == QPalette::Window || role == QPalette::Base)
        palette.setColor(QPalette::Disabled, role, *colour);
}

QPalette makePalette(const DesignColours& c)
{
    QPalette palette = lightPalette();
    setAllGroups(palette, QPalette::Window, c.background);
    setAllGroups(palette, QPalette::WindowText, c.text);
    setAllGroups(palette, QPalette::Text, c.fieldText);
    setAllGroups(palette, QPalette::Base, c.fieldBackground);
    if (c.selectionOnlyWhileActive) {
        palette.setColor(QPalette::Inactive, QPalette::Highlight, palette.color(QPalette::Inactive, QPalette::Base));
        palette.setColor(QPalette::Inactive, QPalette::HighlightedText, palette.color(QPalette::Inactive, QPalette::Text));
    }
    return palette;
}

} // namespace

const QPalette& designPalette(const DesignColours& colours)
{
    // A handful of designs: a short list searched in order (a list, so that
    // the palettes handed out never move).
    static std::list<std::pair<DesignColours, QPalette>> made;
    for (const auto& [design, palette] : made)
        if (design == colours)
            return palette;
    made.emplace_back(colours, makePalette(colours));
    return made.back().second;
}

void applyPalette(QWidget* root, const QPalette& palette)
{
    if (!root)
        return;
    // Innermost first, so that no widget passes a palette on to children that
    // are about to receive it anyway.
    const QList<QWidget*> inside = root->findChildren<QWidget*>();
    for (auto it = inside.crbegin(); it != inside.crend(); ++it)
        (*it)->setPalette(palette);
    root->setPalette(palette);
}

} // namespace tk
