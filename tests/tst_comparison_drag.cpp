// A real drag on a real display (run under a virtual X server): the mouse goes
// down on a world icon, the drag loop runs, timers move the mouse over a
// comparison box and release it there, and a watchdog presses Escape so that
// no drag is ever left hanging. The boxes are then judged by their pixels, on
// the program's own pictures.
#include "app/Pictures.h"
#include "comparison/compareCanvas.h"
#include "comparison/dragPlanetCanvas.h"
#include "mainwindow/MainWindow.h"
#include "support/AppFixture.h"
#include "toolkit/Controls.h"
#include "platform/SystemServices.h"
#include "toolkit/TabPanel.h"

#include <QDrag>
#include <QMimeData>
#include <QMouseEvent>
#include <QPointer>
#include <QTimer>
#include <QWindow>
#include <QtTest>
#include <memory>

namespace {

const QString CR = QString(QChar(13));
const QString earthLabel = QStringLiteral("Earth") + CR + QStringLiteral("Radius: 6378 km");

bool lit(QRgb c)
{
    return qRed(c) > 6 || qGreen(c) > 6 || qBlue(c) > 6;
}

// The run of lit pixels through the middle of a box's centre row.
int discWidthThroughCentre(const QImage& box)
{
    if (!lit(box.pixel(75, 75)))
        return 0;
    int first = 75;
    int last = 75;
    while (first > 0 && lit(box.pixel(first - 1, 75)))
        --first;
    while (last + 1 < box.width() && lit(box.pixel(last + 1, 75)))
        ++last;
    return last - first + 1;
}

// Nothing of the world is drawn outside the square it is scaled into: every
// pixel there is the frame's black.
int litPixelsOutside(const QImage& box, const QRect& drawn)
{
    int count = 0;
    for (int y = 0; y < box.height(); ++y)
        for (int x = 0; x < box.width(); ++x)
            if (!drawn.contains(x, y) && box.pixel(x, y) != qRgba(0, 0, 0, 255))
                ++count;
    return count;
}

// A widget of the test, not a world icon, that starts a drag carrying world data.
class ForeignSource : public QWidget {
public:
    using QWidget::QWidget;

protected:
    void mousePressEvent(QMouseEvent*) override
    {
        auto* drag = new QDrag(this);
        auto* payload = new QMimeData;
        payload->setData(dragPlanetCanvas::planMimeType(), "Moon");
        drag->setMimeData(payload);
        drag->exec(Qt::CopyAction);
    }
};

} // namespace

class TestComparisonDrag : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();

    void dragFromIconOntoBox_data();
    void dragFromIconOntoBox();
    void dragsThatAreNotWorldsChangeNothing_data();
    void dragsThatAreNotWorldsChangeNothing();
    void failedDropReportsOnceTheDragIsOver();

private:
    // Presses on `from`, and from inside the drag loop moves to the centre of
    // `to` and releases there. `releasedCleanly` tells whether the release
    // ended the drag (the watchdog's Escape did not have to).
    void dragWithMouse(QWidget* from, QWidget* to, bool* releasedCleanly);
    // Messages shown by the time the release had been handled, inside the drag.
    qsizetype messagesAtRelease = -1;
    QStringList labelTexts() const
    {
        return {w->description1()->Text(), w->description2()->Text(), w->description3()->Text()};
    }

    std::unique_ptr<AppFixture> fixture;
    MainWindow* w = nullptr;
};

void TestComparisonDrag::initTestCase()
{
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        QSKIP("a real drag needs an X display (run under xvfb-run with QT_QPA_PLATFORM=xcb)");
    platform::system::setResourcesFolderOverride(QStringLiteral(ORBIVOX_PICTURES_DIR));
    QVERIFY(!pictureNamed(QStringLiteral("EarthGlobe")).isNull());
    QVERIFY(!pictureNamed(QStringLiteral("MoonGlobe")).isNull());
}

void TestComparisonDrag::init()
{
    fixture = std::make_unique<AppFixture>();
    fixture->app->loadArrays();
    w = instance::MainWindow();
    w->runOpenStep();
    w->MainTabs()->setValue(1);
    w->Show();
    QVERIFY(QTest::qWaitForWindowExposed(w));
    QCOMPARE(labelTexts(), QStringList({earthLabel, earthLabel, earthLabel}));
}

void TestComparisonDrag::cleanup()
{
    dragPlanetCanvas::setDragRunner({});
    w = nullptr;
    fixture.reset();
}

void TestComparisonDrag::dragWithMouse(QWidget* from, QWidget* to, bool* releasedCleanly)
{
    *releasedCleanly = false;
    QWindow* window = w->windowHandle();
    const QPoint start = from->mapTo(w, from->rect().center());
    const QPoint end = to->mapTo(w, to->rect().center());
    bool released = false;
    bool escaped = false;

    // One step per pass of the drag loop that the press starts: the mouse moves
    // off the icon, over to the box, and is released there.
    const QList<QPoint> path{start + QPoint(8, 8), (start + end) / 2, end, end + QPoint(1, 1)};
    qsizetype step = 0;
    QTimer mover;
    mover.setInterval(0);
    connect(&mover, &QTimer::timeout, this, [&] {
        if (step < path.size()) {
            QTest::mouseMove(window, path.at(step++));
            return;
        }
        mover.stop();
        QTest::mouseRelease(window, Qt::LeftButton, Qt::NoModifier, path.last());
        messagesAtRelease = fixture->messages.size();
        released = true;
    });
    mover.start();
    // The watchdog: whatever happened, the drag ends.
    QPointer<QWindow> guard(window);
    QTimer watchdog;
    watchdog.setSingleShot(true);
    connect(&watchdog, &QTimer::timeout, this, [guard, &escaped] {
        escaped = true;
        if (guard)
            QTest::keyClick(guard.data(), Qt::Key_Escape);
    });
    watchdog.start(5000);

    QTest::mousePress(window, Qt::LeftButton, Qt::NoModifier, start);
    // The release ends the drag loop; let the events it left behind arrive.
    QTRY_VERIFY_WITH_TIMEOUT(released || escaped, 10000);
    QCoreApplication::processEvents();
    watchdog.stop();
    *releasedCleanly = released && !escaped;
}

void TestComparisonDrag::dragFromIconOntoBox_data()
{
    QTest::addColumn<QString>("icon");
    QTest::addColumn<int>("box");
    QTest::addColumn<QString>("label");
    QTest::addColumn<int>("drawnWidth");  // the dropped world's square in its frame
    QTest::addColumn<int>("drawnOffset");
    QTest::addColumn<double>("trueDisc"); // its disc at true size beside the largest world
    QTest::newRow("Moon onto box 2") << "MoonCanvas" << 2 << "Moon" + CR + "Radius: 1738 km" + CR + "moon of Earth" << 40 << 55
                                     << 138.0 * 1738 / 6378;
    QTest::newRow("io onto box 1") << "ioCanvas" << 1 << "Io" + CR + "Radius: 1821 km" + CR + "moon of Jupiter" << 42 << 54
                                   << 138.0 * 1821 / 6378;
}

void TestComparisonDrag::dragFromIconOntoBox()
{
    QFETCH(QString, icon);
    QFETCH(int, box);
    QFETCH(QString, label);
    QFETCH(int, drawnWidth);
    QFETCH(int, drawnOffset);
    QFETCH(double, trueDisc);

    auto* source = w->findChild<dragPlanetCanvas*>(icon);
    QVERIFY(source);
    const std::array<compareCanvas*, 3> boxes{w->dropCanvas1(), w->dropCanvas2(), w->dropCanvas3()};
    bool releasedCleanly = false;
    dragWithMouse(source, boxes.at(size_t(box - 1)), &releasedCleanly);
    QVERIFY(releasedCleanly);

    QStringList labels{earthLabel, earthLabel, earthLabel};
    labels[box - 1] = label;
    QCOMPARE(labelTexts(), labels);
    QVERIFY(fixture->messages.isEmpty());

    // The dropped world, scaled against the Earth, in the middle of a black frame.
    const QImage dropped = boxes.at(size_t(box - 1))->Backdrop();
    QCOMPARE(dropped.size(), QSize(150, 150));
    QCOMPARE(litPixelsOutside(dropped, QRect(drawnOffset, drawnOffset, drawnWidth, drawnWidth)), 0);
    QVERIFY(std::abs(discWidthThroughCentre(dropped) - trueDisc) <= 2.0);

    // Of the two Earths, the lower box is the largest and shows its picture as
    // it is; the other shows the Earth at full size in a frame.
    const int largest = box == 1 ? 2 : 1;
    const int other = 6 - box - largest;
    QVERIFY(boxes.at(size_t(largest - 1))->Backdrop() == pictureNamed(QStringLiteral("EarthGlobe")));
    const QImage framedEarth = boxes.at(size_t(other - 1))->Backdrop();
    QCOMPARE(framedEarth.size(), QSize(150, 150));
    QVERIFY(std::abs(discWidthThroughCentre(framedEarth) - 138) <= 2);
}

void TestComparisonDrag::dragsThatAreNotWorldsChangeNothing_data()
{
    QTest::addColumn<bool>("fromIcon"); // false: from a widget that is not a world icon
    QTest::newRow("icon carrying only text") << true;
    QTest::newRow("world data from another source") << false;
}

void TestComparisonDrag::dragsThatAreNotWorldsChangeNothing()
{
    QFETCH(bool, fromIcon);
    QWidget* from = nullptr;
    if (fromIcon) {
        // The icon's drag, with its data swapped for plain text before it starts.
        dragPlanetCanvas::setDragRunner([](QDrag* drag) {
            auto* text = new QMimeData;
            text->setText(QStringLiteral("Moon"));
            drag->setMimeData(text);
            drag->exec(Qt::CopyAction);
        });
        from = w->MoonCanvas();
    } else {
        auto* foreign = new ForeignSource(w->content());
        foreign->setGeometry(5, 390, 30, 30);
        foreign->show();
        from = foreign;
    }
    bool releasedCleanly = false;
    dragWithMouse(from, w->dropCanvas2(), &releasedCleanly);
    QVERIFY(releasedCleanly);

    QCOMPARE(labelTexts(), QStringList({earthLabel, earthLabel, earthLabel}));
    QVERIFY(w->dropCanvas2()->Backdrop() == pictureNamed(QStringLiteral("EarthGlobe")));
    QVERIFY(fixture->messages.isEmpty());
}

// A box without a label of its own cannot take part in the comparison: the drop
// fails, and its one message comes after the drag loop, not inside it.
void TestComparisonDrag::failedDropReportsOnceTheDragIsOver()
{
    auto* stray = new compareCanvas(w->content());
    stray->setObjectName(QStringLiteral("dropCanvas4"));
    stray->setGeometry(540, 390, 30, 30);
    stray->Event_Open();
    stray->show();

    bool releasedCleanly = false;
    dragWithMouse(w->MoonCanvas(), stray, &releasedCleanly);
    QVERIFY(releasedCleanly);

    QCOMPARE(messagesAtRelease, qsizetype(0));
    QTRY_COMPARE(fixture->messages.size(), qsizetype(1));
    QCOMPARE(fixture->messages.at(0),
             "An error occurred during the planet drop.  This should never happen...." + CR + "Please report this error to Tamsora.");
    QVERIFY(stray->Backdrop() == pictureNamed(QStringLiteral("MoonGlobe")));
    QCOMPARE(labelTexts(), QStringList({earthLabel, earthLabel, earthLabel}));
}

QTEST_MAIN(TestComparisonDrag)
#include "tst_comparison_drag.moc"
