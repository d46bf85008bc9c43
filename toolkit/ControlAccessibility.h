// What screen readers learn from the toolkit's controls.
// Picture wells and canvases are images, named by their accessible names. A
// canvas shows nothing but its backdrop: without one it is no picture, and
// readers are told that it does not show. An image reports only the part of
// it that lies inside its window, and its help tag is not said again as its
// description when it only repeats its name.
// Pop-up menus keep Qt's own interface for combo boxes: on Linux a combo box
// is named by its chosen row (its accessible name only while none is chosen),
// described by its accessible description, and announced as its row changes.
#pragma once

namespace tk {

// Installs the interfaces of the toolkit's controls; more calls do nothing.
// A control whose interface Qt has already made keeps that one, so this runs
// before any control exists: the toolkit's application object installs it.
void installControlAccessibility();

} // namespace tk
