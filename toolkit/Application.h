// The application object's base class: the application-level events, the
// menu bar, the handlers bound to menu items by name, and quitting.
#pragma once

#include <QHash>
#include <QString>
#include <functional>

namespace tk {

class MenuBar;

struct AppleEvent {
    QString eventClass;
    QString eventID;
};

class Application {
public:
    Application();
    virtual ~Application();
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;

    // Events, called by the toolkit.
    virtual void Event_Open() {}
    virtual void Event_Close() {}
    virtual void Event_EnableMenuItems() {}
    virtual bool Event_HandleAppleEvent(const AppleEvent& event, const QString& eventClass, const QString& eventID);

    void setMenuBar(MenuBar* bar) { menuBar_ = bar; }
    MenuBar* menuBar() const { return menuBar_; }

    // Registers this object as the process's application (current() returns it).
    void registerAsApplication();
    static Application* current();

    // Handlers bound to menu items by item name.
    void addMenuHandler(const QString& itemName, std::function<bool()> handler);
    bool hasMenuHandler(const QString& itemName) const { return handlers_.contains(itemName); }
    bool invokeMenuHandler(const QString& itemName);

    // The short version string of the application, e.g. "2.0.2".
    QString shortVersion() const;

    // Asks the toolkit to quit: the event loop ends and the close step runs.
    void Quit(int status = 0);
    bool quitRequested() const { return quitRequested_; }

    // Whether the application's open step (and the deferred window open steps) have run.
    bool opened() const { return opened_; }
    // Counts the application as opened without running its open step, for a
    // host (a test) that has set up what the open step would.
    void markOpened() { opened_ = true; }
    // Runs the open step, then the open steps of windows created before it.
    void runOpenSteps();
    // Runs the close step once.
    void runCloseStep();
    // Delivers an Apple event.
    bool deliverAppleEvent(const QString& eventClass, const QString& eventID);

private:
    MenuBar* menuBar_ = nullptr;
    QHash<QString, std::function<bool()>> handlers_;
    bool quitRequested_ = false;
    bool opened_ = false;
    bool closed_ = false;
};

} // namespace tk
