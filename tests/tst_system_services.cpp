// Where the program finds its pictures: from its own folder, in the build
// tree, in an installed tree and in one moved elsewhere.
#include "platform/SystemServices.h"

#include <QDir>
#include <QTemporaryDir>
#include <QtTest>

class TestSystemServices : public QObject {
    Q_OBJECT
private slots:
    void resourcesFolderIsFoundFromTheProgramsFolder_data();
    void resourcesFolderIsFoundFromTheProgramsFolder();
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

QTEST_GUILESS_MAIN(TestSystemServices)
#include "tst_system_services.moc"
