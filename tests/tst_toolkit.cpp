// The toolkit's core: the window registry and its front-to-back order, open
// steps deferred until the application has opened, design values, handlers
// whose exceptions are caught, quitting when the last window closes, and
// bringing a window forward for another launch.
#include "toolkit/Application.h"
#include "toolkit/Guard.h"
#include "toolkit/MenuBar.h"
#include "toolkit/MessageBox.h"
#include "toolkit/TabPanel.h"
#include "toolkit/Window.h"
#include "platform/WindowActivation.h"

#include <QClipboard>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QPointer>
#include <QScreen>
#include <QtTest>
#include <stdexcept>

namespace {

QStringList g_events;

// Each test compares the whole sequence of recorded steps, so init clears this list before every
// test and data row.
class PlainWindow : public tk::Window {
    Q_OBJECT
public:
    // This design is shared by every PlainWindow and OtherWindow. A test sets it before
    // singleInstance builds the window, and init resets it to a default design so that one test's
    // design does not carry into the next.
    static inline tk::WindowDesign nextDesign;
    // This is captured while controls are created, so designValues can check that the content
    // already had its final size at that point, not only afterwards.
    QSize contentSizeDuringCreation;
    void Layout() override
    {
        g_events << QStringLiteral("layout");
        // The design is applied in Layout, which runs before CreateControls; that is why content()
        // already has the design size when controls are made.
        applyDesign(nextDesign);
    }
    void CreateControls() override
    {
        g_events << QStringLiteral("controls");
        contentSizeDuringCreation = content()->size();
    }
    void Event_Open() override { g_events << QStringLiteral("open"); }
};

// This class adds nothing except a distinct type, so singleInstance keeps a separate window for it
// while it records steps like PlainWindow.
class OtherWindow : public PlainWindow {
    Q_OBJECT
};

// The application's open and close steps go into the same list as the windows' steps, so their
// relative order can be compared.
class RecordingApp : public tk::Application {
public:
    void Event_Open() override { g_events << QStringLiteral("app open"); }
    void Event_Close() override { g_events << QStringLiteral("app close"); }
};

// The application records how many enable passes ran; the enable-pass test checks only whether
// this count rose above zero.
class EnableCountingApp : public tk::Application {
public:
    int enablePasses = 0;
    void Event_EnableMenuItems() override { ++enablePasses; }
};

// A menu bar with one menu of the given items, and a window whose text field
// has the focus.
struct EditingFixture {
    tk::MenuBar bar;
    tk::MenuItem* menu = new tk::MenuItem(tk::MenuItemKind::Menu);
    QWidget window;
    QLineEdit* field = new QLineEdit(&window);

    EditingFixture()
    {
        menu->setName(QStringLiteral("EditMenu"));
        bar.Append(menu);
        // The shortcuts are given to the window once the menu is in the bar. add repeats this call
        // after each item, so the window gets shortcuts for the menu as it then stands.
        bar.addShortcutsTo(&window);
    }
    tk::MenuItem* add(tk::MenuItemKind kind, const char* name, const QString& shortcut = QString())
    {
        auto* item = new tk::MenuItem(kind);
        item->setName(QString::fromLatin1(name));
        item->setShortcutText(shortcut);
        menu->Append(item);
        bar.addShortcutsTo(&window);
        return item;
    }
    // This returns false instead of asserting, so callers wrap it in QVERIFY. Key clicks are only
    // sent after the window is active and the field really holds the focus.
    bool focus()
    {
        window.show();
        window.activateWindow();
        field->setFocus();
        return QTest::qWaitForWindowActive(&window) && QTest::qWaitFor([this] { return field->hasFocus(); });
    }
};

} // namespace

class TestToolkit : public QObject {
    Q_OBJECT
private slots:
    // Quitting on the last closed window is turned off here, so closing windows in cleanup does
    // not request a quit; only QuittingApp turns it on. Messages from caught errors go into
    // messages, where the tests count and search them.
    void init()
    {
        g_events.clear();
        messages.clear();
        PlainWindow::nextDesign = tk::WindowDesign();
        tk::setQuitOnLastWindowClosed(false);
        tk::setMessageResponder([this](const QString& t) { messages << t; });
    }
    void cleanup()
    {
        // Close takes a window out of the list at once, so index 0 moves on to the next window
        // each time round.
        while (tk::WindowCount() > 0)
            tk::WindowAt(0)->Close();
        // Deferred deletes are flushed so that closed windows are destroyed before the next test
        // begins.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        tk::setMessageResponder({});
    }

    void registryKeepsFrontToBackOrder();
    void closedWindowLeavesTheListAtOnce();
    void singleInstanceFindsTheOpenWindow();
    void openStepWaitsForTheApplication();
    void openStepsAreSkippedAfterAQuit();
    void designValues_data();
    void designValues();
    void centredPlacement();
    void escapingErrorsAreReported();
    void menuHandlerErrorsAreReported();
    void enablePassRunsForKeysThatCanBeShortcuts_data();
    void enablePassRunsForKeysThatCanBeShortcuts();
    void pasteFollowsTheClipboard();
    void controlsAreFoundByTheirCurrentName();
    void tabPanelKeepsControlsAtTheirWindowPlaces();
    void lastWindowClosedQuits_data();
    void lastWindowClosedQuits();
    void closingOneWindowAndOpeningAnotherKeepsRunning_data();
    void closingOneWindowAndOpeningAnotherKeepsRunning();
    void showRestoresAMinimisedWindow();
    void closeStepRunsOnce();
    void bringForwardActivatesWithTheToken();
    void refusedActivationAsksForAttention();

private:
    QStringList messages;
    // The queued handler in closingOneWindowAndOpeningAnotherKeepsRunning uses this object as its
    // context, so the handler runs later from the event loop.
    QObject app_; // a receiver for queued handlers
};

void TestToolkit::registryKeepsFrontToBackOrder()
{
    // A newly built window goes to the front, so b, made second, is at index 0. Indices outside
    // 0..count-1 give null, and Show moves a back to the front.
    auto* a = tk::singleInstance<PlainWindow>();
    auto* b = tk::singleInstance<OtherWindow>();
    QCOMPARE(tk::WindowCount(), 2);
    QCOMPARE(tk::WindowAt(0), b);
    QCOMPARE(tk::WindowAt(1), a);
    QVERIFY(!tk::WindowAt(2));
    QVERIFY(!tk::WindowAt(-1));
    a->Show();
    QCOMPARE(tk::WindowAt(0), a);
    QCOMPARE(tk::WindowAt(1), b);
}

void TestToolkit::closedWindowLeavesTheListAtOnce()
{
    auto* a = tk::singleInstance<PlainWindow>();
    // The QPointer lets the test see the moment deferred deletion actually destroys b.
    QPointer<tk::Window> b = tk::singleInstance<OtherWindow>();
    b->Close();
    // Still an object until deferred deletion, but no longer an open window.
    QCOMPARE(tk::WindowCount(), 1);
    QCOMPARE(tk::WindowAt(0), a);
    QVERIFY(!tk::openWindowOf<OtherWindow>());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(b.isNull());
}

void TestToolkit::singleInstanceFindsTheOpenWindow()
{
    auto* a = tk::singleInstance<PlainWindow>();
    // The second call returns the open window. A single "layout" entry proves that no second
    // window was built; after Close, a new window runs all three steps again.
    QCOMPARE(tk::singleInstance<PlainWindow>(), a);
    QCOMPARE(g_events.count(QStringLiteral("layout")), 1);
    a->Close();
    auto* again = tk::singleInstance<PlainWindow>();
    QVERIFY(again != a);
    QCOMPARE(g_events, (QStringList{"layout", "controls", "open", "layout", "controls", "open"}));
}

void TestToolkit::openStepWaitsForTheApplication()
{
    RecordingApp app;
    app.registerAsApplication();
    tk::singleInstance<PlainWindow>();
    // While the application is registered but has not run its open steps, a new window stops after
    // its controls, and its open step is held back.
    QCOMPARE(g_events, (QStringList{"layout", "controls"}));
    app.runOpenSteps();
    // The application's open step runs first, and then the held-back window open step follows.
    QCOMPARE(g_events, (QStringList{"layout", "controls", "app open", "open"}));
    // Later windows open at once.
    tk::singleInstance<OtherWindow>();
    QCOMPARE(g_events.last(), QStringLiteral("open"));
    QCOMPARE(g_events.count(QStringLiteral("open")), 2);
}

void TestToolkit::openStepsAreSkippedAfterAQuit()
{
    struct QuittingApp : RecordingApp {
        void Event_Open() override
        {
            RecordingApp::Event_Open();
            // Quitting inside the application's open step means the held-back window open step is
            // never run.
            Quit();
        }
    } app;
    app.registerAsApplication();
    tk::singleInstance<PlainWindow>();
    app.runOpenSteps();
    QCOMPARE(g_events, (QStringList{"layout", "controls", "app open"}));
}

void TestToolkit::designValues_data()
{
    QTest::addColumn<bool>("resizable");
    QTest::addColumn<QSize>("design");
    QTest::addColumn<QSize>("minimum");
    QTest::addColumn<QSize>("expected");
    // In "fixed", the minimum height 64 is below the design height, so the design size stands. In
    // "widened", the design width 420 is below the minimum 425, so the content becomes 425×400.
    QTest::newRow("fixed") << false << QSize(575, 430) << QSize(0, 64) << QSize(575, 430);
    QTest::newRow("resizable") << true << QSize(500, 400) << QSize(425, 300) << QSize(500, 400);
    QTest::newRow("widened to its minimum") << true << QSize(420, 400) << QSize(425, 300) << QSize(425, 400);
}

void TestToolkit::designValues()
{
    QFETCH(bool, resizable);
    QFETCH(QSize, design);
    QFETCH(QSize, minimum);
    QFETCH(QSize, expected);
    tk::WindowDesign d;
    d.title = QStringLiteral("Design");
    d.width = design.width();
    d.height = design.height();
    d.minWidth = minimum.width();
    d.minHeight = minimum.height();
    d.resizable = resizable;
    d.zoomButton = false;
    PlainWindow::nextDesign = d;
    auto* w = tk::singleInstance<PlainWindow>();
    QCOMPARE(w->windowTitle(), QStringLiteral("Design"));
    QCOMPARE(w->contentSizeDuringCreation, expected);
    QCOMPARE(w->content()->size(), expected);
    QCOMPARE(w->Width(), expected.width());
    // With zoomButton false the window has no maximise button. A fixed window has equal minimum
    // and maximum widths; a resizable one does not.
    QVERIFY(!(w->windowFlags() & Qt::WindowMaximizeButtonHint));
    QCOMPARE(w->minimumWidth() == w->maximumWidth(), !resizable);
}

void TestToolkit::centredPlacement()
{
    tk::WindowDesign d;
    d.width = 470;
    d.height = 340;
    d.resizable = false;
    d.placement = tk::Placement::MainScreenCentered;
    PlainWindow::nextDesign = d;
    auto* w = tk::singleInstance<PlainWindow>();
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    // Allowing 1 pixel covers the rounding when an odd leftover width is halved.
    QVERIFY(qAbs(w->geometry().center().x() - area.center().x()) <= 1);
    QVERIFY(qAbs(w->geometry().center().y() - area.center().y()) <= 20); // the frame's title bar may shift it
}

void TestToolkit::escapingErrorsAreReported()
{
    // When the callable throws, guarded returns a value-initialised result, here 0, and reports
    // one message that holds the exception's text.
    const int value = tk::guarded([]() -> int { throw std::runtime_error("disk on fire"); });
    QCOMPARE(value, 0);
    // An exception that is not a std::exception is still caught and reported, giving a second
    // message.
    tk::guarded([] { throw 42; });
    QCOMPARE(messages.size(), 2);
    QVERIFY(messages.at(0).contains(QStringLiteral("disk on fire")));
    // A normal return passes its value through and adds no message.
    QCOMPARE(tk::guarded([] { return 7; }), 7);
    QCOMPARE(messages.size(), 2);
}

void TestToolkit::menuHandlerErrorsAreReported()
{
    RecordingApp app;
    app.registerAsApplication();
    tk::MenuBar bar;
    auto* menu = new tk::MenuItem(tk::MenuItemKind::Menu);
    menu->setName(QStringLiteral("FileMenu"));
    bar.Append(menu);
    auto* item = new tk::MenuItem(tk::MenuItemKind::Item);
    item->setName(QStringLiteral("Boom"));
    item->setAutoEnable(true);
    menu->Append(item);
    app.addMenuHandler(QStringLiteral("Boom"), []() -> bool { throw std::logic_error("handler failed"); });
    // An enable pass runs before the trigger. The handler's exception is expected to come back as
    // exactly one message holding its text, instead of escaping trigger().
    bar.runEnablePass();
    item->trigger();
    QCOMPARE(messages.size(), 1);
    QVERIFY(messages.first().contains(QStringLiteral("handler failed")));
}

void TestToolkit::enablePassRunsForKeysThatCanBeShortcuts_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
    QTest::addColumn<QString>("bareShortcut"); // an item's shortcut without Ctrl, or none
    QTest::addColumn<bool>("runs");
    const Qt::KeyboardModifiers none;
    // Plain typing, meaning digits, shifted letters and Backspace, runs no pass. Ctrl and Alt
    // combinations do. Once any item has a shortcut without Ctrl, such as F5, even a bare digit
    // runs a pass.
    QTest::newRow("digit") << int(Qt::Key_5) << none << QString() << false;
    QTest::newRow("shifted letter") << int(Qt::Key_A) << Qt::KeyboardModifiers(Qt::ShiftModifier) << QString() << false;
    QTest::newRow("backspace") << int(Qt::Key_Backspace) << none << QString() << false;
    QTest::newRow("Ctrl+V") << int(Qt::Key_V) << Qt::KeyboardModifiers(Qt::ControlModifier) << QString() << true;
    QTest::newRow("Ctrl+Shift+Z") << int(Qt::Key_Z) << (Qt::ControlModifier | Qt::ShiftModifier) << QString() << true;
    QTest::newRow("Alt+E") << int(Qt::Key_E) << Qt::KeyboardModifiers(Qt::AltModifier) << QString() << true;
    QTest::newRow("digit with a bare shortcut") << int(Qt::Key_5) << none << QStringLiteral("F5") << true;
}

void TestToolkit::enablePassRunsForKeysThatCanBeShortcuts()
{
    QFETCH(int, key);
    QFETCH(Qt::KeyboardModifiers, modifiers);
    QFETCH(QString, bareShortcut);
    QFETCH(bool, runs);
    EnableCountingApp app;
    app.registerAsApplication();
    EditingFixture f;
    // The paste item with its Ctrl shortcut is always present, so the Ctrl rows have a shortcut
    // they could match.
    f.add(tk::MenuItemKind::EditPaste, "EditPaste", QStringLiteral("Cmd+V"));
    if (!bareShortcut.isEmpty())
        f.add(tk::MenuItemKind::Item, "Refresh", bareShortcut);
    QVERIFY(f.focus());

    QTest::keyClick(f.field, Qt::Key(key), modifiers);
    // Only whether any pass ran is compared, not how many.
    QCOMPARE(app.enablePasses > 0, runs);
}

void TestToolkit::pasteFollowsTheClipboard()
{
    EditingFixture f;
    tk::MenuItem* paste = f.add(tk::MenuItemKind::EditPaste, "EditPaste", QStringLiteral("Cmd+V"));
    QVERIFY(f.focus());
    QClipboard* clipboard = QGuiApplication::clipboard();
    // Each check runs a fresh enable pass first, so the paste item's state always reflects the
    // clipboard and field as they are at that moment.
    const auto enabledAfterPass = [&] {
        f.bar.runEnablePass();
        return paste->isEnabled();
    };

    clipboard->setText(QStringLiteral("42"));
    QVERIFY(enabledAfterPass());
    QVERIFY(enabledAfterPass()); // and again, with the clipboard unchanged
    // Paste is expected to be enabled only while the clipboard holds non-empty text and the field
    // can be edited. A cleared clipboard, an empty string and image-only data each disable it.
    clipboard->clear();
    QVERIFY(!enabledAfterPass());
    clipboard->setText(QStringLiteral("7"));
    QVERIFY(enabledAfterPass());
    clipboard->setText(QString());
    QVERIFY(!enabledAfterPass());
    auto* picture = new QMimeData;
    picture->setImageData(QImage(4, 4, QImage::Format_RGB32));
    // QClipboard takes ownership of the QMimeData passed to setMimeData, so picture is not deleted
    // here.
    clipboard->setMimeData(picture);
    QVERIFY(!enabledAfterPass());
    clipboard->setText(QStringLiteral("3.5"));
    QVERIFY(enabledAfterPass());
    // Ctrl+V pastes what the clipboard holds now.
    QTest::keyClick(f.field, Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(f.field->text(), QStringLiteral("3.5"));
    // A read-only field disables paste even though the clipboard still holds text.
    f.field->setReadOnly(true);
    QVERIFY(!enabledAfterPass());
}

void TestToolkit::tabPanelKeepsControlsAtTheirWindowPlaces()
{
    QWidget window;
    window.resize(600, 460);
    auto* tabs = new tk::TabPanel(&window);
    tabs->setGeometry(10, 10, 500, 400);
    for (const char* caption : {"One", "Two", "Three"})
        tabs->appendPage(QString::fromLatin1(caption));
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));

    // Many controls on every page; each sits at its window rectangle.
    QList<QPointer<QLabel>> labels;
    // There are 60 labels spread round-robin over the three pages. Label i goes to page i % 3 at
    // window rectangle (20+i, 60+2i, 30, 12); for example, label 4 is on page 1 at (24, 68, 30,
    // 12), as checked below.
    for (int i = 0; i < 60; ++i) {
        auto* label = new QLabel;
        tabs->place(label, i % 3, QRect(20 + i, 60 + 2 * i, 30, 12));
        labels.append(label);
    }
    // The control's origin is mapped into window coordinates, so its place is compared
    // independently of the page and panel offsets.
    const auto windowPlace = [&](QWidget* w) { return QRect(w->mapTo(&window, QPoint(0, 0)), w->size()); };
    const auto allInPlace = [&] {
        for (int i = 0; i < labels.size(); ++i)
            if (labels.at(i) && windowPlace(labels.at(i)) != QRect(20 + i, 60 + 2 * i, 30, 12))
                return false;
        return true;
    };
    QVERIFY(allInPlace());
    QCOMPARE(tabs->pageOf(labels.at(4)), 1);
    QCOMPARE(tabs->windowRect(labels.at(4)), QRect(24, 68, 30, 12));

    // The panel moves and grows: the controls stay where the window put them.
    tabs->setGeometry(-7, 6, 590, 440);
    QTRY_VERIFY(allInPlace());

    // Placed again, a control takes its new page and place.
    tabs->place(labels.at(4), 2, QRect(100, 100, 40, 14));
    QCOMPARE(tabs->pageOf(labels.at(4)), 2);
    QCOMPARE(tabs->windowRect(labels.at(4)), QRect(100, 100, 40, 14));
    QCOMPARE(labels.at(4)->parentWidget(), tabs->widget(2));
    QCOMPARE(windowPlace(labels.at(4)), QRect(100, 100, 40, 14));

    // A control that is gone, and one never placed, lie on no page.
    delete labels.at(7);
    // After the delete, the QPointer is null, so pageOf receives a null pointer and is expected to
    // answer -1.
    QCOMPARE(tabs->pageOf(labels.at(7)), -1);
    QLabel stranger;
    QCOMPARE(tabs->pageOf(&stranger), -1);
    // A control that was never placed has no page and an empty rectangle.
    QCOMPARE(tabs->windowRect(&stranger), QRect());
}

void TestToolkit::controlsAreFoundByTheirCurrentName()
{
    auto* w = tk::singleInstance<PlainWindow>();
    auto* first = new QLabel(w->content());
    first->setObjectName(QStringLiteral("Caption"));
    // The lookup goes by the control's current object name and its type, so asking for the same
    // name as a QLineEdit finds nothing.
    QCOMPARE(w->control<QLabel>(QStringLiteral("Caption")), first);
    QCOMPARE(w->control<QLabel>(QStringLiteral("Caption")), first); // found again
    QVERIFY(!w->control<QLineEdit>(QStringLiteral("Caption")));      // not of that kind

    // After a rename, only the new name finds the control.
    first->setObjectName(QStringLiteral("Title"));
    QVERIFY(!w->control<QLabel>(QStringLiteral("Caption")));
    QCOMPARE(w->control<QLabel>(QStringLiteral("Title")), first);

    delete first;
    // A deleted control is not returned, and a new control given the same name is found instead.
    QVERIFY(!w->control<QLabel>(QStringLiteral("Title")));
    auto* second = new QLabel(w->content());
    second->setObjectName(QStringLiteral("Title"));
    QCOMPARE(w->control<QLabel>(QStringLiteral("Title")), second);

    // A control taken to another window is no longer this window's.
    auto* other = tk::singleInstance<OtherWindow>();
    // Reparenting moves the control into the other window's content, after which only that window
    // finds it.
    second->setParent(other->content());
    QVERIFY(!w->control<QLabel>(QStringLiteral("Title")));
    QCOMPARE(other->control<QLabel>(QStringLiteral("Title")), second);
}

namespace {

// The ways a window of the program is closed.
enum class CloseBy { Close, QtClose, WindowSystem };

// The three rows close through the toolkit's Close, through QWidget::close, and through the
// QWindow as the title bar's close box does; each of them must keep the window list and quitting
// consistent.
void closeWindow(tk::Window* w, CloseBy by)
{
    switch (by) {
    case CloseBy::Close:
        w->Close();
        break;
    case CloseBy::QtClose:
        w->close();
        break;
    case CloseBy::WindowSystem: // the close box of the title bar
        QVERIFY(w->windowHandle());
        w->windowHandle()->close();
        break;
    }
}

// A running application that quits when its last window closes.
struct QuittingApp : RecordingApp {
    // Registering and marking the application as opened lets windows open at once. Quitting on the
    // last window is turned on here, after init turned it off.
    QuittingApp()
    {
        registerAsApplication();
        markOpened();
        tk::setQuitOnLastWindowClosed(true);
    }
};

// Both closing tests share these rows, one for each way a window can be closed.
void addClosingPaths()
{
    QTest::addColumn<CloseBy>("by");
    QTest::newRow("Close") << CloseBy::Close;
    QTest::newRow("close") << CloseBy::QtClose;
    QTest::newRow("close box") << CloseBy::WindowSystem;
}

} // namespace

// This declaration lets QTest columns and QFETCH hold a CloseBy value.
Q_DECLARE_METATYPE(CloseBy)

void TestToolkit::lastWindowClosedQuits_data()
{
    addClosingPaths();
}

void TestToolkit::lastWindowClosedQuits()
{
    QFETCH(CloseBy, by);
    QuittingApp app;
    tk::singleInstance<PlainWindow>();
    tk::singleInstance<OtherWindow>();
    closeWindow(tk::WindowAt(0), by);
    // Events are processed so that any pending quit decision has run; with one window still open,
    // none is expected.
    QCoreApplication::processEvents();
    QVERIFY(!app.quitRequested());
    closeWindow(tk::WindowAt(0), by);
    // The list is empty at once, but the quit is only requested after the close event has been
    // handled, hence the QTRY_VERIFY below.
    QCOMPARE(tk::WindowCount(), 0);
    // Decided once the closing event has been handled.
    QTRY_VERIFY(app.quitRequested());
}

void TestToolkit::closingOneWindowAndOpeningAnotherKeepsRunning_data()
{
    addClosingPaths();
}

void TestToolkit::closingOneWindowAndOpeningAnotherKeepsRunning()
{
    QFETCH(CloseBy, by);
    QuittingApp app;
    tk::singleInstance<PlainWindow>();
    // One handler closes the only window and opens another.
    bool handled = false;
    // The handler is queued so that it runs from the event loop, as a real handler would, with
    // app_ as its context. Closing and opening inside the same handler must leave the new window
    // counted before any last-window check.
    QMetaObject::invokeMethod(
        &app_, [&] {
            closeWindow(tk::WindowAt(0), by);
            tk::singleInstance<OtherWindow>();
            handled = true;
        },
        Qt::QueuedConnection);
    QTRY_VERIFY(handled);
    // Pending events are processed so that any deferred last-window check has run before the
    // asserts.
    QCoreApplication::processEvents();
    QVERIFY(!app.quitRequested());
    QCOMPARE(tk::WindowCount(), 1);
    QVERIFY(tk::openWindowOf<OtherWindow>());
}

void TestToolkit::showRestoresAMinimisedWindow()
{
    auto* w = tk::singleInstance<PlainWindow>();
    w->showMinimized();
    QVERIFY(w->isMinimized());
    // Show is expected both to restore a minimised window and to bring it to the front of the
    // list.
    w->Show();
    QVERIFY(!w->isMinimized());
    QVERIFY(w->isVisible());
    QCOMPARE(tk::WindowAt(0), w);
}

void TestToolkit::closeStepRunsOnce()
{
    RecordingApp app;
    // The close step runs only once, even when it is asked for twice, and it needs no registered
    // application.
    app.runCloseStep();
    app.runCloseStep();
    QCOMPARE(g_events, QStringList{QStringLiteral("app close")});
}

void TestToolkit::bringForwardActivatesWithTheToken()
{
    QList<QPair<QWindow*, platform::activation::LaunchToken>> activations;
    // The activator is replaced by a recorder, so the test sees exactly what bringForward hands to
    // it.
    platform::activation::setActivator(
        [&](QWindow* window, const platform::activation::LaunchToken& token) { activations.append({window, token}); });
    QWidget window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    const platform::activation::LaunchToken token{"menu-3-host_TIME77", "wl-token-3"};
    platform::activation::bringForward(window.windowHandle(), token);
    // The activator is reset before the asserts, because a failing QCOMPARE returns early and
    // would otherwise leave the recorder installed for later tests.
    platform::activation::setActivator({});
    QCOMPARE(activations.size(), 1);
    QCOMPARE(activations.first().first, window.windowHandle());
    // The window handle and the token are expected to arrive unchanged, in a single call.
    QVERIFY(activations.first().second == token);
}

void TestToolkit::refusedActivationAsksForAttention()
{
    // A window manager that keeps another window active.
    QList<QWindow*> attention;
    // An activator that does nothing leaves the covered window inactive, which is the case in
    // which bringForward is expected to ask for attention.
    platform::activation::setActivator([](QWindow*, const platform::activation::LaunchToken&) {});
    platform::activation::setAttentionResponder([&](QWindow* w) { attention.append(w); });
    QWidget covered;
    covered.show();
    QWidget other;
    other.show();
    QVERIFY(QTest::qWaitForWindowExposed(&other));
    other.activateWindow();
    // The other window is made active first, so the covered window is not already active.
    QTRY_VERIFY(other.isActiveWindow());
    platform::activation::bringForward(covered.windowHandle(), {"menu-3-host_TIME77", {}});
    // The wait allows the toolkit's full activation wait plus a 10-second margin before attention
    // is expected.
    QTRY_VERIFY_WITH_TIMEOUT(!attention.isEmpty(), platform::activation::activationWaitMs + 10000);
    platform::activation::setActivator({});
    platform::activation::setAttentionResponder({});
    QCOMPARE(attention, QList<QWindow*>{covered.windowHandle()});
}

QTEST_MAIN(TestToolkit)
#include "tst_toolkit.moc"
