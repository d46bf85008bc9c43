// The pictures as the build writes them for the program: rows unfiltered and
// stored without compression, every other chunk kept, so that each decodes to
// exactly the picture of its source file, in format and metadata too.
#include "resources/renderer/StoredPng.h"

#include <QBuffer>
#include <QColorSpace>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QImageWriter>
#include <QRandomGenerator>
#include <QTest>

namespace {

// A picture whose rows PNG writers filter in every way: noise, a gradient and a
// flat area, with the alpha the format has.
QImage fixture(QImage::Format format, int width, int height)
{
    // The picture is drawn in ARGB32 and only then converted, so every format starts from the same
    // pixels, and the fixed seed 7 makes the noise repeat on every run. For a height of 45, rows 0
    // to 14 are noise whose alpha falls by row, rows 15 to 29 are a gradient at alpha 200, and
    // rows 30 to 44 are one opaque colour.
    QImage image(width, height, QImage::Format_ARGB32);
    QRandomGenerator noise(7);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            const int grain = int(noise.bounded(256));
            image.setPixel(x, y, y < height / 3   ? qRgba(grain, 255 - grain, x % 256, 255 - y % 256)
                                 : y < height * 2 / 3 ? qRgba(x % 256, y % 256, (x + y) % 256, 200)
                                                   : qRgba(10, 20, 30, 255));
        }
    return image.convertToFormat(format);
}

QByteArray written(const QImage& image)
{
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "PNG");
    // An empty array stands for a failed write, which is why the callers check for emptiness
    // before going on.
    return writer.write(image) ? buffer.data() : QByteArray();
}

QImage decoded(const QByteArray& png)
{
    return QImage::fromData(png, "PNG");
}

// Format, colour space and density are compared one by one before the pixels, so a failure names
// the piece of metadata that differs.
void compareDecoded(const QImage& stored, const QImage& source)
{
    QVERIFY(!stored.isNull());
    QCOMPARE(stored.format(), source.format());
    QCOMPARE(stored.colorSpace(), source.colorSpace());
    QCOMPARE(stored.dotsPerMeterX(), source.dotsPerMeterX());
    QCOMPARE(stored, source);
}

} // namespace

class TestStoredPictures : public QObject {
    Q_OBJECT
private slots:
    void keepsEveryPixel_data();
    void keepsEveryPixel();
    void storesTheRowsAsTheyAre();
    void refusesWhatIsNoReadablePng_data();
    void refusesWhatIsNoReadablePng();
    void programsPicturesLookAsTheirSources();
};

void TestStoredPictures::keepsEveryPixel_data()
{
    QTest::addColumn<QImage::Format>("format");
    QTest::addColumn<int>("level");
    QTest::newRow("RGB, stored") << QImage::Format_RGB32 << 0;
    QTest::newRow("RGBA, stored") << QImage::Format_ARGB32 << 0;
    QTest::newRow("grey") << QImage::Format_Grayscale8 << 0;
    QTest::newRow("16-bit RGBA") << QImage::Format_RGBA64 << 0;
    QTest::newRow("palette") << QImage::Format_Indexed8 << 0;
    QTest::newRow("one bit, rows not whole bytes") << QImage::Format_Mono << 0;
    // The one row with a non-zero level checks that the re-encoder also keeps pixels when it
    // compresses.
    QTest::newRow("RGBA, compressed") << QImage::Format_ARGB32 << 9;
}

void TestStoredPictures::keepsEveryPixel()
{
    QFETCH(QImage::Format, format);
    QFETCH(int, level);
    // A width of 77 gives Mono rows of 77 bits, which is 10 bytes with 3 padding bits, so rows
    // that are not whole bytes get tested.
    const QByteArray source = written(fixture(format, 77, 45));
    QVERIFY(!source.isEmpty());
    const QByteArray stored = render::reencodePng(source, level);
    // Both sides are decoded from PNG bytes rather than taken from the fixture, because writing to
    // PNG can already change the format.
    compareDecoded(decoded(stored), decoded(source));
}

void TestStoredPictures::storesTheRowsAsTheyAre()
{
    // RGB888 has 3 bytes per pixel and 60 times 3 is 180 bytes, a multiple of 4, so each scanline
    // carries no padding and should match a PNG row byte for byte.
    const QImage image = fixture(QImage::Format_RGB888, 60, 30);
    const QByteArray stored = render::reencodePng(written(image), 0);
    // Each row is there byte for byte, after its filter byte "none".
    for (int y : {0, 14, 29}) {
        const QByteArray row = QByteArray(1, '\0') + QByteArray(reinterpret_cast<const char*>(image.constScanLine(y)), 60 * 3);
        QVERIFY2(stored.contains(row), qPrintable(QString::number(y)));
    }
}

void TestStoredPictures::refusesWhatIsNoReadablePng_data()
{
    const QByteArray good = written(fixture(QImage::Format_RGB32, 20, 20));
    QByteArray interlaced = good;
    // Offset 28 is the 8-byte signature, then IHDR's 4-byte length and 4-byte type, then width,
    // height, depth, colour type, compression and filter, which take 12 bytes.
    interlaced[8 + 8 + 12] = 1; // IHDR's interlace method
    QTest::addColumn<QByteArray>("file");
    QTest::newRow("empty") << QByteArray();
    QTest::newRow("not a PNG") << QByteArray("GIF89a and more");
    // Dropping 20 bytes removes the 12-byte IEND chunk and the last 8 bytes of the chunk before
    // it.
    QTest::newRow("cut short") << good.left(good.size() - 20);
    QTest::newRow("interlaced") << interlaced;
}

void TestStoredPictures::refusesWhatIsNoReadablePng()
{
    QFETCH(QByteArray, file);
    QVERIFY(render::reencodePng(file, 0).isEmpty());
}

void TestStoredPictures::programsPicturesLookAsTheirSources()
{
    const QDir built(QStringLiteral(ORBIVOX_RESOURCES_DIR));
    const QStringList files = built.entryList({QStringLiteral("*.png")}, QDir::Files);
    // The lower bound makes a wrong or empty folder fail instead of passing with nothing checked.
    QVERIFY(files.size() >= 82);
    for (const QString& file : files) {
        // Files named "orbivox-" are compared with the icon sources, and all others with the
        // picture sources.
        const QDir sources(QString::fromUtf8(file.startsWith(QLatin1String("orbivox-")) ? ORBIVOX_ICONS_DIR : ORBIVOX_PICTURES_DIR));
        const QImage source(sources.filePath(file));
        QVERIFY2(!source.isNull(), qPrintable(file));
        compareDecoded(QImage(built.filePath(file)), source);
        // A failed QCOMPARE returns only from compareDecoded, so this check stops the loop and
        // names the file.
        if (QTest::currentTestFailed())
            QFAIL(qPrintable(file));
    }
}

QTEST_MAIN(TestStoredPictures)
#include "tst_stored_pictures.moc"
