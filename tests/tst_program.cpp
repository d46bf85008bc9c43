// The built program as a process: a second launch hands over to the running
// one and ends at once, and SIGTERM quits through the normal shut-down, which
// writes the preferences.
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

#include <csignal>
#include <memory>
#include <sys/stat.h>

// A second launch hands over within a second; a sanitizer build starts slower.
#ifdef ORBIVOX_SANITIZED_BUILD
constexpr qint64 handOverLimitMs = 5000;
#else
constexpr qint64 handOverLimitMs = 1000;
#endif

namespace {

// Whether a socket lies at the path: a stale channel file is a plain file.
bool isSocket(const QString& path)
{
    struct stat info {};
    return ::stat(QFile::encodeName(path).constData(), &info) == 0 && S_ISSOCK(info.st_mode);
}

// Whether a process has a handler of its own for a signal.
bool catchesSignal(qint64 pid, int signal)
{
    QFile status(QStringLiteral("/proc/%1/status").arg(pid));
    if (!status.open(QIODevice::ReadOnly))
        return false;
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith("SigCgt:"))
            return (line.mid(7).trimmed().toULongLong(nullptr, 16) >> (signal - 1)) & 1;
    return false;
}

} // namespace

class TestProgram : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void secondLaunchHandsOverAndSigtermSaves();
    void staleChannelDoesNotStopANewRun();

private:
    QProcess* start();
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
    auto* p = new QProcess;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), configPath());
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtimePath());
    p->setProcessEnvironment(env);
    p->setProcessChannelMode(QProcess::ForwardedErrorChannel);
    p->start(QStringLiteral(ORBIVOX_PROGRAM), QStringList());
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

    QProcess* second = start();
    QElapsedTimer clock;
    clock.start();
    QVERIFY(second->waitForFinished(5000));
    QVERIFY2(clock.elapsed() < handOverLimitMs, qPrintable(QString::number(clock.elapsed())));
    QCOMPARE(second->exitStatus(), QProcess::NormalExit);
    QCOMPARE(second->exitCode(), 0);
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

QTEST_GUILESS_MAIN(TestProgram)
#include "tst_program.moc"
