// Work kept out of the first frame: it waits for the first window to paint,
// then runs one step per turn of the event loop, in order, and leaves nothing
// behind. The first test runs before any window of this process has painted.
#include "support/IdleTurns.h"
#include "toolkit/IdleWork.h"
#include "toolkit/Window.h"

#include <QTimer>
#include <QtTest>

class TestIdleWork : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { tk::setQuitOnLastWindowClosed(false); }
    void waitsForTheFirstFrame();
    void laterWorkRunsInTheNextTurn();
    void stepsRunOnePerTurnInOrder();
    void stepsOfADeletedOwnerNeverRun();
};

void TestIdleWork::waitsForTheFirstFrame()
{
    QVERIFY(!tk::firstFramePainted());
    int runs = 0;
    tk::afterFirstFrame([&runs] { ++runs; });
    QVERIFY(tk::idleWorkPending());
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
    QCOMPARE(runs, 0);

    auto* window = new tk::Window;
    window->construct();
    window->Show();
    QVERIFY(QTest::qWaitForWindowExposed(window));
    QVERIFY(finishIdleWork());
    QVERIFY(tk::firstFramePainted());
    QCOMPARE(runs, 1);
    window->Close();
}

void TestIdleWork::laterWorkRunsInTheNextTurn()
{
    QVERIFY(tk::firstFramePainted());
    int runs = 0;
    tk::afterFirstFrame([&runs] { ++runs; });
    QCOMPARE(runs, 0); // never inside the caller
    QVERIFY(finishIdleWork());
    QCOMPARE(runs, 1);
    QVERIFY(!tk::idleWorkPending());
}

void TestIdleWork::stepsRunOnePerTurnInOrder()
{
    tk::IdleSteps steps;
    QList<int> done;
    for (int k = 0; k < 3; ++k)
        steps.add([&done, k] { done.append(k); });
    QVERIFY(steps.busy());
    QVERIFY(done.isEmpty());
    for (int turn = 1; turn <= 3; ++turn) {
        QCoreApplication::processEvents();
        QCOMPARE(done.size(), turn);
    }
    QCOMPARE(done, (QList<int>{0, 1, 2}));
    QVERIFY(!steps.busy());
    QVERIFY(!tk::idleWorkPending());
    // Done, no timer is left to wake the event loop.
    QVERIFY(noTimerRuns(&steps));
    QCoreApplication::processEvents();
    QCOMPARE(done.size(), 3);
}

void TestIdleWork::stepsOfADeletedOwnerNeverRun()
{
    int runs = 0;
    auto* steps = new tk::IdleSteps;
    steps->add([&runs] { ++runs; });
    delete steps;
    QVERIFY(finishIdleWork());
    QCOMPARE(runs, 0);
}

QTEST_MAIN(TestIdleWork)
#include "tst_idle_work.moc"
