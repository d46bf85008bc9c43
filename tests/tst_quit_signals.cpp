// The process signals in the program itself: a quit signal wakes the event
// loop once however many come, an ignored SIGINT or SIGHUP stays ignored, the
// handler keeps errno, and the actions found at start come back at the end,
// not the defaults.
#include "platform/QuitSignals.h"

#include <QtTest>

#include <cerrno>
#include <csignal>

namespace {

int g_testHandlerCalls = 0;
extern "C" void testHandler(int)
{
    ++g_testHandlerCalls;
}

struct sigaction actionOf(int signal)
{
    struct sigaction action {};
    sigaction(signal, nullptr, &action);
    return action;
}

void setAction(int signal, void (*handler)(int))
{
    struct sigaction action {};
    action.sa_handler = handler;
    sigemptyset(&action.sa_mask);
    sigaction(signal, &action, nullptr);
}

} // namespace

class TestQuitSignals : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void signalsWakeTheLoopOnce_data();
    void signalsWakeTheLoopOnce();
    void ignoredSignalsStayIgnored_data();
    void ignoredSignalsStayIgnored();
    void actionsFoundAtStartComeBack();
    void handlerKeepsErrno();
    void writeSignalsAreIgnoredWhileItLives();

private:
    struct sigaction saved_[5] {};
    static constexpr int all[5] = {SIGTERM, SIGINT, SIGHUP, SIGPIPE, SIGXFSZ};
};

void TestQuitSignals::init()
{
    // Each case starts from the defaults, as a program launched from a desktop does.
    for (int i = 0; i < 5; ++i) {
        sigaction(all[i], nullptr, &saved_[i]);
        setAction(all[i], SIG_DFL);
    }
    g_testHandlerCalls = 0;
}

void TestQuitSignals::cleanup()
{
    for (int i = 0; i < 5; ++i)
        sigaction(all[i], &saved_[i], nullptr);
}

void TestQuitSignals::signalsWakeTheLoopOnce_data()
{
    QTest::addColumn<QList<int>>("burst");
    QTest::newRow("SIGTERM") << QList<int>{SIGTERM};
    QTest::newRow("SIGINT") << QList<int>{SIGINT};
    QTest::newRow("SIGHUP") << QList<int>{SIGHUP};
    QTest::newRow("a burst of all three, three times") << QList<int>{SIGTERM, SIGINT, SIGHUP, SIGTERM, SIGINT, SIGHUP,
                                                                     SIGTERM, SIGINT, SIGHUP};
}

void TestQuitSignals::signalsWakeTheLoopOnce()
{
    QFETCH(QList<int>, burst);
    platform::QuitSignals signals_;
    int requests = 0;
    connect(&signals_, &platform::QuitSignals::quitRequested, this, [&] { ++requests; });
    // Caught before the loop listens: they wait for it.
    for (const int signal : burst)
        QCOMPARE(::raise(signal), 0);
    QCoreApplication::processEvents();
    QCOMPARE(requests, 0);
    signals_.listen();
    QTRY_COMPARE(requests, 1);
    QCoreApplication::processEvents();
    QCOMPARE(requests, 1);
}

void TestQuitSignals::ignoredSignalsStayIgnored_data()
{
    QTest::addColumn<int>("signal");
    QTest::addColumn<bool>("staysIgnored");
    QTest::newRow("SIGHUP under nohup") << SIGHUP << true;
    QTest::newRow("SIGINT of a background job") << SIGINT << true;
    // The session's request to end always reaches the program.
    QTest::newRow("SIGTERM") << SIGTERM << false;
}

void TestQuitSignals::ignoredSignalsStayIgnored()
{
    QFETCH(int, signal);
    QFETCH(bool, staysIgnored);
    setAction(signal, SIG_IGN);
    {
        platform::QuitSignals signals_;
        QCOMPARE(signals_.handles(signal), !staysIgnored);
        QCOMPARE(actionOf(signal).sa_handler == SIG_IGN, staysIgnored);
        int requests = 0;
        connect(&signals_, &platform::QuitSignals::quitRequested, this, [&] { ++requests; });
        signals_.listen();
        QCOMPARE(::raise(signal), 0);
        QCoreApplication::processEvents();
        QCOMPARE(requests, staysIgnored ? 0 : 1);
    }
    // Ignored it was found, ignored it is left.
    QVERIFY(actionOf(signal).sa_handler == SIG_IGN);
}

void TestQuitSignals::actionsFoundAtStartComeBack()
{
    setAction(SIGTERM, testHandler);
    setAction(SIGHUP, SIG_IGN);
    {
        platform::QuitSignals signals_;
        QVERIFY(actionOf(SIGTERM).sa_handler != testHandler);
        QVERIFY(actionOf(SIGINT).sa_handler != SIG_DFL);
        signals_.stopListening();
        // Stopped, a late signal is still caught and ends nothing.
        QCOMPARE(::raise(SIGINT), 0);
        QCOMPARE(::raise(SIGTERM), 0);
        QCOMPARE(g_testHandlerCalls, 0);
    }
    QVERIFY(actionOf(SIGTERM).sa_handler == testHandler);
    QVERIFY(actionOf(SIGINT).sa_handler == SIG_DFL);
    QVERIFY(actionOf(SIGHUP).sa_handler == SIG_IGN);
}

void TestQuitSignals::handlerKeepsErrno()
{
    // Enough signals to fill the wake-up pipe, so that the handler's write
    // fails and would leave its own errno behind.
    platform::QuitSignals signals_;
    for (int i = 0; i < 5000; ++i) {
        errno = EDOM;
        QCOMPARE(::raise(SIGTERM), 0);
        QCOMPARE(errno, EDOM);
    }
    int requests = 0;
    connect(&signals_, &platform::QuitSignals::quitRequested, this, [&] { ++requests; });
    signals_.listen();
    QTRY_VERIFY(requests >= 1);
}

void TestQuitSignals::writeSignalsAreIgnoredWhileItLives()
{
    setAction(SIGPIPE, testHandler);
    {
        platform::WriteSignalsIgnored ignored;
        QVERIFY(actionOf(SIGPIPE).sa_handler == SIG_IGN);
        QVERIFY(actionOf(SIGXFSZ).sa_handler == SIG_IGN);
        QCOMPARE(::raise(SIGPIPE), 0);
        QCOMPARE(::raise(SIGXFSZ), 0);
        QCOMPARE(g_testHandlerCalls, 0);
    }
    QVERIFY(actionOf(SIGPIPE).sa_handler == testHandler);
    QVERIFY(actionOf(SIGXFSZ).sa_handler == SIG_DFL);
}

QTEST_GUILESS_MAIN(TestQuitSignals)
#include "tst_quit_signals.moc"
