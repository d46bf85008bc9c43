// The menu bar with the File, Edit and Help menus, and the accessors that find
// an item of the application's menu bar by name.
#pragma once

#include "toolkit/MenuBar.h"

class Menu : public tk::MenuBar {
    Q_OBJECT
public:
    Menu();

    void Untitled1();  // File
    void Untitled2();  // Edit
    void Untitled3();  // Help
};

namespace instance {
// The one menu bar, created on first use.
::Menu* Menu();
}

// Items of the application's menu bar, found by name (null when missing).
tk::MenuItem* Appleaboutmenu();
tk::MenuItem* HelpCheckForUpdates();
tk::MenuItem* ConnectVisit();
tk::MenuItem* EditSelectAll();
tk::MenuItem* FileClose();
tk::MenuItem* FileTravelTimes();
tk::MenuItem* FileYearConversions();
tk::MenuItem* FileSizeComparisons();
tk::MenuItem* FileWeightConversions();
