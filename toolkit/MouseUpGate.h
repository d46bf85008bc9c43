// The rule shared by windows and controls for the program's mouse handlers:
// the mouse-up handler runs only when the mouse-down handler returned true.
#pragma once

#include "toolkit/Guard.h"

#include <QMouseEvent>

namespace tk {

class MouseUpGate {
public:
    // Runs down(x, y) guarded; its result decides whether the next release is delivered.
    template <class Down>
    void press(const QMouseEvent* event, Down&& down)
    {
        const QPoint p = event->position().toPoint();
        wanted_ = guarded([&] { return down(p.x(), p.y()); });
    }

    // Runs up(x, y) guarded if the press asked for it; true when it ran.
    template <class Up>
    bool release(const QMouseEvent* event, Up&& up)
    {
        if (!wanted_)
            return false;
        wanted_ = false;
        const QPoint p = event->position().toPoint();
        guarded([&] { up(p.x(), p.y()); });
        return true;
    }

private:
    bool wanted_ = false;
};

} // namespace tk
