// The process signals as the program meets them.
//
// WriteSignalsIgnored: SIGPIPE and SIGXFSZ are ignored while it lives, so that
// a closed output or a file-size limit makes a write fail with an error that
// the program handles, instead of ending the program in the middle of it.
//
// QuitSignals: SIGTERM (the session's or a user's request to end), SIGINT (an
// interrupt) and SIGHUP (the end of the launching terminal) ask the event loop
// to quit: the handler only wakes the loop through a self-pipe, keeping errno,
// and the quit itself runs there. A SIGINT or SIGHUP that the launcher left
// ignored (nohup, a background job) stays ignored.
//
// Each restores the actions it found, not the defaults, when it ends; its
// owner ends it once nothing is left that the signals should reach, so a
// burst of signals during the shut-down never ends the process on the spot.
// One QuitSignals at a time.
#pragma once

#include <QObject>
#include <csignal>
#include <memory>

class QSocketNotifier;

namespace platform {

class WriteSignalsIgnored {
public:
    WriteSignalsIgnored();
    ~WriteSignalsIgnored();
    WriteSignalsIgnored(const WriteSignalsIgnored&) = delete;
    WriteSignalsIgnored& operator=(const WriteSignalsIgnored&) = delete;

private:
    struct sigaction found_[2] {};
};

class QuitSignals : public QObject {
    Q_OBJECT
public:
    // Installs the handlers; quitRequested is emitted only once listen() is called.
    QuitSignals();
    ~QuitSignals() override;
    QuitSignals(const QuitSignals&) = delete;
    QuitSignals& operator=(const QuitSignals&) = delete;

    // Starts waking the event loop: signals caught before wait until then.
    void listen();
    // Stops waking it for good (before the Qt application object is gone);
    // the signals are still caught, and end nothing, until this object ends.
    void stopListening();

    // Whether the signal reaches this object (false for one left ignored).
    bool handles(int signal) const;

signals:
    // Once for each wake of the event loop, however many signals came.
    void quitRequested();

private:
    void drain();

    struct Found {
        int signal;
        struct sigaction action;
        bool handled;
    };
    Found found_[3] {};
    std::unique_ptr<QSocketNotifier> notifier_;
};

} // namespace platform
