// The preferences file: reading, writing, the first-launch welcome, the
// launch-count cap and the two error messages.
#include "orbivox_config.h"
#include "support/AppFixture.h"
#include "platform/SafeFile.h"

#include <QFile>
#include <QtTest>

#include <cerrno>
#include <csignal>
#include <linux/capability.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace {

// Files written while it lives may grow to a few bytes only, as on a full
// disk: a write beyond that fails instead of raising SIGXFSZ.
class FileSizeLimit {
public:
    // Ignores SIGXFSZ first and saves the old handler, so that a write past the lowered limit
    // fails with an error and does not end the process. Only the soft limit changes: the copy
    // keeps rlim_max, which lets the destructor raise the limit again.
    explicit FileSizeLimit(rlim_t bytes)
    {
        oldHandler_ = std::signal(SIGXFSZ, SIG_IGN);
        ::getrlimit(RLIMIT_FSIZE, &old_);
        rlimit lowered = old_;
        lowered.rlim_cur = bytes;
        ::setrlimit(RLIMIT_FSIZE, &lowered);
    }
    // Puts the old limit back before the old handler, so no write can meet the low limit while the
    // default action of SIGXFSZ is in force.
    ~FileSizeLimit()
    {
        ::setrlimit(RLIMIT_FSIZE, &old_);
        std::signal(SIGXFSZ, oldHandler_);
    }
    // One object owns the saved limit and handler; a copy would put them back twice.
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

private:
    // The limit in force at construction, put back by the destructor.
    rlimit old_{};
    void (*oldHandler_)(int) = SIG_DFL;
};

// While it lives, permission bits apply even when the test runs as root:
// root's override is lowered from this thread's effective capabilities and
// the real user becomes an ordinary one (checks that go by the real user,
// such as access(), would otherwise still pass). Both come back at the end.
class PermissionsApply {
public:
    // Does anything only when the effective user is root and capget succeeds; otherwise nothing
    // changes, active_ stays false, and applies() tells root from other users. The real user is
    // changed before the capabilities are lowered, and if lowering fails the real user is set back
    // to root, so a failed attempt leaves nothing changed.
    PermissionsApply()
    {
        if (::geteuid() != 0 || ::syscall(SYS_capget, &header_, saved_) != 0)
            return;
        // Both data words are copied, but only the effective set changes: the permitted set keeps
        // the two capabilities, so the destructor's capset can raise them again.
        __user_cap_data_struct lowered[2] = {saved_[0], saved_[1]};
        // These two capabilities let root skip read, write and search permission checks; both
        // numbers are below 32, so they lie in the first data word.
        lowered[0].effective &= ~((1u << CAP_DAC_OVERRIDE) | (1u << CAP_DAC_READ_SEARCH));
        // uid_t(-1) leaves the effective and saved user unchanged, so the process keeps root's
        // effective id while the real user becomes ordinaryUser.
        if (::setresuid(ordinaryUser, uid_t(-1), uid_t(-1)) != 0)
            return;
        active_ = ::syscall(SYS_capset, &header_, lowered) == 0;
        // The capabilities could not be lowered, so the real user goes back to root and applies()
        // reports false for root.
        if (!active_)
            [[maybe_unused]] const int restored = ::setresuid(0, uid_t(-1), uid_t(-1));
    }
    // Undoes the constructor in reverse order, and only when it fully succeeded: the capabilities
    // first, then the real user.
    ~PermissionsApply()
    {
        if (!active_)
            return;
        ::syscall(SYS_capset, &header_, saved_);
        [[maybe_unused]] const int restored = ::setresuid(0, uid_t(-1), uid_t(-1));
    }
    // A copy would restore the capabilities and user a second time.
    PermissionsApply(const PermissionsApply&) = delete;
    PermissionsApply& operator=(const PermissionsApply&) = delete;
    // False when root's override could not be lowered.
    bool applies() const { return active_ || ::geteuid() != 0; }

private:
    // The user that becomes the real user; fileThatCannotBeReadIsKeptAtQuit also gives files to
    // this same id.
    static constexpr uid_t ordinaryUser = 65534;
    // Version 3 of the header goes with two data words; pid 0 names the calling thread.
    __user_cap_header_struct header_{_LINUX_CAPABILITY_VERSION_3, 0};
    // The capabilities as capget found them, restored by the destructor.
    __user_cap_data_struct saved_[2]{};
    bool active_ = false;
};

// The kind of node at a path and, for a link, what it names.
QString describeNode(const QString& path)
{
    // lstat rather than stat, so a link is reported as a link and not as the node it names; a
    // dangling link or a loop of links still reads as a link.
    struct stat st {};
    // Any failure, a missing path among them, reads as "nothing"; leftoverTemporariesAreRemoved
    // takes "nothing" to mean removed.
    if (::lstat(QFile::encodeName(path).constData(), &st) != 0)
        return QStringLiteral("nothing");
    // symLinkTarget gives an absolute path, so a link written as "kept/prefs" compares equal to
    // the full path of that file.
    if (S_ISLNK(st.st_mode))
        return QStringLiteral("link to ") + QFile::symLinkTarget(path);
    if (S_ISDIR(st.st_mode))
        return QStringLiteral("folder");
    if (S_ISFIFO(st.st_mode))
        return QStringLiteral("pipe");
    if (S_ISREG(st.st_mode))
        return QStringLiteral("file");
    return QStringLiteral("other");
}

// Lines end in CR; loading this file gives tab 3 and launch count 6, since the load counts the
// current launch.
const QByteArray goodFile("prefLastUsedTab=3\rprefLaunchCount=5\rprefLastVersion=2.0.2\r");

// The exact text of the read error (Error #2), followed by the contact address.
QString readErrorText()
{
    return QStringLiteral("Something went wrong when Orbivox tried to read its preferences file.  I don't know what the problem "
                          "was (Error #2).  Default preferences will be used.If this error repeats, please report this error to ")
        + QStringLiteral(ORBIVOX_SITE_ADDRESS "/contact.html");
}

// While it lives, each read of a file's content fails with an error number.
class ReadFault {
public:
    // Set for the object's lifetime only; 0 clears the fault.
    explicit ReadFault(int errorNumber) { platform::setReadFault(errorNumber); }
    ~ReadFault() { platform::setReadFault(0); }
    // A copy's destructor would clear the fault while the first object still lives.
    ReadFault(const ReadFault&) = delete;
    ReadFault& operator=(const ReadFault&) = delete;
};

} // namespace

// Each test starts from a new AppFixture; the checks read the preference globals after load and
// save, and the fixture's messages list holds every message shown.
class TestPreferences : public QObject {
    Q_OBJECT
private slots:
    // QtTest calls init and cleanup around each data row too, so each row gets a new fixture.
    void init() { fixture = std::make_unique<AppFixture>(); }
    void cleanup() { fixture.reset(); }

    void firstLaunchWelcomesAndWritesDefaults();
    void reading_data();
    void reading();
    void emptyFileChangesNothing();
    void savingWritesTheRunningVersion();
    void failedSaveShowsTheSaveError();
    void missingFolderIsCreated();
    void unreadableFileReportsTheReadError();
    void fileThatCannotBeReadIsKeptAtQuit_data();
    void fileThatCannotBeReadIsKeptAtQuit();
    void fullDiskKeepsTheLastGoodFile_data();
    void fullDiskKeepsTheLastGoodFile();
    void readingStopsAtTheBound_data();
    void readingStopsAtTheBound();
    void onlyARegularFileIsReadOrReplaced_data();
    void onlyARegularFileIsReadOrReplaced();
    void linkToAFileIsReadAndWrittenThrough();
    void fileThatCannotBeLookedAtIsAReadError_data();
    void fileThatCannotBeLookedAtIsAReadError();
    void leftoverTemporariesAreRemoved_data();
    void leftoverTemporariesAreRemoved();

private:
    // WriteOnly truncates, so the bytes replace whatever the file held.
    void writeFile(const QByteArray& bytes) const
    {
        QFile f(fixture->preferencesPath());
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }
    // A file that is missing or cannot be opened reads as empty, the same as an empty file; tests
    // that must tell these apart check existence separately.
    QByteArray readFile() const
    {
        QFile f(fixture->preferencesPath());
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    // A path in the configuration folder, beside the preferences file.
    QString configFile(const QString& name) const { return fixture->configDir.filePath(name); }
    std::unique_ptr<AppFixture> fixture;
};

// With no file, loading shows only the welcome and writes the defaults at launch count 1; a later
// save writes the current tab but does not count another launch.
void TestPreferences::firstLaunchWelcomesAndWritesDefaults()
{
    fixture->app->loadPreferences();
    QCOMPARE(fixture->messages.size(), 1);
    QCOMPARE(fixture->messages.first(),
             QStringLiteral("Welcome to Orbivox!\r\rTo get started, choose between Weight Conversions, Size Comparisons, Year "
                            "Conversions, and Travel Times. Then enter some numbers, and start exploring some of the many worlds "
                            "of your solar system!"));
    QCOMPARE(readFile(), QByteArray("prefLastUsedTab=0\rprefLaunchCount=1\rprefLastVersion=2.0.2\r"));

    // The global that savePreferences writes out.
    prefLastUsedTab = 2;
    fixture->app->savePreferences();
    QCOMPARE(readFile(), QByteArray("prefLastUsedTab=2\rprefLaunchCount=1\rprefLastVersion=2.0.2\r"));
}

// The expected count is the value after loading, which adds this launch: 5 in the file gives 6,
// and a file without the key gives 1.
void TestPreferences::reading_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<int>("tab");
    QTest::addColumn<int>("count");
    QTest::newRow("as written") << QByteArray("prefLastUsedTab=3\rprefLaunchCount=5\rprefLastVersion=2.0.2\r") << 3 << 6;
    // 9999999 plus this launch is 10000000, which is kept; a stored 10000000 is over the cap and
    // comes back as 100000.
    QTest::newRow("count below the cap stays") << QByteArray("prefLaunchCount=9999999\r") << 0 << 10000000;
    QTest::newRow("count beyond the cap is reset") << QByteArray("prefLaunchCount=10000000\r") << 0 << 100000;
    QTest::newRow("huge count saturates, then is reset") << QByteArray("prefLaunchCount=1e300\r") << 0 << 100000;
    // The lowest int: -1e300 saturates there and is not raised by the launch. It is written as
    // -2147483647 - 1 because 2147483648 does not fit in an int.
    QTest::newRow("negative huge count saturates") << QByteArray("prefLaunchCount=-1e300\r") << 0 << int(-2147483647 - 1);
    // Blanks around key and value are trimmed, and the key is matched without regard to case.
    QTest::newRow("blanks around key and value") << QByteArray("  prefLastUsedTab  =  3  \r") << 3 << 1;
    QTest::newRow("key in capitals") << QByteArray("PREFLASTUSEDTAB=1\r") << 1 << 1;
    QTest::newRow("last key wins") << QByteArray("prefLastUsedTab=1\rprefLastUsedTab=2\r") << 2 << 1;
    // The tab is stored as read, with no range check.
    QTest::newRow("page out of range is read") << QByteArray("prefLastUsedTab=7\r") << 7 << 1;
    // Text that is no number reads as tab 0, and the count ends at 1.
    QTest::newRow("no number") << QByteArray("prefLastUsedTab=abc\rprefLaunchCount=xyz\r") << 0 << 1;
    // Fractions are cut toward zero: 4.5 becomes 4, plus this launch gives 5.
    QTest::newRow("fraction truncates") << QByteArray("prefLastUsedTab=2.9\rprefLaunchCount=4.5\r") << 2 << 5;
    QTest::newRow("line feeds") << QByteArray("prefLastUsedTab=3\nprefLaunchCount=5\n") << 3 << 6;
    QTest::newRow("CR LF") << QByteArray("prefLastUsedTab=3\r\nprefLaunchCount=5\r\n") << 3 << 6;
    // A line with a second '=' still yields 2 for the count, hence 3; blank lines, lines without
    // '=' and unknown keys change nothing.
    QTest::newRow("other keys and lines ignored") << QByteArray("colour=red\r\rjunk\rprefLaunchCount=2=9\r") << 0 << 3;
    // A last line without a line end is still read.
    QTest::newRow("no final line end") << QByteArray("prefLastUsedTab=2") << 2 << 1;
}

// No message at all: a file that exists means no welcome. The version always reads as the running
// one, whatever the file holds.
void TestPreferences::reading()
{
    QFETCH(QByteArray, file);
    QFETCH(int, tab);
    QFETCH(int, count);
    writeFile(file);
    fixture->app->loadPreferences();
    QVERIFY2(fixture->messages.isEmpty(), qPrintable(fixture->messages.join(QLatin1Char('|'))));
    QCOMPARE(prefLastUsedTab, tab);
    QCOMPARE(prefLaunchCount, count);
    QCOMPARE(prefLastVersion, QStringLiteral("2.0.2"));
}

// An empty file is no first launch: no welcome, and loading leaves the file empty instead of
// writing defaults.
void TestPreferences::emptyFileChangesNothing()
{
    writeFile(QByteArray());
    fixture->app->loadPreferences();
    QVERIFY(fixture->messages.isEmpty());
    QCOMPARE(prefLaunchCount, 1);
    QCOMPARE(readFile(), QByteArray());
}

// An older stored version is replaced by the running one when saving.
void TestPreferences::savingWritesTheRunningVersion()
{
    writeFile("prefLastUsedTab=1\rprefLaunchCount=4\rprefLastVersion=1.9\r");
    fixture->app->loadPreferences();
    fixture->app->savePreferences();
    QCOMPARE(readFile(), QByteArray("prefLastUsedTab=1\rprefLaunchCount=5\rprefLastVersion=2.0.2\r"));
}

void TestPreferences::failedSaveShowsTheSaveError()
{
    // A preferences folder below a plain file can be neither found nor made.
    QFile blocker(fixture->configDir.filePath(QStringLiteral("plainfile")));
    QVERIFY(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    // The preferences folder is looked up through XDG_CONFIG_HOME, here a path whose parent is a
    // plain file.
    qputenv("XDG_CONFIG_HOME", (blocker.fileName() + QStringLiteral("/config")).toLocal8Bit());
    prefLaunchCount = 4;
    fixture->app->savePreferences();
    QCOMPARE(fixture->messages.size(), 1);
    QCOMPARE(fixture->messages.first(),
             QStringLiteral("Sorry, an error occured while saving the preferences file (Error #7). The most likely reason for this is "
                            "that your system (startup) disk cannot be written to for some reason.  Perhaps it is a CD or is somehow "
                            "locked.  The program might work, but you won't be able to save your scores, change your preferences. If "
                            "you need help, please contact us at ")
                 + QStringLiteral(ORBIVOX_SITE_ADDRESS "/contact.html"));
    // A failed save leaves the in-memory count as it was.
    QCOMPARE(prefLaunchCount, 4);

    // Reading without a preferences folder is the read error, with the defaults.
    fixture->messages.clear();
    fixture->app->loadPreferences();
    QCOMPARE(fixture->messages.size(), 1);
    QVERIFY(fixture->messages.first().contains(QStringLiteral("(Error #2)")));
    QCOMPARE(prefLaunchCount, 1);
}

// Every missing folder on the path, "new" included, is created, and only the welcome is shown.
void TestPreferences::missingFolderIsCreated()
{
    const QString nested = fixture->configDir.filePath(QStringLiteral("new/config"));
    qputenv("XDG_CONFIG_HOME", nested.toLocal8Bit());
    fixture->app->loadPreferences();
    QCOMPARE(fixture->messages.size(), 1); // the welcome, not an error
    QVERIFY(fixture->messages.first().startsWith(QStringLiteral("Welcome to Orbivox!")));
    QVERIFY(QFile::exists(nested + QStringLiteral("/") + orbivox::preferencesFileName()));
}

void TestPreferences::unreadableFileReportsTheReadError()
{
    // A folder in place of the file exists and reads as readable, but cannot be
    // opened as a file: the read error.
    QVERIFY(QDir(fixture->configDir.path()).mkdir(orbivox::preferencesFileName()));
    // Opening the folder fails, so the defaults stay: count 1, tab 0.
    fixture->app->loadPreferences();
    QCOMPARE(fixture->messages.size(), 1);
    QCOMPARE(fixture->messages.first(), readErrorText());
    QCOMPARE(prefLaunchCount, 1);
    QCOMPARE(prefLastUsedTab, 0);
}

void TestPreferences::fileThatCannotBeReadIsKeptAtQuit_data()
{
    // Rows either make the file unreadable through its mode or owner, or keep mode 0644 and make
    // the read itself fail.
    QTest::addColumn<int>("mode");         // the file's permission bits
    QTest::addColumn<bool>("othersFile");  // owned by another user
    QTest::addColumn<int>("fault");        // an error of the disk while reading
    QTest::newRow("mode 000") << 0 << false << 0;
    QTest::newRow("mode 0200, write only") << 0200 << false << 0;
    QTest::newRow("another user's file, mode 0600") << 0600 << true << 0;
    QTest::newRow("input/output error") << 0644 << false << EIO;
    QTest::newRow("stale network file") << 0644 << false << ESTALE;
}

void TestPreferences::fileThatCannotBeReadIsKeptAtQuit()
{
    // The read error and the defaults; then the quit leaves the file as it
    // was, since what it holds may be good settings that only this launch
    // could not read.
    QFETCH(int, mode);
    QFETCH(bool, othersFile);
    QFETCH(int, fault);
    writeFile(goodFile);
    const QByteArray path = QFile::encodeName(fixture->preferencesPath());
    // Giving a file to another user needs privilege; without it the row is skipped.
    if (othersFile && ::chown(path.constData(), 65534, 65534) != 0)
        QSKIP("the file cannot be given to another user");
    QCOMPARE(::chmod(path.constData(), mode_t(mode)), 0);
    {
        const PermissionsApply permissions;
        if (!permissions.applies())
            QSKIP("permission bits cannot be made to apply to this user");
        const ReadFault failingDisk(fault);
        fixture->app->loadPreferences();
    }
    QCOMPARE(fixture->messages, QStringList{readErrorText()});
    QCOMPARE(prefLastUsedTab, 0);
    QCOMPARE(prefLaunchCount, 1);

    // Quitting must not replace the file: its mode and content stay, and no temporary is left
    // beside it.
    fixture->app->runCloseStep();
    QCOMPARE(fixture->messages.size(), 1);
    struct stat st {};
    QCOMPARE(::stat(path.constData(), &st), 0);
    QCOMPARE(int(st.st_mode & 07777), mode);
    // Opened again so readFile can read a file left at mode 000 or 0200.
    QCOMPARE(::chmod(path.constData(), 0600), 0);
    QCOMPARE(readFile(), goodFile);
    // Hidden entries are counted too, so a leftover dot-named temporary would raise the count
    // above 1.
    QCOMPARE(QDir(fixture->configDir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden).size(), 1);
}

void TestPreferences::fullDiskKeepsTheLastGoodFile_data()
{
    QTest::addColumn<bool>("fileBefore");
    QTest::addColumn<QStringList>("expectedMessages");
    // Saving over an existing file fails; with no file, loading shows the welcome and then fails
    // to write the defaults.
    QTest::newRow("save over a good file") << true << QStringList{QStringLiteral("Error #7")};
    QTest::newRow("first launch") << false << QStringList{QStringLiteral("Welcome to Orbivox!"), QStringLiteral("Error #7")};
}

void TestPreferences::fullDiskKeepsTheLastGoodFile()
{
    QFETCH(bool, fileBefore);
    QFETCH(QStringList, expectedMessages);
    if (fileBefore)
        writeFile(goodFile);
    {
        // 8 bytes is far below goodFile's size, so every preferences write here runs into the
        // limit.
        const FileSizeLimit fullDisk(8);
        if (fileBefore)
            fixture->app->savePreferences();
        else
            fixture->app->loadPreferences();
    }
    // Messages are matched in order and by substring.
    QCOMPARE(fixture->messages.size(), expectedMessages.size());
    for (int i = 0; i < expectedMessages.size(); ++i)
        QVERIFY2(fixture->messages.at(i).contains(expectedMessages.at(i)), qPrintable(fixture->messages.at(i)));
    // The last good file, or none at all; no temporary is left behind.
    QCOMPARE(QFile::exists(fixture->preferencesPath()), fileBefore);
    if (fileBefore)
        QCOMPARE(readFile(), goodFile);
    QCOMPARE(QDir(fixture->configDir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden).size(),
             fileBefore ? 1 : 0);
}

// bound is 1048576 bytes, and leaving(n) fills the file so that n more bytes fit. line is 18
// bytes, "prefLastUsedTab=2" followed by CR, so 17 bytes of text.
void TestPreferences::readingStopsAtTheBound_data()
{
    // The reader reads the first MiB of the file and ignores the rest; a last
    // line that the bound cuts short is ignored too.
    constexpr int bound = 1 << 20;
    const QByteArray line("prefLastUsedTab=2\r");
    const QByteArray count("prefLaunchCount=123456789");
    // Blank lines that leave room for n bytes before the bound.
    const auto leaving = [](qsizetype n) { return QByteArray(bound - n, '\r'); };
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<int>("tab");
    QTest::addColumn<int>("count");
    // Only blank lines fit, so the defaults stay.
    QTest::newRow("a MiB of line ends") << QByteArray(bound, '\r') << 0 << 1;
    QTest::newRow("line ending at the bound") << leaving(line.size()) + line << 2 << 1;
    QTest::newRow("line ending at the bound, more beyond") << leaving(line.size()) + line + count << 2 << 1;
    QTest::newRow("line beyond the bound") << QByteArray(bound, '\r') + line << 0 << 1;
    // bound / 18 = 58254 copies, 1048572 bytes, all within the bound.
    QTest::newRow("many short lines") << line.repeated(bound / line.size()) << 2 << 1;
    // 1048555 'x' bytes and a CR leave 20 bytes for the count line, which is cut at
    // "prefLaunchCount=1234" and ignored, so the count stays 1.
    QTest::newRow("count cut by the bound") << QByteArray(bound - 21, 'x') + '\r' + count << 0 << 1;
    // Only "prefLastUsedTab=2" fits; the 5 lies beyond, so the cut line is ignored and the tab
    // stays 0.
    QTest::newRow("page cut by the bound") << leaving(17) + "prefLastUsedTab=25\r" << 0 << 1;
    // All 17 bytes of text fit and only the CR lies beyond, so the line counts.
    QTest::newRow("line end just beyond the bound") << leaving(17) + line << 2 << 1;
    // The CR fits and the LF lies beyond; the line is read.
    QTest::newRow("CR LF split by the bound") << leaving(18) + "prefLastUsedTab=2\r\n" << 2 << 1;
    QTest::newRow("file filling the bound without a line end") << leaving(17) + "prefLastUsedTab=2" << 2 << 1;
    // The line runs past the bound before any line end, so it is ignored.
    QTest::newRow("one line longer than the bound") << "prefLastUsedTab=2" + QByteArray(bound, ' ') + "\r" << 0 << 1;
}

void TestPreferences::readingStopsAtTheBound()
{
    QFETCH(QByteArray, file);
    QFETCH(int, tab);
    QFETCH(int, count);
    writeFile(file);
    fixture->app->loadPreferences();
    QVERIFY(fixture->messages.isEmpty());
    QCOMPARE(prefLastUsedTab, tab);
    QCOMPARE(prefLaunchCount, count);
}

// The last two rows name the target of a link placed at the preferences path.
void TestPreferences::onlyARegularFileIsReadOrReplaced_data()
{
    QTest::addColumn<QString>("node");
    QTest::newRow("folder") << QStringLiteral("folder");
    QTest::newRow("pipe") << QStringLiteral("pipe");
    QTest::newRow("link to a pipe") << QStringLiteral("link to a pipe");
    QTest::newRow("link to a device that never ends") << QStringLiteral("/dev/zero");
    QTest::newRow("link to an empty device") << QStringLiteral("/dev/null");
}

void TestPreferences::onlyARegularFileIsReadOrReplaced()
{
    QFETCH(QString, node);
    const QString path = fixture->preferencesPath();
    const QString pipe = configFile(QStringLiteral("pipe"));
    if (node == QStringLiteral("folder")) {
        QVERIFY(QDir().mkdir(path));
    } else if (node == QStringLiteral("pipe")) {
        QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
    } else if (node == QStringLiteral("link to a pipe")) {
        QCOMPARE(::mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
        QVERIFY(QFile::link(pipe, path));
    } else {
        QVERIFY(QFile::link(node, path));
    }
    // Recorded so the save below can be shown to leave the node unchanged.
    const QString before = describeNode(path);

    // Never waits for a writer, never reads without end: the read error.
    fixture->app->loadPreferences();
    QCOMPARE(fixture->messages.size(), 1);
    QVERIFY2(fixture->messages.first().contains(QStringLiteral("(Error #2)")), qPrintable(fixture->messages.first()));
    QCOMPARE(prefLaunchCount, 1);

    // The save error, and the node stays as it was.
    fixture->messages.clear();
    // Saving must fail with Error #7 and not replace the node with a regular file; for the link
    // row, the pipe it names also stays.
    fixture->app->savePreferences();
    QCOMPARE(fixture->messages.size(), 1);
    QVERIFY2(fixture->messages.first().contains(QStringLiteral("(Error #7)")), qPrintable(fixture->messages.first()));
    QCOMPARE(describeNode(path), before);
    if (node == QStringLiteral("link to a pipe"))
        QCOMPARE(describeNode(pipe), QStringLiteral("pipe"));
}

// The relative link resolves from its own folder; loading reads through it (tab 3, count 6), and
// saving writes the new count into the linked file while the link stays a link.
void TestPreferences::linkToAFileIsReadAndWrittenThrough()
{
    QVERIFY(QDir(fixture->configDir.path()).mkdir(QStringLiteral("kept")));
    const QString real = configFile(QStringLiteral("kept/prefs"));
    QFile f(real);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(goodFile);
    f.close();
    QVERIFY(QFile::link(QStringLiteral("kept/prefs"), fixture->preferencesPath()));

    fixture->app->loadPreferences();
    QVERIFY(fixture->messages.isEmpty());
    QCOMPARE(prefLastUsedTab, 3);
    QCOMPARE(prefLaunchCount, 6);
    fixture->app->savePreferences();
    QVERIFY(fixture->messages.isEmpty());
    QCOMPARE(describeNode(fixture->preferencesPath()), QStringLiteral("link to ") + real);
    QVERIFY(f.open(QIODevice::ReadOnly));
    QCOMPARE(f.readAll(), QByteArray("prefLastUsedTab=3\rprefLaunchCount=6\rprefLastVersion=2.0.2\r"));
}

// A folder without search permission hides the file; a link that names itself cannot be resolved.
void TestPreferences::fileThatCannotBeLookedAtIsAReadError_data()
{
    QTest::addColumn<QString>("cause");
    QTest::newRow("folder without search permission") << QStringLiteral("unsearchable");
    QTest::newRow("loop of links") << QStringLiteral("loop");
}

void TestPreferences::fileThatCannotBeLookedAtIsAReadError()
{
    // Whether the file exists cannot be told: that is no first launch.
    QFETCH(QString, cause);
    const QString folder = fixture->configDir.path();
    if (cause == QStringLiteral("loop")) {
        QVERIFY(QFile::link(orbivox::preferencesFileName(), fixture->preferencesPath()));
    } else {
        writeFile(goodFile);
        // Read and write without search: the file exists but cannot be looked up.
        QVERIFY(QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner));
    }
    {
        // Needed so that root, too, is stopped by the missing search bit.
        const PermissionsApply permissions;
        if (!permissions.applies())
            QSKIP("permission bits cannot be made to apply to this user");
        // Both calls run under the lowered rights: the load gives Error #2 and the save Error #7.
        fixture->app->loadPreferences();
        fixture->app->savePreferences();
    }
    // Search permission is restored before the checks, so readFile can reach the file.
    QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    QCOMPARE(fixture->messages.size(), 2);
    QVERIFY2(fixture->messages.at(0).contains(QStringLiteral("(Error #2)")), qPrintable(fixture->messages.at(0)));
    QVERIFY2(fixture->messages.at(1).contains(QStringLiteral("(Error #7)")), qPrintable(fixture->messages.at(1)));
    QCOMPARE(prefLaunchCount, 1);
    // The file is left unchanged, and the loop stays a link.
    if (cause == QStringLiteral("unsearchable"))
        QCOMPARE(readFile(), goodFile);
    else
        QVERIFY(QFileInfo(fixture->preferencesPath()).isSymLink());
}

void TestPreferences::leftoverTemporariesAreRemoved_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("kind");
    QTest::addColumn<bool>("removed");
    const QString ours = orbivox::preferencesFileName();
    // The temporary name: a dot, the file name, "~tmp-" and exactly six letters or digits; rows
    // vary one part at a time.
    const QString temporary = QStringLiteral(".") + ours + QStringLiteral("~tmp-");
    QTest::newRow("temporary of a save") << temporary + QStringLiteral("a1B2c3") << QStringLiteral("file") << true;
    QTest::newRow("five letters") << temporary + QStringLiteral("a1B2c") << QStringLiteral("file") << false;
    QTest::newRow("seven letters") << temporary + QStringLiteral("a1B2c3d") << QStringLiteral("file") << false;
    QTest::newRow("not letters") << temporary + QStringLiteral("a1B-c3") << QStringLiteral("file") << false;
    QTest::newRow("not hidden") << ours + QStringLiteral("~tmp-a1B2c3") << QStringLiteral("file") << false;
    QTest::newRow("a folder of that name") << temporary + QStringLiteral("a1B2c3") << QStringLiteral("folder") << false;
    QTest::newRow("a link of that name") << temporary + QStringLiteral("a1B2c3") << QStringLiteral("link") << false;
    QTest::newRow("another program's temporary") << QStringLiteral(".other.preferences~tmp-a1B2c3") << QStringLiteral("file") << false;
    // Copies a person keeps beside the file: names we never give a temporary.
    const char* const usersCopies[] = {".bak", ".backup", ".bak001", ".241216", ".Backup", ".copy01", ".a1B2c3", "~"};
    for (const char* suffix : usersCopies)
        QTest::addRow("the user's %s", suffix) << ours + QLatin1String(suffix) << QStringLiteral("file") << false;
    QTest::newRow("the user's hidden copy") << QStringLiteral(".") + ours + QStringLiteral(".a1B2c3") << QStringLiteral("file") << false;
}

// The preferences file itself is always goodFile, so a load that kept it gives count 6 whatever
// happens to the other node.
void TestPreferences::leftoverTemporariesAreRemoved()
{
    QFETCH(QString, name);
    QFETCH(QString, kind);
    QFETCH(bool, removed);
    writeFile(goodFile);
    const QString path = configFile(name);
    if (kind == QStringLiteral("folder")) {
        QVERIFY(QDir().mkdir(path));
    } else if (kind == QStringLiteral("link")) {
        // A relative link beside the file naming the preferences file; it is not a regular file
        // and must stay.
        QVERIFY(QFile::link(orbivox::preferencesFileName(), path));
    } else {
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(goodFile);
    }
    fixture->app->loadPreferences();
    QVERIFY(fixture->messages.isEmpty());
    // describeNode reports "nothing" exactly when the node was removed.
    QCOMPARE(describeNode(path) == QStringLiteral("nothing"), removed);
    QCOMPARE(readFile(), goodFile);
    QCOMPARE(prefLaunchCount, 6);
}

// Creates the application object and runs each private slot with its data rows.
QTEST_MAIN(TestPreferences)
#include "tst_preferences.moc"
