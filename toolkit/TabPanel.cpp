#include "toolkit/TabPanel.h"
#include "toolkit/Guard.h"

#include <QEvent>

namespace tk {

TabPanel::TabPanel(QWidget* parent)
    : QTabWidget(parent)
{
    connect(this, &QTabWidget::currentChanged, this, [this] {
        if (changeConnected_ && onChange)
            guarded(onChange);
    });
}

void TabPanel::appendPage(const QString& caption)
{
    const QSignalBlocker block(this);
    auto* page = new QWidget;
    page->installEventFilter(this);
    addTab(page, caption);
}

void TabPanel::connectChange()
{
    changeConnected_ = true;
}

void TabPanel::place(QWidget* control, int page, const QRect& rect)
{
    QWidget* pageWidget = widget(page);
    if (!control || !pageWidget)
        return;
    control->setParent(pageWidget);
    placed_.append({control, page, rect});
    relayout();
    control->show();
}

QRect TabPanel::windowRect(const QWidget* control) const
{
    for (const Placed& p : placed_)
        if (p.control == control)
            return p.rect;
    return {};
}

int TabPanel::pageOf(const QWidget* control) const
{
    for (const Placed& p : placed_)
        if (p.control == control)
            return p.page;
    return -1;
}

void TabPanel::relayout()
{
    QWidget* windowArea = parentWidget();
    if (!windowArea)
        return;
    for (const Placed& p : placed_) {
        QWidget* pageWidget = widget(p.page);
        if (!p.control || !pageWidget)
            continue;
        const QPoint origin = pageWidget->mapTo(windowArea, QPoint(0, 0));
        p.control->setGeometry(p.rect.translated(-origin));
    }
}

bool TabPanel::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::Move || event->type() == QEvent::Resize)
        relayout();
    return QTabWidget::eventFilter(watched, event);
}

bool TabPanel::event(QEvent* event)
{
    const bool result = QTabWidget::event(event);
    switch (event->type()) {
    case QEvent::Move:
    case QEvent::Resize:
    case QEvent::Show:
    case QEvent::LayoutRequest:
        relayout();
        break;
    default:
        break;
    }
    return result;
}

} // namespace tk
