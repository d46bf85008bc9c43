// Where the program finds its pictures: from its own folder, in the build
// tree, in an installed tree and in one moved elsewhere, whatever the working
// folder.
#include "platform/SystemServices.h"

#include <QDir>
#include <QImage>
#include <QTemporaryDir>
#include <QtTest>

class TestSystemServices : public QObject {
    Q_OBJECT
private slots:
    void resourcesFolderIsFoundFromTheProgramsFolder_data();
    void resourcesFolderIsFoundFromTheProgramsFolder();
    void picturesLoadWhateverTheWorkingFolder_data();
    void picturesLoadWhateverTheWorkingFolder();
};

void TestSystemServices::resourcesFolderIsFoundFromTheProgramsFolder_data()
{
    QTest::addColumn<QStringList>("made");     // folders made under a scratch folder
    QTest::addColumn<QString>("movedTo");      // where "usr" is then moved; empty: not moved
    QTest::addColumn<QString>("program");      // the folder of the executable
    QTest::addColumn<QString>("found");        // the pictures' folder; empty: none
    QTest::newRow("build tree") << QStringList{"build/bin", "build/Resources"} << ""
                                << "build/bin" << "build/Resources";
    QTest::newRow("installed tree") << QStringList{"usr/bin", "usr/lib/orbivox", "usr/share/orbivox"} << ""
                                    << "usr/lib/orbivox" << "usr/share/orbivox";
    QTest::newRow("relocated tree") << QStringList{"usr/bin", "usr/lib/orbivox", "usr/share/orbivox"}
                                    << "opt/unpacked" << "opt/unpacked/lib/orbivox" << "opt/unpacked/share/orbivox";
    QTest::newRow("installed without its pictures") << QStringList{"usr/lib/orbivox", "usr/share"} << ""
                                                    << "usr/lib/orbivox" << "";
    QTest::newRow("another program's share folder") << QStringList{"usr/lib/other", "usr/share/other"} << ""
                                                    << "usr/lib/other" << "";
    QTest::newRow("build tree without its pictures") << QStringList{"build/bin"} << "" << "build/bin" << "";
}

void TestSystemServices::resourcesFolderIsFoundFromTheProgramsFolder()
{
    QFETCH(QStringList, made);
    QFETCH(QString, movedTo);
    QFETCH(QString, program);
    QFETCH(QString, found);
    QTemporaryDir scratch;
    QVERIFY(scratch.isValid());
    const QDir root(scratch.path());
    for (const QString& folder : made)
        QVERIFY(root.mkpath(folder));
    if (!movedTo.isEmpty()) {
        QVERIFY(root.mkpath(QFileInfo(movedTo).path()));
        QVERIFY(QDir().rename(root.filePath(QStringLiteral("usr")), root.filePath(movedTo)));
    }
    const QString expected = found.isEmpty() ? QString() : QDir(root.filePath(found)).absolutePath();
    QCOMPARE(platform::system::resourcesFolderOf(root.filePath(program)), expected);
}

void TestSystemServices::picturesLoadWhateverTheWorkingFolder_data()
{
    QTest::addColumn<bool>("decoy"); // the working folder has a "Resources" of its own beside it, without pictures
    QTest::newRow("a folder without pictures") << false;
    QTest::newRow("a folder beside another Resources") << true;
}

void TestSystemServices::picturesLoadWhateverTheWorkingFolder()
{
    // This test runs from the build tree's bin folder, beside the pictures'
    // Resources folder, as the program does; the working folder is elsewhere.
    QFETCH(bool, decoy);
    QTemporaryDir scratch;
    QVERIFY(scratch.isValid());
    const QDir root(scratch.path());
    QVERIFY(root.mkpath(QStringLiteral("work")));
    if (decoy)
        QVERIFY(root.mkpath(QStringLiteral("Resources")));
    const QString before = QDir::currentPath();
    QVERIFY(QDir::setCurrent(root.filePath(QStringLiteral("work"))));
    const QString folder = platform::system::resourcesFolder();
    const QImage picture(QDir(folder).filePath(QStringLiteral("EarthGlobe.png")));
    QVERIFY(QDir::setCurrent(before));
    QCOMPARE(folder, QDir(QCoreApplication::applicationDirPath() + QStringLiteral("/../Resources")).absolutePath());
    QVERIFY(!picture.isNull());
}

QTEST_GUILESS_MAIN(TestSystemServices)
#include "tst_system_services.moc"
