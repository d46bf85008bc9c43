// The built program's shut-down by signal: under a file-size limit the save
// fails with Error #7 instead of the program being killed, a quit that a
// signal asked for reports that on standard error and ends instead of waiting
// on a box, a closed output or a stray SIGPIPE ends nothing, a burst of quit
// signals ends with status 0 after the save, and a SIGHUP or SIGINT that the
// launcher left ignored (nohup) stays ignored. Each wait is bounded by a
// deadline well beyond a normal quit: a hang is the failure.
#include "orbivox_config.h"
#include "support/ProgramProcess.h"

#include <QtTest>

#include <algorithm>
#include <csignal>
#include <sys/resource.h>
#include <unistd.h>

namespace {

// How long a quit or a start may take before the test calls it a hang.
constexpr int hangMs = 10000;

// 58 bytes; the save after this launch, with a launch count of 10, is 59.
const QByteArray startFile("prefLastUsedTab=3\rprefLaunchCount=9\rprefLastVersion=2.0.2\r");
const QByteArray savedFile("prefLastUsedTab=3\rprefLaunchCount=10\rprefLastVersion=2.0.2\r");

// The failed save as one line on standard error.
QByteArray saveErrorLine()
{
    return QByteArrayLiteral("Orbivox: Sorry, an error occured while saving the preferences file (Error #7). The most likely reason for "
                             "this is that your system (startup) disk cannot be written to for some reason.  Perhaps it is a CD or is "
                             "somehow locked.  The program might work, but you won't be able to save your scores, change your "
                             "preferences. If you need help, please contact us at ")
        + QByteArrayLiteral(ORBIVOX_SITE_ADDRESS "/contact.html");
}

// In the child: files may grow to this many bytes only.
void limitFileSize(rlim_t bytes)
{
    rlimit limit{};
    ::getrlimit(RLIMIT_FSIZE, &limit);
    limit.rlim_cur = bytes;
    ::setrlimit(RLIMIT_FSIZE, &limit);
}

// In the child: standard error goes into a pipe that no one reads, as with
// "orbivox 2>&1 | true".
void closedStandardError()
{
    int ends[2];
    if (::pipe(ends) != 0)
        return;
    ::dup2(ends[1], STDERR_FILENO);
    ::close(ends[0]);
    ::close(ends[1]);
}

} // namespace

class TestShutdown : public QObject {
    Q_OBJECT
private slots:
    void fileSizeLimitFailsTheSave_data();
    void fileSizeLimitFailsTheSave();
    void sigpipeEndsNothing_data();
    void sigpipeEndsNothing();
    void burstOfQuitSignalsEndsAfterTheSave_data();
    void burstOfQuitSignalsEndsAfterTheSave();
    void ignoredQuitSignalsStayIgnored_data();
    void ignoredQuitSignalsStayIgnored();

private:
    // Starts the program and waits until it handles the signal itself.
    static bool startUntilItCatches(ProgramProcess& program, int signal);
    // Sends the signal and waits for the program's normal end.
    static void quitBy(ProgramProcess& program, int signal);
};

bool TestShutdown::startUntilItCatches(ProgramProcess& program, int signal)
{
    program.start(QStringLiteral(ORBIVOX_PROGRAM));
    if (!program.process().waitForStarted(hangMs))
        return false;
    QProcess& p = program.process();
    const bool settled = QTest::qWaitFor([&] { return catchesSignal(p.processId(), signal) || p.state() == QProcess::NotRunning; }, hangMs);
    return settled && p.state() == QProcess::Running;
}

void TestShutdown::quitBy(ProgramProcess& program, int signal)
{
    QProcess& p = program.process();
    ::kill(pid_t(p.processId()), signal);
    // A box waiting for a person would keep it running.
    QVERIFY(p.waitForFinished(hangMs));
    QCOMPARE(p.exitStatus(), QProcess::NormalExit);
    QCOMPARE(p.exitCode(), 0);
}

void TestShutdown::fileSizeLimitFailsTheSave_data()
{
    QTest::addColumn<int>("limit");
    QTest::addColumn<int>("signal");
    QTest::addColumn<bool>("fileBefore");
    for (const int limit : {0, 1, 30, 58})
        QTest::addRow("limit %d", limit) << limit << SIGTERM << true;
    QTest::newRow("limit 0, SIGINT") << 0 << SIGINT << true;
    QTest::newRow("limit 0, SIGHUP") << 0 << SIGHUP << true;
    QTest::newRow("limit 0, first launch") << 0 << SIGTERM << false;
}

void TestShutdown::fileSizeLimitFailsTheSave()
{
    QFETCH(int, limit);
    QFETCH(int, signal);
    QFETCH(bool, fileBefore);
    ProgramProcess program;
    if (fileBefore)
        QVERIFY(program.writePreferences(startFile));
    program.setChildSetup([limit] { limitFileSize(rlim_t(limit)); });
    QVERIFY(startUntilItCatches(program, signal));
    quitBy(program, signal);
    if (QTest::currentTestFailed())
        return;

    // Each failed save is one line on standard error; the old file stays,
    // and no temporary is left.
    const QList<QByteArray> lines = program.process().readAllStandardError().split('\n');
    const qsizetype reported = std::count_if(lines.begin(), lines.end(), [](const QByteArray& line) { return line.contains("(Error #7)"); });
    QVERIFY(reported >= 1);
    QCOMPARE(lines.count(saveErrorLine()), reported);
    if (fileBefore) {
        QCOMPARE(program.readPreferences(), startFile);
        QCOMPARE(program.configEntries(), QStringList{QFileInfo(program.preferencesPath()).fileName()});
    } else {
        QCOMPARE(program.configEntries(), QStringList());
    }
}

void TestShutdown::sigpipeEndsNothing_data()
{
    QTest::addColumn<bool>("signalSent");
    QTest::addColumn<bool>("outputClosed");
    QTest::newRow("SIGPIPE sent") << true << false;
    // The failed save under a file-size limit of 0 is written to the closed output.
    QTest::newRow("standard error read by no one") << false << true;
}

void TestShutdown::sigpipeEndsNothing()
{
    QFETCH(bool, signalSent);
    QFETCH(bool, outputClosed);
    ProgramProcess program;
    QVERIFY(program.writePreferences(startFile));
    if (outputClosed) {
        program.setChildSetup([] {
            closedStandardError();
            limitFileSize(0);
        });
    }
    QVERIFY(startUntilItCatches(program, SIGTERM));
    if (signalSent)
        ::kill(pid_t(program.process().processId()), SIGPIPE);
    quitBy(program, SIGTERM);
    if (QTest::currentTestFailed())
        return;
    QCOMPARE(program.readPreferences(), outputClosed ? startFile : savedFile);
}

void TestShutdown::burstOfQuitSignalsEndsAfterTheSave_data()
{
    // A fixed number of signals, all sent at once.
    QTest::addColumn<QList<int>>("burst");
    QTest::newRow("TERM, INT, HUP") << QList<int>{SIGTERM, SIGINT, SIGHUP};
    QList<int> many;
    for (int i = 0; i < 20; ++i)
        many << SIGHUP << SIGINT << SIGTERM;
    QTest::newRow("60 of them") << many;
}

void TestShutdown::burstOfQuitSignalsEndsAfterTheSave()
{
    QFETCH(QList<int>, burst);
    ProgramProcess program;
    QVERIFY(program.writePreferences(startFile));
    QVERIFY(startUntilItCatches(program, SIGTERM));
    QProcess& p = program.process();
    for (const int signal : burst)
        ::kill(pid_t(p.processId()), signal);
    QVERIFY(p.waitForFinished(hangMs));
    QCOMPARE(p.exitStatus(), QProcess::NormalExit);
    QCOMPARE(p.exitCode(), 0);
    // The close step saved: the launch is counted.
    QCOMPARE(program.readPreferences(), savedFile);
}

void TestShutdown::ignoredQuitSignalsStayIgnored_data()
{
    QTest::addColumn<int>("signal");
    QTest::newRow("SIGHUP, under nohup") << SIGHUP;
    QTest::newRow("SIGINT, a background job of a shell") << SIGINT;
}

void TestShutdown::ignoredQuitSignalsStayIgnored()
{
    QFETCH(int, signal);
    ProgramProcess program;
    QVERIFY(program.writePreferences(startFile));
    program.setChildSetup([signal] { std::signal(signal, SIG_IGN); });
    QVERIFY(startUntilItCatches(program, SIGTERM));
    QProcess& p = program.process();
    // Still ignored, not caught: the system drops it before the program sees it.
    QVERIFY(!catchesSignal(p.processId(), signal));
    QVERIFY(ignoresSignal(p.processId(), signal));
    ::kill(pid_t(p.processId()), signal);
    quitBy(program, SIGTERM);
    QCOMPARE(program.readPreferences(), savedFile);
}

QTEST_GUILESS_MAIN(TestShutdown)
#include "tst_shutdown.moc"
