// Checks the 40 picture files shipped in resources/: every file is there under its
// exact name and decodes, and every globe is a black 150 x 150 picture whose disc
// has the width that the size comparisons divide by.
#include <QDir>
#include <QImage>
#include <QTest>

namespace {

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

// The pixel widths of the 32 globes of the size comparisons.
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
};

void tst_pictures::folderHoldsExactlyTheCatalogue()
{
    // the names are compared exactly, lower-case initials included
    QStringList expected;
    for (const Globe &g : kGlobes)
        expected << QString::fromLatin1(g.file);
    for (const char *f : kOthers)
        expected << QString::fromLatin1(f);
    QCOMPARE(expected.size(), 40);
    QStringList found = QDir(kFolder).entryList({QStringLiteral("*.png")}, QDir::Files, QDir::Name);
    expected.sort();
    found.sort();
    QCOMPARE(found, expected);
}

void tst_pictures::everyPictureDecodes_data()
{
    QTest::addColumn<QString>("file");
    for (const Globe &g : kGlobes)
        QTest::newRow(g.file) << QString::fromLatin1(g.file);
    for (const char *f : kOthers)
        QTest::newRow(f) << QString::fromLatin1(f);
}

void tst_pictures::everyPictureDecodes()
{
    QFETCH(QString, file);
    const QImage image(QDir(kFolder).filePath(file));
    QVERIFY2(!image.isNull(), qPrintable(file));
    if (file != QLatin1String("smallblacklogo.png")) {
        QCOMPARE(image.width(), 150);
        QCOMPARE(image.height(), 150);
    }
    // something is drawn in the middle
    QVERIFY(lit(image.pixel(image.width() / 2, image.height() / 2)));
}

void tst_pictures::globeDiscHasItsWidth_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<int>("diameter");
    for (const Globe &g : kGlobes)
        QTest::newRow(g.file) << QString::fromLatin1(g.file) << g.diameter;
}

void tst_pictures::globeDiscHasItsWidth()
{
    QFETCH(QString, file);
    QFETCH(int, diameter);
    const QImage image = QImage(QDir(kFolder).filePath(file)).convertToFormat(QImage::Format_RGB32);
    QCOMPARE(image.size(), QSize(150, 150));

    // the four corners are black sky
    for (const QPoint &corner : {QPoint(0, 0), QPoint(149, 0), QPoint(0, 149), QPoint(149, 149)})
        QCOMPARE(image.pixel(corner) & 0xFFFFFFu, 0u);

    // Saturn's rings stretch across the middle row, so its disc is measured from
    // pole to pole down the middle column; every other disc across the middle row
    // (Haumea's along its long axis). Both middle lines are measured, as the centre
    // of an even-width disc lies between two of them.
    const Axis axis = file == QLatin1String("SaturnGlobe.png") ? Axis::Column : Axis::Row;
    for (const int line : {74, 75}) {
        const int measured = runThroughCentre(image, axis, line);
        QVERIFY2(std::abs(measured - diameter) <= 1,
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

QTEST_GUILESS_MAIN(tst_pictures)
#include "tst_pictures.moc"
