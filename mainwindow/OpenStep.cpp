// The main window's open step and its page switching.
#include "app/Variables.h"
#include "mainwindow/MainWindow.h"
#include "mainwindow/selectEditField.h"
#include "toolkit/Controls.h"
#include "toolkit/TabPanel.h"
#include "toolkit/TextServices.h"

namespace {

// Replaces a pop-up's rows with entries first to last of a list; an entry
// beyond the list's end gives an empty row.
void fillRows(tk::PopupMenu* menu, const QStringList& list, qsizetype first, qsizetype last)
{
    QStringList rows;
    for (qsizetype i = first; i <= last; ++i)
        rows.append(list.value(i));
    menu->AddRows(rows);
}

} // namespace

void MainWindow::Event_Open()
{
    OSXsetMainTabPosSize();
    EditField1()->setFocus();

    // The two weight-unit pop-ups, a "-" entry becoming a separator.
    PopupMenu1()->DeleteAllRows();
    PopupMenu3()->DeleteAllRows();
    for (qsizetype i = 1; i <= Variables::unitListUbound; ++i) {
        const QString unit = unitList.value(i);
        if (tk::textEquals(unit, u"-")) {
            PopupMenu1()->AddSeparator();
            PopupMenu3()->AddSeparator();
        } else {
            PopupMenu1()->AddRow(unit);
            PopupMenu3()->AddRow(unit);
        }
    }
    PopupMenu1()->setListIndex(0);
    PopupMenu3()->setListIndex(0);

    // The worlds: the planets without the Sun, a separator, the moons.
    PlanetPopup()->DeleteAllRows();
    fillRows(PlanetPopup(), planetList, 1, Variables::planetListUbound);
    PlanetPopup()->AddSeparator();
    fillRows(PlanetPopup(), moonList, 1, Variables::moonListUbound);

    PopupAdjectives()->DeleteAllRows();
    fillRows(PopupAdjectives(), adjectiveList, 1, Variables::adjectiveListUbound);
    PopupAdjectives()->setListIndex(3);

    PopupCraft()->DeleteAllRows();
    fillRows(PopupCraft(), spacecraft, 1, spacecraft.size() - 1);
    PopupCraft()->setListIndex(0);

    // Every destination is an ordinary row, the "-" entry included.
    PopupDestination()->DeleteAllRows();
    fillRows(PopupDestination(), destination, 1, destination.size() - 1);
    PopupDestination()->setListIndex(3);

    PlanetPopup()->setListIndex(3);

    // A stored page outside the four pages is ignored and left as it is.
    if (prefLastUsedTab >= 0 && prefLastUsedTab <= 3)
        MainTabs()->setValue(prefLastUsedTab);
}

void MainWindow::OSXsetMainTabPosSize()
{
    tk::TabPanel* tabs = instance::MainWindow()->MainTabs();
    tabs->move(-7, tabs->y());
    tabs->resize(590, tabs->height());
}

void MainWindow::MainTabs_Change(tk::TabPanel* control)
{
    const int page = control->Value();
    if (page == 0)
        EditField1()->setFocus();
    if (page == 1)
        showSmallPlanets();
    if (page == 2)
        inputYearsField()->setFocus();
    prefLastUsedTab = page;
}
