// The shipped pictures as the screen shows them. This program runs twice: at
// device pixel ratio 1, and at 2 (QT_SCALE_FACTOR=2). At either ratio the
// catalogue gives the pictures made for it, picture wells, world icons and
// comparison boxes show them pixel for pixel, the comparison keeps its sizes in
// design pixels, and a world drawn at dot size stays lit.
#include "app/Pictures.h"
#include "comparison/ComparisonTable.h"
#include "comparison/compareCanvas.h"
#include "comparison/dragPlanetCanvas.h"
#include "mainwindow/MainWindow.h"
#include "support/AppFixture.h"
#include "support/PictureCompare.h"
#include "toolkit/Controls.h"
#include "platform/SystemServices.h"
#include "toolkit/TabPanel.h"

#include <QDir>
#include <QFile>
#include <QMimeData>
#include <QPainter>
#include <QTemporaryDir>
#include <QtTest>
#include <memory>

namespace {

using picturetest::atScale;
using picturetest::iconDrawnFromGlobe;
using picturetest::largestDifference;

const QString kFolder = QStringLiteral(ORBIVOX_PICTURES_DIR);

// The ratio of the pictures this run should see: 2 when ctest asked for a
// scaled screen.
int expectedScale()
{
    return qEnvironmentVariable("QT_SCALE_FACTOR") == QLatin1String("2") ? 2 : 1;
}

// A shipped file at a scale, as 32-bit ARGB.
QImage shipped(const QString& file, int scale)
{
    return QImage(QDir(kFolder).filePath(atScale(file, scale))).convertToFormat(QImage::Format_ARGB32);
}

QImage pixels(const QImage& image)
{
    return image.convertToFormat(QImage::Format_ARGB32);
}

// What a widget puts on the screen, at the screen's resolution.
QImage shot(QWidget& widget)
{
    return pixels(widget.grab().toImage());
}

bool lit(QRgb c)
{
    return qRed(c) > 6 || qGreen(c) > 6 || qBlue(c) > 6;
}

} // namespace

class TestPicturesShown : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();

    void runsAtTheAskedRatio();
    void catalogueGivesThePicturesOfTheScreen_data();
    void catalogueGivesThePicturesOfTheScreen();
    void readsOnlyThePicturesOfItsRatio();
    void wellShowsItsPicturePixelForPixel_data();
    void wellShowsItsPicturePixelForPixel();
    void canvasShowsItsBackdropPixelForPixel();
    void iconsLookAsWhenDrawnFromTheGlobes_data();
    void iconsLookAsWhenDrawnFromTheGlobes();
    void iconsAreSetOnce();
    void comparisonCountsInDesignPixels_data();
    void comparisonCountsInDesignPixels();
    void worldAtDotSizeStaysLit_data();
    void worldAtDotSizeStaysLit();

private:
    void openSizePage()
    {
        w = instance::MainWindow();
        w->runOpenStep();
        w->MainTabs()->setValue(1);
    }
    void drop(int box, const QString& world)
    {
        auto* icon = w->findChild<dragPlanetCanvas*>(world + QStringLiteral("Canvas"));
        QVERIFY(icon);
        std::unique_ptr<QMimeData> data(icon->dragData());
        std::array{w->dropCanvas1(), w->dropCanvas2(), w->dropCanvas3()}.at(size_t(box - 1))->Event_DropObject(data.get(), Qt::CopyAction);
    }
    QImage boxPicture(int box) const
    {
        return std::array{w->dropCanvas1(), w->dropCanvas2(), w->dropCanvas3()}.at(size_t(box - 1))->Backdrop();
    }

    std::unique_ptr<AppFixture> fixture;
    MainWindow* w = nullptr;
    const int s = expectedScale();
};

void TestPicturesShown::initTestCase()
{
    platform::system::setResourcesFolderOverride(kFolder);
}

void TestPicturesShown::init()
{
    fixture = std::make_unique<AppFixture>();
    fixture->app->loadArrays();
}

void TestPicturesShown::cleanup()
{
    w = nullptr;
    fixture.reset();
}

void TestPicturesShown::runsAtTheAskedRatio()
{
    QCOMPARE(qApp->devicePixelRatio(), qreal(s));
    QCOMPARE(pictureScale(), s);
}

void TestPicturesShown::catalogueGivesThePicturesOfTheScreen_data()
{
    QTest::addColumn<QString>("name");
    QTest::newRow("globe") << "EarthGlobe";
    QTest::newRow("Saturn") << "SaturnGlobe";
    QTest::newRow("the logo, not square") << "smallblacklogo";
    QTest::newRow("Charon, from another file") << "CharonGlobe";
}

void TestPicturesShown::catalogueGivesThePicturesOfTheScreen()
{
    QFETCH(QString, name);
    const QImage picture = pictureNamed(name);
    const QString file = pictureFileName(name);
    QVERIFY(!picture.isNull());
    QCOMPARE(picture.devicePixelRatio(), qreal(s));
    // the design size, whatever the ratio
    QCOMPARE(picture.deviceIndependentSize().toSize(), shipped(file, 1).size());
    QCOMPARE(pixels(picture), shipped(file, s));
}

void TestPicturesShown::readsOnlyThePicturesOfItsRatio()
{
    // A folder holding Triton only at the other ratio gives no picture; with its
    // own ratio's file it gives that one. Triton is used by no other case here.
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    platform::system::setResourcesFolderOverride(dir.path());
    const int other = s == 1 ? 2 : 1;
    const QString file = QStringLiteral("TritonGlobe.png");
    QVERIFY(QFile::copy(QDir(kFolder).filePath(atScale(file, other)), dir.filePath(atScale(file, other))));
    QVERIFY(TritonGlobe().isNull());
    QVERIFY(QFile::copy(QDir(kFolder).filePath(atScale(file, s)), dir.filePath(atScale(file, s))));
    QCOMPARE(pixels(TritonGlobe()), shipped(file, s));
    platform::system::setResourcesFolderOverride(kFolder);
}

void TestPicturesShown::wellShowsItsPicturePixelForPixel_data()
{
    QTest::addColumn<QString>("name");
    QTest::newRow("globe") << "EarthGlobe";
    QTest::newRow("Saturn") << "SaturnGlobe";
    QTest::newRow("the logo, smaller than the well") << "smallblacklogo";
}

void TestPicturesShown::wellShowsItsPicturePixelForPixel()
{
    QFETCH(QString, name);
    tk::PictureWell well;
    well.resize(155, 155); // the wells of the pages
    well.setImage(pictureNamed(name));
    const QImage screen = shot(well);
    QCOMPARE(screen.size(), QSize(155, 155) * s);
    const QImage expected = shipped(pictureFileName(name), s);
    // centred in design pixels
    const QSize design = expected.size() / s;
    const QPoint corner = QPoint((155 - design.width()) / 2, (155 - design.height()) / 2) * s;
    QCOMPARE(screen.copy(QRect(corner, expected.size())), expected);
}

void TestPicturesShown::canvasShowsItsBackdropPixelForPixel()
{
    tk::Canvas canvas;
    canvas.resize(150, 150);
    canvas.setBackdrop(EarthGlobe());
    QCOMPARE(shot(canvas), shipped(QStringLiteral("EarthGlobe.png"), s));
}

void TestPicturesShown::iconsLookAsWhenDrawnFromTheGlobes_data()
{
    QTest::addColumn<QString>("icon");
    QTest::addColumn<QString>("globe");
    QTest::newRow("first") << "SunCanvas" << "SunGlobe.png";
    QTest::newRow("Saturn") << "SaturnCanvas" << "SaturnGlobe.png";
    QTest::newRow("lower-case icon") << "ioCanvas" << "IoGlobe.png";
    QTest::newRow("lower-case globe") << "HaumeaCanvas" << "haumeaGlobe.png";
    QTest::newRow("last") << "TritonCanvas" << "TritonGlobe.png";
}

void TestPicturesShown::iconsLookAsWhenDrawnFromTheGlobes()
{
    QFETCH(QString, icon);
    QFETCH(QString, globe);
    openSizePage();
    auto* canvas = w->findChild<dragPlanetCanvas*>(icon);
    QVERIFY(canvas);
    const QImage picture = canvas->Backdrop();
    QCOMPARE(picture.devicePixelRatio(), qreal(s));
    QCOMPARE(picture.deviceIndependentSize().toSize(), QSize(38, 38));
    const QImage drawn = iconDrawnFromGlobe(shipped(globe, s), s);
    QVERIFY2(largestDifference(pixels(picture), drawn) <= 2, qPrintable(QString::number(largestDifference(pixels(picture), drawn))));
    // on the screen pixel for pixel, where the icon is opaque
    const QImage screen = shot(*canvas);
    const QImage icons = pixels(picture);
    QCOMPARE(screen.size(), icons.size());
    int opaque = 0;
    for (int y = 0; y < icons.height(); ++y)
        for (int x = 0; x < icons.width(); ++x)
            if (qAlpha(icons.pixel(x, y)) == 255) {
                ++opaque;
                QCOMPARE(screen.pixel(x, y), icons.pixel(x, y));
            }
    QVERIFY(opaque > icons.width() * icons.height() / 2);
}

void TestPicturesShown::iconsAreSetOnce()
{
    openSizePage();
    const qint64 first = w->EarthCanvas()->Backdrop().cacheKey();
    w->MoonCanvas()->setBackdrop(QImage());
    w->MainTabs()->setValue(0);
    w->MainTabs()->setValue(1);
    // kept, not drawn anew; one without a picture gets it back
    QCOMPARE(w->EarthCanvas()->Backdrop().cacheKey(), first);
    QVERIFY(!w->MoonCanvas()->Backdrop().isNull());
}

void TestPicturesShown::comparisonCountsInDesignPixels_data()
{
    QTest::addColumn<int>("box");
    QTest::addColumn<QString>("world");
    QTest::addColumn<int>("width");      // the drawn square, in design pixels
    QTest::addColumn<int>("offset");
    QTest::addColumn<double>("trueDisc"); // the world's disc beside the Earth's 138
    QTest::newRow("Moon beside the Earth") << 2 << "Moon" << 40 << 55 << 37.6;
    QTest::newRow("Haumea beside the Earth") << 1 << "Haumea" << 16 << 67 << 15.54;
    QTest::newRow("Callisto beside the Earth") << 3 << "callisto" << 57 << 46 << 51.99;
}

void TestPicturesShown::comparisonCountsInDesignPixels()
{
    QFETCH(int, box);
    QFETCH(QString, world);
    QFETCH(int, width);
    QFETCH(int, offset);
    QFETCH(double, trueDisc);
    openSizePage();
    drop(box, world);
    const QImage shown = boxPicture(box);
    QCOMPARE(shown.devicePixelRatio(), qreal(s));
    QCOMPARE(shown.deviceIndependentSize().toSize(), QSize(150, 150));
    const QImage frame = pixels(shown);
    // black outside the drawn square, which lies where the design pixels say
    const QRect drawn(QPoint(offset, offset) * s, QSize(width, width) * s);
    for (int y = 0; y < frame.height(); ++y)
        for (int x = 0; x < frame.width(); ++x)
            if (!drawn.contains(x, y) && frame.pixel(x, y) != qRgb(0, 0, 0))
                QFAIL(qPrintable(QStringLiteral("(%1, %2) is not black").arg(x).arg(y)));
    // the disc at its true size, at the screen's resolution
    int disc = 0;
    for (int x = 0; x < frame.width(); ++x)
        disc += lit(frame.pixel(x, 75 * s)) ? 1 : 0;
    QVERIFY2(std::abs(disc - trueDisc * s) <= 2.0 * s, qPrintable(QStringLiteral("%1 pixels").arg(disc)));
    // the box on the screen, pixel for pixel
    auto* canvas = std::array{w->dropCanvas1(), w->dropCanvas2(), w->dropCanvas3()}.at(size_t(box - 1));
    QCOMPARE(shot(*canvas), frame);
}

void TestPicturesShown::worldAtDotSizeStaysLit_data()
{
    QTest::addColumn<QStringList>("drops"); // "<box> <world>"
    QTest::addColumn<int>("box");           // the box showing a dot
    QTest::addColumn<QString>("globe");     // that world's picture
    QTest::newRow("Haumea beside Jupiter") << QStringList{"1 Jupiter", "2 Haumea"} << 2 << "haumeaGlobe.png";
    QTest::newRow("Haumea beside the Sun") << QStringList{"1 Sun", "3 Haumea"} << 3 << "haumeaGlobe.png";
    QTest::newRow("the Earth beside the Sun") << QStringList{"3 Sun"} << 1 << "EarthGlobe.png";
    QTest::newRow("Titan beside Saturn") << QStringList{"1 Saturn", "2 Titan"} << 2 << "TitanGlobe.png";
    QTest::newRow("Mimas beside Jupiter") << QStringList{"1 Jupiter", "3 Mimas"} << 3 << "MimasGlobe.png";
}

void TestPicturesShown::worldAtDotSizeStaysLit()
{
    QFETCH(QStringList, drops);
    QFETCH(int, box);
    QFETCH(QString, globe);
    openSizePage();
    for (const QString& d : drops)
        drop(d.section(QLatin1Char(' '), 0, 0).toInt(), d.section(QLatin1Char(' '), 1));
    const QImage frame = pixels(boxPicture(box));
    QCOMPARE(frame.size(), QSize(150, 150) * s);

    // the 2 x 2 dot at (74, 74), in one colour, and black around it
    const QRect dot(QPoint(74, 74) * s, QSize(2, 2) * s);
    const QRgb colour = frame.pixel(dot.topLeft());
    for (int y = 0; y < frame.height(); ++y)
        for (int x = 0; x < frame.width(); ++x)
            QCOMPARE(frame.pixel(x, y), dot.contains(x, y) ? colour : qRgb(0, 0, 0));

    // visibly lit: as bright as the world's lit pixels are on average
    const QImage picture = shipped(globe, 1);
    qint64 sum[3] = {0, 0, 0};
    qint64 count = 0;
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            if (const QRgb p = picture.pixel(x, y); lit(p)) {
                sum[0] += qRed(p);
                sum[1] += qGreen(p);
                sum[2] += qBlue(p);
                ++count;
            }
    QVERIFY(count > 0);
    const QRgb mean = qRgb(int(sum[0] / count), int(sum[1] / count), int(sum[2] / count));
    QVERIFY2(qGray(colour) >= 40, qPrintable(QStringLiteral("grey level %1").arg(qGray(colour))));
    QVERIFY2(std::abs(qRed(colour) - qRed(mean)) <= 16 && std::abs(qGreen(colour) - qGreen(mean)) <= 16
                 && std::abs(qBlue(colour) - qBlue(mean)) <= 16,
             qPrintable(QStringLiteral("dot %1, mean of the lit pixels %2").arg(colour, 0, 16).arg(mean, 0, 16)));
}

QTEST_MAIN(TestPicturesShown)
#include "tst_pictures_shown.moc"
