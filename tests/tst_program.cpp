// The built program as a process on a session bus of the test's own: one
// running program per session. A later launch hands its tokens over to the
// running program and ends without writing anything; a frozen running program
// is reported, never taken for an answer; a launch while the program quits
// waits and then runs with what was saved; simultaneous launches leave one
// program; without a session bus the program runs alone; the name goes when
// the program ends.
#include "platform/ApplicationBus.h"
#include "support/PrivateBus.h"
#include "support/ProgramProcess.h"

#include <QDBusContext>
#include <QDBusMessage>
#include <QTemporaryDir>
#include <QtTest>

#include <algorithm>
#include <csignal>
#include <fcntl.h>
#include <memory>
#include <sys/resource.h>
#include <unistd.h>

namespace {

const QString appId = QStringLiteral("com.tamsora.orbivox");
const QString appPath = QStringLiteral("/com/tamsora/orbivox");
const QString appInterface = QStringLiteral("org.freedesktop.Application");
const QString quittingError = QStringLiteral("com.tamsora.orbivox.Error.Quitting");

// The lines of the program's own on its standard error.
qsizetype ownLines(const QByteArray& errors)
{
    const QList<QByteArray> lines = errors.split('\n');
    return std::count_if(lines.begin(), lines.end(), [](const QByteArray& l) { return l.startsWith("Orbivox:"); });
}

QByteArray preferences(int launchCount)
{
    return "prefLastUsedTab=3\rprefLaunchCount=" + QByteArray::number(launchCount) + "\rprefLastVersion=2.0.2\r";
}

// Stands in for a running program: owns the name on a connection of the
// test's own and records each Activate; a quitting one refuses them.
class StandIn : public QObject, protected QDBusContext {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.Application")
public:
    bool quitting = false;
    QList<QVariantMap> calls;

public slots:
    Q_SCRIPTABLE void Activate(const QVariantMap& platform_data)
    {
        calls.append(platform_data);
        if (quitting)
            sendErrorReply(quittingError, QStringLiteral("quitting"));
    }
};

} // namespace

class TestProgram : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void launch_data();
    void launch();
    void quittingProgramRefusesAndKeepsTheNameUntilItEnds();
    void documentsAndActionsAreNotSupported_data();
    void documentsAndActionsAreNotSupported();
    void platformDataGivesEachTokenOfItsKind_data();
    void platformDataGivesEachTokenOfItsKind();

private:
    enum class Owner { None, Program, FrozenProgram, StandIn, QuittingStandIn };
    enum class Bus { Private, Unset, UnsetWithDisplay, Nowhere };
    enum class End { HandsOver, NoAnswer, Runs };

    // A launch of the built program with the test's folders, on the given bus.
    QProcess* start(Bus bus, const QByteArray& startupId = {}, const QByteArray& activationToken = {},
                    const std::function<void()>& childSetup = {});
    // Waits, with a bound, for a program to own the name and handle SIGTERM itself.
    bool becameRunning(QProcess* p);
    static bool ended(QProcess* p) { return p->state() == QProcess::NotRunning; }
    // Sends SIGTERM and expects the normal end, with the name given up.
    void quitNormally(QProcess* p);

    std::unique_ptr<PrivateBus> bus;
    QDBusConnection probe{QString()};
    std::unique_ptr<ProgramFolders> folders; // shared by every launch of a test
    std::unique_ptr<QTemporaryDir> homeDir;
    std::vector<std::unique_ptr<QProcess>> processes;
};

void TestProgram::init()
{
    bus = std::make_unique<PrivateBus>();
    QVERIFY2(!bus->address().isEmpty(), "dbus-daemon did not start");
    probe = bus->connect(QStringLiteral("probe"));
    QVERIFY(probe.isConnected());
    folders = std::make_unique<ProgramFolders>();
    homeDir = std::make_unique<QTemporaryDir>();
    QVERIFY(folders->writePreferences(preferences(4)));
}

void TestProgram::cleanup()
{
    for (auto& p : processes) {
        if (p->state() != QProcess::NotRunning) {
            ::kill(pid_t(p->processId()), SIGCONT);
            p->kill();
            p->waitForFinished(5000);
        }
    }
    processes.clear();
    probe = QDBusConnection(QString());
    bus.reset();
}

QProcess* TestProgram::start(Bus kind, const QByteArray& startupId, const QByteArray& activationToken,
                             const std::function<void()>& childSetup)
{
    QProcessEnvironment env = folders->environment();
    for (const char* name : {"DESKTOP_STARTUP_ID", "XDG_ACTIVATION_TOKEN", "DISPLAY", "XDG_CACHE_HOME"})
        env.remove(QString::fromLatin1(name));
    env.insert(QStringLiteral("HOME"), homeDir->path());
    if (kind == Bus::Private)
        env.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), bus->address());
    if (kind == Bus::Nowhere)
        env.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), QStringLiteral("unix:path=") + folders->runtimeDir().filePath(QStringLiteral("nowhere")));
    if (kind == Bus::UnsetWithDisplay)
        env.insert(QStringLiteral("DISPLAY"), QStringLiteral(":77"));
    if (!startupId.isNull())
        env.insert(QStringLiteral("DESKTOP_STARTUP_ID"), QString::fromLatin1(startupId));
    if (!activationToken.isNull())
        env.insert(QStringLiteral("XDG_ACTIVATION_TOKEN"), QString::fromLatin1(activationToken));
    if (childSetup)
        env.insert(QStringLiteral("QT_LOGGING_RULES"), QStringLiteral("*.warning=false;*.critical=false"));
    auto p = std::make_unique<QProcess>();
    p->setProcessEnvironment(env);
    if (childSetup)
        p->setChildProcessModifier(childSetup);
    p->start(QStringLiteral(ORBIVOX_PROGRAM), QStringList());
    // Until then the child is a copy of the test, with the test's signal handlers.
    [[maybe_unused]] const bool started = p->waitForStarted(20000);
    processes.push_back(std::move(p));
    return processes.back().get();
}

bool TestProgram::becameRunning(QProcess* p)
{
    return QTest::qWaitFor(
        [&] {
            return ended(p)
                || (PrivateBus::ownerProcess(probe, appId) == p->processId() && catchesSignal(p->processId(), SIGTERM));
        },
        20000)
        && !ended(p);
}

void TestProgram::quitNormally(QProcess* p)
{
    QVERIFY(catchesSignal(p->processId(), SIGTERM));
    ::kill(pid_t(p->processId()), SIGTERM);
    QTRY_VERIFY_WITH_TIMEOUT(ended(p), 20000);
    QCOMPARE(p->exitStatus(), QProcess::NormalExit);
    QCOMPARE(p->exitCode(), 0);
    QVERIFY(!probe.interface()->isServiceRegistered(appId).value());
}

void TestProgram::launch_data()
{
    QTest::addColumn<Owner>("owner"); // what owns the name before the launches
    QTest::addColumn<Bus>("busKind");
    QTest::addColumn<QByteArray>("startupId"); // $DESKTOP_STARTUP_ID of the launches, unset when null
    QTest::addColumn<QByteArray>("activationToken"); // $XDG_ACTIVATION_TOKEN, unset when null
    QTest::addColumn<int>("launches");
    QTest::addColumn<End>("end");
    QTest::addColumn<QVariantMap>("delivered"); // the platform data that a stand-in receives

    const QByteArray startupId("menu-12-host-orbivox-0_TIME4711");
    const QByteArray token("6f2c-aa_01/b+=");
    const QVariantMap none;
    const QVariantMap x11{{QStringLiteral("desktop-startup-id"), QString::fromLatin1(startupId)}};
    const QVariantMap wayland{{QStringLiteral("activation-token"), QString::fromLatin1(token)}};
    QVariantMap both = x11;
    both.insert(wayland);

    QTest::newRow("a first launch runs, and gives the name up when it ends")
        << Owner::None << Bus::Private << QByteArray() << QByteArray() << 1 << End::Runs << none;
    QTest::newRow("a second launch hands over to the running program")
        << Owner::Program << Bus::Private << startupId << QByteArray() << 1 << End::HandsOver << none;
    QTest::newRow("an X11 launch passes its startup id")
        << Owner::StandIn << Bus::Private << startupId << QByteArray() << 1 << End::HandsOver << x11;
    QTest::newRow("a Wayland launch passes its activation token")
        << Owner::StandIn << Bus::Private << QByteArray() << token << 1 << End::HandsOver << wayland;
    QTest::newRow("a launch with both passes both, each under its key")
        << Owner::StandIn << Bus::Private << startupId << token << 1 << End::HandsOver << both;
    QTest::newRow("a launch without a token") << Owner::StandIn << Bus::Private << QByteArray() << QByteArray() << 1
                                              << End::HandsOver << none;
    QTest::newRow("a startup id unfit to pass on is left out")
        << Owner::StandIn << Bus::Private << QByteArray("two words") << QByteArray() << 1 << End::HandsOver << none;
    QTest::newRow("a frozen running program is reported")
        << Owner::FrozenProgram << Bus::Private << startupId << QByteArray() << 1 << End::NoAnswer << none;
    QTest::newRow("a launch while the program quits waits, then runs")
        << Owner::QuittingStandIn << Bus::Private << QByteArray() << QByteArray() << 1 << End::Runs << none;
    QTest::newRow("six launches at once leave one program")
        << Owner::None << Bus::Private << QByteArray() << QByteArray() << 6 << End::Runs << none;
    QTest::newRow("no session bus: no address") << Owner::None << Bus::Unset << QByteArray() << QByteArray() << 1
                                                << End::Runs << none;
    QTest::newRow("no session bus: no address, an X display named (no autolaunch)")
        << Owner::None << Bus::UnsetWithDisplay << QByteArray() << QByteArray() << 1 << End::Runs << none;
    QTest::newRow("no session bus: an address leading nowhere")
        << Owner::None << Bus::Nowhere << QByteArray() << QByteArray() << 1 << End::Runs << none;
}

void TestProgram::launch()
{
    QFETCH(Owner, owner);
    QFETCH(Bus, busKind);
    QFETCH(QByteArray, startupId);
    QFETCH(QByteArray, activationToken);
    QFETCH(int, launches);
    QFETCH(End, end);
    QFETCH(QVariantMap, delivered);

    QProcess* running = nullptr;
    StandIn standIn;
    QDBusConnection standInBus(QString{});
    if (owner == Owner::Program || owner == Owner::FrozenProgram) {
        running = start(Bus::Private);
        QVERIFY(becameRunning(running));
        if (owner == Owner::FrozenProgram)
            QCOMPARE(::kill(pid_t(running->processId()), SIGSTOP), 0);
    } else if (owner == Owner::StandIn || owner == Owner::QuittingStandIn) {
        standIn.quitting = owner == Owner::QuittingStandIn;
        standInBus = bus->connect(QStringLiteral("stand-in"));
        QVERIFY(standInBus.registerObject(appPath, &standIn, QDBusConnection::ExportScriptableSlots));
        QCOMPARE(standInBus.interface()->registerService(appId).value(), QDBusConnectionInterface::ServiceRegistered);
    }
    const QByteArray before = folders->readPreferences();

    std::vector<QProcess*> launched;
    for (int i = 0; i < launches; ++i)
        launched.push_back(start(busKind, startupId, activationToken));

    if (owner == Owner::QuittingStandIn) {
        // Refused, the launch waits for the name; the quitting program saves
        // and then gives the name up.
        QTRY_VERIFY_WITH_TIMEOUT(!standIn.calls.isEmpty(), 20000);
        QVERIFY(!ended(launched.front()));
        QVERIFY(folders->writePreferences(preferences(9)));
        QVERIFY(standInBus.interface()->unregisterService(appId).value());
    }

    if (end == End::Runs) {
        // Exactly one launch becomes the running program; the others hand over to it.
        QProcess* runs = nullptr;
        QTRY_VERIFY_WITH_TIMEOUT(std::count_if(launched.begin(), launched.end(), [](QProcess* p) { return !ended(p); }) <= 1
                                     && std::any_of(launched.begin(), launched.end(),
                                                    [](QProcess* p) { return !ended(p) && catchesSignal(p->processId(), SIGTERM); }),
                                 30000);
        for (QProcess* p : launched) {
            if (!ended(p)) {
                runs = p;
                continue;
            }
            QCOMPARE(p->exitStatus(), QProcess::NormalExit);
            QCOMPARE(p->exitCode(), 0);
            QCOMPARE(ownLines(p->readAllStandardError()), 0);
        }
        QVERIFY(runs);
        if (busKind == Bus::Private) {
            QCOMPARE(PrivateBus::ownerProcess(probe, appId), runs->processId());
        } else {
            // Alone: no name anywhere, at most one line about the bus.
            QVERIFY(!probe.interface()->isServiceRegistered(appId).value());
        }
        quitNormally(runs);
        QCOMPARE(ownLines(runs->readAllStandardError()), busKind == Bus::Private ? 0 : 1);
        // The one open step read the preferences that were there when it ran.
        QCOMPARE(folders->readPreferences(), owner == Owner::QuittingStandIn ? preferences(10) : preferences(5));
    } else {
        for (QProcess* p : launched) {
            QTRY_VERIFY_WITH_TIMEOUT(ended(p), 20000);
            QCOMPARE(p->exitStatus(), QProcess::NormalExit);
            const QByteArray errors = p->readAllStandardError();
            if (end == End::HandsOver) {
                QCOMPARE(p->exitCode(), 0);
                QVERIFY2(ownLines(errors) == 0, errors.constData());
            } else {
                QVERIFY(p->exitCode() != 0);
                QCOMPARE(ownLines(errors), 1);
                QVERIFY2(errors.contains("Orbivox: the running Orbivox did not answer"), errors.constData());
            }
        }
        // No launch ran an open or close step: nothing was written.
        QCOMPARE(folders->readPreferences(), before);
        QCOMPARE(folders->configEntries(), QStringList{QStringLiteral("com.tamsora.orbivox.preferences")});
    }
    if (owner == Owner::StandIn)
        QCOMPARE(standIn.calls, QList<QVariantMap>{delivered});
    if (running) {
        ::kill(pid_t(running->processId()), SIGCONT);
        QVERIFY(!ended(running));
        quitNormally(running);
    }
    // Nothing of the program's in the runtime folder or the cache folder.
    QCOMPARE(folders->runtimeEntries(), QStringList());
    QVERIFY(!QFileInfo::exists(homeDir->filePath(QStringLiteral(".cache/orbivox"))));
}

void TestProgram::quittingProgramRefusesAndKeepsTheNameUntilItEnds()
{
    // The program's standard error is a pipe that the test fills once the
    // program runs: its close step, whose save fails under a file-size limit
    // of 0, then stops at the report of the failure until the test reads.
    // Qt's own warnings are off, so that nothing else stops at the pipe.
    int ends[2];
    QCOMPARE(::pipe2(ends, O_CLOEXEC), 0);
    const int errorEnd = ends[1];
    QProcess* owner = start(Bus::Private, {}, {}, [errorEnd] {
        ::dup2(errorEnd, STDERR_FILENO);
        rlimit limit{};
        ::getrlimit(RLIMIT_FSIZE, &limit);
        limit.rlim_cur = 0;
        ::setrlimit(RLIMIT_FSIZE, &limit);
    });
    ::close(errorEnd);
    QVERIFY(becameRunning(owner));

    // What it wrote so far is read; then the pipe is filled through an end of
    // the test's own, which alone does not wait.
    QCOMPARE(::fcntl(ends[0], F_SETFL, O_NONBLOCK), 0);
    QByteArray reported;
    const auto readReport = [&] {
        char buffer[4096];
        ssize_t n = 0;
        while ((n = ::read(ends[0], buffer, sizeof buffer)) > 0)
            reported.append(buffer, n);
    };
    readReport();
    const int fill = ::open(("/proc/self/fd/" + QByteArray::number(ends[0])).constData(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
    QVERIFY(fill >= 0);
    const QByteArray block(4096, 'x');
    while (::write(fill, block.constData(), size_t(block.size())) > 0) {
    }
    while (::write(fill, "x", 1) > 0) {
    }
    ::close(fill);
    reported.clear();
    ::kill(pid_t(owner->processId()), SIGTERM);

    // Quitting, it refuses a launch's request at once, however long its close
    // step takes, and keeps the name meanwhile.
    const auto refuses = [&] {
        QDBusMessage call = QDBusMessage::createMethodCall(appId, appPath, appInterface, QStringLiteral("Activate"));
        call << QVariantMap();
        return probe.call(call, QDBus::Block, 20000).errorName() == quittingError;
    };
    QTRY_VERIFY_WITH_TIMEOUT(refuses(), 20000);
    QCOMPARE(PrivateBus::ownerProcess(probe, appId), owner->processId());
    QVERIFY(!ended(owner));

    // Once its close step goes on, it ends normally and gives the name up.
    const auto drainedAndEnded = [&] {
        readReport();
        return ended(owner);
    };
    QTRY_VERIFY_WITH_TIMEOUT(drainedAndEnded(), 20000);
    ::close(ends[0]);
    QCOMPARE(owner->exitStatus(), QProcess::NormalExit);
    QCOMPARE(owner->exitCode(), 0);
    QVERIFY2(reported.contains("(Error #7)"), reported.right(400).constData());
    QVERIFY(!probe.interface()->isServiceRegistered(appId).value());
    QCOMPARE(folders->readPreferences(), preferences(4));
}

void TestProgram::documentsAndActionsAreNotSupported_data()
{
    // The program opens no documents and has no actions: launchers hear so
    // with the bus's own error for what an application does not support.
    QTest::addColumn<QString>("method");
    QTest::addColumn<QVariantList>("arguments");
    QTest::newRow("Open") << QStringLiteral("Open")
                          << QVariantList{QStringList{QStringLiteral("file:///tmp/world.txt")}, QVariantMap()};
    QTest::newRow("ActivateAction") << QStringLiteral("ActivateAction")
                                    << QVariantList{QStringLiteral("new-window"), QVariantList(), QVariantMap()};
}

void TestProgram::documentsAndActionsAreNotSupported()
{
    QFETCH(QString, method);
    QFETCH(QVariantList, arguments);
    QProcess* running = start(Bus::Private);
    QVERIFY(becameRunning(running));
    QDBusMessage call = QDBusMessage::createMethodCall(appId, appPath, appInterface, method);
    call.setArguments(arguments);
    const QDBusMessage answer = probe.call(call, QDBus::Block, 20000);
    QCOMPARE(answer.type(), QDBusMessage::ErrorMessage);
    QCOMPARE(answer.errorName(), QStringLiteral("org.freedesktop.DBus.Error.NotSupported"));
    // Nothing else happened: the program runs on and quits as usual.
    quitNormally(running);
    QCOMPARE(folders->readPreferences(), preferences(5));
}

void TestProgram::platformDataGivesEachTokenOfItsKind_data()
{
    QTest::addColumn<QVariantMap>("platformData");
    QTest::addColumn<QByteArray>("startupId");
    QTest::addColumn<QByteArray>("activationToken");
    const QString id = QStringLiteral("desktop-startup-id");
    const QString token = QStringLiteral("activation-token");
    QTest::newRow("none") << QVariantMap() << QByteArray() << QByteArray();
    QTest::newRow("a startup id") << QVariantMap{{id, QStringLiteral("m-1_TIME9")}} << QByteArray("m-1_TIME9") << QByteArray();
    QTest::newRow("an activation token") << QVariantMap{{token, QStringLiteral("t0k")}} << QByteArray() << QByteArray("t0k");
    QTest::newRow("both") << QVariantMap{{id, QStringLiteral("m-1_TIME9")}, {token, QStringLiteral("t0k")}}
                          << QByteArray("m-1_TIME9") << QByteArray("t0k");
    QTest::newRow("not a text") << QVariantMap{{id, 42}, {token, QByteArray("t0k")}} << QByteArray() << QByteArray();
    QTest::newRow("with a space") << QVariantMap{{id, QStringLiteral("two words")}} << QByteArray() << QByteArray();
    QTest::newRow("beyond ASCII") << QVariantMap{{token, QStringLiteral("t\u00e9")}} << QByteArray() << QByteArray();
    QTest::newRow("too long") << QVariantMap{{token, QString(256, QLatin1Char('t'))}} << QByteArray() << QByteArray();
    QTest::newRow("other keys") << QVariantMap{{QStringLiteral("pid"), 12}} << QByteArray() << QByteArray();
}

void TestProgram::platformDataGivesEachTokenOfItsKind()
{
    QFETCH(QVariantMap, platformData);
    QFETCH(QByteArray, startupId);
    QFETCH(QByteArray, activationToken);
    const platform::activation::LaunchToken got = platform::ApplicationBus::tokenOf(platformData);
    QCOMPARE(got.startupId, startupId);
    QCOMPARE(got.activationToken, activationToken);
}

QTEST_GUILESS_MAIN(TestProgram)
#include "tst_program.moc"
