// The safe file as the disk sees it: a replacement reaches the disk before it
// takes the old file's place, keeps the old file's permission bits, and a new
// file is the owner's alone; the start-up clean-up leaves other users'
// temporaries alone; and reading never waits for a pipe in the file's place.
//
// Some cases run this program again as a child, under strace or in a user
// namespace: `tst_safe_file --replace PATH` replaces PATH, and
// `tst_safe_file --leftovers FOLDER` runs the clean-up case as the user it is
// (root, or root of a user namespace) and exits with 0 when it holds.
#include "platform/SafeFile.h"
#include "platform/SystemServices.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <future>
#include <sys/stat.h>
#include <unistd.h>

namespace {

constexpr uid_t otherUser = 1; // a system user, never the one who runs the tests

mode_t modeOf(const QString& path)
{
    struct stat st {};
    return ::stat(QFile::encodeName(path).constData(), &st) == 0 ? st.st_mode & 07777 : mode_t(-1);
}

bool write(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
}

// While it lives, the process's umask is the given one.
class Umask {
public:
    explicit Umask(mode_t mask) : old_(::umask(mask)) {}
    ~Umask() { ::umask(old_); }
    Umask(const Umask&) = delete;
    Umask& operator=(const Umask&) = delete;

private:
    mode_t old_;
};

// The clean-up case, run by a user who may give a file away: a temporary of
// ours and one that belongs to another user, then the clean-up. Empty when
// ours went and theirs stayed, else what went wrong.
QString leftoversOfOthersStay(const QString& folder)
{
    const QString base = QStringLiteral("prefs");
    const QString ours = QDir(folder).filePath(platform::temporaryName(base));
    const QString theirs = QDir(folder).filePath(platform::temporaryName(base));
    if (!write(ours, "ours") || !write(theirs, "theirs"))
        return QStringLiteral("cannot write the temporaries");
    if (::chown(QFile::encodeName(theirs).constData(), otherUser, otherUser) != 0)
        return QStringLiteral("cannot give a file to another user: ") + QString::fromLocal8Bit(strerror(errno));
    platform::removeLeftovers(folder, base);
    if (QFile::exists(ours))
        return QStringLiteral("our own temporary was not removed");
    if (!QFile::exists(theirs))
        return QStringLiteral("another user's temporary was removed");
    return {};
}

int childMain(const QStringList& args)
{
    if (args.value(1) == QLatin1String("--replace"))
        return platform::replaceRegularFile(args.value(2), "replaced\r") ? 0 : 1;
    const QString failure = leftoversOfOthersStay(args.value(2));
    if (!failure.isEmpty())
        qWarning("%s", qPrintable(failure));
    return failure.isEmpty() ? 0 : 1;
}

} // namespace

class TestSafeFile : public QObject {
    Q_OBJECT
private slots:
    void replacementIsSyncedBeforeItIsRenamed_data();
    void replacementIsSyncedBeforeItIsRenamed();
    void replacementKeepsTheFilesMode_data();
    void replacementKeepsTheFilesMode();
    void newFileIsTheOwnersAlone_data();
    void newFileIsTheOwnersAlone();
    void cleanUpLeavesOtherUsersTemporariesAlone();
    void readingAPipeNeverWaits_data();
    void readingAPipeNeverWaits();

private:
    QTemporaryDir dir;
};

void TestSafeFile::replacementIsSyncedBeforeItIsRenamed_data()
{
    QTest::addColumn<bool>("existing");
    QTest::newRow("a file replaced") << true;
    QTest::newRow("a new file") << false;
}

void TestSafeFile::replacementIsSyncedBeforeItIsRenamed()
{
    // The system calls of a replacement, as strace sees them, with the paths
    // of their file descriptors: the temporary is synced, and only then
    // renamed over the file.
    QFETCH(bool, existing);
    const QString strace = QStandardPaths::findExecutable(QStringLiteral("strace"));
    QVERIFY2(!strace.isEmpty(), "strace is missing: scripts/install-deps installs it");
    const QString path = dir.filePath(QStringLiteral("synced"));
    QFile::remove(path);
    if (existing)
        QVERIFY(write(path, "old"));

    QProcess traced;
    // A sanitizer build's leak detection cannot work under a tracer.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("ASAN_OPTIONS"),
                       environment.value(QStringLiteral("ASAN_OPTIONS")) + QStringLiteral(":detect_leaks=0"));
    traced.setProcessEnvironment(environment);
    const QString log = dir.filePath(QStringLiteral("trace"));
    traced.start(strace, {"-f", "-y", "-o", log, "-e", "trace=fsync,fdatasync,rename,renameat,renameat2",
                          QCoreApplication::applicationFilePath(), "--replace", path});
    QVERIFY(traced.waitForFinished(10000)); // a hang fails, and soon
    const QByteArray errors = traced.readAllStandardError();
    if (errors.contains("ptrace") && errors.contains("Operation not permitted"))
        QSKIP(("this system does not let strace trace a child: " + errors).constData());
    QCOMPARE(traced.exitCode(), 0);
    QFile f(log);
    QVERIFY(f.open(QIODevice::ReadOnly));
    const QString trace = QString::fromLocal8Bit(f.readAll());

    const QRegularExpression rename(QStringLiteral(R"re(rename(?:at2?)?\([^"]*"([^"]*)"[^"]*"([^"]*)"[^)\n]*\) = 0)re"));
    const QRegularExpressionMatch renamed = rename.match(trace);
    QVERIFY2(renamed.hasMatch(), qPrintable(trace));
    const QString temporary = QFileInfo(renamed.captured(1)).fileName();
    QVERIFY2(platform::isTemporaryName(temporary, QStringLiteral("synced")), qPrintable(trace));
    QCOMPARE(QFileInfo(renamed.captured(2)).fileName(), QStringLiteral("synced"));
    const qsizetype synced = trace.indexOf(QRegularExpression(
        QStringLiteral(R"(f(?:data)?sync\(\d+<[^>]*/%1>\) = 0)").arg(QRegularExpression::escape(temporary))));
    QVERIFY2(synced >= 0 && synced < renamed.capturedStart(), qPrintable(trace));
    QVERIFY(QFile::exists(path));
}

void TestSafeFile::replacementKeepsTheFilesMode_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<int>("umask");
    QTest::newRow("0600") << 0600 << 022;
    QTest::newRow("0640") << 0640 << 022;
    QTest::newRow("0644 under a narrow umask") << 0644 << 077;
    QTest::newRow("0604") << 0604 << 0;
    QTest::newRow("0400, read only") << 0400 << 022;
}

void TestSafeFile::replacementKeepsTheFilesMode()
{
    QFETCH(int, mode);
    QFETCH(int, umask);
    const QString path = dir.filePath(QStringLiteral("moded"));
    QFile::remove(path);
    QVERIFY(write(path, "old"));
    QCOMPARE(::chmod(QFile::encodeName(path).constData(), mode_t(mode)), 0);
    {
        const Umask mask{mode_t(umask)};
        QVERIFY(platform::replaceRegularFile(path, "new"));
    }
    QCOMPARE(int(modeOf(path)), mode);
    QFile f(path);
    QVERIFY(f.open(QIODevice::ReadOnly));
    QCOMPARE(f.readAll(), QByteArray("new"));
}

void TestSafeFile::newFileIsTheOwnersAlone_data()
{
    QTest::addColumn<int>("umask");
    QTest::newRow("usual umask") << 022;
    QTest::newRow("open umask") << 0;
}

void TestSafeFile::newFileIsTheOwnersAlone()
{
    // A new preferences file is created in the preferences folder, which is
    // made the owner's alone (0700) when it is missing: nobody else may
    // reach the file, whatever its own bits.
    QFETCH(int, umask);
    const QString home = dir.filePath(QStringLiteral("home-%1").arg(umask));
    const QByteArray oldHome = qgetenv("XDG_CONFIG_HOME");
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(home + QStringLiteral("/config")));
    QString folder;
    {
        const Umask mask{mode_t(umask)};
        folder = platform::system::preferencesFolder();
        QVERIFY(!folder.isEmpty());
        QVERIFY(platform::replaceRegularFile(QDir(folder).filePath(QStringLiteral("new")), "new"));
    }
    qputenv("XDG_CONFIG_HOME", oldHome);
    QCOMPARE(int(modeOf(folder)), 0700);
    QCOMPARE(int(modeOf(QDir(folder).filePath(QStringLiteral("new")))), 0666 & ~umask);
}

void TestSafeFile::cleanUpLeavesOtherUsersTemporariesAlone()
{
    // Giving a file to another user needs root: as root the case runs here,
    // with a real other user; any other user runs it as root of a user
    // namespace whose other users are the subordinate ids of /etc/subuid
    // (newuidmap, from the uidmap package, maps them).
    const QString folder = dir.filePath(QStringLiteral("leftovers"));
    QVERIFY(QDir().mkpath(folder));
    if (::geteuid() == 0) {
        const QString failure = leftoversOfOthersStay(folder);
        QVERIFY2(failure.isEmpty(), qPrintable(failure));
        return;
    }
    QProcess child;
    child.start(QStringLiteral("unshare"), {"--map-root-user", "--map-auto", QCoreApplication::applicationFilePath(),
                                            "--leftovers", folder});
    QVERIFY(child.waitForFinished(10000));
    const QByteArray errors = child.readAllStandardError();
    if (child.exitStatus() != QProcess::NormalExit || errors.startsWith("unshare:") || errors.contains("newuidmap"))
        QSKIP(("needs root, or a user namespace with subordinate user ids: " + errors).constData());
    QVERIFY2(child.exitCode() == 0, errors.constData());
}

void TestSafeFile::readingAPipeNeverWaits_data()
{
    QTest::addColumn<bool>("throughALink");
    QTest::newRow("a pipe in the file's place") << false;
    QTest::newRow("a link to a pipe") << true;
}

void TestSafeFile::readingAPipeNeverWaits()
{
    // A pipe that takes the file's place after it was looked at: the read
    // fails at once instead of waiting for a writer. A read that waits is
    // let go after a short while (by opening the pipe's other end) and fails
    // the test.
    QFETCH(bool, throughALink);
    const QString pipe = dir.filePath(QStringLiteral("pipe"));
    const QString path = dir.filePath(QStringLiteral("read"));
    QFile::remove(pipe);
    QFile::remove(path);
    QCOMPARE(::mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
    if (throughALink)
        QVERIFY(QFile::link(pipe, path));

    auto reading = std::async(std::launch::async, [&] {
        QByteArray bytes;
        return platform::readRegularFile(throughALink ? path : pipe, 4096, bytes);
    });
    const bool waited = reading.wait_for(std::chrono::seconds(5)) != std::future_status::ready;
    if (waited) {
        const int writer = ::open(QFile::encodeName(pipe).constData(), O_WRONLY | O_NONBLOCK);
        reading.wait();
        if (writer >= 0)
            ::close(writer);
    }
    QVERIFY2(!waited, "the read waited for a writer");
    QVERIFY(!reading.get());
}

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = QCoreApplication::arguments();
    if (args.size() == 3 && (args.at(1) == QLatin1String("--replace") || args.at(1) == QLatin1String("--leftovers")))
        return childMain(args);
    TestSafeFile test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_safe_file.moc"
