#include "mainwindow/MainWindow.h"
#include "app/Menu.h"
#include "app/Variables.h"
#include "orbivox_config.h"
#include "toolkit/MenuBar.h"

MainWindow::MainWindow()
{
    setObjectName(QStringLiteral("MainWindow"));
    prepareAhead();
}

::MainWindow* instance::MainWindow()
{
    return tk::singleInstance<::MainWindow>();
}

void MainWindow::Layout()
{
    setMenuBar(instance::Menu());
    tk::WindowDesign d;
    d.title = QStringLiteral("Orbivox™ " ORBIVOX_VERSION);
    d.width = 575;
    d.height = 430;
    d.minWidth = 0;
    d.minHeight = 64;
    d.maxWidth = 32000;
    d.maxHeight = 32000;
    d.resizable = false;
    d.zoomButton = false;
    d.minimizeButton = true;
    d.placement = tk::Placement::Default;
    d.visible = true;
    applyDesign(d);
}

tk::MenuItem* MainWindow::menuItem(const char* name) const
{
    return menuBarModel() ? menuBarModel()->findItem(QString::fromLatin1(name)) : nullptr;
}

tk::MenuItem* MainWindow::Help() const { return menuItem("Help"); }
tk::MenuItem* MainWindow::Appleaboutmenu() const { return menuItem("Appleaboutmenu"); }
tk::MenuItem* MainWindow::HelpCheckForUpdates() const { return menuItem("HelpCheckForUpdates"); }
tk::MenuItem* MainWindow::ConnectVisit() const { return menuItem("ConnectVisit"); }
tk::MenuItem* MainWindow::MenuHelpOrbivoxHelp() const { return menuItem("MenuHelpOrbivoxHelp"); }
tk::MenuItem* MainWindow::UntitledMenu0() const { return menuItem("UntitledMenu0"); }
tk::MenuItem* MainWindow::EditSelectAll() const { return menuItem("EditSelectAll"); }
tk::MenuItem* MainWindow::EditClear() const { return menuItem("EditClear"); }
tk::MenuItem* MainWindow::EditPaste() const { return menuItem("EditPaste"); }
tk::MenuItem* MainWindow::EditCopy() const { return menuItem("EditCopy"); }
tk::MenuItem* MainWindow::EditCut() const { return menuItem("EditCut"); }
tk::MenuItem* MainWindow::UntitledMenu1() const { return menuItem("UntitledMenu1"); }
tk::MenuItem* MainWindow::EditUndo() const { return menuItem("EditUndo"); }
tk::MenuItem* MainWindow::UntitledMenu2() const { return menuItem("UntitledMenu2"); }
tk::MenuItem* MainWindow::FileQuit() const { return menuItem("FileQuit"); }
tk::MenuItem* MainWindow::FileClose() const { return menuItem("FileClose"); }
tk::MenuItem* MainWindow::UntitledMenu3() const { return menuItem("UntitledMenu3"); }
tk::MenuItem* MainWindow::FileTravelTimes() const { return menuItem("FileTravelTimes"); }
tk::MenuItem* MainWindow::FileYearConversions() const { return menuItem("FileYearConversions"); }
tk::MenuItem* MainWindow::FileSizeComparisons() const { return menuItem("FileSizeComparisons"); }
tk::MenuItem* MainWindow::FileWeightConversions() const { return menuItem("FileWeightConversions"); }

