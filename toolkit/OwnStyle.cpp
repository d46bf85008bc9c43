#include "toolkit/OwnStyle.h"

#include <QApplication>

namespace tk {

OwnStyle::OwnStyle(QObject* owner)
    : QProxyStyle(QApplication::style()->name())
{
    setParent(owner);
}

} // namespace tk
