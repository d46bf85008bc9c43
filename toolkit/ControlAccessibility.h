// What screen readers learn from the toolkit's controls.
// A pop-up menu is heard the way a combo box is on Linux: its name is its
// chosen row, which the reader hears again whenever the row changes; what the
// pop-up chooses is its accessible description (or a label whose buddy it is).
// With no row chosen it is named by what it chooses.
// Picture wells and canvases are images, named by their accessible names.
#pragma once

namespace tk {

// Installs the interfaces of the toolkit's controls; more calls do nothing.
// A control whose interface Qt has already made keeps that one, so this runs
// before any control exists: the toolkit's application object installs it.
void installControlAccessibility();

} // namespace tk
