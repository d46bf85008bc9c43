// Tab panel whose page controls are placed in window coordinates: the panel
// converts them to page coordinates, and again whenever the panel or a page
// moves or resizes, so every control stays where the window design put it.
#pragma once

#include "toolkit/ControlEvents.h"

#include <QHash>
#include <QPointer>
#include <QRect>
#include <QTabWidget>
#include <functional>
#include <optional>

namespace tk {

class TabPanel : public QTabWidget, public ControlEvents {
    Q_OBJECT
public:
    explicit TabPanel(QWidget* parent = nullptr);

    // The page on show, 0 to count() - 1.
    int Value() const { return currentIndex(); }
    void setValue(int page) { setCurrentIndex(page); }

    // Adds a page; adding chooses nothing and raises no Change.
    void appendPage(const QString& caption);
    // Change is raised from now on, whenever the page changes, by code or user.
    void connectChange();
    std::function<void()> onChange;

    // Puts control on a page at a rectangle given in window coordinates.
    void place(QWidget* control, int page, const QRect& windowRect);
    // The rectangle a control was given, in window coordinates.
    QRect windowRect(const QWidget* control) const;
    // The page a control lies on, or -1.
    int pageOf(const QWidget* control) const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    bool event(QEvent* event) override;

private:
    struct Placed {
        QPointer<QWidget> control;
        int page = 0;
        QRect rect;
    };
    // Sets the geometry of the controls on one page, or on every page (-1),
    // where the page's origin in the window has changed since they were set.
    void relayout(int onlyPage = -1);
    void setGeometryOf(const Placed& p, QPoint pageOrigin);
    const Placed* find(const QWidget* control) const;
    QList<Placed> placed_;
    // Where each control's entry lies in placed_.
    QHash<const QWidget*, qsizetype> index_;
    // Each page's origin in the window when its controls were last set, none
    // when they were set at different origins.
    QList<std::optional<QPoint>> laidAt_;
    bool changeConnected_ = false;
};

} // namespace tk
