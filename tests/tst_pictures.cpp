// Checks the 40 picture files shipped in resources/: every file is there under its
// exact name and decodes, and every globe is a black 150 x 150 picture whose disc
// has the width that the size comparisons divide by. Every picture also exists at
// twice its size ("name@2x.png") with every length doubled, and the size page's
// world icons are one picture made from the globes, at both sizes.
#include "support/PictureCompare.h"

#include <QDir>
#include <QImage>
#include <QPainter>
#include <QTest>

namespace {

using picturetest::atScale;
using picturetest::iconDrawnFromGlobe;
using picturetest::largestDifference;

const QString kFolder = QStringLiteral(ORBIVOX_PICTURES_DIR);

// Channel value above which a pixel counts as part of a disc. The night side of a
// globe is dim but never black, so the whole disc is measured.
constexpr int kLit = 6;

enum class Axis { Row, Column };

bool lit(QRgb c)
{
    return qRed(c) > kLit || qGreen(c) > kLit || qBlue(c) > kLit;
}

// Length of the run of lit pixels through the middle of the picture, along the
// middle row (or the middle column), on both sides of the centre.
int runThroughCentre(const QImage &image, Axis axis, int line)
{
    const int length = axis == Axis::Row ? image.width() : image.height();
    auto at = [&](int k) { return axis == Axis::Row ? image.pixel(k, line) : image.pixel(line, k); };
    const int mid = length / 2;
    if (!lit(at(mid)))
        return 0;
    int first = mid;
    while (first > 0 && lit(at(first - 1)))
        --first;
    int last = mid;
    while (last + 1 < length && lit(at(last + 1)))
        ++last;
    return last - first + 1;
}

struct Globe {
    const char *file;
    int diameter;
};

// The pixel widths of the 32 globes of the size comparisons, in the order of the
// size comparisons, which is also the order of the world icons.
constexpr Globe kGlobes[] = {
    {"SunGlobe.png", 148},     {"MercuryGlobe.png", 149},  {"VenusGlobe.png", 141},
    {"EarthGlobe.png", 138},   {"MarsGlobe.png", 138},     {"ceresGlobe.png", 138},
    {"JupiterGlobe.png", 148}, {"SaturnGlobe.png", 74},    {"UranusGlobe.png", 137},
    {"NeptuneGlobe.png", 135}, {"PlutoGlobe.png", 146},    {"haumeaGlobe.png", 143},
    {"makemakeGlobe.png", 144}, {"erisGlobe.png", 146},    {"MoonGlobe.png", 141},
    {"IoGlobe.png", 139},      {"EuropaGlobe.png", 142},   {"GanymedeGlobe.png", 142},
    {"CallistoGlobe.png", 135}, {"MimasGlobe.png", 130},   {"EnceladusGlobe.png", 121},
    {"TethysGlobe.png", 143},  {"DioneGlobe.png", 135},    {"RheaGlobe.png", 147},
    {"TitanGlobe.png", 134},   {"IapetusGlobe.png", 139},  {"MirandaGlobe.png", 137},
    {"ArielGlobe.png", 138},   {"UmbrielGlobe.png", 141},  {"TitaniaGlobe.png", 138},
    {"OberonGlobe.png", 146},  {"TritonGlobe.png", 136},
};

// The other eight pictures.
constexpr const char *kOthers[] = {
    "smallblacklogo.png", "Pluto-Charon.png", "PlutoSystem.png", "HaumeaSystem.png",
    "MakemakeSystem.png", "ErisSystem.png",   "ProximaGlobe.png", "SiriusGlobe.png",
};

const QString kIcons = QStringLiteral("WorldIcons.png");
constexpr int kIconSize = picturetest::iconSize;

QImage picture(const QString &file, int scale = 1)
{
    return QImage(QDir(kFolder).filePath(atScale(file, scale))).convertToFormat(QImage::Format_ARGB32);
}

QStringList allPictureFiles()
{
    QStringList files;
    for (const Globe &g : kGlobes)
        files << QString::fromLatin1(g.file);
    for (const char *f : kOthers)
        files << QString::fromLatin1(f);
    return files;
}

} // namespace

class tst_pictures : public QObject {
    Q_OBJECT

private slots:
    void folderHoldsExactlyTheCatalogue();
    void everyPictureDecodes_data();
    void everyPictureDecodes();
    void globeDiscHasItsWidth_data();
    void globeDiscHasItsWidth();
    void logoFitsItsSpot();
    void measuringFindsAWrongWidth();
    void doubleSizeIsTwiceTheSize_data();
    void doubleSizeIsTwiceTheSize();
    void iconsAreTheGlobesShrunk_data();
    void iconsAreTheGlobesShrunk();
};

void tst_pictures::folderHoldsExactlyTheCatalogue()
{
    // the names are compared exactly, lower-case initials included
    QStringList expected = allPictureFiles();
    QCOMPARE(expected.size(), 40);
    expected << kIcons;
    for (const QString &file : QStringList(expected))
        expected << atScale(file, 2);
    QStringList found = QDir(kFolder).entryList({QStringLiteral("*.png")}, QDir::Files, QDir::Name);
    expected.sort();
    found.sort();
    QCOMPARE(found, expected);
}

void tst_pictures::everyPictureDecodes_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<int>("scale");
    for (const int scale : {1, 2})
        for (const QString &file : allPictureFiles())
            QTest::addRow("%s", qPrintable(atScale(file, scale))) << file << scale;
}

void tst_pictures::everyPictureDecodes()
{
    QFETCH(QString, file);
    QFETCH(int, scale);
    const QImage image = picture(file, scale);
    QVERIFY2(!image.isNull(), qPrintable(file));
    if (file != QLatin1String("smallblacklogo.png")) {
        QCOMPARE(image.width(), 150 * scale);
        QCOMPARE(image.height(), 150 * scale);
    }
    // something is drawn in the middle
    QVERIFY(lit(image.pixel(image.width() / 2, image.height() / 2)));
}

void tst_pictures::globeDiscHasItsWidth_data()
{
    // at twice the size, the disc is exactly twice as wide as in the table
    QTest::addColumn<QString>("file");
    QTest::addColumn<int>("scale");
    QTest::addColumn<int>("diameter");
    for (const int scale : {1, 2})
        for (const Globe &g : kGlobes)
            QTest::addRow("%s", qPrintable(atScale(QString::fromLatin1(g.file), scale)))
                << QString::fromLatin1(g.file) << scale << g.diameter * scale;
}

void tst_pictures::globeDiscHasItsWidth()
{
    QFETCH(QString, file);
    QFETCH(int, scale);
    QFETCH(int, diameter);
    const QImage image = picture(file, scale).convertToFormat(QImage::Format_RGB32);
    const int side = 150 * scale;
    QCOMPARE(image.size(), QSize(side, side));

    // the four corners are black sky
    for (const QPoint &corner : {QPoint(0, 0), QPoint(side - 1, 0), QPoint(0, side - 1), QPoint(side - 1, side - 1)})
        QCOMPARE(image.pixel(corner) & 0xFFFFFFu, 0u);

    // Saturn's rings stretch across the middle row, so its disc is measured from
    // pole to pole down the middle column; every other disc across the middle row
    // (Haumea's along its long axis). Both middle lines are measured, as the centre
    // of an even-width disc lies between two of them.
    const Axis axis = file == QLatin1String("SaturnGlobe.png") ? Axis::Column : Axis::Row;
    for (const int line : {side / 2 - 1, side / 2}) {
        const int measured = runThroughCentre(image, axis, line);
        QVERIFY2(measured == diameter,
                 qPrintable(QStringLiteral("%1: disc %2 pixels wide on line %3, expected %4")
                                .arg(file).arg(measured).arg(line).arg(diameter)));
    }
}

void tst_pictures::logoFitsItsSpot()
{
    // the about box shows the logo in a 78 x 68 spot on its black background
    const QImage logo(QDir(kFolder).filePath(QStringLiteral("smallblacklogo.png")));
    QVERIFY(!logo.isNull());
    QVERIFY(logo.width() <= 80 && logo.width() >= 70);
    QVERIFY(logo.height() <= 70 && logo.height() >= 60);
}

void tst_pictures::measuringFindsAWrongWidth()
{
    // the measurement itself: it counts the lit run through the middle only, so a
    // dark pixel at the edge or a separate lit spot beyond a gap does not count
    QImage image(150, 150, QImage::Format_RGB32);
    image.fill(Qt::black);
    for (int x = 10; x < 140; ++x)
        image.setPixel(x, 74, qRgb(120, 110, 100));
    image.setPixel(140, 74, qRgb(4, 4, 4));
    image.setPixel(145, 74, qRgb(200, 200, 200));
    QCOMPARE(runThroughCentre(image, Axis::Row, 74), 130);
    QCOMPARE(runThroughCentre(image, Axis::Row, 20), 0);
    for (int y = 40; y < 111; ++y)
        image.setPixel(75, y, qRgb(90, 90, 90));
    QCOMPARE(runThroughCentre(image, Axis::Column, 75), 71);
}

void tst_pictures::doubleSizeIsTwiceTheSize_data()
{
    QTest::addColumn<QString>("file");
    const QStringList files = allPictureFiles() << kIcons;
    for (const QString &file : files)
        QTest::addRow("%s", qPrintable(file)) << file;
}

void tst_pictures::doubleSizeIsTwiceTheSize()
{
    // the logo and the icons too: every length doubles
    QFETCH(QString, file);
    const QImage single = picture(file);
    const QImage twice = picture(file, 2);
    QVERIFY(!single.isNull());
    QCOMPARE(twice.size(), single.size() * 2);
    // the same picture, in more detail: shrunk to the single size, it differs little
    const QImage shrunk = twice.scaled(single.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    qint64 sum = 0;
    for (int y = 0; y < single.height(); ++y)
        for (int x = 0; x < single.width(); ++x)
            sum += std::abs(qGray(single.pixel(x, y)) - qGray(shrunk.pixel(x, y)));
    const double meanDifference = double(sum) / double(single.width() * single.height());
    QVERIFY2(meanDifference < 4.0, qPrintable(QString::number(meanDifference)));
}

void tst_pictures::iconsAreTheGlobesShrunk_data()
{
    QTest::addColumn<int>("scale");
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("globe");
    for (const int scale : {1, 2}) {
        int index = 0;
        for (const Globe &g : kGlobes)
            QTest::addRow("%s", qPrintable(atScale(QString::fromLatin1(g.file), scale)))
                << scale << index++ << QString::fromLatin1(g.file);
    }
}

void tst_pictures::iconsAreTheGlobesShrunk()
{
    // The icons look as when the size page drew them from the globes, which cost
    // decoding every globe: icon k of the row is world k of the size comparisons.
    QFETCH(int, scale);
    QFETCH(int, index);
    QFETCH(QString, globe);
    const QImage icons = picture(kIcons, scale);
    const int side = kIconSize * scale;
    QCOMPARE(icons.size(), QSize(side * int(std::size(kGlobes)), side));
    const QImage icon = icons.copy(side * index, 0, side, side);
    const QImage expected = iconDrawnFromGlobe(picture(globe, scale), scale);
    QVERIFY2(largestDifference(icon, expected) <= 2, qPrintable(QString::number(largestDifference(icon, expected))));
    // the top row and the left column stay transparent
    for (int k = 0; k < side; ++k) {
        QCOMPARE(qAlpha(icon.pixel(k, 0)), 0);
        QCOMPARE(qAlpha(icon.pixel(0, k)), 0);
    }
}

QTEST_GUILESS_MAIN(tst_pictures)
#include "tst_pictures.moc"
