#include "toolkit/Runtime.h"
#include "platform/QuitSignals.h"
#include "toolkit/Application.h"
#include "toolkit/MessageBox.h"

#include <QApplication>
#include <QTimer>

namespace tk {

struct Runtime::Private {
    platform::WriteSignalsIgnored writeSignals;
    std::unique_ptr<QApplication> qapp;
    std::unique_ptr<platform::QuitSignals> quitSignals;
};

Runtime::Runtime(int& argc, char** argv, const QString& name, const QString& version)
    : d(std::make_unique<Private>())
{
    QApplication::setApplicationName(name);
    // No display name of its own: Qt would append it to every window title.
    QApplication::setApplicationVersion(version);
    d->qapp = std::make_unique<QApplication>(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false);
}

Runtime::~Runtime()
{
    // The quit signals stay caught until the Qt application is gone too, so
    // that one coming late in the shut-down ends nothing.
    if (d->quitSignals)
        d->quitSignals->stopListening();
    d->qapp.reset();
    d->quitSignals.reset();
    setUnattended(false);
}

void Runtime::catchQuitSignals()
{
    if (!d->quitSignals)
        d->quitSignals = std::make_unique<platform::QuitSignals>();
}

int Runtime::exec(Application* app, const std::function<void()>& quitBegins)
{
    catchQuitSignals();
    QObject::connect(d->quitSignals.get(), &platform::QuitSignals::quitRequested, [app] {
        // No one may be there to answer a box: the desktop session may be
        // ending, or the terminal gone. Messages from here on, a failed
        // save at the close step included, go to standard error.
        setUnattended(true);
        app->Quit();
    });
    // The end of the desktop session quits the normal way.
    QObject::connect(d->qapp.get(), &QGuiApplication::commitDataRequest, [app](QSessionManager&) { app->Quit(); });

    QTimer::singleShot(0, d->qapp.get(), [app, quitSignals = d->quitSignals.get()] {
        quitSignals->listen();
        app->runOpenSteps();
    });
    int status = 0;
    if (!app->quitRequested())
        status = QApplication::exec();
    if (quitBegins)
        quitBegins();
    app->runCloseStep();
    return status;
}

} // namespace tk
