// The built program as a process: a second launch hands over to the running
// one and ends at once, and SIGTERM quits through the normal shut-down, which
// writes the preferences.
#include "support/ProgramProcess.h"

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

#include <csignal>
#include <fcntl.h>
#include <sys/file.h>
#include <memory>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>
#include <vector>

namespace {

// What a second launch says when the running program did not take its request.
constexpr char noAnswer[] = "did not answer";

// Whether a socket lies at the path: a stale channel file is a plain file.
bool isSocket(const QString& path)
{
    struct stat info {};
    return ::stat(QFile::encodeName(path).constData(), &info) == 0 && S_ISSOCK(info.st_mode);
}

} // namespace

class TestProgram : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void secondLaunchHandsOverAndSigtermSaves();
    void secondLaunchSaysWhenTheRunningOneDoesNotAnswer();
    void staleChannelDoesNotStopANewRun();
    void quitSignalsSaveThePreferences_data();
    void quitSignalsSaveThePreferences();
    void idleConnectionsDoNotWearTheChannelDown();

private:
    QProcess* prepare();
    QProcess* start();
    // Starts a second launch and waits, generously, for its end: true when it
    // ended normally with status 0 and handed its request over.
    bool handedOver();
    QByteArray secondLaunchErrors;
    QString socketPath() const { return runtimeDir->filePath(QStringLiteral("orbivox.socket")); }
    QString prefsPath() const { return configDir->filePath(QStringLiteral("com.tamsora.orbivox.preferences")); }
    QByteArray readPrefs() const
    {
        QFile f(prefsPath());
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    std::unique_ptr<QTemporaryDir> configDir;
    std::unique_ptr<QTemporaryDir> runtimeDir;
    QString configPath() const { return configDir->path(); }
    QString runtimePath() const { return runtimeDir->path(); }
    QList<QProcess*> processes;
};

void TestProgram::init()
{
    configDir = std::make_unique<QTemporaryDir>();
    runtimeDir = std::make_unique<QTemporaryDir>();
    QFile::setPermissions(runtimePath(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    QFile f(prefsPath());
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write("prefLastUsedTab=3\rprefLaunchCount=4\rprefLastVersion=2.0.2\r");
}

void TestProgram::cleanup()
{
    for (QProcess* p : processes) {
        if (p->state() != QProcess::NotRunning) {
            p->kill();
            p->waitForFinished(5000);
        }
        delete p;
    }
    processes.clear();
}

QProcess* TestProgram::start()
{
    QProcess* p = prepare();
    p->start(QStringLiteral(ORBIVOX_PROGRAM), QStringList());
    return p;
}

QProcess* TestProgram::prepare()
{
    auto* p = new QProcess;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), configPath());
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtimePath());
    p->setProcessEnvironment(env);
    p->setProcessChannelMode(QProcess::ForwardedErrorChannel);
    processes.append(p);
    return p;
}

void TestProgram::secondLaunchHandsOverAndSigtermSaves()
{
    QProcess* first = start();
    QVERIFY(first->waitForStarted(5000));
    // The running instance is ready once its channel exists.
    const QString socket = runtimeDir->filePath(QStringLiteral("orbivox.socket"));
    QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(socket), 10000);

    QVERIFY2(handedOver(), secondLaunchErrors.constData());
    // The second launch wrote nothing: the file still holds the first's start state.
    QCOMPARE(readPrefs(), QByteArray("prefLastUsedTab=3\rprefLaunchCount=4\rprefLastVersion=2.0.2\r"));
    QCOMPARE(first->state(), QProcess::Running);

    // Once it handles SIGTERM itself, the signal quits it the normal way.
    QTRY_VERIFY_WITH_TIMEOUT(catchesSignal(first->processId(), SIGTERM), 10000);
    ::kill(pid_t(first->processId()), SIGTERM);
    QVERIFY(first->waitForFinished(10000));
    QCOMPARE(first->exitStatus(), QProcess::NormalExit);
    QCOMPARE(first->exitCode(), 0);
    QCOMPARE(readPrefs(), QByteArray("prefLastUsedTab=3\rprefLaunchCount=5\rprefLastVersion=2.0.2\r"));
}

bool TestProgram::handedOver()
{
    QProcess* second = prepare();
    second->setProcessChannelMode(QProcess::SeparateChannels);
    second->start(QStringLiteral(ORBIVOX_PROGRAM), QStringList());
    const bool ended = second->waitForFinished(60000);
    secondLaunchErrors = second->readAllStandardError();
    return ended && second->exitStatus() == QProcess::NormalExit && second->exitCode() == 0
        && !secondLaunchErrors.contains(noAnswer);
}

void TestProgram::secondLaunchSaysWhenTheRunningOneDoesNotAnswer()
{
    // A running program that holds the lock but does not listen.
    const QByteArray lockPath = QFile::encodeName(runtimeDir->filePath(QStringLiteral("orbivox.lock")));
    const int lock = ::open(lockPath.constData(), O_RDONLY | O_CREAT | O_CLOEXEC, 0600);
    QVERIFY(lock >= 0);
    QCOMPARE(::flock(lock, LOCK_EX | LOCK_NB), 0);
    QVERIFY(!handedOver());
    ::close(lock);
    // It still ends normally, and writes nothing.
    QVERIFY2(secondLaunchErrors.contains(noAnswer), secondLaunchErrors.constData());
    QCOMPARE(processes.last()->exitCode(), 0);
    QCOMPARE(readPrefs(), QByteArray("prefLastUsedTab=3\rprefLaunchCount=4\rprefLastVersion=2.0.2\r"));
}

void TestProgram::staleChannelDoesNotStopANewRun()
{
    // A channel file left behind by a run that crashed.
    QFile stale(runtimeDir->filePath(QStringLiteral("orbivox.socket")));
    QVERIFY(stale.open(QIODevice::WriteOnly));
    stale.close();
    QProcess* p = start();
    QVERIFY(p->waitForStarted(5000));
    // It keeps running: it puts its own channel in place of the stale file and
    // goes on to wait for a signal to quit.
    QTRY_VERIFY_WITH_TIMEOUT((isSocket(stale.fileName()) && catchesSignal(p->processId(), SIGINT)) || p->state() == QProcess::NotRunning,
                             10000);
    QCOMPARE(p->state(), QProcess::Running);
    ::kill(pid_t(p->processId()), SIGINT);
    QVERIFY(p->waitForFinished(10000));
    QCOMPARE(p->exitCode(), 0);
    QCOMPARE(readPrefs(), QByteArray("prefLastUsedTab=3\rprefLaunchCount=5\rprefLastVersion=2.0.2\r"));
}

void TestProgram::quitSignalsSaveThePreferences_data()
{
    QTest::addColumn<int>("signal");
    QTest::newRow("SIGTERM") << SIGTERM;
    QTest::newRow("SIGINT") << SIGINT;
    QTest::newRow("SIGHUP, the launching terminal closed") << SIGHUP;
}

void TestProgram::quitSignalsSaveThePreferences()
{
    QFETCH(int, signal);
    QProcess* p = start();
    QVERIFY(p->waitForStarted(5000));
    // Once it handles the signal itself, the signal quits it the normal way.
    QTRY_VERIFY_WITH_TIMEOUT(catchesSignal(p->processId(), signal) || p->state() == QProcess::NotRunning, 10000);
    QCOMPARE(p->state(), QProcess::Running);
    ::kill(pid_t(p->processId()), signal);
    QVERIFY(p->waitForFinished(10000));
    QCOMPARE(p->exitStatus(), QProcess::NormalExit);
    QCOMPARE(p->exitCode(), 0);
    QCOMPARE(readPrefs(), QByteArray("prefLastUsedTab=3\rprefLaunchCount=5\rprefLastVersion=2.0.2\r"));
}

void TestProgram::idleConnectionsDoNotWearTheChannelDown()
{
    // The running program may open the usual 1,024 files; this test needs more.
    rlimit own{};
    ::getrlimit(RLIMIT_NOFILE, &own);
    constexpr rlim_t needed = 1400;
    if (own.rlim_cur < needed && own.rlim_max >= needed) {
        own.rlim_cur = needed;
        ::setrlimit(RLIMIT_NOFILE, &own);
    }
    if (own.rlim_cur < needed)
        QSKIP("this test cannot open enough files");
    QProcess* first = prepare();
    first->setChildProcessModifier([] {
        rlimit usual{1024, 1024};
        ::setrlimit(RLIMIT_NOFILE, &usual);
    });
    first->start(QStringLiteral(ORBIVOX_PROGRAM), QStringList());
    QVERIFY(first->waitForStarted(5000));
    QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(socketPath()), 10000);

    // 1,100 connections that never send a request, all held at once where the
    // channel lets them in; a few seconds bound the attempt.
    const QByteArray native = QFile::encodeName(socketPath());
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    std::memcpy(address.sun_path, native.constData(), size_t(native.size()));
    std::vector<int> idle;
    QDeadlineTimer attempt(3000);
    while (idle.size() < 1100 && !attempt.hasExpired()) {
        const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
        QVERIFY(fd >= 0);
        // A full queue makes connect wait, at most until the attempt ends.
        const qint64 left = std::max<qint64>(1, attempt.remainingTime());
        timeval wait{time_t(left / 1000), suseconds_t((left % 1000) * 1000)};
        ::setsockopt(fd, SOL_SOCKET, SO_SNDTIMEO, &wait, sizeof wait);
        if (::connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0) {
            idle.push_back(fd);
            continue;
        }
        const int error = errno;
        ::close(fd);
        if (error == ENOENT || error == ECONNREFUSED)
            break; // the channel is gone
    }
    for (const int fd : idle)
        ::close(fd);

    // The channel is still there, and a second launch hands over.
    QVERIFY(QFile::exists(socketPath()));
    QCOMPARE(first->state(), QProcess::Running);
    QVERIFY2(handedOver(), secondLaunchErrors.constData());

    ::kill(pid_t(first->processId()), SIGTERM);
    QVERIFY(first->waitForFinished(10000));
    QCOMPARE(first->exitCode(), 0);
    QCOMPARE(readPrefs(), QByteArray("prefLastUsedTab=3\rprefLaunchCount=5\rprefLastVersion=2.0.2\r"));
}

QTEST_GUILESS_MAIN(TestProgram)
#include "tst_program.moc"
