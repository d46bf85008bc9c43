#include "toolkit/Runtime.h"
#include "toolkit/Application.h"
#include "toolkit/MessageBox.h"

#include <QApplication>
#include <QSocketNotifier>
#include <QTimer>

#include <csignal>
#include <iterator>
#include <sys/socket.h>
#include <unistd.h>

namespace tk {

namespace {
int g_signalPipe[2] = {-1, -1};

// The signals that end the program the normal way: the session's or a
// user's request to end, an interrupt, and the end of the launching terminal.
constexpr int quitSignals[] = {SIGTERM, SIGINT, SIGHUP};
// The signals that would end the program in the middle of a write: a closed
// pipe on an output, and a file-size limit. Ignored, they make the write fail
// with an error that the program handles (a failed save is Error #7).
constexpr int writeSignals[] = {SIGPIPE, SIGXFSZ};

extern "C" void onTerminationSignal(int)
{
    const char byte = 1;
    // Only wakes the event loop; the shut-down itself runs there.
    [[maybe_unused]] const ssize_t n = ::write(g_signalPipe[0], &byte, 1);
}
} // namespace

struct Runtime::Private {
    std::unique_ptr<QApplication> qapp;
    std::unique_ptr<QSocketNotifier> notifier;
    struct sigaction writeSignalActions[std::size(writeSignals)] {};
};

Runtime::Runtime(int& argc, char** argv, const QString& name, const QString& version)
    : d(std::make_unique<Private>())
{
    struct sigaction ignore {};
    ignore.sa_handler = SIG_IGN;
    sigemptyset(&ignore.sa_mask);
    for (std::size_t i = 0; i < std::size(writeSignals); ++i)
        sigaction(writeSignals[i], &ignore, &d->writeSignalActions[i]);
    QApplication::setApplicationName(name);
    // No display name of its own: Qt would append it to every window title.
    QApplication::setApplicationVersion(version);
    d->qapp = std::make_unique<QApplication>(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false);

    // From here on a quit signal never ends the process on the spot. Its
    // shut-down waits until the open step has begun, so the preferences are
    // read before the close step writes them.
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0, g_signalPipe) == 0) {
        d->notifier = std::make_unique<QSocketNotifier>(g_signalPipe[1], QSocketNotifier::Read);
        d->notifier->setEnabled(false);
        struct sigaction sa {};
        sa.sa_handler = onTerminationSignal;
        sigemptyset(&sa.sa_mask);
        sa.sa_flags = SA_RESTART;
        for (const int signal : quitSignals)
            sigaction(signal, &sa, nullptr);
    }
}

Runtime::~Runtime()
{
    d->notifier.reset();
    if (g_signalPipe[0] >= 0) {
        for (const int signal : quitSignals)
            std::signal(signal, SIG_DFL);
        ::close(g_signalPipe[0]);
        ::close(g_signalPipe[1]);
        g_signalPipe[0] = g_signalPipe[1] = -1;
    }
    setUnattended(false);
    for (std::size_t i = 0; i < std::size(writeSignals); ++i)
        sigaction(writeSignals[i], &d->writeSignalActions[i], nullptr);
}

int Runtime::exec(Application* app)
{
    QSocketNotifier* notifier = d->notifier.get();
    if (notifier) {
        QObject::connect(notifier, &QSocketNotifier::activated, [app] {
            char buf[16];
            [[maybe_unused]] const ssize_t n = ::read(g_signalPipe[1], buf, sizeof buf);
            // No one may be there to answer a box: the desktop session may be
            // ending, or the terminal gone. Messages from here on, a failed
            // save at the close step included, go to standard error.
            setUnattended(true);
            app->Quit();
        });
    }
    // The end of the desktop session quits the normal way.
    QObject::connect(d->qapp.get(), &QGuiApplication::commitDataRequest, [app](QSessionManager&) { app->Quit(); });

    QTimer::singleShot(0, d->qapp.get(), [app, notifier] {
        if (notifier)
            notifier->setEnabled(true);
        app->runOpenSteps();
    });
    int status = 0;
    if (!app->quitRequested())
        status = QApplication::exec();
    app->runCloseStep();
    return status;
}

} // namespace tk
