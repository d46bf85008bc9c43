// The picture catalogue: lazy loading, one shared cached picture, retry after
// a missing file, and the exact file names.
#include "app/Pictures.h"
#include "platform/SystemServices.h"

#include <QDir>
#include <QTemporaryDir>
#include <QtTest>

class TestCatalogue : public QObject {
    Q_OBJECT
private slots:
    // The temporary folder lives for the whole run, so every test shares it. The override is set
    // again before each test because missingFolderGivesNoPicture points it somewhere else.
    void init()
    {
        QVERIFY(dir.isValid());
        platform::system::setResourcesFolderOverride(dir.path());
    }
    // Clears the override after the last test, so later code falls back to the normal resources
    // folder.
    void cleanupTestCase() { platform::system::setResourcesFolderOverride(QString()); }

    void fileNames_data();
    void fileNames();
    void loadsOnFirstUseAndKeepsOnePicture();
    void missingFileIsRetried();
    void missingFolderGivesNoPicture();
    void unknownNameGivesNoPicture();

private:
    // Writes a 4 x 4 PNG of one colour. A loaded picture's pixel colour then shows which file was
    // actually read.
    void put(const QString& file, QColor colour) const
    {
        QImage img(4, 4, QImage::Format_ARGB32);
        img.fill(colour);
        QVERIFY(img.save(dir.filePath(file), "PNG"));
    }
    QTemporaryDir dir;
};

void TestCatalogue::fileNames_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("file");
    // Only the Charon globe's file name differs from its picture name. The lower-case names keep
    // their case in the file name.
    QTest::newRow("Charon") << "CharonGlobe" << "Pluto-Charon.png";
    QTest::newRow("ceres") << "ceresGlobe" << "ceresGlobe.png";
    QTest::newRow("eris") << "erisGlobe" << "erisGlobe.png";
    QTest::newRow("haumea") << "haumeaGlobe" << "haumeaGlobe.png";
    QTest::newRow("makemake") << "makemakeGlobe" << "makemakeGlobe.png";
    QTest::newRow("logo") << "smallblacklogo" << "smallblacklogo.png";
    QTest::newRow("system") << "PlutoSystem" << "PlutoSystem.png";
}

void TestCatalogue::fileNames()
{
    QFETCH(QString, name);
    QFETCH(QString, file);
    QCOMPARE(pictureFileName(name), file);
    // The catalogue is expected to hold exactly 40 names, whichever row runs.
    QCOMPARE(pictureNames().size(), 40);
    QVERIFY(pictureNames().contains(name));
}

void TestCatalogue::loadsOnFirstUseAndKeepsOnePicture()
{
    put(QStringLiteral("Pluto-Charon.png"), Qt::red);
    // The first call reads the red file from the overridden folder.
    const QImage first = CharonGlobe();
    QVERIFY(!first.isNull());
    QCOMPARE(first.pixelColor(0, 0), QColor(Qt::red));
    // The file is not read again: removing it changes nothing, and the same picture comes back.
    QVERIFY(QFile::remove(dir.filePath(QStringLiteral("Pluto-Charon.png"))));
    const QImage second = CharonGlobe();
    // Equal cache keys mean both calls return the same shared image data, not a second load.
    QCOMPARE(second.cacheKey(), first.cacheKey());
    QCOMPARE(pictureNamed(QStringLiteral("CharonGlobe")).cacheKey(), first.cacheKey());
}

void TestCatalogue::missingFileIsRetried()
{
    // No EarthGlobe.png exists yet. Writing it afterwards and getting a picture shows that a
    // failed load is not remembered.
    QVERIFY(EarthGlobe().isNull());
    put(QStringLiteral("EarthGlobe.png"), Qt::blue);
    const QImage found = EarthGlobe();
    QVERIFY(!found.isNull());
    QCOMPARE(found.pixelColor(1, 1), QColor(Qt::blue));
}

void TestCatalogue::missingFolderGivesNoPicture()
{
    platform::system::setResourcesFolderOverride(dir.filePath(QStringLiteral("nowhere")));
    // Both fail because the folder does not exist. SunGlobe is asked for again below, so this
    // failure must not stick either.
    QVERIFY(MarsGlobe().isNull());
    QVERIFY(SunGlobe().isNull());
    // A file that is no picture gives none either.
    platform::system::setResourcesFolderOverride(dir.path());
    QFile junk(dir.filePath(QStringLiteral("SunGlobe.png")));
    QVERIFY(junk.open(QIODevice::WriteOnly));
    junk.write("not a picture");
    junk.close();
    QVERIFY(SunGlobe().isNull());
}

void TestCatalogue::unknownNameGivesNoPicture()
{
    // An unknown name gives both a null picture and an empty file name, not an error.
    QVERIFY(pictureNamed(QStringLiteral("Vulcan")).isNull());
    QVERIFY(pictureFileName(QStringLiteral("Vulcan")).isEmpty());
}

QTEST_MAIN(TestCatalogue)
#include "tst_catalogue.moc"
