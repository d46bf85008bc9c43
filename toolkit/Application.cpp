#include "toolkit/Application.h"
#include "toolkit/ControlAccessibility.h"
#include "toolkit/Guard.h"
#include "toolkit/Window.h"

#include <QCoreApplication>
#include <QPointer>

namespace tk {

namespace {
Application* g_current = nullptr;
}

// Before any window exists, so that every control gets the toolkit's interface
// for readers, also when a reader is running at launch.
Application::Application()
{
    installControlAccessibility();
}

Application::~Application()
{
    if (g_current == this)
        g_current = nullptr;
}

bool Application::Event_HandleAppleEvent(const AppleEvent&, const QString&, const QString&)
{
    return false;
}

void Application::registerAsApplication()
{
    g_current = this;
}

Application* Application::current()
{
    return g_current;
}

void Application::addMenuHandler(const QString& itemName, std::function<bool()> handler)
{
    handlers_.emplace(itemName, std::move(handler));
}

bool Application::invokeMenuHandler(const QString& itemName)
{
    auto it = handlers_.constFind(itemName);
    if (it == handlers_.constEnd())
        return false;
    const auto handler = it.value(); // the handler may rebind items while it runs
    return guarded(handler);
}

QString Application::shortVersion() const
{
    return QCoreApplication::applicationVersion();
}

void Application::Quit(int status)
{
    quitRequested_ = true;
    QCoreApplication::exit(status);
}

void Application::runOpenSteps()
{
    if (opened_)
        return;
    guarded([this] { Event_Open(); });
    opened_ = true;
    // Windows created before the application opened run their open steps now,
    // unless a quit was asked for meanwhile.
    QList<QPointer<Window>> waiting;
    for (int i = WindowCount() - 1; i >= 0; --i)
        waiting.append(WindowAt(i));
    for (const QPointer<Window>& w : waiting) {
        if (quitRequested_)
            break;
        if (w && w->isOpen())
            w->runOpenStep();
    }
}

void Application::runCloseStep()
{
    if (closed_)
        return;
    closed_ = true;
    guarded([this] { Event_Close(); });
}

bool Application::deliverAppleEvent(const QString& eventClass, const QString& eventID)
{
    const AppleEvent event{eventClass, eventID};
    return guarded([&] { return Event_HandleAppleEvent(event, eventClass, eventID); });
}

} // namespace tk
