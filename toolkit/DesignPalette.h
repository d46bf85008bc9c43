// The colours of a designed window. A designed window keeps them as a whole,
// whatever the desktop's colour scheme: its background, texts, fields, pop-up
// menus and buttons, so that the design's black text never lands on a dark
// background.
#pragma once

#include <QColor>
#include <QPalette>
#include <optional>

class QWidget;

namespace tk {

// The design's own colours; every colour left out is the style's light default.
struct DesignColours {
    std::optional<QColor> background;      // the window's background
    std::optional<QColor> text;            // labels
    std::optional<QColor> fieldText;       // text in fields and text areas
    std::optional<QColor> fieldBackground; // their background
    bool selectionOnlyWhileActive = false; // an inactive window shows no selection

    bool operator==(const DesignColours&) const = default;
};

// The one palette of a design, made the first time it is asked for and shared
// by every window of that design from then on. Every colour of it is set, so
// it never takes a colour from the desktop's palette.
const QPalette& designPalette(const DesignColours& colours);

// Gives a widget and every widget inside it the palette. Each holds the shared
// palette itself (a palette inherited from a parent would be a copy of its
// own), so the style's pixmap cache recognises the same look in every window.
void applyPalette(QWidget* root, const QPalette& palette);

} // namespace tk
