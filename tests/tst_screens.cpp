// Windows open on the screen of the main window: on a desktop of two screens
// side by side, the about box, the explanation windows and the text windows
// open on the screen where the main window stands, placed there by the same
// rules as on a single screen.
#include "mainwindow/MainWindow.h"
#include "program/Startup.h"
#include "support/AppFixture.h"
#include "support/ProgramWindows.h"

#include <QApplication>
#include <QScreen>
#include <QtTest>

namespace {

enum class Rule { Centred, BesideMainWindow, DefaultPlace };

} // namespace

class TestScreens : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        QCOMPARE(QGuiApplication::screens().size(), 2);
        QCOMPARE(QGuiApplication::screens().at(1)->geometry(), QRect(1280, 0, 1920, 1080));
    }
    void init()
    {
        fixture = std::make_unique<AppFixture>();
        bindMenuHandlers();
        fixture->app->loadArrays();
    }
    void cleanup() { fixture.reset(); }

    void windowsOpenOnTheMainWindowsScreen_data();
    void windowsOpenOnTheMainWindowsScreen();

private:
    std::unique_ptr<AppFixture> fixture;
};

void TestScreens::windowsOpenOnTheMainWindowsScreen_data()
{
    QTest::addColumn<QString>("window");
    QTest::addColumn<int>("screen");   // where the main window stands
    QTest::addColumn<int>("mainLeft"); // its left edge, relative to that screen
    QTest::addColumn<int>("rule");
    const struct {
        const char* window;
        Rule rule;
    } windows[] = {
        {"about box", Rule::Centred},          {"read me", Rule::Centred},
        {"image credits", Rule::Centred},      {"weight and mass", Rule::BesideMainWindow},
        {"lengths of years", Rule::BesideMainWindow}, {"glossary", Rule::BesideMainWindow},
    };
    for (const auto& w : windows)
        for (const int screen : {0, 1})
            QTest::addRow("%s, main window on the %s screen", w.window, screen ? "right" : "left")
                << QString::fromLatin1(w.window) << screen << 100 << int(w.rule);
    // No room beside the main window on its screen: the default place, on that screen.
    for (const char* w : {"weight and mass", "glossary"})
        for (const int screen : {0, 1})
            QTest::addRow("%s, no room beside the main window on the %s screen", w, screen ? "right" : "left")
                << QString::fromLatin1(w) << screen << (screen ? 1500 : 900) << int(Rule::DefaultPlace);
}

void TestScreens::windowsOpenOnTheMainWindowsScreen()
{
    QFETCH(QString, window);
    QFETCH(int, screen);
    QFETCH(int, mainLeft);
    QFETCH(int, rule);
    QScreen* target = QGuiApplication::screens().at(screen);
    const QRect area = target->availableGeometry();
    MainWindow* main = instance::MainWindow();
    main->setLeft(area.left() + mainLeft);
    main->setTop(area.top() + 60);
    QVERIFY(QTest::qWaitForWindowExposed(main));

    tk::Window* w = openWindowNamed(window);
    QVERIFY(w && w != main);
    QVERIFY(w->isVisible());
    const QRect frame(w->Left(), w->Top(), w->Width(), w->Height());
    QVERIFY2(area.contains(frame.topLeft()), qPrintable(QStringLiteral("%1,%2").arg(frame.left()).arg(frame.top())));
    QCOMPARE(w->screen(), target);
    switch (Rule(rule)) {
    case Rule::Centred:
        QVERIFY(qAbs(frame.center().x() - area.center().x()) <= 1);
        QVERIFY(qAbs(frame.center().y() - area.center().y()) <= 1);
        break;
    case Rule::BesideMainWindow:
        QCOMPARE(w->Left(), main->Left() + main->Width() + 10);
        break;
    case Rule::DefaultPlace:
        QVERIFY(w->Left() < main->Left() + main->Width() + 10);
        QVERIFY(w->Left() >= area.left() + 40);
        break;
    }
}

int main(int argc, char** argv)
{
    // The offscreen platform with the screens of the configuration file.
    qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" ORBIVOX_TWO_SCREENS);
    QApplication app(argc, argv);
    TestScreens test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_screens.moc"
