// A control's own style: a fresh instance of the application's style of the
// moment, made by its name, behind a proxy through which the control changes
// a few things; the control owns it. A control whose look must follow a change
// of the application's style makes a new one then.
#pragma once

#include <QProxyStyle>

namespace tk {

class OwnStyle : public QProxyStyle {
    Q_OBJECT
public:
    explicit OwnStyle(QObject* owner);
};

} // namespace tk
