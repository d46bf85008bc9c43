// One running program per desktop session, through the session bus.
//
// The running program owns the well-known name of its application id (the
// name of its desktop file) and serves the desktop's application interface,
// org.freedesktop.Application, at the object path made from that id. A launch
// asks for the name without queueing: when it gets it, it is the running
// program; when another owns it, it calls Activate there with its launch
// tokens (the X11 startup id under "desktop-startup-id", the Wayland
// activation token under "activation-token") and ends once that answers.
//
// A program that has begun to quit keeps the name until it has saved, and
// answers Activate with an error, on a thread of its own so that a busy close
// step does not hold the answer back; the launch then waits for the name to
// be free and runs itself. Every wait is bounded: a running program that does
// not answer is reported, never taken for an answer.
//
// The program has no documents and no actions: Open and ActivateAction are
// answered with org.freedesktop.DBus.Error.NotSupported.
#pragma once

#include "platform/WindowActivation.h"

#include <QDBusConnection>
#include <QString>
#include <QVariantMap>

#include <functional>
#include <memory>
#include <optional>

class QDeadlineTimer;
class QThread;

namespace platform {

class ApplicationInterface;

class ApplicationBus {
public:
    // applicationId: the well-known name, e.g. "com.tamsora.orbivox". Connects
    // to the desktop session's bus: the one $DBUS_SESSION_BUS_ADDRESS names,
    // else the user's bus at $XDG_RUNTIME_DIR/bus. Without either no
    // connection is tried (an X11 autolaunch would start a bus of its own, or
    // wait for one), and the program runs alone.
    explicit ApplicationBus(const QString& applicationId);
    ~ApplicationBus();
    ApplicationBus(const ApplicationBus&) = delete;
    ApplicationBus& operator=(const ApplicationBus&) = delete;

    enum class Claim {
        Running, // this launch owns the name: it is the running program
        HandedOver, // the running program answered: this launch ends
        NoAnswer, // the running program did not answer in time: this launch ends
        Alone, // no bus to share: this launch runs without the name
    };
    // The launch's step, before it creates anything of its own.
    Claim claim(const activation::LaunchToken& token);
    // Why the claim ended in NoAnswer or Alone.
    QString problem() const { return problem_; }

    // In the running program, for each Activate, on the event loop's thread:
    // false when the program has begun to quit, and the call is refused.
    void setActivateHandler(std::function<bool(const activation::LaunchToken&)> handler);
    // The quit has begun: from now on Activate is answered with quittingError().
    void beginQuit();
    // Gives the name up (also done when this object ends).
    void release();

    // The tokens that the platform data of an Activate call holds (a value
    // that is no valid token is left out).
    static activation::LaunchToken tokenOf(const QVariantMap& platformData);

private:
    QString quittingError() const;
    // Returns once the name is free or the deadline has passed.
    void waitUntilFree(const QDeadlineTimer& deadline);

    QString id_;
    QString path_;
    QString problem_; // before connection_, which sets it
    std::optional<QDBusConnection> connection_;
    std::unique_ptr<ApplicationInterface> interface_;
    std::unique_ptr<QThread> quitThread_;
    bool registered_ = false;
    bool owned_ = false;
};

} // namespace platform
