// Named menu items. A menu, an item and a separator are all MenuItems; the
// program finds them by name and the enable pass sets their enabled flags.
#pragma once

#include <QAction>
#include <QList>
#include <QPointer>
#include <QString>

class QMenu;

namespace tk {

enum class MenuItemKind {
    Menu,       // a menu of the menu bar, holding items
    Item,       // a plain item whose command the program handles
    Separator,
    QuitItem,   // quits the application by itself
    AboutItem,  // the application's About item (shown in Help on Linux)
    EditUndo,   // the toolkit's editing commands on the focused text control
    EditCut,
    EditCopy,
    EditPaste,
    EditClear,
};

class MenuItem : public QAction {
    Q_OBJECT
public:
    explicit MenuItem(MenuItemKind kind, QObject* parent = nullptr);
    ~MenuItem() override;

    MenuItemKind kind() const { return kind_; }

    QString Name() const { return objectName(); }
    void setName(const QString& name) { setObjectName(name); }

    // "Cmd+1" style texts; the Command key becomes Ctrl on Linux. Empty: no shortcut.
    void setShortcutText(const QString& text);

    bool AutoEnable() const { return autoEnable_; }
    void setAutoEnable(bool on) { autoEnable_ = on; }

    // Children of a menu, in order.
    void Append(MenuItem* child);
    int Count() const { return int(children_.size()); }
    MenuItem* Item(int index) const;
    // A child of this menu by name (direct children only).
    MenuItem* Child(const QString& name) const;
    // This item or any item below it by name.
    MenuItem* find(const QString& name);

    // The menu of a Menu item (null for other kinds).
    QMenu* menu() const { return menu_; }

private:
    MenuItemKind kind_;
    bool autoEnable_ = false;
    QList<MenuItem*> children_;
    QMenu* menu_ = nullptr;
};

// A menu's title as the menu bar takes it: the caption shown unchanged, with
// its first letter as the menu's mnemonic ("File" gives "&File").
QString menuTitle(const QString& caption);

// Translates a "Cmd+X" shortcut text into the key sequence used on Linux.
QKeySequence shortcutFromText(const QString& text);

} // namespace tk
