#include "toolkit/ControlAccessibility.h"
#include "toolkit/Controls.h"

#include <QAccessibleWidget>

namespace tk {

namespace {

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

    QAccessible::State state() const override
    {
        QAccessible::State s = QAccessibleWidget::state();
        if (const auto* canvas = qobject_cast<const Canvas*>(widget()); canvas && canvas->Backdrop().isNull())
            s.invisible = true;
        return s;
    }

    // Only the part inside the window, in screen coordinates: a control may
    // run past the window's edges, where nothing of it shows.
    QRect rect() const override
    {
        const QWidget* window = widget()->window();
        const QRect inWindow = QRect(widget()->mapTo(window, QPoint(0, 0)), widget()->size()) & window->rect();
        if (inWindow.isEmpty())
            return {};
        return {window->mapToGlobal(inWindow.topLeft()), inWindow.size()};
    }

    QString text(QAccessible::Text t) const override
    {
        const QString said = QAccessibleWidget::text(t);
        if (t == QAccessible::Description && said == QAccessibleWidget::text(QAccessible::Name))
            return {};
        return said;
    }

    QString imageDescription() const override { return text(QAccessible::Name); }
    QSize imageSize() const override { return rect().size(); }
    QPoint imagePosition() const override { return rect().topLeft(); }
};

QAccessibleInterface* controlFactory(const QString& className, QObject* object)
{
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
