// The one-running-program channel: a lock file left behind never locks the
// user out, silent connections cannot wear the channel down, a broken
// channel is made anew, and only our own leftovers are cleared at start.
#include "toolkit/SingleInstance.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocalSocket>
#include <QTemporaryDir>
#include <QtTest>

#include <algorithm>
#include <cstring>
#include <memory>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>
#include <vector>

namespace {

// Makes a socket file at path, as a channel would.
bool makeSocketFile(const QString& path)
{
    const QByteArray native = QFile::encodeName(path);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    if (size_t(native.size()) >= sizeof address.sun_path)
        return false;
    std::memcpy(address.sun_path, native.constData(), size_t(native.size()));
    const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    const bool made = fd >= 0 && ::bind(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
    if (fd >= 0)
        ::close(fd);
    return made;
}

} // namespace

class TestSingleInstance : public QObject {
    Q_OBJECT
private slots:
    void init()
    {
        dir = std::make_unique<QTemporaryDir>();
        QFile::setPermissions(dir->path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }
    void cleanup() { dir.reset(); }

    void lockFileLeftBehindLocksNoOneOut_data();
    void lockFileLeftBehindLocksNoOneOut();
    void silentConnectionsAreClosed();
    void channelListensAgainAfterAFailure();
    void leftoverSocketFoldersAreRemoved_data();
    void leftoverSocketFoldersAreRemoved();
    void leftoversStayWhileAnotherRuns();

private:
    QString path(const QString& name) const { return dir->filePath(name); }
    // A second launch hands over to the running one, which counts its reopen
    // requests in reopened.
    void verifyHandOver(const int& reopened) const
    {
        tk::SingleInstance second(QStringLiteral("probe"), dir->path());
        QVERIFY(!second.becomeRunningInstance());
        const int before = reopened;
        QVERIFY(second.askRunningInstanceToReopen());
        QTRY_COMPARE(reopened, before + 1);
    }
    std::unique_ptr<QTemporaryDir> dir;
};

void TestSingleInstance::lockFileLeftBehindLocksNoOneOut_data()
{
    // A run killed between making the lock file and writing it, one whose
    // write was cut short, or one whose process number now belongs to another.
    QTest::addColumn<QByteArray>("lockFile");
    QTest::newRow("empty") << QByteArray();
    QTest::newRow("garbled") << QByteArray("\x01\x02 no lock of ours\n");
    QTest::newRow("cut short") << QByteArray("12");
    QTest::newRow("a live process's number") << QByteArray::number(qint64(::getpid())) + '\n';
}

void TestSingleInstance::lockFileLeftBehindLocksNoOneOut()
{
    QFETCH(QByteArray, lockFile);
    QFile f(path(QStringLiteral("probe.lock")));
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(lockFile);
    f.close();

    tk::SingleInstance running(QStringLiteral("probe"), dir->path());
    int reopened = 0;
    running.onReopen = [&] { ++reopened; };
    QVERIFY(running.becomeRunningInstance());
    verifyHandOver(reopened);
}

void TestSingleInstance::silentConnectionsAreClosed()
{
    tk::SingleInstance running(QStringLiteral("probe"), dir->path());
    int reopened = 0;
    running.onReopen = [&] { ++reopened; };
    QVERIFY(running.becomeRunningInstance());

    // More silent connections than are served at once: the running instance
    // closes each after a while, those that waited in the queue too.
    std::vector<std::unique_ptr<QLocalSocket>> silent;
    for (int i = 0; i < tk::SingleInstance::maxConnections + 3; ++i) {
        silent.push_back(std::make_unique<QLocalSocket>());
        silent.back()->connectToServer(running.socketPath());
        QVERIFY(silent.back()->waitForConnected(1000));
    }
    const auto allClosed = [&] {
        return std::all_of(silent.begin(), silent.end(),
                           [](const auto& s) { return s->state() == QLocalSocket::UnconnectedState; });
    };
    QTRY_VERIFY_WITH_TIMEOUT(allClosed(), 4 * tk::SingleInstance::requestTimeoutMs + 5000);
    verifyHandOver(reopened);
}

void TestSingleInstance::channelListensAgainAfterAFailure()
{
    // Something that cannot be cleared away sits where the channel belongs.
    const QString blocker = path(QStringLiteral("probe.socket"));
    QVERIFY(QDir().mkpath(blocker + QStringLiteral("/inside")));
    tk::SingleInstance running(QStringLiteral("probe"), dir->path());
    int reopened = 0;
    running.onReopen = [&] { ++reopened; };
    QVERIFY(running.becomeRunningInstance());
    QVERIFY(QFileInfo(blocker).isDir());

    // Once it is gone, the channel comes up by itself.
    QVERIFY(QDir(blocker).removeRecursively());
    QTRY_VERIFY(QFileInfo::exists(blocker));
    verifyHandOver(reopened);
}

void TestSingleInstance::leftoverSocketFoldersAreRemoved_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("content"); // "socket", "file" or "" for an empty folder
    QTest::addColumn<bool>("removed");
    QTest::newRow("a channel's temporary folder") << QStringLiteral(".probe.socket~tmp-Ab12Cd") << QStringLiteral("socket") << true;
    QTest::newRow("an empty one") << QStringLiteral(".probe.socket~tmp-Ab12Cd") << QString() << true;
    QTest::newRow("one holding something else") << QStringLiteral(".probe.socket~tmp-Ab12Cd") << QStringLiteral("file") << false;
    QTest::newRow("five letters") << QStringLiteral(".probe.socket~tmp-Ab12C") << QStringLiteral("socket") << false;
    QTest::newRow("another key") << QStringLiteral(".other.socket~tmp-Ab12Cd") << QStringLiteral("socket") << false;
    QTest::newRow("letters only") << QStringLiteral("Ab12Cd") << QStringLiteral("socket") << false;
    // Folders a person made beside the channel are never ours to remove.
    QTest::newRow("a user's backup") << QStringLiteral("probe.socket.backup") << QStringLiteral("socket") << false;
    QTest::newRow("a user's dated copy") << QStringLiteral("probe.socket.241216") << QString() << false;
    QTest::newRow("a user's hidden copy") << QStringLiteral(".probe.socket.Ab12Cd") << QString() << false;
}

void TestSingleInstance::leftoverSocketFoldersAreRemoved()
{
    QFETCH(QString, name);
    QFETCH(QString, content);
    QFETCH(bool, removed);
    QVERIFY(QDir(dir->path()).mkdir(name));
    const QString inner = path(name + QStringLiteral("/s"));
    if (content == QStringLiteral("socket")) {
        QVERIFY(makeSocketFile(inner));
    } else if (content == QStringLiteral("file")) {
        QFile f(path(name + QStringLiteral("/notes")));
        QVERIFY(f.open(QIODevice::WriteOnly));
    }

    tk::SingleInstance running(QStringLiteral("probe"), dir->path());
    QVERIFY(running.becomeRunningInstance());
    QCOMPARE(!QFileInfo::exists(path(name)), removed);
    if (content == QStringLiteral("file"))
        QVERIFY(QFileInfo::exists(path(name + QStringLiteral("/notes"))));
}

void TestSingleInstance::leftoversStayWhileAnotherRuns()
{
    tk::SingleInstance running(QStringLiteral("probe"), dir->path());
    QVERIFY(running.becomeRunningInstance());
    // The running one may be making its channel right now.
    QVERIFY(QDir(dir->path()).mkdir(QStringLiteral(".probe.socket~tmp-Ab12Cd")));
    tk::SingleInstance second(QStringLiteral("probe"), dir->path());
    QVERIFY(!second.becomeRunningInstance());
    QVERIFY(QFileInfo::exists(path(QStringLiteral(".probe.socket~tmp-Ab12Cd"))));
}

QTEST_GUILESS_MAIN(TestSingleInstance)
#include "tst_single_instance.moc"
