#include "toolkit/PopupAccessibility.h"
#include "toolkit/Controls.h"

#include <QAbstractItemView>
#include <QAccessibleWidget>

namespace tk {

namespace {

class AccessiblePopup : public QAccessibleWidget {
public:
    explicit AccessiblePopup(PopupMenu* popup)
        : QAccessibleWidget(popup, QAccessible::ComboBox)
    {
    }

    QString text(QAccessible::Text t) const override
    {
        switch (t) {
        case QAccessible::Name:
            return popup()->accessibleName().isEmpty() ? popup()->currentText() : popup()->accessibleName();
        case QAccessible::Value:
            return popup()->currentText();
        default:
            return QAccessibleWidget::text(t);
        }
    }

    // The list of rows, as Qt gives it for every pop-up.
    int childCount() const override { return 1; }
    QAccessibleInterface* child(int index) const override
    {
        return index == 0 ? QAccessible::queryAccessibleInterface(popup()->view()) : nullptr;
    }
    int indexOfChild(const QAccessibleInterface* child) const override
    {
        return child && child->object() == popup()->view() ? 0 : -1;
    }

    QStringList actionNames() const override { return {showMenuAction(), pressAction()}; }
    void doAction(const QString& name) override
    {
        if (name == showMenuAction() || name == pressAction())
            popup()->showPopup();
    }

private:
    PopupMenu* popup() const { return static_cast<PopupMenu*>(widget()); }
};

QAccessibleInterface* popupFactory(const QString& className, QObject* object)
{
    if (className == QLatin1String("tk::PopupMenu"))
        if (auto* popup = qobject_cast<PopupMenu*>(object))
            return new AccessiblePopup(popup);
    return nullptr;
}

} // namespace

void installPopupAccessibility()
{
    static bool installed = false;
    if (!installed)
        QAccessible::installFactory(popupFactory);
    installed = true;
}

} // namespace tk
