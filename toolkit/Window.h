// Top-level windows built from design values, and the registry of open
// windows in front-to-back order (window 0 is the front one). The registry is
// kept by the toolkit itself, not read back from the window system.
#pragma once

#include "toolkit/DesignPalette.h"
#include "toolkit/MouseUpGate.h"

#include <QColor>
#include <QHash>
#include <QMainWindow>
#include <QPointer>
#include <QRect>
#include <QString>

#include <functional>

class QScreen;

namespace tk {

class MenuBar;

enum class Placement {
    Default,              // a staggered place on the main screen that the toolkit picks at creation
    MainScreenCentered,   // centred in the main screen's available area
    ParentScreenCentered, // centred in the available area of the parent window's screen (the main screen without a parent)
};

struct WindowDesign {
    QString title;
    int width = 300;
    int height = 300;
    int minWidth = 0;
    int minHeight = 0;
    int maxWidth = 32000;
    int maxHeight = 32000;
    bool resizable = true;
    bool minimizeButton = true;
    bool zoomButton = true;
    bool closeButton = true;
    Placement placement = Placement::Default;
    bool visible = true;
    // Kept under any desktop colour scheme.
    DesignColours colours;
};

class Window : public QMainWindow {
    Q_OBJECT
public:
    Window();
    ~Window() override;

    // Builds the window: registers it, runs Layout and CreateControls, the
    // controls' open events, then the open step (deferred while the
    // application has not opened yet), and shows it if its design says so.
    void construct();

    virtual void Layout() {}
    virtual void CreateControls() {}
    virtual void Event_Open() {}
    // Clicks on the window's own background.
    virtual bool Event_MouseDown(int x, int y);
    virtual void Event_MouseUp(int x, int y);

    void applyDesign(const WindowDesign& design);
    const WindowDesign& design() const { return design_; }
    // Shows the menu bar in this window.
    void setMenuBar(MenuBar* bar);
    MenuBar* menuBarModel() const { return menuBar_; }

    // The area in which controls are placed (window coordinates of the design).
    QWidget* content() const { return content_; }

    // Brings the window to the front, showing it if hidden and restoring it if minimised.
    void Show();
    // Closes the window; it leaves the window list at once.
    void Close();
    bool isOpen() const { return open_; }

    // Left, top and width of the content area in global coordinates.
    int Left() const;
    int Top() const;
    int Width() const;
    int Height() const;
    void setLeft(int left);
    void setTop(int top);

    // A control of this window by name. The page handlers ask for their
    // controls on every keystroke, so each is searched for once and then
    // remembered for as long as it lives in this window under that name.
    // Controls left to be made later are made first when the name is not found.
    template <class T>
    T* control(const QString& name) const
    {
        if (T* known = qobject_cast<T*>(knownControl(name)))
            return known;
        T* found = findChild<T*>(name);
        if (found)
            knownControls_.insert(name, found);
        else if (makeLater_) {
            makeLaterControls();
            return control<T>(name);
        }
        return found;
    }

    // Makes the controls left to be made later, if they are not made yet.
    void makeLaterControls() const;
    bool controlsLeftForLater() const { return bool(makeLater_); }

    void runOpenStep();

protected:
    // Leaves controls that are not on show when the window first appears to be
    // made later: make runs once, when makeLaterControls is called or a control
    // is asked for by a name not found, and returns the controls it made. They
    // then get the design's colours and their open events, as the window's
    // first controls did.
    void makeLater(std::function<QList<QWidget*>()> make);
    // Remembers a control this window has just made and named, so that asking
    // for it by that name never needs a search.
    void remember(QObject* control) const;
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Gives a control made by the window, and the controls inside it, the
    // design's colours (palette), then their open events.
    void openControls(QWidget* root, const QPalette& palette) const;
    void place();
    void settleLayout();

    QWidget* content_ = nullptr;
    MenuBar* menuBar_ = nullptr;
    WindowDesign design_;
    bool open_ = false;
    bool openStepDone_ = false;
    MouseUpGate mouseGate_;
    QObject* knownControl(const QString& name) const;
    mutable QHash<QString, QPointer<QObject>> knownControls_;
    mutable std::function<QList<QWidget*>()> makeLater_;
};

// The registry of open windows.
int WindowCount();
Window* WindowAt(int index);   // null when out of range
void moveToFront(Window* window);

// The open window of class T (including one under construction), or null.
template <class T>
T* openWindowOf()
{
    for (int i = 0; i < WindowCount(); ++i)
        if (T* w = qobject_cast<T*>(WindowAt(i)))
            return w;
    return nullptr;
}

// The open window of class T, or a new one, constructed.
template <class T>
T* singleInstance()
{
    if (T* w = openWindowOf<T>())
        return w;
    T* w = new T;
    w->construct();
    return w;
}

// Closing the last window quits the application (on by default; tests turn it off).
// The count is taken after the event that closed the window has been handled.
void setQuitOnLastWindowClosed(bool on);

// The main screen: the screen of the window that shows the menu bar (the
// main window), else the primary screen. New windows open on it.
QScreen* mainScreen();
// The main screen's available area in global coordinates; tests may
// substitute its width (0 restores the real one).
QRect mainScreenAvailableArea();
void setMainScreenAvailableWidthOverride(int width);

} // namespace tk
