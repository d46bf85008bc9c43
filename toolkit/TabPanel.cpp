#include "toolkit/TabPanel.h"
#include "toolkit/Controls.h"
#include "toolkit/Guard.h"

#include <QEvent>

namespace tk {

TabPanel::TabPanel(QWidget* parent)
    : QTabWidget(parent)
{
    giveFont(this, systemFont()); // the captions of the tabs
    connect(this, &QTabWidget::currentChanged, this, [this] {
        // Qt gives the focus to the page itself when the focus was on the page
        // left and the new one has no control to take it: an unnamed area to
        // a screen reader. The page's tab, which names it, takes it instead.
        if (QWidget* focus = window()->focusWidget(); focus && indexOf(focus) >= 0)
            tabBar()->setFocus(Qt::TabFocusReason);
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
    const Placed entry{control, page, rect};
    if (const auto at = index_.constFind(control); at != index_.cend() && placed_.at(*at).control == control)
        placed_[*at] = entry; // placed again: the new place wins
    else {
        index_.insert(control, placed_.size());
        placed_.append(entry);
    }
    // Only the new control needs placing; the others keep their places.
    if (QWidget* windowArea = parentWidget()) {
        const QPoint origin = pageWidget->mapTo(windowArea, QPoint(0, 0));
        setGeometryOf(entry, origin);
        laidAt_.resize(count());
        if (laidAt_.at(page) != origin)
            laidAt_[page].reset();
    }
    control->show();
}

const TabPanel::Placed* TabPanel::find(const QWidget* control) const
{
    const auto at = index_.constFind(control);
    if (at == index_.cend() || !control)
        return nullptr;
    const Placed& p = placed_.at(*at);
    return p.control == control ? &p : nullptr;
}

QRect TabPanel::windowRect(const QWidget* control) const
{
    const Placed* p = find(control);
    return p ? p->rect : QRect();
}

int TabPanel::pageOf(const QWidget* control) const
{
    const Placed* p = find(control);
    return p ? p->page : -1;
}

void TabPanel::setGeometryOf(const Placed& p, QPoint pageOrigin)
{
    p.control->setGeometry(p.rect.translated(-pageOrigin));
}

void TabPanel::relayout(int onlyPage)
{
    QWidget* windowArea = parentWidget();
    if (!windowArea)
        return;
    // Each page's origin in window coordinates, found once per page; a page
    // whose controls were set at that origin already is left alone.
    laidAt_.resize(count());
    QList<bool> moved(count(), false);
    for (int page = 0; page < count(); ++page) {
        if (onlyPage >= 0 && page != onlyPage)
            continue;
        const QPoint origin = widget(page)->mapTo(windowArea, QPoint(0, 0));
        moved[page] = laidAt_.at(page) != origin;
        laidAt_[page] = origin;
    }
    for (const Placed& p : placed_) {
        if (p.control && p.page < count() && moved.at(p.page))
            setGeometryOf(p, *laidAt_.at(p.page));
    }
}

bool TabPanel::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::Move || event->type() == QEvent::Resize) {
        // Only the controls of the page that moved change place.
        const int page = watched->isWidgetType() ? indexOf(static_cast<QWidget*>(watched)) : -1;
        if (page >= 0)
            relayout(page);
    }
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
