// The toolkit's own editing commands (Undo, Cut, Copy, Paste, Clear) on the
// focused text field or text area.
#pragma once

#include "toolkit/MenuItem.h"

class QWidget;

namespace tk {

bool isEditCommand(MenuItemKind kind);
// Whether the command can act on the widget now.
bool canPerformEdit(MenuItemKind kind, QWidget* widget);
// Carries out the command on the widget; false when it could not act.
bool performEdit(MenuItemKind kind, QWidget* widget);

} // namespace tk
