// The size comparison: the world table, the reading of a comparison label, the
// scaling, and drops on a fresh size page judged by the boxes' pixels.
//
// The pictures here are generated: each globe is 150 x 150 with a dark blue
// background and a disc of exactly its table diameter, in a colour of its own.
// So a box shows black only where its frame is, and a disc's width on the
// screen can be measured and held against the world's true relative size.
#include "app/Pictures.h"
#include "app/Variables.h"
#include "comparison/ComparisonTable.h"
#include "comparison/compareCanvas.h"
#include "comparison/dragPlanetCanvas.h"
#include "mainwindow/MainWindow.h"
#include "support/AppFixture.h"
#include "toolkit/Controls.h"
#include "platform/SystemServices.h"
#include "toolkit/TabPanel.h"

#include <QMimeData>
#include <QPainter>
#include <QSet>
#include <QTemporaryDir>
#include <QtTest>
#include <cmath>
#include <memory>

using SlotWorlds = std::array<cmp::SlotWorld, cmp::slotCount>;
using SlotViews = std::array<cmp::SlotView, cmp::slotCount>;
// Registers the three-slot arrays so they can serve as QTest data columns.
Q_DECLARE_METATYPE(SlotWorlds)
Q_DECLARE_METATYPE(SlotViews)

namespace {

// Comparison labels separate their lines with a carriage return.
const QString CR = QString(QChar(13));
const QString earthLabel = QStringLiteral("Earth") + CR + QStringLiteral("Radius: 6378 km");
// The background and the frame both have red 0, so neither is ever taken for a disc.
const QRgb pictureBackground = qRgb(0, 0, 96);
const QRgb frameBlack = qRgb(0, 0, 0);

// Each world's disc: full red, with a green level of its own.
int discGreen(int tableIndex)
{
    // For the 32 entries the table test expects, index 31 gives 248, still within 0 to 255. Each
    // world's disc is therefore told apart by its green level.
    return 8 * tableIndex;
}

int tableIndexOf(const QString& world)
{
    // Exact, case-sensitive match on the table name; -1 when no entry has that name.
    const auto table = cmp::comparisonTable();
    for (size_t i = 0; i < table.size(); ++i)
        if (table[i].name == world)
            return int(i);
    return -1;
}

bool writeGlobes(const QString& folder)
{
    const auto table = cmp::comparisonTable();
    for (size_t i = 0; i < table.size(); ++i) {
        // Writes one picture per table entry under the catalogue's file name, so pictureNamed
        // loads these generated globes instead of real ones.
        QImage globe(cmp::frameSize, cmp::frameSize, QImage::Format_ARGB32);
        globe.fill(pictureBackground);
        {
            QPainter painter(&globe);
            const double d = table[i].pixelDiameter;
            painter.setPen(Qt::NoPen);
            painter.setBrush(QColor(255, discGreen(int(i)), 0));
            // The disc is centred at (75, 75) with the entry's pixelDiameter, so an unscaled
            // picture shows a disc exactly that wide.
            painter.drawEllipse(QRectF(75.0 - d / 2.0, 75.0 - d / 2.0, d, d));
        }
        const QString file = pictureFileName(table[i].pictureName.toString());
        // Fails on a picture name with no file name or a failed save, which makes initTestCase
        // fail.
        if (file.isEmpty() || !globe.save(QDir(folder).filePath(file), "PNG"))
            return false;
    }
    return true;
}

bool isDisc(QRgb pixel)
{
    // Discs have red 255 and everything else red 0. The midpoint threshold also counts edge pixels
    // that scaling has blended.
    return qRed(pixel) > 128;
}

// The disc's width on the centre row of a box.
int discWidthOnCentreRow(const QImage& box)
{
    int width = 0;
    // Row 75 crosses the disc's centre, so counting disc pixels along it gives the disc's diameter
    // on screen.
    for (int x = 0; x < box.width(); ++x)
        width += isDisc(box.pixel(x, 75)) ? 1 : 0;
    return width;
}

// Checks a framed world: black exactly outside the drawn square, the drawn
// picture inside it, the right world's disc in the middle, and (unless shown
// as a dot) a disc as wide as the world's true size beside the largest.
void checkFramed(const QImage& box, const QString& world, int width, int offset, double trueDisc)
{
    QCOMPARE(box.size(), QSize(150, 150));
    const QRect drawn(offset, offset, width, width);
    int wrongPixels = 0;
    for (int y = 0; y < 150; ++y) {
        for (int x = 0; x < 150; ++x) {
            // Alpha is forced to opaque so that only the colour decides whether a pixel is frame
            // black.
            const QRgb pixel = box.pixel(x, y) | 0xFF000000u;
            const bool black = pixel == frameBlack;
            // A pixel is wrong when it is black inside the drawn square or not black outside it.
            // With a negative offset, as for Saturn at -51 and width 252, the square covers the
            // whole box and no black is allowed.
            if (drawn.contains(x, y) == black)
                ++wrongPixels;
        }
    }
    QCOMPARE(wrongPixels, 0);
    const QRgb centre = box.pixel(75, 75);
    QVERIFY2(isDisc(centre), qPrintable(world));
    // Scaling can blend the centre slightly, so the green level may differ by up to 4 from the
    // world's own.
    QVERIFY2(std::abs(qGreen(centre) - discGreen(tableIndexOf(world))) <= 4, qPrintable(world));
    // A true disc width of 0 marks a dot, whose disc is too small to measure.
    if (trueDisc > 0) {
        const int measured = discWidthOnCentreRow(box);
        // Truncating the width and smoothing the edges can cost up to about a pixel and a half.
        QVERIFY2(std::abs(measured - trueDisc) <= 1.5,
                 qPrintable(QStringLiteral("%1: disc %2 pixels, true size %3").arg(world).arg(measured).arg(trueDisc)));
    }
}

void checkAllBlack(const QImage& box)
{
    QCOMPARE(box.size(), QSize(150, 150));
    // An empty frame must be exactly opaque black everywhere, alpha included.
    for (int y = 0; y < 150; ++y)
        for (int x = 0; x < 150; ++x)
            if (box.pixel(x, y) != qRgba(0, 0, 0, 255))
                QFAIL(qPrintable(QStringLiteral("pixel (%1, %2) is not black").arg(x).arg(y)));
}

// One expected box, written as "original <picture>", "framed <world> <width>
// <offset> <true disc width, 0 for a dot>", "empty" (a black frame) or "none".
void checkBox(const QImage& box, const QString& expected)
{
    // Words are split on single blanks. "original" compares the whole image with the catalogue
    // picture. Any unrecognised kind, such as "none", expects a null image.
    const QStringList words = expected.split(QLatin1Char(' '));
    const QString& kind = words.at(0);
    if (kind == QLatin1String("original")) {
        QVERIFY(!box.isNull());
        QVERIFY(box == pictureNamed(words.at(1)));
    } else if (kind == QLatin1String("framed")) {
        checkFramed(box, words.at(1), words.at(2).toInt(), words.at(3).toInt(), words.at(4).toDouble());
    } else if (kind == QLatin1String("empty")) {
        checkAllBlack(box);
    } else {
        QVERIFY(box.isNull());
    }
}

// Drops a world on a box through its drop handler. "Moon" is dropped with the
// data of the Moon's icon when there is one, otherwise as plain "plan" data
// ("Charon"); "-" is data without a world (plain text only).
void dropOn(MainWindow* w, const QString& drop)
{
    // "2 Moon" gives box 2 and world "Moon". Everything after the first blank is the world.
    const int box = drop.section(QLatin1Char(' '), 0, 0).toInt();
    const QString world = drop.section(QLatin1Char(' '), 1);
    std::unique_ptr<QMimeData> data;
    // Text only, with no plan data, so no world reaches the box.
    if (world == QLatin1String("-")) {
        data = std::make_unique<QMimeData>();
        data->setText(QStringLiteral("Moon"));
    } else if (auto* icon = w->findChild<dragPlanetCanvas*>(world + QStringLiteral("Canvas"))) {
        // reset takes ownership of the data the icon returns.
        data.reset(icon->dragData());
    } else {
        data = std::make_unique<QMimeData>();
        // No icon has this name, so the world is sent as raw plan data, its name in UTF-8.
        data->setData(dragPlanetCanvas::planMimeType(), world.toUtf8());
    }
    // Box numbers 1 to 3 pick the three drop canvases in order.
    compareCanvas* target = std::array{w->dropCanvas1(), w->dropCanvas2(), w->dropCanvas3()}.at(size_t(box - 1));
    // The handler is called directly, without drag enter or move events.
    target->Event_DropObject(data.get(), Qt::CopyAction);
}

} // namespace

class TestComparison : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();

    // The table and the scaling, without widgets.
    void tableIsComplete();
    void lookups_data();
    void lookups();
    void labelRadius_data();
    void labelRadius();
    void largestSlot_data();
    void largestSlot();
    void framePlacement_data();
    void framePlacement();
    void planComparison_data();
    void planComparison();
    void discColour_data();
    void discColour();

    // Drops on a fresh size page.
    void freshPageShowsTheEarthThrice();
    void drops_data();
    void drops();
    void boxesTakeOnlyWorldsFromOurIcons_data();
    void boxesTakeOnlyWorldsFromOurIcons();
    void failedDropShowsOneMessageAfterwards_data();
    void failedDropShowsOneMessageAfterwards();

private:
    QStringList labelTexts() const
    {
        // The three labels in box order, for comparison against a data row's expected list.
        return {w->description1()->Text(), w->description2()->Text(), w->description3()->Text()};
    }
    std::array<QImage, 3> backdrops() const
    {
        return {w->dropCanvas1()->Backdrop(), w->dropCanvas2()->Backdrop(), w->dropCanvas3()->Backdrop()};
    }

    // Lives for the whole run; the globes are generated into it once.
    QTemporaryDir pictures;
    std::unique_ptr<AppFixture> fixture;
    // Points into the fixture's windows. It is cleared in cleanup before the fixture is destroyed.
    MainWindow* w = nullptr;
};

void TestComparison::initTestCase()
{
    QVERIFY(pictures.isValid());
    // The globes are written and the folder redirected before any test loads a picture.
    QVERIFY(writeGlobes(pictures.path()));
    platform::system::setResourcesFolderOverride(pictures.path());
}

void TestComparison::init()
{
    // A fresh fixture each time, so each test starts from a newly opened main window.
    fixture = std::make_unique<AppFixture>();
    fixture->app->loadArrays();
    w = instance::MainWindow();
    w->runOpenStep();
    // Entering the size page sets up a fresh comparison.
    w->MainTabs()->setValue(0);
    w->MainTabs()->setValue(1);
}

void TestComparison::cleanup()
{
    w = nullptr;
    fixture.reset();
}

// ---- table and scaling --------------------------------------------------------

void TestComparison::tableIsComplete()
{
    const auto table = cmp::comparisonTable();
    // 32 entries and 32 distinct lower-cased names: no two entries differ only in case.
    QCOMPARE(table.size(), size_t(32));
    QSet<QString> names;
    for (const cmp::WorldEntry& entry : table) {
        names.insert(entry.name.toString().toLower());
        // Every radius text starts with a blank, as in " 696000 km".
        QVERIFY2(entry.radiusText.startsWith(u' '), qPrintable(entry.name.toString()));
        QVERIFY(entry.pixelDiameter > 0 && entry.pixelDiameter <= 150);
        QVERIFY2(pictureNames().contains(entry.pictureName.toString()), qPrintable(entry.pictureName.toString()));
        // A moon's planet must itself be a table entry that is not a moon.
        if (entry.isMoon())
            QVERIFY2(cmp::findWorld(entry.planet) && !cmp::findWorld(entry.planet)->isMoon(), qPrintable(entry.name.toString()));
        // Every world in the table can be shown in a label and read back.
        QCOMPARE(App()->getEnglishName(App()->getLocalName(entry.name.toString())), entry.name.toString());
    }
    QCOMPARE(names.size(), 32);
}

void TestComparison::lookups_data()
{
    QTest::addColumn<QString>("name");
    // A diameter of 0 means no entry is expected, and the picture, radius text and planet are then
    // empty.
    QTest::addColumn<int>("diameter");
    QTest::addColumn<QString>("picture");
    QTest::addColumn<QString>("radiusText");
    QTest::addColumn<QString>("planet");
    QTest::newRow("Sun") << "Sun" << 148 << "SunGlobe" << " 696000 km" << "";
    QTest::newRow("Saturn, half size") << "Saturn" << 74 << "SaturnGlobe" << " 60268 km" << "";
    QTest::newRow("Haumea, mean radius") << "Haumea" << 143 << "haumeaGlobe" << " 718 km (mean)" << "";
    QTest::newRow("Ceres, lower-case picture") << "Ceres" << 138 << "ceresGlobe" << " 487 km" << "";
    QTest::newRow("io from its icon") << "io" << 139 << "IoGlobe" << " 1821 km" << "Jupiter";
    QTest::newRow("callisto from its icon") << "callisto" << 135 << "CallistoGlobe" << " 2403 km" << "Jupiter";
    // Lookup ignores case, as "TRITON" and "io" show, but not a trailing blank or a display form
    // such as "the Moon".
    QTest::newRow("capitals") << "TRITON" << 136 << "TritonGlobe" << " 1353 km" << "Neptune";
    QTest::newRow("Moon") << "Moon" << 141 << "MoonGlobe" << " 1738 km" << "Earth";
    QTest::newRow("Charon has no icon") << "Charon" << 0 << "" << "" << "";
    QTest::newRow("trailing blank") << "Earth " << 0 << "" << "" << "";
    QTest::newRow("display form") << "the Moon" << 0 << "" << "" << "";
    QTest::newRow("empty") << "" << 0 << "" << "" << "";
}

void TestComparison::lookups()
{
    QFETCH(QString, name);
    QFETCH(int, diameter);
    QFETCH(QString, picture);
    QFETCH(QString, radiusText);
    QFETCH(QString, planet);
    QCOMPARE(cmp::pixelDiameterOf(name), diameter);
    QCOMPARE(cmp::pictureNameOf(name), picture);
    const cmp::WorldEntry* entry = cmp::findWorld(name);
    // An entry is found exactly when the expected diameter is nonzero.
    QCOMPARE(entry != nullptr, diameter != 0);
    if (entry) {
        QCOMPARE(entry->radiusText.toString(), radiusText);
        QCOMPARE(entry->planet.toString(), planet);
    }
    // The box's own table methods agree, and an unknown name gives no picture.
    compareCanvas box;
    QCOMPARE(box.getPixelDiameter(name), diameter);
    QCOMPARE(box.getOriginalPicture(name).isNull(), picture.isEmpty());
    if (!picture.isEmpty())
        QVERIFY(box.getOriginalPicture(name) == pictureNamed(picture));
}

void TestComparison::labelRadius_data()
{
    QTest::addColumn<QString>("label");
    QTest::addColumn<bool>("french");
    QTest::addColumn<int>("radius");
    QTest::addColumn<QString>("worldLine");
    // The first line is the world. The radius is read from the second line as the second
    // blank-separated field in English and the third in French, e.g. "Rayon : 1738 km" gives 1738.
    QTest::newRow("Earth") << earthLabel << false << 6378 << "Earth";
    QTest::newRow("mean radius") << "Haumea" + CR + "Radius: 718 km (mean)" << false << 718 << "Haumea";
    QTest::newRow("moon, three lines") << "Io" + CR + "Radius: 1821 km" + CR + "moon of Jupiter" << false << 1821 << "Io";
    QTest::newRow("French words, field 3") << "la Lune" + CR + "Rayon : 1738 km" << true << 1738 << "la Lune";
    // Read as French, an English label's third field is "km", so the radius is 0.
    QTest::newRow("English words read as French") << earthLabel << true << 0 << "Earth";
    QTest::newRow("fraction truncated") << "Earth" + CR + "Radius: 6378.9 km" << false << 6378 << "Earth";
    QTest::newRow("no radius text") << "" + CR + "Radius:" << false << 0 << "";
    QTest::newRow("one line") << "Earth" << false << 0 << "Earth";
    QTest::newRow("empty") << "" << false << 0 << "";
    // A value beyond the int range is clamped to the largest int.
    QTest::newRow("huge number saturates") << "X" + CR + "Radius: 9e99 km" << false << 2147483647 << "X";
}

void TestComparison::labelRadius()
{
    QFETCH(QString, label);
    QFETCH(bool, french);
    QFETCH(int, radius);
    QFETCH(QString, worldLine);
    QCOMPARE(cmp::labelRadius(label, french), radius);
    QCOMPARE(cmp::labelWorldLine(label), worldLine);
}

void TestComparison::largestSlot_data()
{
    QTest::addColumn<SlotWorlds>("worlds");
    QTest::addColumn<int>("largest"); // -1: none
    // Each slot is {radius, pixelDiameter}. The largest is the slot with the greatest radius above
    // zero among known worlds, those with a nonzero diameter.
    QTest::newRow("clear winner") << SlotWorlds{{{6378, 138}, {71492, 148}, {1738, 141}}} << 1;
    // On equal radii, the lower slot wins.
    QTest::newRow("tie: lower slot wins") << SlotWorlds{{{718, 143}, {718, 139}, {199, 130}}} << 0;
    QTest::newRow("tie of the last two") << SlotWorlds{{{1738, 141}, {6378, 138}, {6378, 138}}} << 1;
    QTest::newRow("no radius above zero") << SlotWorlds{{{0, 138}, {-5, 138}, {0, 141}}} << -1;
    QTest::newRow("unknown world takes no part") << SlotWorlds{{{6378, 138}, {1738, 141}, {9000, 0}}} << 0;
    QTest::newRow("only unknown worlds") << SlotWorlds{{{9000, 0}, {10, 0}, {1, 0}}} << -1;
    // Saturn's smaller pixel diameter does not matter; Jupiter's larger radius wins.
    QTest::newRow("radius itself decides, not the scale") << SlotWorlds{{{60268, 74}, {71492, 148}, {0, 0}}} << 1;
}

void TestComparison::largestSlot()
{
    QFETCH(SlotWorlds, worlds);
    QFETCH(int, largest);
    const std::optional<int> found = cmp::largestSlot(worlds);
    QCOMPARE(found.value_or(-1), largest);
}

void TestComparison::framePlacement_data()
{
    QTest::addColumn<double>("largestScale");
    QTest::addColumn<double>("scale");
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("offset");
    // A scale is 2 x radius / pixel diameter, e.g. 12756 / 138 = 92.43 for the Earth. The width is
    // 150 x scale / largestScale, truncated, and the offset is (150 - width) / 2, truncated. A
    // width below 5 becomes a 2-pixel dot at offset 74.
    const double earth = 2.0 * 6378 / 138;
    // 150 x 24.65 / 92.43 = 40.005, giving width 40 and offset (150 - 40) / 2 = 55.
    QTest::newRow("Moon beside the Earth: 40.005") << earth << 2.0 * 1738 / 141 << 40 << 55;
    QTest::newRow("Earth beside the Earth: exactly 150") << earth << earth << 150 << 0;
    QTest::newRow("Earth beside the Sun: 1.47 becomes 2") << 2.0 * 696000 / 148 << earth << 2 << 74;
    QTest::newRow("Titan beside Saturn: 3.54 becomes 2") << 2.0 * 60268 / 74 << 2.0 * 2575 / 134 << 2 << 74;
    // 150 x 1 / 30 is exactly 5, which is kept; (150 - 5) / 2 = 72.5 is truncated to 72.
    QTest::newRow("exactly 5 stays") << 30.0 << 1.0 << 5 << 72;
    QTest::newRow("just below 5 becomes 2") << 30.0 << 0.999 << 2 << 74;
    QTest::newRow("zero scale becomes 2") << 30.0 << 0.0 << 2 << 74;
    QTest::newRow("odd width: offset 52.5 truncated") << 2.0 * 718 / 143 << 2.0 * 199 / 130 << 45 << 52;
    // 150 x 1628.9 / 966.1 = 252.9, truncated to 252, and (150 - 252) / 2 = -51, so the picture
    // overhangs the box.
    QTest::newRow("Saturn beside Jupiter: 252.9, off the frame") << 2.0 * 71492 / 148 << 2.0 * 60268 / 74 << 252 << -51;
    QTest::newRow("Iapetus beside Haumea: 154.3") << 2.0 * 718 / 143 << 2.0 * 718 / 139 << 154 << -2;
}

void TestComparison::framePlacement()
{
    QFETCH(double, largestScale);
    QFETCH(double, scale);
    QFETCH(int, width);
    QFETCH(int, offset);
    const cmp::FramePlacement placement = cmp::framePlacement(largestScale, scale);
    QCOMPARE(placement.width, width);
    QCOMPARE(placement.offset, offset);
}

void TestComparison::planComparison_data()
{
    using K = cmp::SlotView::Kind;
    QTest::addColumn<SlotWorlds>("worlds");
    QTest::addColumn<SlotViews>("views");
    // The largest slot shows its original picture and every other known world is framed against
    // it. An unknown world, with diameter 0, gets an empty frame.
    QTest::newRow("Moon in slot 2")
        << SlotWorlds{{{6378, 138}, {1738, 141}, {6378, 138}}}
        << SlotViews{{{K::Original, {}}, {K::Framed, {40, 55}}, {K::Framed, {150, 0}}}};
    QTest::newRow("largest in slot 3")
        << SlotWorlds{{{6378, 138}, {6378, 138}, {696000, 148}}}
        << SlotViews{{{K::Framed, {2, 74}}, {K::Framed, {2, 74}}, {K::Original, {}}}};
    // A world without a table entry never divides by zero and is never the
    // largest: it shows an empty frame, and the others are still compared.
    QTest::newRow("unknown world beside known ones")
        << SlotWorlds{{{6378, 138}, {1738, 141}, {9000, 0}}}
        << SlotViews{{{K::Original, {}}, {K::Framed, {40, 55}}, {K::EmptyFrame, {}}}};
    QTest::newRow("only unknown worlds: nothing shown")
        << SlotWorlds{{{9000, 0}, {0, 0}, {1, 0}}}
        << SlotViews{{{K::Nothing, {}}, {K::Nothing, {}}, {K::Nothing, {}}}};
    // With no largest slot, known worlds show their original pictures and unknown ones show
    // nothing.
    QTest::newRow("no largest: known worlds unscaled")
        << SlotWorlds{{{0, 138}, {0, 0}, {-3, 141}}}
        << SlotViews{{{K::Original, {}}, {K::Nothing, {}}, {K::Original, {}}}};
    // Slot 1's radius of 0 gives scale 0 and so a dot. Slots 2 and 3 tie, so slot 2 shows the
    // original and slot 3 is framed at full width.
    QTest::newRow("known world without a radius beside the largest")
        << SlotWorlds{{{0, 141}, {6378, 138}, {6378, 138}}}
        << SlotViews{{{K::Framed, {2, 74}}, {K::Original, {}}, {K::Framed, {150, 0}}}};
}

void TestComparison::planComparison()
{
    QFETCH(SlotWorlds, worlds);
    QFETCH(SlotViews, views);
    const SlotViews planned = cmp::planComparison(worlds);
    for (size_t k = 0; k < planned.size(); ++k) {
        QCOMPARE(int(planned[k].kind), int(views[k].kind));
        // Placements are compared only for framed slots; the other kinds carry none.
        if (views[k].kind == cmp::SlotView::Kind::Framed)
            QVERIFY(planned[k].placement == views[k].placement);
    }
}

// A picture for the disc colour: black sky, a disc of `diameter` design pixels at
// its middle whose left half is `left` and right half `right`, and a white star
// just outside the disc; `ratio` pixels per design pixel.
QImage discPicture(int diameter, QRgb left, QRgb right, int ratio)
{
    // The picture has 150 x ratio real pixels. Setting the ratio as the device pixel ratio keeps
    // it at 150 design pixels.
    QImage picture(150 * ratio, 150 * ratio, QImage::Format_RGB32);
    picture.fill(Qt::black);
    const double centre = 75.0 * ratio;
    const double radius = diameter * ratio / 2.0;
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x) {
            const double dx = x + 0.5 - centre;
            const double dy = y + 0.5 - centre;
            // A pixel belongs to the disc when its centre, offset by half a pixel, lies within the
            // radius. Pixels left of centre take the left colour.
            if (dx * dx + dy * dy <= radius * radius)
                picture.setPixel(x, y, dx < 0 ? left : right);
        }
    // The white star lies 2 design pixels right of the disc's edge on the centre row. It is drawn
    // only for diameters 1 to 139, which keeps it inside the picture: for 139, 75 + 69.5 + 2 =
    // 146.5.
    if (diameter > 0 && diameter < 140)
        picture.setPixel(int(centre + radius) + 2 * ratio, int(centre), qRgb(255, 255, 255));
    picture.setDevicePixelRatio(ratio);
    return picture;
}

void TestComparison::discColour_data()
{
    QTest::addColumn<QImage>("picture");
    QTest::addColumn<int>("diameter");
    QTest::addColumn<QRgb>("colour");
    const QRgb brown = qRgb(200, 100, 50);
    QTest::newRow("one colour: the sky and the star left out") << discPicture(100, brown, brown, 1) << 100 << brown;
    // Half the disc at 200 and half at 20 averages to 110 in each channel, so the dark side is
    // counted too.
    QTest::newRow("the night side counts") << discPicture(100, qRgb(200, 200, 200), qRgb(20, 20, 20), 1) << 100
                                           << qRgb(110, 110, 110);
    QTest::newRow("a tiny disc") << discPicture(10, brown, brown, 1) << 10 << brown;
    QTest::newRow("twice the pixels, the same design size") << discPicture(100, brown, brown, 2) << 100 << brown;
    // No disc is drawn, yet a 100-pixel disc is asked for; only black sky lies there, so black is
    // expected.
    QTest::newRow("no lit disc") << discPicture(0, brown, brown, 1) << 100 << qRgb(0, 0, 0);
}

void TestComparison::discColour()
{
    QFETCH(QImage, picture);
    QFETCH(int, diameter);
    QFETCH(QRgb, colour);
    QCOMPARE(cmp::discColour(picture, diameter), colour);
}

// ---- drops on the size page -------------------------------------------------------

void TestComparison::freshPageShowsTheEarthThrice()
{
    // A fresh size page shows the Earth in all three boxes, and all three take drops.
    QCOMPARE(labelTexts(), QStringList({earthLabel, earthLabel, earthLabel}));
    for (const QImage& box : backdrops())
        QVERIFY(box == pictureNamed(QStringLiteral("EarthGlobe")));
    QVERIFY(w->dropCanvas1()->acceptDrops());
    QVERIFY(w->dropCanvas2()->acceptDrops());
    QVERIFY(w->dropCanvas3()->acceptDrops());
}

void TestComparison::drops_data()
{
    QTest::addColumn<QStringList>("start"); // label texts set before the drops; empty: the fresh page
    QTest::addColumn<QStringList>("drops");
    QTest::addColumn<QStringList>("labels");
    QTest::addColumn<QStringList>("boxes");

    const QString moonLabel = "Moon" + CR + "Radius: 1738 km" + CR + "moon of Earth";
    // Box 1 is largest because it wins the tie. The Moon is framed at 40 with offset 55, and its
    // true disc is 3476 / 92.43 = 37.6. Box 3 has the same scale, so it fills the frame with its
    // 138-pixel disc.
    const QStringList moonOnBox2Boxes{"original EarthGlobe", "framed Moon 40 55 37.6", "framed Earth 150 0 138"};

    QTest::newRow("Moon on box 2") << QStringList() << QStringList{"2 Moon"}
                                   << QStringList{earthLabel, moonLabel, earthLabel} << moonOnBox2Boxes;
    // The Sun's scale is 1392000 / 148 = 9405.4, so the Earth's width is 150 x 92.43 / 9405.4 =
    // 1.47, which becomes a dot.
    QTest::newRow("Sun on box 3: two Earth dots")
        << QStringList() << QStringList{"3 Sun"} << QStringList{earthLabel, earthLabel, "Sun" + CR + "Radius: 696000 km"}
        << QStringList{"framed Earth 2 74 0", "framed Earth 2 74 0", "original SunGlobe"};
    QTest::newRow("Saturn with Titan")
        << QStringList() << QStringList{"1 Saturn", "2 Titan"}
        << QStringList{"Saturn" + CR + "Radius: 60268 km", "Titan" + CR + "Radius: 2575 km" + CR + "moon of Saturn", earthLabel}
        << QStringList{"original SaturnGlobe", "framed Titan 2 74 0", "framed Earth 8 71 7.83"};
    QTest::newRow("Jupiter with Saturn: Saturn beyond the frame")
        << QStringList() << QStringList{"1 Jupiter", "2 Saturn"}
        << QStringList{"Jupiter" + CR + "Radius: 71492 km", "Saturn" + CR + "Radius: 60268 km", earthLabel}
        << QStringList{"original JupiterGlobe", "framed Saturn 252 -51 124.76", "framed Earth 14 68 13.2"};
    QTest::newRow("Haumea, Iapetus and Mimas: the tie")
        << QStringList() << QStringList{"1 Haumea", "2 Iapetus", "3 Mimas"}
        << QStringList{"Haumea" + CR + "Radius: 718 km (mean)", "Iapetus" + CR + "Radius: 718 km" + CR + "moon of Saturn",
                       "Mimas" + CR + "Radius: 199 km" + CR + "moon of Saturn"}
        << QStringList{"original haumeaGlobe", "framed Iapetus 154 -2 143", "framed Mimas 45 52 39.63"};
    QTest::newRow("io from its icon")
        << QStringList() << QStringList{"1 io"}
        << QStringList{"Io" + CR + "Radius: 1821 km" + CR + "moon of Jupiter", earthLabel, earthLabel}
        << QStringList{"framed Io 42 54 39.4", "original EarthGlobe", "framed Earth 150 0 138"};
    QTest::newRow("callisto from its icon")
        << QStringList() << QStringList{"3 callisto"}
        << QStringList{earthLabel, earthLabel, "Callisto" + CR + "Radius: 2403 km" + CR + "moon of Jupiter"}
        << QStringList{"original EarthGlobe", "framed Earth 150 0 138", "framed Callisto 57 46 51.99"};
    QTest::newRow("Haumea's mean radius reads back as 718")
        << QStringList() << QStringList{"1 Haumea"}
        << QStringList{"Haumea" + CR + "Radius: 718 km (mean)", earthLabel, earthLabel}
        << QStringList{"framed Haumea 16 67 15.54", "original EarthGlobe", "framed Earth 150 0 138"};
    QTest::newRow("same world dropped twice") << QStringList() << QStringList{"2 Moon", "2 Moon"}
                                              << QStringList{earthLabel, moonLabel, earthLabel} << moonOnBox2Boxes;
    QTest::newRow("a later drop replaces the world")
        << QStringList() << QStringList{"2 Sun", "2 Moon"} << QStringList{earthLabel, moonLabel, earthLabel} << moonOnBox2Boxes;

    // Names without a table entry: the slot shows no world and the rest are still compared.
    const QString vulcan = "Vulcan" + CR + "Radius: 9000 km";
    // The Vulcan label has a radius but no table entry, so its box shows an empty frame.
    QTest::newRow("a label naming no world of the table")
        << QStringList{earthLabel, earthLabel, vulcan} << QStringList{"2 Moon"}
        << QStringList{earthLabel, moonLabel, vulcan}
        << QStringList{"original EarthGlobe", "framed Moon 40 55 37.6", "empty"};
    QTest::newRow("plan data naming a world without an icon")
        << QStringList() << QStringList{"2 Charon"} << QStringList{earthLabel, "Charon" + CR + "Radius:", earthLabel}
        << QStringList{"original EarthGlobe", "empty", "framed Earth 150 0 138"};
    // Text-only data leaves box 1's label with an empty world line and nothing after "Radius:".
    QTest::newRow("data without a world")
        << QStringList() << QStringList{"1 -"} << QStringList{CR + "Radius:", earthLabel, earthLabel}
        << QStringList{"empty", "original EarthGlobe", "framed Earth 150 0 138"};
    // No box names a known world, so all three show nothing.
    QTest::newRow("no world anywhere")
        << QStringList{vulcan, vulcan, earthLabel} << QStringList{"3 -"} << QStringList{vulcan, vulcan, CR + "Radius:"}
        << QStringList{"none", "none", "none"};
}

void TestComparison::drops()
{
    QFETCH(QStringList, start);
    QFETCH(QStringList, drops);
    QFETCH(QStringList, labels);
    QFETCH(QStringList, boxes);
    // Only the label texts are set here; the boxes' pictures change only through the drops that
    // follow.
    if (!start.isEmpty()) {
        w->description1()->setText(start.at(0));
        w->description2()->setText(start.at(1));
        w->description3()->setText(start.at(2));
    }
    for (const QString& drop : drops)
        dropOn(w, drop);

    QCOMPARE(labelTexts(), labels);
    const std::array<QImage, 3> shown = backdrops();
    for (size_t k = 0; k < shown.size(); ++k) {
        checkBox(shown[k], boxes.at(qsizetype(k)));
        // A failure inside checkBox returns only from that helper, so the failing box is named
        // here and the test stops.
        if (QTest::currentTestFailed())
            QFAIL(qPrintable(QStringLiteral("box %1").arg(k + 1)));
    }
    // None of these drops may show a message.
    QVERIFY(fixture->messages.isEmpty());
}

// With no drag under way, a drop event has no source: it is a drop from another
// program, and the box turns it away whatever it carries.
void TestComparison::boxesTakeOnlyWorldsFromOurIcons_data()
{
    QTest::addColumn<QString>("mimeType");
    QTest::addColumn<QByteArray>("payload");
    QTest::newRow("plan data from outside") << dragPlanetCanvas::planMimeType() << QByteArray("Moon");
    QTest::newRow("plain text") << "text/plain" << QByteArray("Moon");
    QTest::newRow("nothing at all") << "application/x-other" << QByteArray();
}

void TestComparison::boxesTakeOnlyWorldsFromOurIcons()
{
    QFETCH(QString, mimeType);
    QFETCH(QByteArray, payload);
    QMimeData data;
    data.setData(mimeType, payload);
    compareCanvas* box = w->dropCanvas2();
    const QPointF inside(75, 75);

    // Each event is delivered synchronously; it must be refused at every stage, enter, move and
    // drop.
    QDragEnterEvent enter(inside.toPoint(), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(box, &enter);
    QVERIFY(!enter.isAccepted());
    QDragMoveEvent move(inside.toPoint(), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(box, &move);
    QVERIFY(!move.isAccepted());
    QDropEvent drop(inside, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(box, &drop);
    QVERIFY(!drop.isAccepted());

    // Anything the events queued runs before the page is checked for changes.
    QCoreApplication::processEvents();
    QCOMPARE(labelTexts(), QStringList({earthLabel, earthLabel, earthLabel}));
    for (const QImage& shown : backdrops())
        QVERIFY(shown == pictureNamed(QStringLiteral("EarthGlobe")));
    QVERIFY(fixture->messages.isEmpty());
}

void TestComparison::failedDropShowsOneMessageAfterwards_data()
{
    QTest::addColumn<QString>("boxName");
    QTest::addColumn<bool>("mainWindowOpen");
    // The name "dropCanvas4" matches no label on the page. The second row uses a valid name, but
    // no main window is open.
    QTest::newRow("a box with no label") << "dropCanvas4" << true;
    QTest::newRow("no main window open") << "dropCanvas2" << false;
}

void TestComparison::failedDropShowsOneMessageAfterwards()
{
    QFETCH(QString, boxName);
    QFETCH(bool, mainWindowOpen);
    if (!mainWindowOpen) {
        w->Close();
        // The pointer is cleared because the closed window is not used again.
        w = nullptr;
        QVERIFY(!tk::openWindowOf<MainWindow>());
    }
    // A stand-alone box outside any window, so the drop finds no label to update.
    compareCanvas box;
    box.setObjectName(boxName);
    QMimeData data;
    data.setData(dragPlanetCanvas::planMimeType(), "Moon");
    box.Event_DropObject(&data, Qt::CopyAction);

    // Not inside the drop: the message waits for the event loop.
    QVERIFY(fixture->messages.isEmpty());
    // The message arrives later through the event loop; exactly one is shown.
    QTRY_COMPARE(fixture->messages.size(), 1);
    QCOMPARE(fixture->messages.at(0),
             "An error occurred during the planet drop.  This should never happen...." + CR + "Please report this error to Tamsora.");
    // The dropped world's picture stays on the box; the page is untouched.
    QVERIFY(box.Backdrop() == pictureNamed(QStringLiteral("MoonGlobe")));
    // The main window is open exactly when the data row left it open.
    QVERIFY(!tk::openWindowOf<MainWindow>() == !mainWindowOpen);
    if (mainWindowOpen) {
        QCOMPARE(labelTexts(), QStringList({earthLabel, earthLabel, earthLabel}));
        for (const QImage& shown : backdrops())
            QVERIFY(shown == pictureNamed(QStringLiteral("EarthGlobe")));
    }
}

QTEST_MAIN(TestComparison)
#include "tst_comparison.moc"
