// Bringing a window forward for another launch of the program. The desktop
// gives each launch a token: a startup id on X11 ($DESKTOP_STARTUP_ID), an
// activation token on Wayland ($XDG_ACTIVATION_TOKEN). A launch that hands
// over to the running program passes its tokens on; the running program
// activates its window with the one of its own window system, which lets the
// window manager raise it despite its focus-stealing rules and ends the
// launcher's busy cursor. Where the window manager still refuses, the window
// asks for attention.
#pragma once

#include <QByteArray>
#include <functional>

class QWindow;

namespace platform::activation {

// The tokens of one launch, each of its own kind; empty where it had none.
struct LaunchToken {
    QByteArray startupId; // X11
    QByteArray activationToken; // Wayland
    bool operator==(const LaunchToken&) const = default;
};

// The token when it is fit to pass on (1 to maxTokenBytes printable ASCII
// characters other than the space), else an empty one.
QByteArray validToken(const QByteArray& token);
constexpr int maxTokenBytes = 255;

// The tokens that the desktop launched this process with, from
// $DESKTOP_STARTUP_ID and $XDG_ACTIVATION_TOKEN; one that is not valid is left
// out. Read before the application object exists: the X11 platform takes the
// startup id out of the environment when it starts.
LaunchToken launchToken();

// Brings window forward and activates it with the launch's token of the
// window system: on X11 one activation request, with the time and startup id
// of the launch where the window manager handles such requests, which also
// completes the launch's startup notification; on Wayland an activation with
// the activation token. When the window is not the active one a moment later,
// it asks for attention.
void bringForward(QWindow* window, const LaunchToken& token);

// How long bringForward waits for the window manager to activate the window.
constexpr int activationWaitMs = 1000;

// Tests replace the platform's activation and the request for attention; an
// empty function restores the platform's own.
using Activator = std::function<void(QWindow* window, const LaunchToken& token)>;
void setActivator(Activator activator);
using AttentionResponder = std::function<void(QWindow* window)>;
void setAttentionResponder(AttentionResponder responder);

} // namespace platform::activation
