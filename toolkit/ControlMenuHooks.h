// What a control contributes to the menus while it has the keyboard focus:
// an enable step of its own and handlers for items by name, which win over
// the application's handlers for the same items.
#pragma once

#include <QHash>
#include <QString>
#include <functional>

class QWidget;

namespace tk {

class ControlMenuHooks {
public:
    virtual ~ControlMenuHooks() = default;

    // Runs in every enable pass while the control has the focus.
    virtual void Event_EnableMenuItems() {}

    void addMenuHandler(const QString& itemName, std::function<bool()> handler) { handlers_.emplace(itemName, std::move(handler)); }
    bool hasMenuHandler(const QString& itemName) const { return handlers_.contains(itemName); }
    bool invokeMenuHandler(const QString& itemName) const;

private:
    QHash<QString, std::function<bool()>> handlers_;
};

// The hooks of the control that has the focus, if it has any.
ControlMenuHooks* focusedControlHooks();

} // namespace tk
