#include "toolkit/ControlAccessibility.h"
#include "toolkit/Controls.h"

#include <QAbstractItemView>
#include <QAccessibleWidget>

namespace tk {

namespace {

// Qt's combo box raises a value change whenever its chosen row changes, by
// code or by the user; over AT-SPI a combo box's value change is sent as a
// change of its name, which is what readers announce.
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
            if (!popup()->Text().isEmpty())
                return popup()->Text();
            if (const QString name = QAccessibleWidget::text(t); !name.isEmpty())
                return name;
            return popup()->accessibleDescription();
        case QAccessible::Value:
            return popup()->Text();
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

// A picture well or canvas: an image, not layout for readers to skip.
class AccessiblePicture : public QAccessibleWidget, public QAccessibleImageInterface {
public:
    explicit AccessiblePicture(QWidget* picture)
        : QAccessibleWidget(picture, QAccessible::Graphic)
    {
    }

    void* interface_cast(QAccessible::InterfaceType t) override
    {
        if (t == QAccessible::ImageInterface)
            return static_cast<QAccessibleImageInterface*>(this);
        return QAccessibleWidget::interface_cast(t);
    }

    QString imageDescription() const override { return text(QAccessible::Name); }
    QSize imageSize() const override { return widget()->size(); }
    QPoint imagePosition() const override { return rect().topLeft(); }
};

QAccessibleInterface* controlFactory(const QString& className, QObject* object)
{
    if (className == QLatin1String("tk::PopupMenu"))
        if (auto* popup = qobject_cast<PopupMenu*>(object))
            return new AccessiblePopup(popup);
    if (className == QLatin1String("tk::PictureWell") || className == QLatin1String("tk::Canvas"))
        if (auto* picture = qobject_cast<QWidget*>(object))
            return new AccessiblePicture(picture);
    return nullptr;
}

} // namespace

void installControlAccessibility()
{
    static bool installed = false;
    if (!installed)
        QAccessible::installFactory(controlFactory);
    installed = true;
}

} // namespace tk
