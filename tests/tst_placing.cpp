// The three explanation buttons of the main window: a new explanation window
// opens just right of the main window when the main screen leaves room for
// it, else at its default place; an open one is only brought to the front.
#include "infowindows/TextWindows.h"
#include "mainwindow/MainWindow.h"
#include "support/AppFixture.h"
#include "toolkit/Controls.h"

#include <QPointer>
#include <QtTest>
#include <array>

namespace {

// One member of the family: its button and window class, and how far below
// its default top it goes when placed.
struct Member {
    const char* name;
    tk::PushButton* (MainWindow::*button)() const;
    void (MainWindow::*position)();
    const QMetaObject* windowClass;
    int offset;
};

const std::array<Member, 3> members{{
    {"weight and mass", &MainWindow::PushButton2, &MainWindow::positionWeightMassDialog, &WeightMassDialog::staticMetaObject, 0},
    {"lengths of years", &MainWindow::PushButton4, &MainWindow::positionYearDialog, &YearLengthDialog::staticMetaObject, 30},
    {"glossary", &MainWindow::PushButton1, &MainWindow::positionGlossaryDialog, &DatasetDefinitionsDialog::staticMetaObject, 60},
}};

// Records where the first text window created shows itself: its default
// place. The window frame's position is recorded, since the window system may
// add its frame only once the window shows; positions are then compared frame
// to frame, the frame being the same before and after a move.
class DefaultPlaceRecorder : public QObject {
public:
    DefaultPlaceRecorder() { qApp->installEventFilter(this); }
    ~DefaultPlaceRecorder() override { qApp->removeEventFilter(this); }
    QPoint defaultFrame;
    int width = 0;
    int shown = 0;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Show) {
            if (auto* w = qobject_cast<TextWindow*>(watched); w && shown++ == 0) {
                defaultFrame = w->pos();
                width = w->Width();
            }
        }
        return false;
    }
};

tk::Window* openWindowOfClass(const QMetaObject* meta)
{
    for (int i = 0; i < tk::WindowCount(); ++i)
        if (tk::WindowAt(i)->metaObject() == meta)
            return tk::WindowAt(i);
    return nullptr;
}

int countOfClass(const QMetaObject* meta)
{
    int n = 0;
    for (int i = 0; i < tk::WindowCount(); ++i)
        n += tk::WindowAt(i)->metaObject() == meta ? 1 : 0;
    return n;
}

QPoint placeOf(const tk::Window* w)
{
    return QPoint(w->Left(), w->Top());
}

// The frame's top edge moves with the window's top edge.
int frameTop(const tk::Window* w)
{
    return w->pos().y();
}

} // namespace

class TestPlacing : public QObject {
    Q_OBJECT
private slots:
    void init()
    {
        fixture = std::make_unique<AppFixture>();
        main = instance::MainWindow();
        main->setLeft(100);
    }
    void cleanup()
    {
        tk::setMainScreenAvailableWidthOverride(0);
        fixture.reset();
    }

    void placing_data();
    void placing();
    void secondPressMovesNothing_data();
    void secondPressMovesNothing();
    void closedWindowIsPlacedAgain_data();
    void closedWindowIsPlacedAgain();
    void placingMethodAloneOpensAndShows_data();
    void placingMethodAloneOpensAndShows();

private:
    void addMemberRows();
    std::unique_ptr<AppFixture> fixture;
    MainWindow* main = nullptr;
};

void TestPlacing::placing_data()
{
    QTest::addColumn<int>("member");
    QTest::addColumn<int>("screenWidth"); // 0: exactly the room needed, plus slack
    QTest::addColumn<int>("slack");
    QTest::addColumn<bool>("placed");
    for (int m = 0; m < int(members.size()); ++m) {
        const char* n = members[size_t(m)].name;
        QTest::addRow("%s, 1280 wide", n) << m << 1280 << 0 << true;
        QTest::addRow("%s, 1024 wide", n) << m << 1024 << 0 << false;
        QTest::addRow("%s, exactly enough room", n) << m << 0 << 0 << true;
        QTest::addRow("%s, one pixel short", n) << m << 0 << -1 << false;
    }
}

void TestPlacing::placing()
{
    QFETCH(int, member);
    QFETCH(int, screenWidth);
    QFETCH(int, slack);
    QFETCH(bool, placed);
    const Member& m = members[size_t(member)];
    QCOMPARE(main->Left(), 100);
    QCOMPARE(main->Width(), 575);

    // The window's own width decides; it is read from a window of the class first.
    int ownWidth = 0;
    {
        DefaultPlaceRecorder probe;
        (main->*m.position)();
        ownWidth = probe.width;
        openWindowOfClass(m.windowClass)->Close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    QVERIFY(ownWidth >= 420);
    tk::setMainScreenAvailableWidthOverride(screenWidth ? screenWidth : 100 + 575 + ownWidth + 15 + slack);

    DefaultPlaceRecorder recorder;
    (main->*m.button)()->click();
    QCOMPARE(countOfClass(m.windowClass), 1);
    tk::Window* w = openWindowOfClass(m.windowClass);
    QCOMPARE(tk::WindowAt(0), w);
    QVERIFY(w->isVisible());
    QVERIFY(recorder.shown >= 1);
    if (placed) {
        QCOMPARE(w->Left(), 685);
        QCOMPARE(frameTop(w), recorder.defaultFrame.y() + m.offset);
    } else {
        QCOMPARE(w->pos(), recorder.defaultFrame);
    }
    QCOMPARE(main->Left(), 100); // the main window stays
}

void TestPlacing::addMemberRows()
{
    QTest::addColumn<int>("member");
    for (int m = 0; m < int(members.size()); ++m)
        QTest::newRow(members[size_t(m)].name) << m;
}

void TestPlacing::secondPressMovesNothing_data()
{
    addMemberRows();
}

void TestPlacing::secondPressMovesNothing()
{
    QFETCH(int, member);
    const Member& m = members[size_t(member)];
    tk::setMainScreenAvailableWidthOverride(1280);
    (main->*m.button)()->click();
    QPointer<tk::Window> w = openWindowOfClass(m.windowClass);
    QCOMPARE(w->Left(), 685);

    // The user moves both windows and brings the main window forward.
    main->setLeft(20);
    w->setLeft(300);
    w->setTop(w->Top() + 7);
    const QPoint moved = placeOf(w);
    main->Show();
    QCOMPARE(tk::WindowAt(0), main);

    (main->*m.button)()->click();
    QVERIFY(w);
    QCOMPARE(openWindowOfClass(m.windowClass), w.data());
    QCOMPARE(countOfClass(m.windowClass), 1);
    QCOMPARE(tk::WindowAt(0), w.data());
    QCOMPARE(placeOf(w), moved);
}

void TestPlacing::closedWindowIsPlacedAgain_data()
{
    addMemberRows();
}

void TestPlacing::closedWindowIsPlacedAgain()
{
    QFETCH(int, member);
    const Member& m = members[size_t(member)];
    tk::setMainScreenAvailableWidthOverride(1280);
    (main->*m.button)()->click();
    QPointer<tk::Window> first = openWindowOfClass(m.windowClass);
    first->Close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!openWindowOfClass(m.windowClass));

    // Placed beside the main window where it stands now.
    main->setLeft(160);
    DefaultPlaceRecorder recorder;
    (main->*m.button)()->click();
    tk::Window* second = openWindowOfClass(m.windowClass);
    QVERIFY(second);
    QCOMPARE(second->Left(), 160 + 575 + 10);
    QCOMPARE(frameTop(second), recorder.defaultFrame.y() + m.offset);
}

void TestPlacing::placingMethodAloneOpensAndShows_data()
{
    addMemberRows();
}

void TestPlacing::placingMethodAloneOpensAndShows()
{
    QFETCH(int, member);
    const Member& m = members[size_t(member)];
    tk::setMainScreenAvailableWidthOverride(1280);
    (main->*m.position)();
    tk::Window* w = openWindowOfClass(m.windowClass);
    QVERIFY(w);
    QVERIFY(w->isVisible());
    QCOMPARE(tk::WindowAt(0), w);
    QCOMPARE(w->Left(), 685);
}

QTEST_MAIN(TestPlacing)
#include "tst_placing.moc"
