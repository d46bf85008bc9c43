// Bringing a window forward for another launch of the program. The desktop
// gives each launch a token: a startup id on X11 ($DESKTOP_STARTUP_ID), an
// activation token on Wayland ($XDG_ACTIVATION_TOKEN). A launch that hands
// over to the running program passes its token on; the running program
// activates its window with it, which lets the window manager raise it
// despite its focus-stealing rules and ends the launcher's busy cursor. Where
// the window manager still refuses, the window asks for attention.
#pragma once

#include <QByteArray>
#include <functional>

class QWindow;

namespace platform::activation {

// The token that the desktop launched this process with: $XDG_ACTIVATION_TOKEN,
// else $DESKTOP_STARTUP_ID. Read before the application object exists: the X11
// platform takes the startup id out of the environment when it starts.
QByteArray launchToken();

// Removes both variables from the environment: a token is spent once used, and
// nothing that this process starts may inherit it.
void forgetLaunchToken();

// Brings window forward, activating it with token (empty when the launch had
// none) and completing the launch's startup notification. When the window is
// not the active one a moment later, it asks for attention.
void bringForward(QWindow* window, const QByteArray& token);

// How long bringForward waits for the window manager to activate the window.
constexpr int activationWaitMs = 1000;

// Tests replace the platform's activation and the request for attention; an
// empty function restores the platform's own.
using Activator = std::function<void(QWindow* window, const QByteArray& token)>;
void setActivator(Activator activator);
using AttentionResponder = std::function<void(QWindow* window)>;
void setAttentionResponder(AttentionResponder responder);

} // namespace platform::activation
