#include "toolkit/ControlMenuHooks.h"
#include "toolkit/Guard.h"

#include <QApplication>
#include <QWidget>

namespace tk {

bool ControlMenuHooks::invokeMenuHandler(const QString& itemName) const
{
    auto it = handlers_.constFind(itemName);
    if (it == handlers_.constEnd())
        return false;
    const auto handler = it.value();
    return guarded(handler);
}

ControlMenuHooks* focusedControlHooks()
{
    return dynamic_cast<ControlMenuHooks*>(QApplication::focusWidget());
}

} // namespace tk
