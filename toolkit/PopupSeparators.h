// The separator rows of a pop-up menu's dropped list, drawn as a line that
// stands out against the list under any colour scheme.
#pragma once

#include <QColor>

class QComboBox;

namespace tk {

// The colour of a separator line on a list's background: the list's text
// colour at reduced strength, the least strength from the style's own faint
// line upwards at which the line stands out from the background at 3:1. The
// result is opaque.
QColor separatorColour(const QColor& text, const QColor& background);

// Draws the separator rows of the pop-up's dropped list in that colour; every
// other row is drawn as before. Called again, it changes nothing.
void drawSeparatorsLegibly(QComboBox* popup);

} // namespace tk
