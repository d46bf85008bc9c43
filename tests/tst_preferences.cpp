// The preferences file: reading, writing, the first-launch welcome, the
// launch-count cap and the two error messages.
#include "orbivox_config.h"
#include "support/AppFixture.h"

#include <QFile>
#include <QtTest>

class TestPreferences : public QObject {
    Q_OBJECT
private slots:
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

private:
    void writeFile(const QByteArray& bytes) const
    {
        QFile f(fixture->preferencesPath());
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }
    QByteArray readFile() const
    {
        QFile f(fixture->preferencesPath());
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    std::unique_ptr<AppFixture> fixture;
};

void TestPreferences::firstLaunchWelcomesAndWritesDefaults()
{
    fixture->app->loadPreferences();
    QCOMPARE(fixture->messages.size(), 1);
    QCOMPARE(fixture->messages.first(),
             QStringLiteral("Welcome to Orbivox!\r\rTo get started, choose between Weight Conversions, Size Comparisons, Year "
                            "Conversions, and Travel Times. Then enter some numbers, and start exploring some of the many worlds "
                            "of your solar system!"));
    QCOMPARE(readFile(), QByteArray("prefLastUsedTab=0\rprefLaunchCount=1\rprefLastVersion=2.0.2\r"));

    prefLastUsedTab = 2;
    fixture->app->savePreferences();
    QCOMPARE(readFile(), QByteArray("prefLastUsedTab=2\rprefLaunchCount=1\rprefLastVersion=2.0.2\r"));
}

void TestPreferences::reading_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<int>("tab");
    QTest::addColumn<int>("count");
    QTest::newRow("as written") << QByteArray("prefLastUsedTab=3\rprefLaunchCount=5\rprefLastVersion=2.0.2\r") << 3 << 6;
    QTest::newRow("count below the cap stays") << QByteArray("prefLaunchCount=9999999\r") << 0 << 10000000;
    QTest::newRow("count beyond the cap is reset") << QByteArray("prefLaunchCount=10000000\r") << 0 << 100000;
    QTest::newRow("huge count saturates, then is reset") << QByteArray("prefLaunchCount=1e300\r") << 0 << 100000;
    QTest::newRow("negative huge count saturates") << QByteArray("prefLaunchCount=-1e300\r") << 0 << int(-2147483647 - 1);
    QTest::newRow("blanks around key and value") << QByteArray("  prefLastUsedTab  =  3  \r") << 3 << 1;
    QTest::newRow("key in capitals") << QByteArray("PREFLASTUSEDTAB=1\r") << 1 << 1;
    QTest::newRow("last key wins") << QByteArray("prefLastUsedTab=1\rprefLastUsedTab=2\r") << 2 << 1;
    QTest::newRow("page out of range is read") << QByteArray("prefLastUsedTab=7\r") << 7 << 1;
    QTest::newRow("no number") << QByteArray("prefLastUsedTab=abc\rprefLaunchCount=xyz\r") << 0 << 1;
    QTest::newRow("fraction truncates") << QByteArray("prefLastUsedTab=2.9\rprefLaunchCount=4.5\r") << 2 << 5;
    QTest::newRow("line feeds") << QByteArray("prefLastUsedTab=3\nprefLaunchCount=5\n") << 3 << 6;
    QTest::newRow("CR LF") << QByteArray("prefLastUsedTab=3\r\nprefLaunchCount=5\r\n") << 3 << 6;
    QTest::newRow("other keys and lines ignored") << QByteArray("colour=red\r\rjunk\rprefLaunchCount=2=9\r") << 0 << 3;
    QTest::newRow("no final line end") << QByteArray("prefLastUsedTab=2") << 2 << 1;
}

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

void TestPreferences::emptyFileChangesNothing()
{
    writeFile(QByteArray());
    fixture->app->loadPreferences();
    QVERIFY(fixture->messages.isEmpty());
    QCOMPARE(prefLaunchCount, 1);
    QCOMPARE(readFile(), QByteArray());
}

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
    QCOMPARE(prefLaunchCount, 4);

    // Reading without a preferences folder is the read error, with the defaults.
    fixture->messages.clear();
    fixture->app->loadPreferences();
    QCOMPARE(fixture->messages.size(), 1);
    QVERIFY(fixture->messages.first().contains(QStringLiteral("(Error #2)")));
    QCOMPARE(prefLaunchCount, 1);
}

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
    fixture->app->loadPreferences();
    QCOMPARE(fixture->messages.size(), 1);
    QCOMPARE(fixture->messages.first(),
             QStringLiteral("Something went wrong when Orbivox tried to read its preferences file.  I don't know what the problem "
                            "was (Error #2).  Default preferences will be used.If this error repeats, please report this error to ")
                 + QStringLiteral(ORBIVOX_SITE_ADDRESS "/contact.html"));
    QCOMPARE(prefLaunchCount, 1);
    QCOMPARE(prefLastUsedTab, 0);
}

QTEST_MAIN(TestPreferences)
#include "tst_preferences.moc"
