#include "app/Menu.h"
#include "app/orbivox.h"

#include <array>
#include <vector>

namespace {

using tk::MenuItemKind;

struct ItemDesign {
    const char* name;
    MenuItemKind kind;
    const char* caption;
    const char* shortcut;
    bool autoEnable;
};

struct MenuDesign {
    const char* name;
    const char* caption;
    std::vector<ItemDesign> items;
};

// The three menus and their items, in menu-bar order.
const std::array<MenuDesign, 3>& menuDesigns()
{
    static const std::array<MenuDesign, 3> designs{{
        {"UntitledMenu2",
         "File",
         {
             {"FileWeightConversions", MenuItemKind::Item, "Weight Conversions…", "Cmd+1", false},
             {"FileSizeComparisons", MenuItemKind::Item, "Size Comparisons…", "Cmd+2", false},
             {"FileYearConversions", MenuItemKind::Item, "Year Conversions…", "Cmd+3", false},
             {"FileTravelTimes", MenuItemKind::Item, "Travel Times…", "Cmd+4", true},
             {"UntitledMenu3", MenuItemKind::Separator, "-", "", false},
             {"FileClose", MenuItemKind::Item, "Close Window", "Cmd+W", false},
             {"FileQuit", MenuItemKind::QuitItem, "Quit", "Cmd+Q", true},
         }},
        {"UntitledMenu0",
         "Edit",
         {
             {"EditUndo", MenuItemKind::EditUndo, "Undo", "Cmd+Z", false},
             {"UntitledMenu1", MenuItemKind::Separator, "-", "", false},
             {"EditCut", MenuItemKind::EditCut, "Cut", "Cmd+X", false},
             {"EditCopy", MenuItemKind::EditCopy, "Copy", "Cmd+C", false},
             {"EditPaste", MenuItemKind::EditPaste, "Paste", "Cmd+V", false},
             {"EditClear", MenuItemKind::EditClear, "Clear", "", false},
             {"EditSelectAll", MenuItemKind::Item, "Select All", "Cmd+A", false},
         }},
        {"Help",
         "Help",
         {
             {"MenuHelpOrbivoxHelp", MenuItemKind::Item, "Orbivox Help", "", true},
             {"ConnectVisit", MenuItemKind::Item, "Visit Tamsora' Website…", "", false},
             {"HelpCheckForUpdates", MenuItemKind::Item, "Check For Updates…", "", false},
             {"Appleaboutmenu", MenuItemKind::AboutItem, "About Orbivox…", "", false},
         }},
    }};
    return designs;
}

void buildMenu(tk::MenuBar& bar, const MenuDesign& design)
{
    auto* menu = new tk::MenuItem(MenuItemKind::Menu);
    menu->setName(QString::fromUtf8(design.name));
    menu->setAutoEnable(false);
    menu->setText(QString::fromUtf8(design.caption));
    menu->setShortcutText(QString());
    bar.Append(menu);
    for (const ItemDesign& d : design.items) {
        auto* item = new tk::MenuItem(d.kind);
        item->setName(QString::fromUtf8(d.name));
        item->setAutoEnable(d.autoEnable);
        // A separator's caption "-" marks it in the table; its action shows no text.
        if (d.kind != MenuItemKind::Separator) {
            item->setText(QString::fromUtf8(d.caption));
            item->setShortcutText(QString::fromUtf8(d.shortcut));
        }
        bar.Child(QString::fromUtf8(design.name))->Append(item);
    }
}

tk::MenuItem* appMenuItem(const char* name)
{
    orbivox* app = App();
    if (!app || !app->menuBar())
        return nullptr;
    return app->menuBar()->findItem(QString::fromUtf8(name));
}

} // namespace

Menu::Menu()
{
    Untitled1();
    Untitled2();
    Untitled3();
}

void Menu::Untitled1()
{
    buildMenu(*this, menuDesigns()[0]);
}

void Menu::Untitled2()
{
    buildMenu(*this, menuDesigns()[1]);
}

void Menu::Untitled3()
{
    buildMenu(*this, menuDesigns()[2]);
}

::Menu* instance::Menu()
{
    static ::Menu* bar = new ::Menu;
    return bar;
}

tk::MenuItem* Appleaboutmenu() { return appMenuItem("Appleaboutmenu"); }
tk::MenuItem* HelpCheckForUpdates() { return appMenuItem("HelpCheckForUpdates"); }
tk::MenuItem* ConnectVisit() { return appMenuItem("ConnectVisit"); }
tk::MenuItem* EditSelectAll() { return appMenuItem("EditSelectAll"); }
tk::MenuItem* FileClose() { return appMenuItem("FileClose"); }
tk::MenuItem* FileTravelTimes() { return appMenuItem("FileTravelTimes"); }
tk::MenuItem* FileYearConversions() { return appMenuItem("FileYearConversions"); }
tk::MenuItem* FileSizeComparisons() { return appMenuItem("FileSizeComparisons"); }
tk::MenuItem* FileWeightConversions() { return appMenuItem("FileWeightConversions"); }
