#include "platform/QuitSignals.h"

#include <QSocketNotifier>

#include <cerrno>
#include <iterator>
#include <sys/socket.h>
#include <unistd.h>

namespace platform {

namespace {

// The self-pipe: the handler writes to the first end, the event loop reads the second.
int g_wakeEnds[2] = {-1, -1};

constexpr int writeSignals[] = {SIGPIPE, SIGXFSZ};
constexpr int quitSignals[] = {SIGTERM, SIGINT, SIGHUP};
// The quit signals that a launcher may leave ignored on purpose.
bool keepsIgnored(int signal)
{
    return signal == SIGINT || signal == SIGHUP;
}

extern "C" void onQuitSignal(int)
{
    // write() may change errno, which the code this signal interrupted may be about to read.
    const int saved = errno;
    const char byte = 1;
    // A full pipe already holds a wake-up that the loop has still to read.
    [[maybe_unused]] const ssize_t n = ::write(g_wakeEnds[0], &byte, 1);
    errno = saved;
}

} // namespace

WriteSignalsIgnored::WriteSignalsIgnored()
{
    struct sigaction ignore {};
    ignore.sa_handler = SIG_IGN;
    sigemptyset(&ignore.sa_mask);
    for (std::size_t i = 0; i < std::size(writeSignals); ++i)
        sigaction(writeSignals[i], &ignore, &found_[i]);
}

WriteSignalsIgnored::~WriteSignalsIgnored()
{
    for (std::size_t i = 0; i < std::size(writeSignals); ++i)
        sigaction(writeSignals[i], &found_[i], nullptr);
}

QuitSignals::QuitSignals()
{
    for (std::size_t i = 0; i < std::size(quitSignals); ++i) {
        found_[i].signal = quitSignals[i];
        sigaction(quitSignals[i], nullptr, &found_[i].action);
    }
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0, g_wakeEnds) != 0) {
        g_wakeEnds[0] = g_wakeEnds[1] = -1;
        return; // the signals keep the actions they had
    }
    notifier_ = std::make_unique<QSocketNotifier>(g_wakeEnds[1], QSocketNotifier::Read);
    notifier_->setEnabled(false);
    connect(notifier_.get(), &QSocketNotifier::activated, this, &QuitSignals::drain);

    struct sigaction handler {};
    handler.sa_handler = onQuitSignal;
    sigemptyset(&handler.sa_mask);
    handler.sa_flags = SA_RESTART;
    for (Found& f : found_) {
        f.handled = !(keepsIgnored(f.signal) && f.action.sa_handler == SIG_IGN);
        if (f.handled)
            sigaction(f.signal, &handler, nullptr);
    }
}

QuitSignals::~QuitSignals()
{
    notifier_.reset();
    for (const Found& f : found_)
        if (f.handled)
            sigaction(f.signal, &f.action, nullptr);
    // Closed only once no handler can write to it any more.
    if (g_wakeEnds[0] >= 0) {
        ::close(g_wakeEnds[0]);
        ::close(g_wakeEnds[1]);
        g_wakeEnds[0] = g_wakeEnds[1] = -1;
    }
}

void QuitSignals::listen()
{
    if (notifier_)
        notifier_->setEnabled(true);
}

void QuitSignals::stopListening()
{
    notifier_.reset();
}

bool QuitSignals::handles(int signal) const
{
    for (const Found& f : found_)
        if (f.signal == signal)
            return f.handled && g_wakeEnds[0] >= 0;
    return false;
}

void QuitSignals::drain()
{
    char buffer[64];
    while (::read(g_wakeEnds[1], buffer, sizeof buffer) > 0) {
    }
    emit quitRequested();
}

} // namespace platform
