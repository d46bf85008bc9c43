// The program's windows by the names the tests give them, each opened as a
// user opens it: the about box and the text windows as their menu items do,
// the explanation windows by their page's button, which places them.
#pragma once

#include "infowindows/AboutDialog.h"
#include "infowindows/TextWindows.h"
#include "mainwindow/MainWindow.h"
#include "toolkit/Controls.h"

#include <QString>

#include <array>

namespace program_windows {

struct NamedWindow {
    const char* name;
    tk::Window* (*open)();
};

// The window that a click on one of the main window's buttons brought to the front.
template <tk::PushButton* (MainWindow::*button)() const>
tk::Window* clicked()
{
    (instance::MainWindow()->*button)()->click();
    return tk::WindowAt(0);
}

inline const std::array<NamedWindow, 7> windows{{
    {"main window", [] { return static_cast<tk::Window*>(instance::MainWindow()); }},
    {"about box", [] { return static_cast<tk::Window*>(instance::AboutDialog()); }},
    {"read me", [] { return static_cast<tk::Window*>(instance::ReadMeWindow()); }},
    {"image credits", [] { return static_cast<tk::Window*>(instance::CreditsWindow()); }},
    {"weight and mass", clicked<&MainWindow::PushButton2>},
    {"lengths of years", clicked<&MainWindow::PushButton4>},
    {"glossary", clicked<&MainWindow::PushButton1>},
}};

} // namespace program_windows

// Opens the window of that name; null for a name no window has.
inline tk::Window* openWindowNamed(const QString& name)
{
    for (const program_windows::NamedWindow& w : program_windows::windows)
        if (name == QLatin1String(w.name))
            return w.open();
    return nullptr;
}
