// Bringing a window forward for another launch on a real X server: the
// covered window comes to the top, carries the launch's startup id, and the
// launch's startup notification is completed. Where the window manager
// handles activation requests, exactly one goes out, with the launch's time;
// without one, the window takes the focus itself.
#include "platform/WindowActivation.h"

#include <QApplication>
#include <QWidget>
#include <QWindow>
#include <QtTest>

#include <cstdlib>
#include <cstring>
#include <xcb/xcb.h>

namespace {

xcb_atom_t atom(xcb_connection_t* connection, const char* name)
{
    xcb_intern_atom_reply_t* reply =
        xcb_intern_atom_reply(connection, xcb_intern_atom(connection, 0, uint16_t(std::strlen(name)), name), nullptr);
    const xcb_atom_t found = reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
    std::free(reply);
    return found;
}

// A client of its own that hears the startup notification messages and the
// activation requests sent to the root window, as a launcher and a window
// manager do.
class LauncherWatch {
public:
    LauncherWatch()
        : connection_(xcb_connect(nullptr, nullptr))
    {
        root_ = xcb_setup_roots_iterator(xcb_get_setup(connection_)).data->root;
        const uint32_t mask = XCB_EVENT_MASK_PROPERTY_CHANGE | XCB_EVENT_MASK_STRUCTURE_NOTIFY | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
        xcb_change_window_attributes(connection_, root_, XCB_CW_EVENT_MASK, &mask);
        begin_ = atom(connection_, "_NET_STARTUP_INFO_BEGIN");
        more_ = atom(connection_, "_NET_STARTUP_INFO");
        activeWindow_ = atom(connection_, "_NET_ACTIVE_WINDOW");
        xcb_flush(connection_);
    }
    ~LauncherWatch() { xcb_disconnect(connection_); }
    LauncherWatch(const LauncherWatch&) = delete;
    LauncherWatch& operator=(const LauncherWatch&) = delete;

    bool isValid() const { return xcb_connection_has_error(connection_) == 0; }
    xcb_connection_t* connection() const { return connection_; }
    xcb_window_t root() const { return root_; }

    // The whole startup notification messages heard so far.
    QList<QByteArray> messages()
    {
        poll();
        return complete_;
    }

    // The activation requests heard so far: the window and the time of each.
    QList<QPair<xcb_window_t, uint32_t>> activationRequests()
    {
        poll();
        return requests_;
    }

private:
    void poll()
    {
        while (xcb_generic_event_t* event = xcb_poll_for_event(connection_)) {
            if ((event->response_type & 0x7f) == XCB_CLIENT_MESSAGE) {
                const auto* message = reinterpret_cast<const xcb_client_message_event_t*>(event);
                if (message->type == activeWindow_ && message->data.data32[0] == 1)
                    requests_.append({message->window, message->data.data32[1]});
                if (message->type == begin_)
                    partial_.clear();
                if (message->type == begin_ || message->type == more_) {
                    const auto* bytes = reinterpret_cast<const char*>(message->data.data8);
                    const qsizetype end = qsizetype(strnlen(bytes, 20));
                    partial_.append(bytes, end);
                    if (end < 20)
                        complete_.append(std::exchange(partial_, QByteArray()));
                }
            }
            std::free(event);
        }
    }

    xcb_connection_t* connection_;
    xcb_window_t root_ = XCB_WINDOW_NONE;
    xcb_atom_t begin_ = XCB_ATOM_NONE;
    xcb_atom_t more_ = XCB_ATOM_NONE;
    xcb_atom_t activeWindow_ = XCB_ATOM_NONE;
    QByteArray partial_;
    QList<QByteArray> complete_;
    QList<QPair<xcb_window_t, uint32_t>> requests_;
};

// Whether window lies above other among the root's children (no window
// manager: the top-level windows are the root's own children).
bool isAbove(xcb_connection_t* connection, xcb_window_t root, xcb_window_t window, xcb_window_t other)
{
    xcb_query_tree_reply_t* tree = xcb_query_tree_reply(connection, xcb_query_tree(connection, root), nullptr);
    if (!tree)
        return false;
    const xcb_window_t* children = xcb_query_tree_children(tree);
    const int count = xcb_query_tree_children_length(tree);
    int windowAt = -1;
    int otherAt = -1;
    for (int i = 0; i < count; ++i) {
        if (children[i] == window)
            windowAt = i;
        if (children[i] == other)
            otherAt = i;
    }
    std::free(tree);
    return windowAt >= 0 && otherAt >= 0 && windowAt > otherAt; // bottom to top
}

QByteArray startupIdOf(xcb_connection_t* connection, xcb_window_t window)
{
    xcb_get_property_reply_t* reply = xcb_get_property_reply(
        connection, xcb_get_property(connection, 0, window, atom(connection, "_NET_STARTUP_ID"), XCB_ATOM_ANY, 0, 256),
        nullptr);
    if (!reply)
        return {};
    const QByteArray value(static_cast<const char*>(xcb_get_property_value(reply)), xcb_get_property_value_length(reply));
    std::free(reply);
    return value;
}

} // namespace

class TestWindowActivation : public QObject {
    Q_OBJECT
public:
    explicit TestWindowActivation(bool windowManager)
        : windowManager_(windowManager)
    {
    }

private slots:
    void coveredWindowComesForward_data();
    void coveredWindowComesForward();

private:
    // Whether the X server was told, before Qt connected, that a window
    // manager handles activation requests (none acts on them here).
    bool windowManager_;
};

void TestWindowActivation::coveredWindowComesForward_data()
{
    QTest::addColumn<QByteArray>("startupId");
    QTest::addColumn<QByteArray>("message");
    QTest::addColumn<uint>("launchTime");
    QTest::newRow("a startup id") << QByteArray("menu-12-host-orbivox-0_TIME4711")
                                  << QByteArray("remove: ID=\"menu-12-host-orbivox-0_TIME4711\"") << 4711U;
    QTest::newRow("one with a quote") << QByteArray("id\"with\\quote_TIME9")
                                      << QByteArray("remove: ID=\"id\\\"with\\\\quote_TIME9\"") << 9U;
}

void TestWindowActivation::coveredWindowComesForward()
{
    QFETCH(QByteArray, startupId);
    QFETCH(QByteArray, message);
    QFETCH(uint, launchTime);
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        QSKIP("this test needs an X server");
    LauncherWatch launcher;
    QVERIFY(launcher.isValid());

    QWidget covered;
    covered.setGeometry(100, 100, 300, 200);
    covered.show();
    QVERIFY(QTest::qWaitForWindowExposed(&covered));
    QWidget cover;
    cover.setGeometry(100, 100, 300, 200);
    cover.show();
    QVERIFY(QTest::qWaitForWindowExposed(&cover));
    cover.activateWindow();
    QTRY_VERIFY(cover.isActiveWindow());
    const auto coveredId = xcb_window_t(covered.winId());
    const auto coverId = xcb_window_t(cover.winId());
    QTRY_VERIFY(isAbove(launcher.connection(), launcher.root(), coverId, coveredId));

    const qsizetype requestsBefore = launcher.activationRequests().size();
    platform::activation::bringForward(covered.windowHandle(), {startupId, {}});
    QTRY_VERIFY(isAbove(launcher.connection(), launcher.root(), coveredId, coverId));
    QCOMPARE(startupIdOf(launcher.connection(), coveredId), startupId);
    QTRY_COMPARE(launcher.messages(), QList<QByteArray>{message});
    const QList<QPair<xcb_window_t, uint32_t>> requests = launcher.activationRequests().mid(requestsBefore);
    if (windowManager_) {
        // One request, ours, with the launch's time, and none of Qt's with an
        // older one: the window manager judges this one.
        QCOMPARE(requests, (QList<QPair<xcb_window_t, uint32_t>>{{coveredId, launchTime}}));
    } else {
        // Nobody would act on a request: the window takes the focus itself.
        QCOMPARE(requests, (QList<QPair<xcb_window_t, uint32_t>>{}));
        QTRY_VERIFY(covered.isActiveWindow());
    }
}

// Run twice: on a bare X server, and with ORBIVOX_TEST_WINDOW_MANAGER set on one
// whose root window lists the activation request among the hints a window
// manager supports, set before Qt connects, so that Qt's own activation would
// send such a request too.
int main(int argc, char** argv)
{
    const bool windowManager = qEnvironmentVariableIsSet("ORBIVOX_TEST_WINDOW_MANAGER");
    // Open until Qt has connected: an X server whose last client leaves starts afresh.
    xcb_connection_t* connection = xcb_connect(nullptr, nullptr);
    if (windowManager && xcb_connection_has_error(connection) == 0) {
        const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;
        const xcb_atom_t activeWindow = atom(connection, "_NET_ACTIVE_WINDOW");
        xcb_change_property(connection, XCB_PROP_MODE_REPLACE, root, atom(connection, "_NET_SUPPORTED"), XCB_ATOM_ATOM, 32, 1,
                            &activeWindow);
        std::free(xcb_get_input_focus_reply(connection, xcb_get_input_focus(connection), nullptr)); // a round trip
    }
    QApplication app(argc, argv);
    xcb_disconnect(connection);
    TestWindowActivation test(windowManager);
    return QTest::qExec(&test, argc, argv);
}

#include "tst_window_activation.moc"
