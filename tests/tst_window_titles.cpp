// The windows' titles as the desktop shows them: on X11 the title that the
// window manager reads from the window is the designed title, character for
// character, in the Qt application that the program makes for itself.
#include "mainwindow/MainWindow.h"
#include "orbivox_config.h"
#include "program/Startup.h"
#include "support/AppFixture.h"
#include "support/ProgramWindows.h"
#include "toolkit/Runtime.h"

#include <QProcess>
#include <QRegularExpression>
#include <QtTest>

namespace {

// The window's _NET_WM_NAME as the X server holds it.
QString titleOnTheDesktop(const QWidget* window)
{
    QProcess xprop;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("LC_ALL"), QStringLiteral("C.UTF-8"));
    xprop.setProcessEnvironment(env);
    xprop.start(QStringLiteral("xprop"), {QStringLiteral("-id"), QString::number(window->winId()), QStringLiteral("_NET_WM_NAME")});
    if (!xprop.waitForFinished(10000) || xprop.exitCode() != 0) // a hang fails, and soon
        return QStringLiteral("(xprop failed)");
    const QString out = QString::fromUtf8(xprop.readAllStandardOutput()).trimmed();
    const QRegularExpressionMatch m = QRegularExpression(QStringLiteral("= \"(.*)\"$")).match(out);
    return m.hasMatch() ? m.captured(1) : out;
}

} // namespace

class TestWindowTitles : public QObject {
    Q_OBJECT
private slots:
    void init()
    {
        fixture = std::make_unique<AppFixture>();
        bindMenuHandlers();
        fixture->app->loadArrays();
    }
    void cleanup() { fixture.reset(); }

    void titleOnTheDesktop_data();
    void titleOnTheDesktop();

private:
    std::unique_ptr<AppFixture> fixture;
};

void TestWindowTitles::titleOnTheDesktop_data()
{
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("title");
    QTest::newRow("main window") << "main window" << QStringLiteral("Orbivox™ 2.0.2");
    QTest::newRow("about box") << "about box" << QStringLiteral("About Orbivox…");
    QTest::newRow("read me") << "read me" << QStringLiteral("Orbivox Read Me");
    QTest::newRow("image credits") << "image credits" << QStringLiteral("Image Credits");
    QTest::newRow("weight and mass") << "weight and mass" << QStringLiteral("Weight and Mass…");
    QTest::newRow("lengths of years") << "lengths of years" << QStringLiteral("The Lengths of Years…");
    QTest::newRow("glossary") << "glossary" << QStringLiteral("Property Glossary…");
}

void TestWindowTitles::titleOnTheDesktop()
{
    QFETCH(QString, window);
    QFETCH(QString, title);
    tk::Window* w = openWindowNamed(window);
    QVERIFY(w);
    w->Show();
    QVERIFY(QTest::qWaitForWindowExposed(w));
    QCOMPARE(w->windowTitle(), title);
    QCOMPARE(::titleOnTheDesktop(w), title);
}

int main(int argc, char** argv)
{
    // The Qt application as the program makes it.
    tk::Runtime runtime(argc, argv, QStringLiteral("Orbivox"), QStringLiteral(ORBIVOX_VERSION));
    TestWindowTitles test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_window_titles.moc"
