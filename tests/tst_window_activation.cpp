// Bringing a window forward for another launch on a real X server: the
// covered window comes to the top and becomes active, carries the launch's
// startup id, and the launch's startup notification is completed.
#include "platform/WindowActivation.h"

#include <QGuiApplication>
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

// A client of its own that hears the startup notification messages sent to
// the root window, as a launcher does.
class LauncherWatch {
public:
    LauncherWatch()
        : connection_(xcb_connect(nullptr, nullptr))
    {
        root_ = xcb_setup_roots_iterator(xcb_get_setup(connection_)).data->root;
        const uint32_t mask = XCB_EVENT_MASK_PROPERTY_CHANGE;
        xcb_change_window_attributes(connection_, root_, XCB_CW_EVENT_MASK, &mask);
        begin_ = atom(connection_, "_NET_STARTUP_INFO_BEGIN");
        more_ = atom(connection_, "_NET_STARTUP_INFO");
        xcb_flush(connection_);
    }
    ~LauncherWatch() { xcb_disconnect(connection_); }
    LauncherWatch(const LauncherWatch&) = delete;
    LauncherWatch& operator=(const LauncherWatch&) = delete;

    bool isValid() const { return xcb_connection_has_error(connection_) == 0; }
    xcb_connection_t* connection() const { return connection_; }
    xcb_window_t root() const { return root_; }

    // The whole messages heard so far.
    QList<QByteArray> messages()
    {
        while (xcb_generic_event_t* event = xcb_poll_for_event(connection_)) {
            if ((event->response_type & 0x7f) == XCB_CLIENT_MESSAGE) {
                const auto* message = reinterpret_cast<const xcb_client_message_event_t*>(event);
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
        return complete_;
    }

private:
    xcb_connection_t* connection_;
    xcb_window_t root_ = XCB_WINDOW_NONE;
    xcb_atom_t begin_ = XCB_ATOM_NONE;
    xcb_atom_t more_ = XCB_ATOM_NONE;
    QByteArray partial_;
    QList<QByteArray> complete_;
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
private slots:
    void coveredWindowComesForward_data();
    void coveredWindowComesForward();
};

void TestWindowActivation::coveredWindowComesForward_data()
{
    QTest::addColumn<QByteArray>("startupId");
    QTest::addColumn<QByteArray>("message");
    QTest::newRow("a startup id") << QByteArray("menu-12-host-orbivox-0_TIME4711")
                                  << QByteArray("remove: ID=\"menu-12-host-orbivox-0_TIME4711\"");
    QTest::newRow("one with a quote") << QByteArray("id\"with\\quote_TIME9") << QByteArray("remove: ID=\"id\\\"with\\\\quote_TIME9\"");
}

void TestWindowActivation::coveredWindowComesForward()
{
    QFETCH(QByteArray, startupId);
    QFETCH(QByteArray, message);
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

    platform::activation::bringForward(covered.windowHandle(), {startupId, {}});
    QTRY_VERIFY(isAbove(launcher.connection(), launcher.root(), coveredId, coverId));
    QTRY_VERIFY(covered.isActiveWindow());
    QCOMPARE(startupIdOf(launcher.connection(), coveredId), startupId);
    QTRY_COMPARE(launcher.messages(), QList<QByteArray>{message});
}

QTEST_MAIN(TestWindowActivation)
#include "tst_window_activation.moc"
