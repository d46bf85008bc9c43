// The menu bar's mnemonics on a real X server: underlined while Alt is held,
// as the key events the program receives tell, and no longer once the
// application has lost the keyboard; drawing the bar asks the X server
// nothing about the keyboard's state.
#include "toolkit/MenuBar.h"
#include "toolkit/MenuItem.h"

#include <QMainWindow>
#include <QMenuBar>
#include <QStyle>
#include <QtTest>

#include <cstdlib>
#include <dlfcn.h>
#include <xcb/xcb.h>

namespace {

int pointerQueries = 0;

} // namespace

// Qt asks an X server for the keyboard's modifiers by querying the pointer, a
// round trip. This program's own definition comes first in the dynamic
// linker's search, so it sees every such query of the program, counts it and
// passes it on to libxcb.
extern "C" xcb_query_pointer_cookie_t xcb_query_pointer(xcb_connection_t* connection, xcb_window_t window)
{
    ++pointerQueries;
    using Query = xcb_query_pointer_cookie_t (*)(xcb_connection_t*, xcb_window_t);
    static const auto query = reinterpret_cast<Query>(dlsym(RTLD_NEXT, "xcb_query_pointer"));
    return query(connection, window);
}

// Another client that takes the keyboard with a window of its own, as when the
// user switches to another program.
class OtherProgram {
public:
    OtherProgram()
        : connection_(xcb_connect(nullptr, nullptr))
    {
    }
    ~OtherProgram() { xcb_disconnect(connection_); }
    OtherProgram(const OtherProgram&) = delete;
    OtherProgram& operator=(const OtherProgram&) = delete;

    // Maps the window, waits until it shows, and gives it the keyboard.
    bool takeKeyboard()
    {
        if (xcb_connection_has_error(connection_))
            return false;
        const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(connection_)).data;
        const xcb_window_t window = xcb_generate_id(connection_);
        const uint32_t mask = XCB_EVENT_MASK_STRUCTURE_NOTIFY;
        xcb_create_window(connection_, XCB_COPY_FROM_PARENT, window, screen->root, 600, 0, 100, 100, 0,
                          XCB_WINDOW_CLASS_INPUT_OUTPUT, screen->root_visual, XCB_CW_EVENT_MASK, &mask);
        xcb_map_window(connection_, window);
        xcb_flush(connection_);
        bool mapped = false;
        while (!mapped) {
            xcb_generic_event_t* event = xcb_wait_for_event(connection_);
            if (!event)
                return false;
            mapped = (event->response_type & 0x7f) == XCB_MAP_NOTIFY;
            std::free(event);
        }
        giveKeyboardTo(window);
        return true;
    }

    // As a window manager does when the user switches back.
    void giveKeyboardTo(xcb_window_t window)
    {
        xcb_set_input_focus(connection_, XCB_INPUT_FOCUS_POINTER_ROOT, window, XCB_CURRENT_TIME);
        xcb_flush(connection_);
    }

private:
    xcb_connection_t* connection_;
};

// What happens between the program and the user, in order.
enum Step { AltDown, AltUp, KeyWithAlt, KeyWithoutAlt, Away, Back };

class TestMenuKeys : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void underlinesFollowAlt_data();
    void underlinesFollowAlt();
    void hoveringAsksNoModifiers();

private:
    bool underlined() const { return bar_->style()->styleHint(QStyle::SH_UnderlineShortcut, nullptr, bar_) != 0; }
    void perform(Step step);

    tk::MenuBar* menus_ = nullptr;
    QMainWindow* window_ = nullptr;
    QMenuBar* bar_ = nullptr;
    QImage designed_; // the bar without underlines
    std::unique_ptr<OtherProgram> other_;
};

void TestMenuKeys::init()
{
    QVERIFY2(QGuiApplication::platformName() == QLatin1String("xcb"), "runs on an X display (xvfb-run, QT_QPA_PLATFORM=xcb)");
    menus_ = new tk::MenuBar;
    for (const char* caption : {"File", "Edit", "Help"}) {
        auto* menu = new tk::MenuItem(tk::MenuItemKind::Menu);
        menu->setName(QString::fromLatin1(caption));
        menu->setText(QString::fromLatin1(caption));
        auto* item = new tk::MenuItem(tk::MenuItemKind::Item);
        item->setText(QStringLiteral("Item"));
        menu->Append(item);
        menus_->Append(menu);
    }
    window_ = new QMainWindow;
    bar_ = menus_->createMenuBarWidget(window_);
    window_->setMenuBar(bar_);
    window_->resize(400, 200);
    window_->show();
    window_->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window_));
    designed_ = bar_->grab().toImage();
}

void TestMenuKeys::cleanup()
{
    other_.reset();
    delete window_;
    window_ = nullptr;
    delete menus_;
    menus_ = nullptr;
}

void TestMenuKeys::perform(Step step)
{
    QWindow* window = window_->windowHandle();
    switch (step) {
    case AltDown:
        QTest::keyPress(window, Qt::Key_Alt, Qt::AltModifier);
        break;
    case AltUp:
        QTest::keyRelease(window, Qt::Key_Alt, Qt::NoModifier);
        break;
    case KeyWithAlt:
    case KeyWithoutAlt: {
        // A key pressed alone, with or without Alt already down.
        QKeyEvent key(QEvent::KeyPress, Qt::Key_1, step == KeyWithAlt ? Qt::AltModifier : Qt::NoModifier,
                      QStringLiteral("1"));
        QCoreApplication::sendEvent(window_, &key);
        break;
    }
    case Away:
        other_ = std::make_unique<OtherProgram>();
        QVERIFY(other_->takeKeyboard());
        QTRY_COMPARE(QGuiApplication::applicationState(), Qt::ApplicationInactive);
        break;
    case Back:
        QVERIFY(other_);
        other_->giveKeyboardTo(xcb_window_t(window_->winId()));
        QVERIFY(QTest::qWaitForWindowActive(window_));
        QTRY_COMPARE(QGuiApplication::applicationState(), Qt::ApplicationActive);
        break;
    }
}

void TestMenuKeys::underlinesFollowAlt_data()
{
    QTest::addColumn<QList<int>>("steps");
    QTest::addColumn<bool>("underlined");
    QTest::newRow("nothing held") << QList<int>{} << false;
    QTest::newRow("Alt held") << QList<int>{AltDown} << true;
    QTest::newRow("Alt let go") << QList<int>{AltDown, AltUp} << false;
    QTest::newRow("Alt held with a key") << QList<int>{AltDown, KeyWithAlt} << true;
    QTest::newRow("a key without Alt: its release went elsewhere") << QList<int>{AltDown, KeyWithoutAlt} << false;
    QTest::newRow("switched away with Alt held") << QList<int>{AltDown, Away} << false;
    QTest::newRow("switched away and back") << QList<int>{AltDown, Away, Back} << false;
    QTest::newRow("back with Alt held, a key tells") << QList<int>{Away, Back, KeyWithAlt} << true;
}

// The underlines follow Alt as the key events tell, and go when the
// application loses the keyboard, where the release of Alt is never seen.
void TestMenuKeys::underlinesFollowAlt()
{
    QFETCH(QList<int>, steps);
    QFETCH(bool, underlined);
    for (int step : steps) {
        perform(Step(step));
        if (QTest::currentTestFailed())
            return;
    }
    QCOMPARE(this->underlined(), underlined);
    // The bar is drawn that way too.
    QCOMPARE(bar_->grab().toImage() != designed_, underlined);
}

// The pointer moving over the bar redraws it a hundred times without a single
// query of the keyboard's state at the X server.
void TestMenuKeys::hoveringAsksNoModifiers()
{
    const QList<QAction*> titles = bar_->actions();
    QCOMPARE(titles.size(), 3);
    QCoreApplication::processEvents();
    int paints = 0;
    struct PaintCounter : QObject {
        int* paints;
        explicit PaintCounter(int* count) : paints(count) {}
        bool eventFilter(QObject*, QEvent* event) override
        {
            if (event->type() == QEvent::Paint)
                ++*paints;
            return false;
        }
    } counter(&paints);
    bar_->installEventFilter(&counter);
    pointerQueries = 0;
    for (int i = 0; i < 100; ++i) {
        // The pointer's moves as the X server reports them to the bar.
        const QPoint at = bar_->actionGeometry(titles.at(i % 2 ? 2 : 0)).center();
        QMouseEvent move(QEvent::MouseMove, at, bar_->mapToGlobal(at), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
        QCoreApplication::sendEvent(bar_, &move);
        bar_->repaint();
    }
    bar_->removeEventFilter(&counter);
    QVERIFY2(paints >= 100, qPrintable(QStringLiteral("%1 paints").arg(paints)));
    QCOMPARE(pointerQueries, 0);
}

QTEST_MAIN(TestMenuKeys)
#include "tst_menu_keys.moc"
