// The one-running-program channel: a lock file left behind never locks the
// user out, nothing in the lock's place makes a launch wait, silent
// connections cannot wear the channel down, a broken or lost channel is made
// anew, the folder is the user's own, and the launch's token travels with the
// request.
#include "support/UnixClient.h"
#include "toolkit/SingleInstance.h"
#include "platform/WindowActivation.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QtTest>

#include <algorithm>
#include <memory>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

class TestSingleInstance : public QObject {
    Q_OBJECT
private slots:
    void init()
    {
        dir = std::make_unique<QTemporaryDir>();
        // The folder is narrowed to the owner's bits (0700), the mode the runtime-folder cases
        // demand of a private folder, so each SingleInstance built on dir->path() starts from a
        // folder of that kind.
        QFile::setPermissions(dir->path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        savedEnvironment.clear();
        // Whether each variable was set is kept beside its value because qgetenv gives an empty
        // array both for an unset variable and for one set to empty; the flag lets cleanup unset a
        // variable instead of leaving it set to nothing.
        for (const char* name : {"XDG_RUNTIME_DIR", "XDG_CACHE_HOME", "DESKTOP_STARTUP_ID", "XDG_ACTIVATION_TOKEN"})
            savedEnvironment.append({name, qEnvironmentVariableIsSet(name), qgetenv(name)});
    }
    void cleanup()
    {
        // Each variable goes back to how init found it, so the values a case puts in the
        // environment never reach the next case.
        for (const auto& [name, set, value] : savedEnvironment) {
            if (set)
                qputenv(name, value);
            else
                qunsetenv(name);
        }
        // Dropping the QTemporaryDir removes the folder and whatever the case left in it: locks,
        // sockets, pipes, links and blockers.
        dir.reset();
    }

    void lockFileLeftBehindLocksNoOneOut_data();
    void lockFileLeftBehindLocksNoOneOut();
    void lockThatIsNoFileLetsTheRunGoOnAlone_data();
    void lockThatIsNoFileLetsTheRunGoOnAlone();
    void silentConnectionsAreClosed();
    void channelListensAgainAfterAFailure();
    void lostSocketFileIsMadeAnew_data();
    void lostSocketFileIsMadeAnew();
    void socketPathsUpToTheAddressLimitWork_data();
    void socketPathsUpToTheAddressLimitWork();
    void runtimeFolderIsTheUsersOwn_data();
    void runtimeFolderIsTheUsersOwn();
    void requestsAreReadExactly_data();
    void requestsAreReadExactly();
    void launchTokenTravelsWithTheRequest_data();
    void launchTokenTravelsWithTheRequest();
    void othersFilesInTheFolderStay();

private:
    QString path(const QString& name) const { return dir->filePath(name); }
    // A second launch hands over to the running one, which counts its reopen
    // requests in reopened.
    void verifyHandOver(const int& reopened, const QString& folder = QString(), const QString& key = QStringLiteral("probe")) const
    {
        // An empty folder argument means the case's own temporary folder; the socket-path and
        // runtime cases pass their own folder and key so that the second launch looks in the same
        // place as the running one.
        tk::SingleInstance second(key, folder.isEmpty() ? dir->path() : folder);
        // The running instance holds the lock, so the second launch must fail to become the
        // running instance before it may ask for a reopen.
        QVERIFY(!second.becomeRunningInstance());
        // reopened is a reference to the running instance's counter, which its onReopen callback
        // raises; taking a snapshot here lets the check demand exactly one more reopen, whatever
        // came before.
        const int before = reopened;
        QVERIFY(second.askRunningInstanceToReopen());
        // QTRY_COMPARE turns the event loop while it polls, which lets the running instance in
        // this same process accept the connection, read the request and call onReopen.
        QTRY_COMPARE(reopened, before + 1);
    }
    // Held by pointer so that init can make a new folder for every case and cleanup can remove it.
    std::unique_ptr<QTemporaryDir> dir;
    struct Variable {
        const char* name;
        bool set;
        QByteArray value;
    };
    QList<Variable> savedEnvironment;
};

void TestSingleInstance::lockFileLeftBehindLocksNoOneOut_data()
{
    // A run killed between making the lock file and writing it, one whose
    // write was cut short, or one whose process number now belongs to another.
    QTest::addColumn<QByteArray>("lockFile");
    QTest::newRow("empty") << QByteArray();
    QTest::newRow("garbled") << QByteArray("\x01\x02 no lock of ours\n");
    QTest::newRow("cut short") << QByteArray("12");
    // The test's own process number: a check that only asked whether that process is alive would
    // find it alive, yet the run must still take over the lock.
    QTest::newRow("a live process's number") << QByteArray::number(qint64(::getpid())) + '\n';
}

void TestSingleInstance::lockFileLeftBehindLocksNoOneOut()
{
    QFETCH(QByteArray, lockFile);
    // For the key "probe" the lock lives at <folder>/probe.lock, the path that every case here
    // fills or inspects.
    QFile f(path(QStringLiteral("probe.lock")));
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(lockFile);
    f.close();

    tk::SingleInstance running(QStringLiteral("probe"), dir->path());
    int reopened = 0;
    running.onReopen = [&](const QByteArray&) { ++reopened; };
    // Whatever the lock file holds, the first run takes over, and the hand-over that follows shows
    // its channel works.
    QVERIFY(running.becomeRunningInstance());
    verifyHandOver(reopened);
}

void TestSingleInstance::lockThatIsNoFileLetsTheRunGoOnAlone_data()
{
    // What may lie where the lock file belongs; none of it can hold our lock.
    QTest::addColumn<QString>("kind");
    QTest::newRow("a pipe") << QStringLiteral("fifo");
    QTest::newRow("a folder") << QStringLiteral("folder");
    QTest::newRow("a socket") << QStringLiteral("socket");
    QTest::newRow("a link to a file") << QStringLiteral("link to file");
    QTest::newRow("a link to a device") << QStringLiteral("link to device");
    QTest::newRow("a link to nowhere") << QStringLiteral("dangling link");
}

void TestSingleInstance::lockThatIsNoFileLetsTheRunGoOnAlone()
{
    QFETCH(QString, kind);
    const QString lock = path(QStringLiteral("probe.lock"));
    const QByteArray native = QFile::encodeName(lock);
    // Each branch puts something other than a regular file at the lock path; the case then expects
    // no launch to block on it and none to be locked out.
    if (kind == QLatin1String("fifo")) {
        QCOMPARE(::mkfifo(native.constData(), 0600), 0);
    } else if (kind == QLatin1String("folder")) {
        QVERIFY(QDir().mkdir(lock));
    } else if (kind == QLatin1String("socket")) {
        QVERIFY(makeSocketFile(lock));
    } else if (kind == QLatin1String("link to file")) {
        QFile target(path(QStringLiteral("target")));
        QVERIFY(target.open(QIODevice::WriteOnly));
        QVERIFY(QFile::link(target.fileName(), lock));
    } else if (kind == QLatin1String("link to device")) {
        QVERIFY(QFile::link(QStringLiteral("/dev/null"), lock));
    } else {
        // The link's target is never created, so the link points at nothing.
        QVERIFY(QFile::link(path(QStringLiteral("nowhere")), lock));
    }

    // Every launch runs at once, alone and without a channel; the thing in
    // the lock's place stays as it was.
    tk::SingleInstance first(QStringLiteral("probe"), dir->path());
    QVERIFY(first.becomeRunningInstance());
    // Without a lock of its own the run does not listen, so no second launch can find it and hand
    // over.
    QVERIFY(!first.isListening());
    tk::SingleInstance second(QStringLiteral("probe"), dir->path());
    // The second launch is not kept out either: with no usable lock, neither run can exclude the
    // other.
    QVERIFY(second.becomeRunningInstance());
    struct stat info {};
    // lstat rather than stat, so that a link is looked at as itself; the check shows that nothing
    // was replaced with a regular file or swapped for one.
    QCOMPARE(::lstat(native.constData(), &info), 0);
    QVERIFY(!S_ISREG(info.st_mode));
}

void TestSingleInstance::silentConnectionsAreClosed()
{
    tk::SingleInstance running(QStringLiteral("probe"), dir->path());
    int reopened = 0;
    running.onReopen = [&](const QByteArray&) { ++reopened; };
    QVERIFY(running.becomeRunningInstance());

    // More silent connections than are served at once: the running instance
    // closes each after a while, those that waited in the queue too.
    std::vector<std::unique_ptr<UnixClient>> silent;
    // Three more than maxConnections, so some connections must wait in the listen queue while the
    // others are being served.
    for (int i = 0; i < tk::SingleInstance::maxConnections + 3; ++i) {
        silent.push_back(std::make_unique<UnixClient>(running.socketPath()));
        QVERIFY(silent.back()->isConnected());
    }
    const auto allClosed = [&] {
        return std::all_of(silent.begin(), silent.end(), [](const auto& s) { return s->peerClosed(); });
    };
    // The bound allows for more than one round of the request timeout, since queued connections
    // are only served after earlier ones close, plus 5 s of slack.
    QTRY_VERIFY_WITH_TIMEOUT(allClosed(), 4 * tk::SingleInstance::requestTimeoutMs + 5000);
    // A connection that sends nothing is no request: closing it must never count as a reopen.
    QCOMPARE(reopened, 0);
    // After the flood has been dealt with, the channel still serves a real launch.
    verifyHandOver(reopened);
}

void TestSingleInstance::channelListensAgainAfterAFailure()
{
    // Something that cannot be cleared away sits where the channel belongs.
    const QString blocker = path(QStringLiteral("probe.socket"));
    // A folder with something inside sits at the socket path; the instance cannot clear away a
    // folder that is not empty, so listening fails at first.
    QVERIFY(QDir().mkpath(blocker + QStringLiteral("/inside")));
    tk::SingleInstance running(QStringLiteral("probe"), dir->path());
    int reopened = 0;
    running.onReopen = [&](const QByteArray&) { ++reopened; };
    // The lock is still taken, so the run goes on even though its channel cannot come up yet.
    QVERIFY(running.becomeRunningInstance());
    QVERIFY(QFileInfo(blocker).isDir());

    // Once it is gone, the channel comes up by itself.
    QVERIFY(QDir(blocker).removeRecursively());
    // Nothing further is called on running: it must retry by itself while QTRY_VERIFY turns the
    // event loop.
    QTRY_VERIFY(isSocketFile(blocker));
    verifyHandOver(reopened);
}

void TestSingleInstance::lostSocketFileIsMadeAnew_data()
{
    // What a cleaner of the runtime folder, or another program, does to the
    // socket file while the program runs.
    QTest::addColumn<QString>("loss");
    QTest::newRow("removed") << QStringLiteral("removed");
    QTest::newRow("replaced by a file") << QStringLiteral("file");
    QTest::newRow("replaced by a socket no one listens on") << QStringLiteral("socket");
}

void TestSingleInstance::lostSocketFileIsMadeAnew()
{
    QFETCH(QString, loss);
    tk::SingleInstance running(QStringLiteral("probe"), dir->path());
    // A 50 ms check lets the running instance notice the lost socket well within the 10 s wait
    // below.
    running.setSocketCheckInterval(50);
    int reopened = 0;
    running.onReopen = [&](const QByteArray&) { ++reopened; };
    QVERIFY(running.becomeRunningInstance());
    const QString socket = running.socketPath();
    // A first connection succeeds, so the failure after the loss comes from the loss and not from
    // a channel that never came up.
    QVERIFY(UnixClient(socket).isConnected());

    // Every row starts by removing the socket; the "file" and "socket" rows then put something
    // that does not listen at the same path.
    QVERIFY(QFile::remove(socket));
    if (loss == QLatin1String("file")) {
        QFile f(socket);
        QVERIFY(f.open(QIODevice::WriteOnly));
    } else if (loss == QLatin1String("socket")) {
        QVERIFY(makeSocketFile(socket));
    }
    // Right after the loss nothing accepts connections at the path, whatever now lies there.
    QVERIFY(!UnixClient(socket).isConnected());

    // The running instance notices, listens again, and later launches reach it.
    QTRY_VERIFY_WITH_TIMEOUT(UnixClient(socket).isConnected(), 10000);
    verifyHandOver(reopened);
}

void TestSingleInstance::socketPathsUpToTheAddressLimitWork_data()
{
    // The socket path is the folder, a slash and "orbivox.socket": a Unix
    // socket address holds 107 bytes of path.
    QTest::addColumn<int>("folderBytes");
    QTest::addColumn<bool>("listening");
    // The socket name "orbivox.socket" is 14 bytes, so a folder of 84 bytes gives a socket path of
    // 84 + 1 + 14 = 99 bytes.
    QTest::newRow("84 bytes") << 84 << true;
    QTest::newRow("88 bytes") << 88 << true;
    QTest::newRow("92 bytes, the socket path of 107 just fits") << 92 << true;
    // 93 + 1 + 14 = 108 bytes, one more than sun_path holds beside its closing NUL.
    QTest::newRow("93 bytes, the socket path of 108 cannot fit") << 93 << false;
}

void TestSingleInstance::socketPathsUpToTheAddressLimitWork()
{
    QFETCH(int, folderBytes);
    QFETCH(bool, listening);
    // The padding is the folder's length less the temporary path and the slash between them; for a
    // temporary path of 20 bytes and 92 wanted, 92 − 20 − 1 = 71 'd' characters follow the slash.
    const qsizetype padding = folderBytes - dir->path().toUtf8().size() - 1;
    // A padding below 1 means the temporary path alone already fills the length this row needs.
    if (padding < 1)
        QSKIP("the temporary folder's path is too long for this case");
    const QString folder = path(QString(padding, QLatin1Char('d')));
    QCOMPARE(folder.toUtf8().size(), qsizetype(folderBytes));

    // The key "orbivox" makes the socket file "orbivox.socket", the name the lengths above are
    // counted with.
    tk::SingleInstance running(QStringLiteral("orbivox"), folder);
    int reopened = 0;
    running.onReopen = [&](const QByteArray&) { ++reopened; };
    QVERIFY(running.becomeRunningInstance());
    QCOMPARE(running.isListening(), listening);
    if (listening) {
        verifyHandOver(reopened, folder, QStringLiteral("orbivox"));
    } else {
        // The lock still keeps a second run from starting; it ends at once.
        tk::SingleInstance second(QStringLiteral("orbivox"), folder);
        QVERIFY(!second.becomeRunningInstance());
        // With no channel to reach, asking for a reopen fails at once instead of waiting.
        QVERIFY(!second.askRunningInstanceToReopen());
    }
}

void TestSingleInstance::runtimeFolderIsTheUsersOwn_data()
{
    // Where $XDG_RUNTIME_DIR points; "" leaves it unset.
    QTest::addColumn<QString>("runtime");
    QTest::addColumn<QString>("expected"); // "runtime", "fallback" or "" for none
    QTest::newRow("a private folder of the user's") << QStringLiteral("private") << QStringLiteral("runtime");
    QTest::newRow("unset") << QString() << QStringLiteral("fallback");
    QTest::newRow("a relative path") << QStringLiteral("relative") << QStringLiteral("fallback");
    QTest::newRow("missing") << QStringLiteral("missing") << QStringLiteral("fallback");
    QTest::newRow("open to everyone") << QStringLiteral("mode 0777") << QStringLiteral("fallback");
    QTest::newRow("open to the group") << QStringLiteral("mode 0750") << QStringLiteral("fallback");
    QTest::newRow("another user's") << QStringLiteral("another user's") << QStringLiteral("fallback");
    QTest::newRow("a link to a private folder") << QStringLiteral("link") << QStringLiteral("fallback");
    QTest::newRow("a file") << QStringLiteral("file") << QStringLiteral("fallback");
    QTest::newRow("unusable, and the fallback is a link") << QStringLiteral("mode 0777, fallback a link") << QString();
}

void TestSingleInstance::runtimeFolderIsTheUsersOwn()
{
    QFETCH(QString, runtime);
    QFETCH(QString, expected);
    const QString cache = path(QStringLiteral("cache"));
    const QString fallback = cache + QStringLiteral("/orbivox/runtime");
    const QString folder = path(QStringLiteral("runtime"));
    qputenv("XDG_CACHE_HOME", QFile::encodeName(cache));
    if (runtime.isEmpty()) {
        qunsetenv("XDG_RUNTIME_DIR");
    } else if (runtime == QLatin1String("relative")) {
        // A relative path is rejected even though a folder of that name could exist relative to
        // the working folder.
        qputenv("XDG_RUNTIME_DIR", "runtime");
    } else {
        qputenv("XDG_RUNTIME_DIR", QFile::encodeName(folder));
    }
    // mkpath is followed by setPermissions so that the folder ends with exactly the wanted bits,
    // whatever the umask.
    const auto makeFolder = [&](const QString& at, QFile::Permissions mode) {
        return QDir().mkpath(at) && QFile::setPermissions(at, mode);
    };
    const QFile::Permissions owner = QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner;
    if (runtime == QLatin1String("private")) {
        QVERIFY(makeFolder(folder, owner));
    } else if (runtime.startsWith(QLatin1String("mode 0777"))) {
        QVERIFY(makeFolder(folder, owner | QFile::ReadGroup | QFile::WriteGroup | QFile::ExeGroup | QFile::ReadOther
                                       | QFile::WriteOther | QFile::ExeOther));
    } else if (runtime == QLatin1String("mode 0750")) {
        QVERIFY(makeFolder(folder, owner | QFile::ReadGroup | QFile::ExeGroup));
    } else if (runtime == QLatin1String("another user's")) {
        QVERIFY(makeFolder(folder, owner));
        // Giving a folder to another user needs the superuser, so the row is skipped for anyone
        // else.
        if (::chown(QFile::encodeName(folder).constData(), 65534, 65534) != 0)
            QSKIP("only the superuser can give a folder to another user");
    } else if (runtime == QLatin1String("link")) {
        QVERIFY(makeFolder(path(QStringLiteral("elsewhere")), owner));
        // The link points at a folder that is private in itself, yet the runtime folder is still
        // not accepted through a link.
        QVERIFY(QFile::link(path(QStringLiteral("elsewhere")), folder));
    } else if (runtime == QLatin1String("file")) {
        QFile f(folder);
        QVERIFY(f.open(QIODevice::WriteOnly));
    }
    if (runtime.endsWith(QLatin1String("fallback a link"))) {
        QVERIFY(makeFolder(path(QStringLiteral("elsewhere")), owner));
        QVERIFY(QDir().mkpath(cache + QStringLiteral("/orbivox")));
        // The fallback path itself becomes a link, so neither place is usable and the chosen
        // folder must be empty.
        QVERIFY(QFile::link(path(QStringLiteral("elsewhere")), fallback));
    }

    const QString chosen = tk::SingleInstance::privateRuntimeFolder();
    if (expected == QLatin1String("runtime"))
        QCOMPARE(chosen, folder);
    else if (expected == QLatin1String("fallback"))
        QCOMPARE(chosen, fallback);
    else
        QCOMPARE(chosen, QString());
    if (!chosen.isEmpty()) {
        QVERIFY(tk::SingleInstance::isPrivateFolder(chosen));
        // The program's own check works there.
        tk::SingleInstance running(QStringLiteral("probe"));
        QCOMPARE(running.folder(), chosen);
        int reopened = 0;
        running.onReopen = [&](const QByteArray&) { ++reopened; };
        QVERIFY(running.becomeRunningInstance());
        QVERIFY(running.isListening());
        verifyHandOver(reopened, chosen);
    }
}

void TestSingleInstance::requestsAreReadExactly_data()
{
    QTest::addColumn<QByteArray>("request");
    QTest::addColumn<bool>("reopens");
    QTest::addColumn<QByteArray>("token");
    // A token of exactly maxTokenBytes is accepted; the row after it adds one byte and is refused.
    const QByteArray longest(tk::SingleInstance::maxTokenBytes, 'x');
    QTest::newRow("plain") << QByteArray("rapp\n") << true << QByteArray();
    QTest::newRow("an X11 startup id") << QByteArray("rapp launcher-42-host-orbivox-0_TIME8812\n") << true
                                       << QByteArray("launcher-42-host-orbivox-0_TIME8812");
    QTest::newRow("a Wayland token") << QByteArray("rapp 6f2c-aa_01/b+=\n") << true << QByteArray("6f2c-aa_01/b+=");
    QTest::newRow("the longest token") << "rapp " + longest + '\n' << true << longest;
    QTest::newRow("a token too long") << "rapp " + longest + "x\n" << false << QByteArray();
    QTest::newRow("an empty token") << QByteArray("rapp \n") << false << QByteArray();
    QTest::newRow("two spaces") << QByteArray("rapp  id\n") << false << QByteArray();
    QTest::newRow("a token with a space") << QByteArray("rapp id more\n") << false << QByteArray();
    QTest::newRow("a token with a tab") << QByteArray("rapp id\tmore\n") << false << QByteArray();
    QTest::newRow("a token with a control") << QByteArray("rapp id\x1bmore\n") << false << QByteArray();
    // The explicit length of 13 keeps the bytes after the NUL, which the const char* constructor
    // alone would cut off.
    QTest::newRow("a token with a NUL") << QByteArray("rapp id\0more\n", 13) << false << QByteArray();
    QTest::newRow("a token beyond ASCII") << QByteArray("rapp id\xc3\xa9\n") << false << QByteArray();
    QTest::newRow("a carriage return") << QByteArray("rapp\r\n") << false << QByteArray();
    QTest::newRow("two lines") << QByteArray("rapp\n\n") << false << QByteArray();
    QTest::newRow("two requests") << QByteArray("rapp\nrapp\n") << false << QByteArray();
    QTest::newRow("no line end") << QByteArray("rapp") << false << QByteArray();
    QTest::newRow("run together") << QByteArray("rappx\n") << false << QByteArray();
    QTest::newRow("capitals") << QByteArray("RAPP\n") << false << QByteArray();
    QTest::newRow("another event") << QByteArray("quit\n") << false << QByteArray();
    // Length 6 for the same reason: the request starts with the NUL.
    QTest::newRow("a leading NUL") << QByteArray("\0rapp\n", 6) << false << QByteArray();
    // 4096 bytes with no line end, to check that a long stream of junk leads to no reopen.
    QTest::newRow("4 KiB of junk") << QByteArray(4096, 'x') << false << QByteArray();
}

void TestSingleInstance::requestsAreReadExactly()
{
    QFETCH(QByteArray, request);
    QFETCH(bool, reopens);
    QFETCH(QByteArray, token);
    tk::SingleInstance running(QStringLiteral("probe"), dir->path());
    QList<QByteArray> tokens;
    running.onReopen = [&](const QByteArray& t) { tokens.append(t); };
    QVERIFY(running.becomeRunningInstance());
    {
        UnixClient client(running.socketPath());
        QVERIFY(client.isConnected());
        QVERIFY(client.send(request));
        // Closing the write side ends the stream, so the running instance reaches end of input
        // right after the request instead of waiting for more bytes.
        client.shutdownWrite();
        // The running instance has dealt with the request once it closes the connection.
        QTRY_VERIFY(client.peerClosed());
    }
    // Each row ends with either exactly one onReopen call carrying the expected token (empty for a
    // plain request) or no call at all.
    QCOMPARE(tokens, reopens ? QList<QByteArray>{token} : QList<QByteArray>());
}

void TestSingleInstance::launchTokenTravelsWithTheRequest_data()
{
    QTest::addColumn<QByteArray>("startupId"); // $DESKTOP_STARTUP_ID, unset when null
    QTest::addColumn<QByteArray>("activationToken"); // $XDG_ACTIVATION_TOKEN, unset when null
    QTest::addColumn<QByteArray>("received");
    QTest::newRow("none") << QByteArray() << QByteArray() << QByteArray();
    QTest::newRow("an X11 startup id") << QByteArray("menu-7-host_TIME4242") << QByteArray() << QByteArray("menu-7-host_TIME4242");
    QTest::newRow("a Wayland token") << QByteArray() << QByteArray("a1b2c3") << QByteArray("a1b2c3");
    QTest::newRow("both: the Wayland token") << QByteArray("menu-7_TIME1") << QByteArray("a1b2c3") << QByteArray("a1b2c3");
    // A refused id does not stop the reopen: the request still goes through, with an empty token
    // in its place.
    QTest::newRow("a malformed id is left out") << QByteArray("two words") << QByteArray() << QByteArray("");
    QTest::newRow("an overlong id is left out")
        << QByteArray(tk::SingleInstance::maxTokenBytes + 1, 'i') << QByteArray() << QByteArray("");
}

void TestSingleInstance::launchTokenTravelsWithTheRequest()
{
    QFETCH(QByteArray, startupId);
    QFETCH(QByteArray, activationToken);
    QFETCH(QByteArray, received);
    tk::SingleInstance running(QStringLiteral("probe"), dir->path());
    QList<QByteArray> tokens;
    running.onReopen = [&](const QByteArray& t) { tokens.append(t); };
    QVERIFY(running.becomeRunningInstance());

    // The second launch as the program makes it.
    qunsetenv("DESKTOP_STARTUP_ID");
    // Both variables are cleared first, so a row that sets only one of them is not mixed with a
    // value left over from the test's own environment.
    qunsetenv("XDG_ACTIVATION_TOKEN");
    if (!startupId.isNull())
        qputenv("DESKTOP_STARTUP_ID", startupId);
    if (!activationToken.isNull())
        qputenv("XDG_ACTIVATION_TOKEN", activationToken);
    // The token is read before forgetLaunchToken clears the environment; after that call it exists
    // only in this copy.
    const QByteArray token = platform::activation::launchToken();
    tk::SingleInstance second(QStringLiteral("probe"), dir->path());
    QVERIFY(!second.becomeRunningInstance());
    // The checks that follow show forgetLaunchToken unsets both variables, whichever of them
    // supplied the token.
    platform::activation::forgetLaunchToken();
    QVERIFY(!qEnvironmentVariableIsSet("DESKTOP_STARTUP_ID"));
    QVERIFY(!qEnvironmentVariableIsSet("XDG_ACTIVATION_TOKEN"));
    // The token is handed over explicitly, since the environment no longer holds it.
    QVERIFY(second.askRunningInstanceToReopen(token));
    QTRY_COMPARE(tokens, QList<QByteArray>{received});
}

void TestSingleInstance::othersFilesInTheFolderStay()
{
    // Names like the channel's that the program did not make.
    const QStringList names{QStringLiteral("probe.socket.Ab12Cd"), QStringLiteral("probe.socket.bak"),
                            QStringLiteral("probe.lock.old"), QStringLiteral("other.socket")};
    for (const QString& name : names) {
        QFile f(path(name));
        QVERIFY(f.open(QIODevice::WriteOnly));
    }
    // A folder named like a temporary socket, to show the clean-up leaves folders alone as well.
    QVERIFY(QDir(dir->path()).mkdir(QStringLiteral("probe.socket.Zz99Yy")));
    {
        // The scope ends the run, so the checks below see what its destruction leaves behind.
        tk::SingleInstance running(QStringLiteral("probe"), dir->path());
        QVERIFY(running.becomeRunningInstance());
        QVERIFY(running.isListening());
    }
    for (const QString& name : names)
        QVERIFY2(QFileInfo::exists(path(name)), qPrintable(name));
    QVERIFY(QFileInfo(path(QStringLiteral("probe.socket.Zz99Yy"))).isDir());
    // The run leaves its lock file behind and nothing else of its own.
    QVERIFY(QFileInfo::exists(path(QStringLiteral("probe.lock"))));
    // The socket file is gone once the run ends, while its lock file stays.
    QVERIFY(!QFileInfo::exists(path(QStringLiteral("probe.socket"))));
}

QTEST_GUILESS_MAIN(TestSingleInstance)
#include "tst_single_instance.moc"
