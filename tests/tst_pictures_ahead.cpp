// The pictures decoded ahead of need: once the main window's first frame is
// painted, idle turns decode, one per turn, the size page's icons and boxes,
// the other pages' pictures and every world a drop can show, and then stop.
// A picture asked for before its turn is decoded at once. The catalogue keeps
// its pictures for the life of the process, so the cases run in this order,
// the first before any frame is painted.
#include "app/Pictures.h"
#include "comparison/ComparisonTable.h"
#include "comparison/compareCanvas.h"
#include "comparison/dragPlanetCanvas.h"
#include "mainwindow/MainWindow.h"
#include "platform/SystemServices.h"
#include "support/AppFixture.h"
#include "support/IdleTurns.h"
#include "toolkit/Controls.h"
#include "toolkit/IdleWork.h"
#include "toolkit/TabPanel.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>
#include <memory>

class TestPicturesAhead : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void askedBeforeItsTurnIsDecodedAtOnce();
    void idleTurnsDecodeWhatPagesAndDropsShow();

private:
    QTemporaryDir folder;
    std::unique_ptr<AppFixture> fixture;
};

void TestPicturesAhead::initTestCase()
{
    // A copy of the pictures, so that they can be taken away afterwards.
    QVERIFY(folder.isValid());
    const QDir shipped(QStringLiteral(ORBIVOX_PICTURES_DIR));
    for (const QString& file : shipped.entryList({QStringLiteral("*.png")}, QDir::Files))
        QVERIFY(QFile::copy(shipped.filePath(file), folder.filePath(file)));
    platform::system::setResourcesFolderOverride(folder.path());
    fixture = std::make_unique<AppFixture>();
    fixture->app->loadArrays();
}

void TestPicturesAhead::cleanupTestCase()
{
    fixture.reset();
    platform::system::setResourcesFolderOverride(QString());
}

void TestPicturesAhead::askedBeforeItsTurnIsDecodedAtOnce()
{
    QVERIFY(!tk::firstFramePainted());
    MainWindow* w = instance::MainWindow();
    QVERIFY(tk::idleWorkPending());
    // The size page, chosen before any idle turn: its icons and boxes are there at once.
    w->MainTabs()->setValue(1);
    for (dragPlanetCanvas* icon : w->content()->findChildren<dragPlanetCanvas*>())
        QVERIFY2(!icon->Backdrop().isNull(), qPrintable(icon->objectName()));
    QCOMPARE(w->dropCanvas1()->Backdrop(), EarthGlobe());
    QVERIFY(!EarthGlobe().isNull());
    QVERIFY(tk::idleWorkPending());
}

void TestPicturesAhead::idleTurnsDecodeWhatPagesAndDropsShow()
{
    MainWindow* w = instance::MainWindow();
    w->Show();
    QVERIFY(QTest::qWaitForWindowExposed(w));
    QVERIFY(finishIdleWork());
    // The idle work has ended and leaves no timer behind.
    auto* steps = w->findChild<tk::IdleSteps*>();
    QVERIFY(steps);
    QVERIFY(!steps->busy());
    QVERIFY(noTimerRuns(steps));

    // With the files gone, every picture comes from what the idle turns decoded.
    for (const QString& file : QDir(folder.path()).entryList({QStringLiteral("*.png")}, QDir::Files))
        QVERIFY(QFile::remove(folder.filePath(file)));
    QVERIFY(!worldIcons().isNull());
    for (const cmp::WorldEntry& world : cmp::comparisonTable())
        QVERIFY2(!pictureNamed(world.pictureName.toString()).isNull(), qPrintable(world.name.toString()));
    QVERIFY(!w->ImageWell1()->Image().isNull());
    QVERIFY(!w->yearImagewell()->Image().isNull());
    QVERIFY(!w->travelImagewell()->Image().isNull());
    // The logo is asked for by the about box only, and was never decoded.
    QVERIFY(smallblacklogo().isNull());
}

QTEST_MAIN(TestPicturesAhead)
#include "tst_pictures_ahead.moc"
