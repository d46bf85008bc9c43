#include "toolkit/MenuItem.h"
#include "toolkit/MenuBar.h"

#include <QKeySequence>
#include <QMenu>

namespace tk {

QString menuTitle(const QString& caption)
{
    if (caption.isEmpty())
        return caption;
    QString title = caption;
    title.replace(QLatin1Char('&'), QStringLiteral("&&"));
    return QLatin1Char('&') + title;
}

QKeySequence shortcutFromText(const QString& text)
{
    if (text.isEmpty())
        return {};
    QString t = text;
    t.replace(QStringLiteral("Cmd+"), QStringLiteral("Ctrl+"), Qt::CaseInsensitive);
    return QKeySequence(t, QKeySequence::PortableText);
}

MenuItem::MenuItem(MenuItemKind kind, QObject* parent)
    : QAction(parent)
    , kind_(kind)
{
    if (kind_ == MenuItemKind::Separator)
        setSeparator(true);
    if (kind_ == MenuItemKind::Menu) {
        menu_ = new QMenu();
        // The menu shows this item's caption, its initial the menu's
        // mnemonic (Alt with the initial opens it), and its enabled flag.
        connect(this, &QAction::changed, this, [this] {
            menu_->setTitle(menuTitle(text()));
            menu_->setEnabled(isEnabled());
        });
        connect(menu_, &QMenu::aboutToShow, this, [this] {
            if (MenuBar* bar = MenuBar::owning(this))
                bar->runEnablePass();
        });
    } else {
        connect(this, &QAction::triggered, this, [this] { dispatchMenuCommand(this); });
    }
    // Shortcuts work from every window of the program.
    setShortcutContext(Qt::ApplicationShortcut);
    setMenuRole(QAction::NoRole);
}

MenuItem::~MenuItem()
{
    delete menu_;
}

void MenuItem::setShortcutText(const QString& text)
{
    setShortcut(shortcutFromText(text));
}

void MenuItem::Append(MenuItem* child)
{
    if (!child)
        return;
    child->setParent(this);
    children_.append(child);
    if (menu_)
        menu_->addAction(child);
}

MenuItem* MenuItem::Item(int index) const
{
    return index >= 0 && index < children_.size() ? children_.at(index) : nullptr;
}

MenuItem* MenuItem::Child(const QString& name) const
{
    for (MenuItem* c : children_)
        if (c->Name() == name)
            return c;
    return nullptr;
}

MenuItem* MenuItem::find(const QString& name)
{
    if (Name() == name)
        return this;
    for (MenuItem* c : children_)
        if (MenuItem* f = c->find(name))
            return f;
    return nullptr;
}

} // namespace tk
