// Names of pop-up menus for screen readers. Qt's own interface for a pop-up
// gives its chosen row as its name on Linux, where a pop-up is named only by a
// label whose buddy it is; most pop-ups here have no such label. Installed, a
// pop-up menu with an accessible name is heard by that name, with its chosen row
// as its value.
#pragma once

namespace tk {

// Installs the interface for the toolkit's pop-up menus; more calls do nothing.
void installPopupAccessibility();

} // namespace tk
