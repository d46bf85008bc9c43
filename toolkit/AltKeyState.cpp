#include "toolkit/AltKeyState.h"

#include <QGuiApplication>
#include <QKeyEvent>

namespace tk {

AltKeyState::AltKeyState(QObject* parent)
    : QObject(parent)
{
    if (auto* app = qobject_cast<QGuiApplication*>(QCoreApplication::instance())) {
        app->installEventFilter(this);
        connect(app, &QGuiApplication::applicationStateChanged, this, [this](Qt::ApplicationState state) {
            if (state != Qt::ApplicationActive)
                set(false);
        });
    }
}

bool AltKeyState::eventFilter(QObject*, QEvent* event)
{
    const QEvent::Type type = event->type();
    if (type == QEvent::KeyPress || type == QEvent::KeyRelease || type == QEvent::ShortcutOverride)
        follow(static_cast<const QKeyEvent*>(event));
    return false;
}

// The Alt key itself says by its press or release; any other key says by the
// modifiers it came with, which mends a release that went elsewhere.
void AltKeyState::follow(const QKeyEvent* key)
{
    if (key->key() == Qt::Key_Alt)
        set(key->type() != QEvent::KeyRelease);
    else
        set(key->modifiers().testFlag(Qt::AltModifier));
}

void AltKeyState::set(bool held)
{
    if (held == held_)
        return;
    held_ = held;
    emit changed(held_);
}

} // namespace tk
