// The application's menu bar: menus of named items, the enable pass that runs
// before any menu opens or any shortcut is matched, and the dispatch of a
// chosen item to its handler (the focused control's, else the application's,
// else the toolkit's own command).
#pragma once

#include "toolkit/MenuItem.h"

#include <QList>
#include <QObject>
#include <QPointer>

class QMenuBar;
class QWidget;

namespace tk {

class AltKeyState;

class MenuBar : public QObject {
    Q_OBJECT
public:
    MenuBar();
    ~MenuBar() override;

    // Appends a menu (a MenuItem of kind Menu) to the bar.
    void Append(MenuItem* menu);
    int Count() const { return int(menus_.size()); }
    MenuItem* Item(int index) const;
    // A menu of the bar by name.
    MenuItem* Child(const QString& name) const;
    // Any menu or item of the bar by name; null when there is none.
    MenuItem* findItem(const QString& name) const;
    // Every item of every menu, menus included, depth first.
    QList<MenuItem*> allItems() const;

    // A new QMenuBar showing these menus; the menus stay owned by this bar.
    QMenuBar* createMenuBarWidget(QWidget* parent) const;
    // Adds every item to a top-level window so that its shortcuts work there.
    void addShortcutsTo(QWidget* window) const;

    // The enable pass: auto-enable flags first, then the toolkit's editing
    // commands, then the application's enable step, then the focused control's.
    void runEnablePass();

    // The bar that holds an item, if any.
    static MenuBar* owning(const QObject* item);

private:
    QList<MenuItem*> menus_;
    AltKeyState* altKeys_ = nullptr; // whether Alt is held, for the bars' mnemonics
};

// Carries out a chosen item: the focused control's handler for it, else the
// application's, else the toolkit's own command (quit, editing).
void dispatchMenuCommand(MenuItem* item);

} // namespace tk
