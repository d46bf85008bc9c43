#include "toolkit/MenuBar.h"
#include "toolkit/AltKeyState.h"
#include "toolkit/Application.h"
#include "toolkit/ControlMenuHooks.h"
#include "toolkit/EditCommands.h"
#include "toolkit/Guard.h"
#include "toolkit/OwnStyle.h"

#include <QApplication>
#include <QEvent>
#include <QKeyEvent>
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>
#include <QProxyStyle>
#include <QWidget>

namespace tk {

namespace {

constexpr Qt::KeyboardModifiers commandModifiers = Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier;

bool hasShortcutWithoutCommandModifier(const MenuBar* bar)
{
    for (MenuItem* item : bar->allItems()) {
        const QKeySequence shortcut = item->shortcut();
        if (!shortcut.isEmpty() && !(shortcut[0].keyboardModifiers() & commandModifiers))
            return true;
    }
    return false;
}

// Runs the enable pass of a menu bar before a shortcut can be matched. Plain
// typing matches no shortcut while every shortcut holds a command modifier, so
// the pass is left out for it and typing stays cheap.
class ShortcutEnableFilter : public QObject {
public:
    explicit ShortcutEnableFilter(MenuBar* bar)
        : QObject(bar)
        , bar_(bar)
    {
    }

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::ShortcutOverride && mayBeShortcut(static_cast<const QKeyEvent*>(event)))
            bar_->runEnablePass();
        return false;
    }

private:
    bool mayBeShortcut(const QKeyEvent* key) const
    {
        return (key->modifiers() & commandModifiers) || hasShortcutWithoutCommandModifier(bar_);
    }

    MenuBar* bar_;
};

// The menu bar underlines its titles' mnemonics only while Alt is held, as
// desktops that hide them do, so that the bar looks as designed otherwise.
// Whether Alt is held comes from the key events already seen: a paint never
// asks the window system for the keyboard's state.
class MnemonicStyle : public OwnStyle {
public:
    MnemonicStyle(const AltKeyState* alt, QObject* owner)
        : OwnStyle(owner)
        , alt_(alt)
    {
    }

    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* returnData) const override
    {
        if (hint == SH_UnderlineShortcut)
            return alt_ && alt_->held() ? 1 : 0;
        return QProxyStyle::styleHint(hint, option, widget, returnData);
    }

private:
    QPointer<const AltKeyState> alt_;
};

// Gives the bar its style, and keeps it: redraws the bar as Alt goes down or
// up, and follows the application's style when it changes.
class MnemonicWatch : public QObject {
public:
    MnemonicWatch(QMenuBar* bar, QWidget* window, const AltKeyState* alt)
        : QObject(bar)
        , bar_(bar)
        , alt_(alt)
    {
        bar->setStyle(new MnemonicStyle(alt, bar));
        connect(alt, &AltKeyState::changed, bar, qOverload<>(&QWidget::update));
        window->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::StyleChange) {
            QStyle* old = bar_->style();
            bar_->setStyle(new MnemonicStyle(alt_, bar_));
            old->deleteLater();
        }
        return false;
    }

private:
    QMenuBar* bar_;
    QPointer<const AltKeyState> alt_;
};

void collect(MenuItem* item, QList<MenuItem*>& out)
{
    out.append(item);
    for (int i = 0; i < item->Count(); ++i)
        collect(item->Item(i), out);
}

} // namespace

MenuBar::MenuBar()
{
    if (qApp)
        qApp->installEventFilter(new ShortcutEnableFilter(this));
    altKeys_ = new AltKeyState(this);
}

MenuBar::~MenuBar()
{
    // The menus are children of the bar and go with it.
}

void MenuBar::Append(MenuItem* menu)
{
    if (!menu)
        return;
    menu->setParent(this);
    menus_.append(menu);
}

MenuBar* MenuBar::owning(const QObject* item)
{
    for (QObject* o = item ? item->parent() : nullptr; o; o = o->parent())
        if (auto* bar = qobject_cast<MenuBar*>(o))
            return bar;
    return nullptr;
}

MenuItem* MenuBar::Item(int index) const
{
    return index >= 0 && index < menus_.size() ? menus_.at(index) : nullptr;
}

MenuItem* MenuBar::Child(const QString& name) const
{
    for (MenuItem* m : menus_)
        if (m->Name() == name)
            return m;
    return nullptr;
}

MenuItem* MenuBar::findItem(const QString& name) const
{
    for (MenuItem* m : menus_)
        if (MenuItem* f = m->find(name))
            return f;
    return nullptr;
}

QList<MenuItem*> MenuBar::allItems() const
{
    QList<MenuItem*> out;
    for (MenuItem* m : menus_)
        collect(m, out);
    return out;
}

QMenuBar* MenuBar::createMenuBarWidget(QWidget* parent) const
{
    auto* bar = new QMenuBar(parent);
    for (MenuItem* m : menus_) {
        m->menu()->setTitle(menuTitle(m->text()));
        bar->addMenu(m->menu());
    }
    if (parent) {
        new MnemonicWatch(bar, parent, altKeys_);
        // F10 opens the first menu, as on Linux desktops.
        auto* openFirstMenu = new QAction(bar);
        openFirstMenu->setShortcut(Qt::Key_F10);
        openFirstMenu->setShortcutContext(Qt::WindowShortcut);
        QObject::connect(openFirstMenu, &QAction::triggered, bar, [bar] {
            if (!bar->actions().isEmpty())
                bar->setActiveAction(bar->actions().constFirst());
        });
        parent->addAction(openFirstMenu);
    }
    return bar;
}

void MenuBar::addShortcutsTo(QWidget* window) const
{
    for (MenuItem* item : allItems())
        if (item->kind() != MenuItemKind::Menu && item->kind() != MenuItemKind::Separator && !window->actions().contains(item))
            window->addAction(item);
}

void MenuBar::runEnablePass()
{
    QWidget* focus = QApplication::focusWidget();
    for (MenuItem* item : allItems()) {
        if (item->kind() == MenuItemKind::Menu)
            continue;
        item->setEnabled(item->AutoEnable() || (isEditCommand(item->kind()) && canPerformEdit(item->kind(), focus)));
    }
    if (Application* app = Application::current())
        guarded([app] { app->Event_EnableMenuItems(); });
    if (ControlMenuHooks* hooks = focusedControlHooks())
        guarded([hooks] { hooks->Event_EnableMenuItems(); });
}

void dispatchMenuCommand(MenuItem* item)
{
    const QString name = item->Name();
    if (ControlMenuHooks* hooks = focusedControlHooks(); hooks && hooks->hasMenuHandler(name)) {
        hooks->invokeMenuHandler(name);
        return;
    }
    Application* app = Application::current();
    if (app && app->hasMenuHandler(name)) {
        app->invokeMenuHandler(name);
        return;
    }
    if (item->kind() == MenuItemKind::QuitItem) {
        if (app)
            app->Quit();
        else
            QCoreApplication::quit();
        return;
    }
    if (isEditCommand(item->kind()))
        performEdit(item->kind(), QApplication::focusWidget());
}

} // namespace tk
