#include "platform/WindowActivation.h"

#include <QGuiApplication>
#include <QPointer>
#include <QTimer>
#include <QWindow>
#include <QtGui/qguiapplication_platform.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <xcb/xcb.h>

namespace platform::activation {

namespace {

Activator& activatorOverride()
{
    static Activator activator;
    return activator;
}

AttentionResponder& attentionOverride()
{
    static AttentionResponder responder;
    return responder;
}

#if QT_CONFIG(xcb)
xcb_atom_t atom(xcb_connection_t* connection, const char* name)
{
    const xcb_intern_atom_cookie_t cookie = xcb_intern_atom(connection, 0, uint16_t(std::strlen(name)), name);
    xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(connection, cookie, nullptr);
    const xcb_atom_t found = reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
    std::free(reply);
    return found;
}

xcb_window_t rootOf(xcb_connection_t* connection, xcb_window_t window)
{
    xcb_query_tree_reply_t* reply = xcb_query_tree_reply(connection, xcb_query_tree(connection, window), nullptr);
    const xcb_window_t root = reply ? reply->root : xcb_window_t(XCB_WINDOW_NONE);
    std::free(reply);
    return root;
}

// The time of the user's action that started the launch, which a startup id
// ends with ("..._TIME<milliseconds>"); the current time where it has none.
xcb_timestamp_t launchTime(const QByteArray& startupId)
{
    const qsizetype at = startupId.lastIndexOf("_TIME");
    bool ok = false;
    const qulonglong time = at < 0 ? 0 : startupId.mid(at + 5).toULongLong(&ok);
    return ok && time <= 0xffffffffULL ? xcb_timestamp_t(time) : xcb_timestamp_t(XCB_CURRENT_TIME);
}

// Whether the window manager handles activation requests (it lists
// _NET_ACTIVE_WINDOW, activeWindow, among the hints it supports). Without one,
// nobody would act on the request, and Qt's own activation gives the window
// the focus itself.
bool windowManagerActivates(xcb_connection_t* connection, xcb_window_t root, xcb_atom_t activeWindow)
{
    const xcb_get_property_cookie_t cookie =
        xcb_get_property(connection, 0, root, atom(connection, "_NET_SUPPORTED"), XCB_ATOM_ATOM, 0, 4096);
    xcb_get_property_reply_t* reply = xcb_get_property_reply(connection, cookie, nullptr);
    if (!reply)
        return false;
    const auto* atoms = static_cast<const xcb_atom_t*>(xcb_get_property_value(reply));
    const int count = xcb_get_property_value_length(reply) / int(sizeof(xcb_atom_t));
    const bool supported = activeWindow != XCB_ATOM_NONE && std::find(atoms, atoms + count, activeWindow) != atoms + count;
    std::free(reply);
    return supported;
}

// On X11 the window takes the launch's startup id and, where the window
// manager handles it, one activation request goes out, ours, with the time of
// the launch: Qt's own would carry an older time and rewrite the window's user
// time first, and a window manager that prevents focus stealing judges the
// first request it gets. The startup notification is completed with a
// "remove" message to the root window. Without a startup id, or without such a
// window manager, Qt's activation is the one request.
void activateOnX11(QWindow* window, const QByteArray& startupId)
{
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    xcb_connection_t* connection = x11 ? x11->connection() : nullptr;
    const auto client = xcb_window_t(window->winId());
    const xcb_window_t root = connection ? rootOf(connection, client) : xcb_window_t(XCB_WINDOW_NONE);
    if (startupId.isEmpty() || root == XCB_WINDOW_NONE) {
        window->requestActivate();
        return;
    }
    xcb_change_property(connection, XCB_PROP_MODE_REPLACE, client, atom(connection, "_NET_STARTUP_ID"),
                        atom(connection, "UTF8_STRING"), 8, uint32_t(startupId.size()), startupId.constData());

    const xcb_atom_t activeWindow = atom(connection, "_NET_ACTIVE_WINDOW");
    if (windowManagerActivates(connection, root, activeWindow)) {
        xcb_client_message_event_t activate{};
        activate.response_type = XCB_CLIENT_MESSAGE;
        activate.format = 32;
        activate.window = client;
        activate.type = activeWindow;
        activate.data.data32[0] = 1; // asked for by an application
        activate.data.data32[1] = launchTime(startupId);
        xcb_send_event(connection, 0, root, XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                       reinterpret_cast<const char*>(&activate));
    } else {
        window->requestActivate();
    }

    // The message travels in pieces of 20 bytes, the first of its own type,
    // and ends with a NUL; a value with a quote or backslash escapes it.
    QByteArray id = startupId;
    id.replace('\\', "\\\\").replace('"', "\\\"");
    const QByteArray message = "remove: ID=\"" + id + "\"" + '\0';
    const xcb_atom_t first = atom(connection, "_NET_STARTUP_INFO_BEGIN");
    const xcb_atom_t more = atom(connection, "_NET_STARTUP_INFO");
    constexpr qsizetype pieceBytes = 20;
    for (qsizetype at = 0; at < message.size(); at += pieceBytes) {
        xcb_client_message_event_t piece{};
        piece.response_type = XCB_CLIENT_MESSAGE;
        piece.format = 8;
        piece.window = client;
        piece.type = at == 0 ? first : more;
        std::memcpy(piece.data.data8, message.constData() + at, size_t(std::min(pieceBytes, message.size() - at)));
        xcb_send_event(connection, 0, root, XCB_EVENT_MASK_PROPERTY_CHANGE, reinterpret_cast<const char*>(&piece));
    }
    xcb_flush(connection);
}
#endif

void activateOnPlatform(QWindow* window, const LaunchToken& token)
{
    const QString platform = QGuiApplication::platformName();
    window->raise();
#if QT_CONFIG(xcb)
    if (platform == QLatin1String("xcb")) {
        activateOnX11(window, token.startupId);
        return;
    }
#endif
    // Qt's Wayland platform activates with the token in the environment, where
    // it must not stay for the programs that this one starts.
    const bool wayland = platform.startsWith(QLatin1String("wayland")) && !token.activationToken.isEmpty();
    if (wayland)
        qputenv("XDG_ACTIVATION_TOKEN", token.activationToken);
    window->requestActivate();
    if (wayland)
        qunsetenv("XDG_ACTIVATION_TOKEN");
}

void askForAttention(QWindow* window)
{
    if (attentionOverride())
        attentionOverride()(window);
    else
        window->alert(0);
}

} // namespace

QByteArray validToken(const QByteArray& token)
{
    const bool fit = !token.isEmpty() && token.size() <= maxTokenBytes
        && std::all_of(token.begin(), token.end(), [](char c) { return c > ' ' && c < 0x7f; });
    return fit ? token : QByteArray();
}

LaunchToken launchToken()
{
    return {validToken(qgetenv("DESKTOP_STARTUP_ID")), validToken(qgetenv("XDG_ACTIVATION_TOKEN"))};
}

void bringForward(QWindow* window, const LaunchToken& token)
{
    if (!window)
        return;
    if (activatorOverride())
        activatorOverride()(window, token);
    else
        activateOnPlatform(window, token);
    // Where the window manager refuses, the window asks for attention instead.
    QTimer::singleShot(activationWaitMs, window, [watched = QPointer<QWindow>(window)] {
        if (watched && watched->isVisible() && !watched->isActive())
            askForAttention(watched);
    });
}

void setActivator(Activator activator)
{
    activatorOverride() = std::move(activator);
}

void setAttentionResponder(AttentionResponder responder)
{
    attentionOverride() = std::move(responder);
}

} // namespace platform::activation
