/*
 * Keeps a registry of open windows and drives each window through its life: making its controls,
 * opening, placing, showing and closing. The registry is ordered with the window most recently
 * shown or activated first. It answers WindowCount and WindowAt, and mainScreen takes the first
 * window with a menu bar model. applyDesign sets the frame buttons and sizes. construct then
 * registers the window, creates and opens its controls, places it, runs its Open step and shows
 * it. An accepted close removes the window and queues one check that quits the application when no
 * window remains. Mouse presses and releases on the content pass through mouseGate_ to
 * Event_MouseDown and Event_MouseUp.
 */
#include "toolkit/Window.h"
#include "toolkit/Application.h"
#include "toolkit/ControlEvents.h"
#include "toolkit/Controls.h"
#include "toolkit/Guard.h"
#include "toolkit/IdleWork.h"
#include "toolkit/MenuBar.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QLayout>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPointer>
#include <QScreen>

namespace tk {

namespace {

QList<QPointer<Window>>& registry()
{
    // QPointer entries read null once a window is deleted, so stale entries are dropped instead of
    // dereferenced.
    static QList<QPointer<Window>> list;
    return list;
}

void prune()
{
    // Run before every count or index read, so WindowCount and WindowAt see the same list.
    registry().removeIf([](const QPointer<Window>& w) { return w.isNull() || !w->isOpen(); });
}

void removeFromRegistry(Window* w)
{
    registry().removeIf([w](const QPointer<Window>& p) { return p.isNull() || p.data() == w; });
}

// Zero in g_screenWidthOverride means no override; g_staggerCount counts windows placed with
// Placement::Default.
bool g_quitOnLastWindowClosed = true;
bool g_lastWindowCheckQueued = false;
int g_screenWidthOverride = 0;
int g_staggerCount = 0;

QScreen* screenOf(const QWidget* around)
{
    return around && around->screen() ? around->screen() : mainScreen();
}

QRect availableArea(const QScreen* screen)
{
    // With no screen at all, a 1024x768 area at the origin is assumed.
    return screen ? screen->availableGeometry() : QRect(0, 0, 1024, 768);
}

// Whether the window just closed was the last one is decided only after the
// event that closed it has been handled, so that a handler that closes one
// window and opens another never quits. Several closes in one event share one check.
void queueLastWindowCheck()
{
    QCoreApplication* qt = QCoreApplication::instance();
    if (g_lastWindowCheckQueued || !qt)
        return;
    // Set before queuing and cleared when the check runs, so each event's closes share one check
    // and later closes can queue another.
    g_lastWindowCheckQueued = true;
    QMetaObject::invokeMethod(
        qt,
        [] {
            g_lastWindowCheckQueued = false;
            // WindowCount prunes first, so windows closed in the same event are already gone,
            // while a window opened by the handler keeps the count above zero.
            if (g_quitOnLastWindowClosed && WindowCount() == 0)
                if (Application* app = Application::current())
                    app->Quit();
        },
        Qt::QueuedConnection);
}

} // namespace

int WindowCount()
{
    prune();
    return int(registry().size());
}

Window* WindowAt(int index)
{
    prune();
    // An index out of range gives nullptr.
    return index >= 0 && index < registry().size() ? registry().at(index).data() : nullptr;
}

void moveToFront(Window* window)
{
    if (!window || !window->isOpen())
        return;
    // Removed first, so the window appears only once, at the front.
    removeFromRegistry(window);
    registry().prepend(window);
}

void setQuitOnLastWindowClosed(bool on)
{
    g_quitOnLastWindowClosed = on;
}

QScreen* mainScreen()
{
    for (int i = 0; i < WindowCount(); ++i) {
        const Window* w = WindowAt(i);
        // Windows are tried front to back; the first one with a menu bar model and a screen wins,
        // otherwise the primary screen is used.
        if (!w->menuBarModel())
            continue;
        if (w->screen())
            return w->screen();
    }
    return QGuiApplication::primaryScreen();
}

QRect mainScreenAvailableArea()
{
    QRect area = availableArea(mainScreen());
    // Only the width is replaced; the area's position and height stay the screen's.
    if (g_screenWidthOverride > 0)
        area.setWidth(g_screenWidthOverride);
    return area;
}

void setMainScreenAvailableWidthOverride(int width)
{
    g_screenWidthOverride = width;
}

Window::Window()
{
    // Closing deletes the window; quitting is left to the registry check rather than to Qt.
    setAttribute(Qt::WA_DeleteOnClose);
    setAttribute(Qt::WA_QuitOnClose, false);
    content_ = new QWidget(this);
    content_->setObjectName(QStringLiteral("content"));
    // Set before any control exists, so that every control is made with the
    // design's font rather than changed to it (the menu bar keeps the desktop's).
    content_->setFont(systemFont());
    content_->setAutoFillBackground(true);
    content_->installEventFilter(this);
    setCentralWidget(content_);
}

Window::~Window()
{
    open_ = false;
    // Also covers a window deleted without an accepted close.
    removeFromRegistry(this);
}

void Window::construct()
{
    // The window is open and registered before Layout and CreateControls, so it is counted while
    // its own controls are made.
    open_ = true;
    registry().prepend(this);
    Layout();
    if (Application* app = Application::current(); app && app->menuBar())
        app->menuBar()->addShortcutsTo(this);
    CreateControls();
    openControls(content_, designPalette(design_.colours));
    place();
    Application* app = Application::current();
    const bool deferred = app && !app->opened();
    // While the application has not opened, the Open step is deferred; openStepDone_ keeps it to
    // one run.
    if (!deferred)
        runOpenStep();
    // An Open handler may already have closed the window, and then it is not shown.
    if (open_ && design_.visible)
        Show();
}

QObject* Window::knownControl(const QString& name) const
{
    const auto at = knownControls_.constFind(name);
    if (at == knownControls_.cend())
        return nullptr;
    QObject* known = at->data();
    // Gone, renamed or moved elsewhere: searched for afresh.
    if (!known || known->objectName() != name || !known->isWidgetType() || !isAncestorOf(static_cast<QWidget*>(known)))
        return nullptr;
    return known;
}

void Window::makeLater(std::function<QList<QWidget*>()> make)
{
    makeLater_ = std::move(make);
}

void Window::makeLaterControls() const
{
    if (!makeLater_)
        return;
    // Moved out and cleared before make() runs, so a second call does nothing and a makeLater set
    // inside make() is kept.
    const std::function<QList<QWidget*>()> make = std::move(makeLater_);
    makeLater_ = nullptr;
    const QPalette palette = designPalette(design_.colours);
    for (QWidget* control : make())
        openControls(control, palette);
}

void Window::openControls(QWidget* root, const QPalette& palette) const
{
    applyPalette(root, palette);
    QList<QWidget*> controls = root->findChildren<QWidget*>();
    // The root comes first, then its descendants, and each one with ControlEvents gets its Open
    // event.
    controls.prepend(root);
    for (QWidget* w : controls)
        if (auto* c = dynamic_cast<ControlEvents*>(w))
            guarded([c] { c->Event_Open(); });
}

void Window::remember(QObject* control) const
{
    // Unnamed controls are not remembered; a later control with the same name replaces the entry.
    if (control && !control->objectName().isEmpty())
        knownControls_.insert(control->objectName(), control);
}

void Window::runOpenStep()
{
    if (openStepDone_)
        return;
    openStepDone_ = true;
    guarded([this] { Event_Open(); });
}

bool Window::Event_MouseDown(int, int)
{
    return false;
}

void Window::Event_MouseUp(int, int) {}

void Window::applyDesign(const WindowDesign& d)
{
    design_ = d;
    setWindowTitle(d.title);
    // CustomizeWindowHint limits the frame to the buttons added here; zoom is offered only to
    // resizable windows.
    Qt::WindowFlags flags = Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::CustomizeWindowHint;
    if (d.closeButton)
        flags |= Qt::WindowCloseButtonHint;
    if (d.minimizeButton)
        flags |= Qt::WindowMinimizeButtonHint;
    if (d.zoomButton && d.resizable)
        flags |= Qt::WindowMaximizeButtonHint;
    setWindowFlags(flags);
    if (d.resizable) {
        content_->setMinimumSize(d.minWidth, d.minHeight);
        content_->setMaximumSize(d.maxWidth, d.maxHeight);
        // Never smaller than the minimum: width 300 with a minimum of 400 gives 400.
        content_->resize(std::max(d.width, d.minWidth), std::max(d.height, d.minHeight));
    } else {
        content_->setFixedSize(d.width, d.height);
    }
    // Controls made from here on take the design's colours from the content.
    content_->setPalette(designPalette(d.colours));
    adjustSize();
    if (d.resizable)
        resize(std::max(d.width, d.minWidth), std::max(d.height, d.minHeight) + (QMainWindow::menuWidget() ? QMainWindow::menuWidget()->sizeHint().height() : 0));
    else
        setFixedSize(sizeHint());
    settleLayout();
}

void Window::settleLayout()
{
    // A hidden window lays out its content only when shown; controls created
    // before that must already see the content at its design size.
    if (QLayout* l = layout()) {
        l->invalidate();
        l->activate();
    }
}

void Window::setMenuBar(MenuBar* bar)
{
    menuBar_ = bar;
    if (bar)
        QMainWindow::setMenuBar(bar->createMenuBarWidget(this));
    // A fixed-size window is resized again, since a menu bar changes its height.
    if (!design_.resizable && content_->minimumWidth() == content_->maximumWidth())
        setFixedSize(sizeHint());
    settleLayout();
}

void Window::place()
{
    const QSize size = this->size();
    QScreen* screen = design_.placement == Placement::ParentScreenCentered ? screenOf(parentWidget()) : mainScreen();
    const QRect area = availableArea(screen);
    QPoint topLeft;
    switch (design_.placement) {
    case Placement::Default: {
        // Eight staggered positions, 24 pixels apart: count 0 gives (40,40), 7 gives (208,208),
        // and 8 starts again at (40,40).
        const int step = 24 * (g_staggerCount++ % 8);
        topLeft = area.topLeft() + QPoint(40 + step, 40 + step);
        break;
    }
    case Placement::MainScreenCentered:
    case Placement::ParentScreenCentered:
        topLeft = area.center() - QPoint(size.width() / 2, size.height() / 2);
        break;
    }
    if (screen)
        setScreen(screen);
    move(topLeft);
}

void Window::Show()
{
    if (!open_)
        return;
    // Brought forward from the minimised state too, keeping a maximised one maximised.
    if (isMinimized())
        setWindowState(windowState() & ~Qt::WindowMinimized);
    show();
    raise();
    activateWindow();
    moveToFront(this);
}

void Window::Close()
{
    close();
}

int Window::Left() const
{
    return geometry().x();
}

int Window::Top() const
{
    return geometry().y();
}

int Window::Width() const
{
    return geometry().width();
}

int Window::Height() const
{
    return geometry().height();
}

void Window::setLeft(int left)
{
    QRect g = geometry();
    g.moveLeft(left);
    setGeometry(g);
}

void Window::setTop(int top)
{
    QRect g = geometry();
    g.moveTop(top);
    setGeometry(g);
}

void Window::closeEvent(QCloseEvent* event)
{
    QMainWindow::closeEvent(event);
    if (!event->isAccepted())
        return;
    // Only the first accepted close of an open window queues the quit check.
    const bool wasOpen = open_;
    open_ = false;
    removeFromRegistry(this);
    if (wasOpen && g_quitOnLastWindowClosed)
        queueLastWindowCheck();
}

void Window::changeEvent(QEvent* event)
{
    QMainWindow::changeEvent(event);
    if (event->type() == QEvent::ActivationChange && isActiveWindow())
        moveToFront(this);
}

bool Window::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == content_) {
        if (event->type() == QEvent::Paint)
            noteFramePainted();
        if (event->type() == QEvent::MouseButtonPress) {
            mouseGate_.press(static_cast<QMouseEvent*>(event), [this](int x, int y) { return Event_MouseDown(x, y); });
            // A press is always consumed, whatever Event_MouseDown answers; a release is consumed
            // only when mouseGate_ says so.
            return true;
        }
        if (event->type() == QEvent::MouseButtonRelease
            && mouseGate_.release(static_cast<QMouseEvent*>(event), [this](int x, int y) { Event_MouseUp(x, y); }))
            return true;
    }
    return QMainWindow::eventFilter(watched, event);
}

} // namespace tk
