// The nine menu commands, the reopen event and quitting when the last
// window closes.
#include "app/Pictures.h"
#include "infowindows/AboutDialog.h"
#include "infowindows/TextWindows.h"
#include "mainwindow/MainWindow.h"
#include "orbivox_config.h"
#include "program/Startup.h"
#include "support/AppFixture.h"
#include "support/IdleTurns.h"
#include "toolkit/Controls.h"
#include "platform/SystemServices.h"
#include "toolkit/TabPanel.h"
#include "platform/WindowActivation.h"

#include <QDesktopServices>
#include <QPointer>
#include <QtTest>

// Receives the addresses that the program asks the browser to open.
class UrlCatcher : public QObject {
    Q_OBJECT
public:
    // Every address passed to QDesktopServices::openUrl for a handled scheme, in call order.
    QList<QUrl> opened;
public slots:
    // Registered as the https and http handler in init, so a web command records its address here
    // instead of launching a browser.
    void open(const QUrl& url) { opened.append(url); }
};

class TestCommands : public QObject {
    Q_OBJECT
private slots:
    void init()
    {
        // A fresh fixture for each test, so every test starts with no window open.
        fixture = std::make_unique<AppFixture>();
        bindMenuHandlers();
        fixture->app->loadArrays();
        // Both schemes are caught because the two web commands may open either.
        QDesktopServices::setUrlHandler(QStringLiteral("https"), &catcher, "open");
        QDesktopServices::setUrlHandler(QStringLiteral("http"), &catcher, "open");
        catcher.opened.clear();
    }
    // The overrides are undone before the fixture goes, so no later test inherits a local address
    // or quit-on-last-window.
    void cleanup()
    {
        QDesktopServices::unsetUrlHandler(QStringLiteral("https"));
        QDesktopServices::unsetUrlHandler(QStringLiteral("http"));
        platform::system::setLocalAddressOverride({});
        tk::setQuitOnLastWindowClosed(false);
        fixture.reset();
    }

    void pageCommandCreatesAClosedMainWindow();
    void pageCommandSwitchesAnOpenMainWindow();
    void shortcutBringsTheMainWindowForward();
    void closeWindowClosesTheFrontWindow();
    void closeWindowOnTheMainWindowKeepsThePageItems();
    void closeWindowWithNoWindowReports();
    void aboutTwiceKeepsOneBox();
    void helpTwiceKeepsOneReadMe();
    void webCommands_data();
    void webCommands();
    void reopenEvent();
    void secondLaunchBringsTheFrontWindowForward_data();
    void secondLaunchBringsTheFrontWindowForward();
    void lastWindowClosedQuits();
    void aboutBoxAsTheOnlyWindow_data();
    void aboutBoxAsTheOnlyWindow();
    void bringingForwardRestoresAMinimisedMainWindow_data();
    void bringingForwardRestoresAMinimisedMainWindow();
    void desktopIdentity();

private:
    // Runs the menu's enable pass first, so the item's enabled state matches the windows open
    // right now. The item must exist and be enabled before it is triggered.
    static void choose(const char* item)
    {
        instance::Menu()->runEnablePass();
        tk::MenuItem* i = instance::Menu()->findItem(QString::fromLatin1(item));
        QVERIFY(i && i->isEnabled());
        i->trigger();
    }
    // Outlives every test; init only clears its list.
    UrlCatcher catcher;
    std::unique_ptr<AppFixture> fixture;
};

void TestCommands::pageCommandCreatesAClosedMainWindow()
{
    QCOMPARE(tk::WindowCount(), 0);
    // With no window open, a page command creates the main window, shows it on the command's page
    // and records that page in prefLastUsedTab.
    choose("FileTravelTimes");
    auto* w = qobject_cast<MainWindow*>(tk::WindowAt(0));
    QVERIFY(w);
    QCOMPARE(tk::WindowCount(), 1);
    QCOMPARE(w->MainTabs()->Value(), 3);
    QCOMPARE(prefLastUsedTab, 3);
    QVERIFY(w->isVisible());
}

void TestCommands::pageCommandSwitchesAnOpenMainWindow()
{
    // instance::MainWindow() opens the window on page 0 here; the command must switch that same
    // window to page 3, not create another.
    MainWindow* w = instance::MainWindow();
    QCOMPARE(w->MainTabs()->Value(), 0);
    choose("FileTravelTimes");
    QCOMPARE(instance::MainWindow(), w);
    QCOMPARE(w->MainTabs()->Value(), 3);
    QCOMPARE(prefLastUsedTab, 3);
}

void TestCommands::shortcutBringsTheMainWindowForward()
{
    MainWindow* w = instance::MainWindow();
    // The main window is put on page 2 first, so that returning to page 0 shows the shortcut
    // acted.
    w->MainTabs()->setValue(2);
    AboutDialog* about = instance::AboutDialog();
    about->Show();
    QCOMPARE(tk::WindowAt(0), about);
    about->activateWindow();
    // Activation is asynchronous, so the test waits for it before sending the key.
    QTRY_VERIFY(about->isActiveWindow());
    // Ctrl+1 goes to the about box, yet it must raise the main window and select page 0.
    QTest::keyClick(about, Qt::Key_1, Qt::ControlModifier);
    QCOMPARE(tk::WindowAt(0), w);
    QCOMPARE(w->MainTabs()->Value(), 0);
}

void TestCommands::closeWindowClosesTheFrontWindow()
{
    MainWindow* w = instance::MainWindow();
    // A QPointer, because closing may delete the box.
    QPointer<AboutDialog> about = instance::AboutDialog();
    about->Show();
    choose("FileClose");
    QVERIFY(!tk::openWindowOf<AboutDialog>());
    QCOMPARE(tk::WindowAt(0), w);
    QCOMPARE(tk::WindowCount(), 1);
    // Closing a real front window reports nothing.
    QVERIFY(fixture->messages.isEmpty());
}

void TestCommands::closeWindowOnTheMainWindowKeepsThePageItems()
{
    // The ReadMe window keeps one window open after the main window closes.
    instance::ReadMeWindow();
    instance::MainWindow()->Show();
    choose("FileClose");
    QVERIFY(!tk::openWindowOf<MainWindow>());
    QCOMPARE(tk::WindowCount(), 1);
    instance::Menu()->runEnablePass();
    // The page commands stay enabled with the main window closed, because they are what reopens
    // it.
    for (tk::MenuItem* item : {FileWeightConversions(), FileSizeComparisons(), FileYearConversions(), FileTravelTimes()})
        QVERIFY(item->isEnabled());
    choose("FileSizeComparisons");
    QVERIFY(tk::openWindowOf<MainWindow>());
    // The size comparison command opens the main window on page 1.
    QCOMPARE(instance::MainWindow()->MainTabs()->Value(), 1);
}

void TestCommands::closeWindowWithNoWindowReports()
{
    QCOMPARE(tk::WindowCount(), 0);
    // With zero windows the close action returns false and posts exactly one error message; the
    // message uses a carriage return as its line break.
    QCOMPARE(fixture->app->_FileClose_Action(), false);
    QCOMPARE(fixture->messages, QStringList{QStringLiteral("Window close error.  This should never happen…\rPlease report this error to Tamsora.")});
}

void TestCommands::aboutTwiceKeepsOneBox()
{
    // Choosing About twice must reuse the open box rather than stack a second one.
    choose("Appleaboutmenu");
    AboutDialog* first = tk::openWindowOf<AboutDialog>();
    QVERIFY(first);
    choose("Appleaboutmenu");
    QCOMPARE(tk::openWindowOf<AboutDialog>(), first);
    // Counts every about box among all windows, not only the front one.
    int boxes = 0;
    for (int i = 0; i < tk::WindowCount(); ++i)
        boxes += qobject_cast<AboutDialog*>(tk::WindowAt(i)) ? 1 : 0;
    QCOMPARE(boxes, 1);
}

void TestCommands::helpTwiceKeepsOneReadMe()
{
    // Calling the action directly returns true and opens the ReadMe window.
    QCOMPARE(fixture->app->_MenuHelpOrbivoxHelp_Action(), true);
    ReadMeWindow* first = tk::openWindowOf<ReadMeWindow>();
    QVERIFY(first);
    choose("MenuHelpOrbivoxHelp");
    QCOMPARE(tk::openWindowOf<ReadMeWindow>(), first);
    // The second request reuses the open window and brings it to the front, index 0.
    QCOMPARE(tk::WindowAt(0), first);
}

void TestCommands::webCommands_data()
{
    QTest::addColumn<QString>("item");
    QTest::addColumn<QString>("address");
    QTest::addColumn<QString>("offlineMessage");
    QTest::newRow("visit") << "ConnectVisit" << QStringLiteral(ORBIVOX_SITE_ADDRESS)
                           << "You need to be connected to the internet to visit Tamsora' website.";
    // The update address is built by adjacent literal concatenation with the site address macro.
    QTest::newRow("updates") << "HelpCheckForUpdates" << QStringLiteral(ORBIVOX_SITE_ADDRESS "/downloads.html")
                             << "You need to be connected to the internet to check for updates.";
}

void TestCommands::webCommands()
{
    QFETCH(QString, item);
    QFETCH(QString, address);
    QFETCH(QString, offlineMessage);
    // With this local address the command opens exactly one address and shows no message.
    platform::system::setLocalAddressOverride([] { return QStringLiteral("192.0.2.7"); });
    choose(item.toLatin1().constData());
    QCOMPARE(catcher.opened, QList<QUrl>{QUrl(address)});
    QVERIFY(fixture->messages.isEmpty());

    catcher.opened.clear();
    // With this address the command opens nothing and shows only its own offline message.
    platform::system::setLocalAddressOverride([] { return QStringLiteral("0.0.0.0"); });
    choose(item.toLatin1().constData());
    QVERIFY(catcher.opened.isEmpty());
    QCOMPARE(fixture->messages, QStringList{offlineMessage});
}

void TestCommands::reopenEvent()
{
    // The window opened by the reopen event takes its page from prefLastUsedTab.
    prefLastUsedTab = 2;
    // The event handler returns false in every case tested here.
    QCOMPARE(fixture->app->deliverAppleEvent(QStringLiteral("aevt"), QStringLiteral("rapp")), false);
    MainWindow* w = tk::openWindowOf<MainWindow>();
    QVERIFY(w);
    QVERIFY(w->isVisible());
    QCOMPARE(w->MainTabs()->Value(), 2);
    // While the window is visible, reopening changes nothing.
    QCOMPARE(fixture->app->deliverAppleEvent(QStringLiteral("misc"), QStringLiteral("rapp")), false);
    QCOMPARE(tk::openWindowOf<MainWindow>(), w);
    QCOMPARE(tk::WindowCount(), 1);
    // Other events are left alone.
    w->Close();
    QCOMPARE(fixture->app->deliverAppleEvent(QStringLiteral("aevt"), QStringLiteral("quit")), false);
    QCOMPARE(tk::WindowCount(), 0);
}

void TestCommands::secondLaunchBringsTheFrontWindowForward_data()
{
    QTest::addColumn<bool>("aboutBoxInFront");
    QTest::newRow("no window open") << false;
    QTest::newRow("the about box in front of the main window") << true;
}

void TestCommands::secondLaunchBringsTheFrontWindowForward()
{
    QFETCH(bool, aboutBoxInFront);
    QList<QPair<QWindow*, platform::activation::LaunchToken>> activations;
    // The activator lambda captures the local list by reference. It is reset below before the list
    // goes out of scope.
    platform::activation::setActivator(
        [&](QWindow* window, const platform::activation::LaunchToken& token) { activations.append({window, token}); });
    if (aboutBoxInFront) {
        // The page command opens the main window first, so the about box ends up in front of it.
        choose("FileWeightConversions");
        choose("Appleaboutmenu");
        QVERIFY(tk::openWindowOf<AboutDialog>());
    }
    // The reopen event runs first: with no window, the main window opens.
    answerReopenRequest({"menu-5-host_TIME1234", {}});
    platform::activation::setActivator({});
    QVERIFY(tk::openWindowOf<MainWindow>());
    QVERIFY(tk::openWindowOf<MainWindow>()->isVisible());
    QWidget* front = aboutBoxInFront ? static_cast<QWidget*>(tk::openWindowOf<AboutDialog>())
                                     : static_cast<QWidget*>(tk::openWindowOf<MainWindow>());
    // Exactly one activation: the window in front gets the request's token, whether it is the
    // about box or the newly opened main window.
    QCOMPARE(activations.size(), 1);
    QCOMPARE(activations.first().first, front->windowHandle());
    QCOMPARE(activations.first().second.startupId, QByteArray("menu-5-host_TIME1234"));
}

void TestCommands::lastWindowClosedQuits()
{
    tk::setQuitOnLastWindowClosed(true);
    instance::MainWindow();
    instance::AboutDialog();
    // Closing one of two windows must not request a quit.
    tk::WindowAt(0)->Close();
    QVERIFY(!fixture->app->quitRequested());
    tk::WindowAt(0)->Close();
    // The quit request may come through the event loop, so the test waits for it.
    QTRY_VERIFY(fixture->app->quitRequested());
}

// With the main window closed and the about box the only window, each way
// out of the box quits unless it opens another window.
void TestCommands::aboutBoxAsTheOnlyWindow_data()
{
    QTest::addColumn<QString>("way");
    QTest::addColumn<bool>("quits");
    QTest::newRow("Image Credits") << "Image Credits" << false;
    QTest::newRow("Okay") << "Okay" << true;
    QTest::newRow("background click") << "background" << true;
    QTest::newRow("Close Window") << "FileClose" << true;
}

void TestCommands::aboutBoxAsTheOnlyWindow()
{
    QFETCH(QString, way);
    QFETCH(bool, quits);
    tk::setQuitOnLastWindowClosed(true);
    // Only the about box stays open. processEvents lets the main window's close settle before
    // windows are counted.
    instance::MainWindow()->Close();
    AboutDialog* box = instance::AboutDialog();
    QCoreApplication::processEvents();
    QCOMPARE(tk::WindowCount(), 1);
    QVERIFY(!fixture->app->quitRequested());

    if (way == QLatin1String("Image Credits")) {
        // PushButton2 opens the credits window, so the box is not the last window and no quit
        // follows.
        QTest::mouseClick(box->PushButton2(), Qt::LeftButton);
    } else if (way == QLatin1String("Okay")) {
        QTest::mouseClick(box->PushButton1(), Qt::LeftButton);
    } else if (way == QLatin1String("background")) {
        // The point is given in the content's coordinates and mapped into the box, then clicked
        // through its native window.
        const QPoint spot = box->content()->mapTo(box, QPoint(455, 150));
        QTest::mouseClick(box->windowHandle(), Qt::LeftButton, {}, spot);
    } else {
        choose("FileClose");
    }
    QVERIFY(!tk::openWindowOf<AboutDialog>());
    if (quits) {
        QTRY_VERIFY(fixture->app->quitRequested());
        return;
    }
    // Pending events run first, so a late quit request would still be seen.
    QCoreApplication::processEvents();
    QVERIFY(!fixture->app->quitRequested());
    QVERIFY(tk::openWindowOf<CreditsWindow>());
    // The credits window replaced the box as the only window.
    QCOMPARE(tk::WindowCount(), 1);
}

void TestCommands::bringingForwardRestoresAMinimisedMainWindow_data()
{
    QTest::addColumn<QString>("way");
    QTest::newRow("page command") << "FileYearConversions";
    QTest::newRow("second launch") << "rapp";
}

void TestCommands::bringingForwardRestoresAMinimisedMainWindow()
{
    QFETCH(QString, way);
    MainWindow* w = instance::MainWindow();
    // Both ways must restore the minimised window rather than open a new one, and leave it in
    // front.
    w->showMinimized();
    QVERIFY(w->isMinimized());
    if (way == QLatin1String("rapp"))
        fixture->app->deliverAppleEvent(QStringLiteral("aevt"), QStringLiteral("rapp"));
    else
        choose(way.toLatin1().constData());
    QCOMPARE(instance::MainWindow(), w);
    QVERIFY(!w->isMinimized());
    QVERIFY(w->isVisible());
    QCOMPARE(tk::WindowAt(0), w);
}

void TestCommands::desktopIdentity()
{
    // Clearing the icon first means any icon seen later was set by setDesktopIdentity's delayed
    // work.
    QApplication::setWindowIcon(QIcon());
    setDesktopIdentity();
    QCOMPARE(QGuiApplication::desktopFileName(), QStringLiteral("com.tamsora.orbivox"));
    // The icon is no part of the first frame: the windows take it just after.
    QVERIFY(QApplication::windowIcon().isNull());
    MainWindow* w = instance::MainWindow();
    w->Show();
    QVERIFY(QTest::qWaitForWindowExposed(w));
    // The icon is applied by idle work after the window is first exposed, so both waits are needed
    // before checking.
    QVERIFY(finishIdleWork());
    // The windows show the launcher's icon, drawn for each size rather than
    // scaled from one picture, at the small sizes only; every window shows it.
    const QList<QSize> sizes = QApplication::windowIcon().availableSizes();
    QVERIFY(sizes.contains(QSize(16, 16)));
    // The largest size offered is 64 pixels wide.
    QCOMPARE(std::max_element(sizes.cbegin(), sizes.cend(), [](QSize a, QSize b) { return a.width() < b.width(); })->width(), 64);
    const QDir resources(platform::system::resourcesFolder());
    for (const int size : {16, 32, 64}) {
        const QImage icon = QApplication::windowIcon().pixmap(size, size).toImage();
        const QImage drawn(resources.filePath(QStringLiteral("orbivox-%1.png").arg(size)));
        QVERIFY2(!drawn.isNull(), qPrintable(QString::number(size)));
        // Both images are converted to the same premultiplied format, so the comparison is of
        // pixel values, not of how each file was stored.
        QCOMPARE(icon.convertToFormat(QImage::Format_ARGB32_Premultiplied), drawn.convertToFormat(QImage::Format_ARGB32_Premultiplied));
    }
    QVERIFY(!w->windowIcon().isNull());
}

QTEST_MAIN(TestCommands)
#include "tst_commands.moc"
