#include "comparison/ComparisonTable.h"

#include "conversions/NameEquality.h"
#include "toolkit/TextServices.h"

namespace cmp {

namespace {

constexpr QChar carriageReturn = QChar(13);

// Radius texts keep their leading blank: the label writes "Radius:" directly before them.
constexpr std::array<WorldEntry, 32> worldTable{{
    {u"Sun", u" 696000 km", u"", 148, u"SunGlobe"},
    {u"Mercury", u" 2440 km", u"", 149, u"MercuryGlobe"},
    {u"Venus", u" 6052 km", u"", 141, u"VenusGlobe"},
    {u"Earth", u" 6378 km", u"", 138, u"EarthGlobe"},
    {u"Mars", u" 3397 km", u"", 138, u"MarsGlobe"},
    {u"Ceres", u" 487 km", u"", 138, u"ceresGlobe"},
    {u"Jupiter", u" 71492 km", u"", 148, u"JupiterGlobe"},
    // Saturn's rings take up most of its picture: its disc is only 74 pixels wide.
    {u"Saturn", u" 60268 km", u"", 74, u"SaturnGlobe"},
    {u"Uranus", u" 25559 km", u"", 137, u"UranusGlobe"},
    {u"Neptune", u" 24766 km", u"", 135, u"NeptuneGlobe"},
    {u"Pluto", u" 1137 km", u"", 146, u"PlutoGlobe"},
    {u"Haumea", u" 718 km (mean)", u"", 143, u"haumeaGlobe"},
    {u"Makemake", u" 750 km", u"", 144, u"makemakeGlobe"},
    {u"Eris", u" 1200 km", u"", 146, u"erisGlobe"},
    {u"Moon", u" 1738 km", u"Earth", 141, u"MoonGlobe"},
    {u"Io", u" 1821 km", u"Jupiter", 139, u"IoGlobe"},
    {u"Europa", u" 1565 km", u"Jupiter", 142, u"EuropaGlobe"},
    {u"Ganymede", u" 2634 km", u"Jupiter", 142, u"GanymedeGlobe"},
    {u"Callisto", u" 2403 km", u"Jupiter", 135, u"CallistoGlobe"},
    {u"Mimas", u" 199 km", u"Saturn", 130, u"MimasGlobe"},
    {u"Enceladus", u" 249 km", u"Saturn", 121, u"EnceladusGlobe"},
    {u"Tethys", u" 530 km", u"Saturn", 143, u"TethysGlobe"},
    {u"Dione", u" 560 km", u"Saturn", 135, u"DioneGlobe"},
    {u"Rhea", u" 764 km", u"Saturn", 147, u"RheaGlobe"},
    {u"Titan", u" 2575 km", u"Saturn", 134, u"TitanGlobe"},
    {u"Iapetus", u" 718 km", u"Saturn", 139, u"IapetusGlobe"},
    {u"Miranda", u" 236 km", u"Uranus", 137, u"MirandaGlobe"},
    {u"Ariel", u" 579 km", u"Uranus", 138, u"ArielGlobe"},
    {u"Umbriel", u" 585 km", u"Uranus", 141, u"UmbrielGlobe"},
    {u"Titania", u" 789 km", u"Uranus", 138, u"TitaniaGlobe"},
    {u"Oberon", u" 761 km", u"Uranus", 146, u"OberonGlobe"},
    {u"Triton", u" 1353 km", u"Neptune", 136, u"TritonGlobe"},
}};

// Below this many pixels a scaled world would vanish; it is drawn as a small dot instead.
constexpr double smallestDrawnSize = 5.0;
constexpr double dotSize = double(dotWidth);

} // namespace

std::span<const WorldEntry> comparisonTable()
{
    return worldTable;
}

const WorldEntry* findWorld(QStringView name)
{
    return conv::findByName(comparisonTable(), name);
}

qint32 pixelDiameterOf(QStringView name)
{
    const WorldEntry* entry = findWorld(name);
    return entry ? entry->pixelDiameter : 0;
}

QString pictureNameOf(QStringView name)
{
    const WorldEntry* entry = findWorld(name);
    return entry ? entry->pictureName.toString() : QString();
}

QString labelWorldLine(const QString& label)
{
    return tk::nthField(label, QString(carriageReturn), 1);
}

qint32 labelRadius(const QString& label, bool frenchMoonList)
{
    // "Radius: 718 km (mean)" splits into "Radius:", "718", "km", "(mean)".
    const QString radiusLine = tk::nthField(label, QString(carriageReturn), 2);
    const QString field = tk::nthField(radiusLine, QStringLiteral(" "), frenchMoonList ? 3 : 2);
    return tk::toInt32(tk::plainToNumber(field));
}

std::optional<double> worldScale(const SlotWorld& world)
{
    if (world.pixelDiameter == 0)
        return std::nullopt;
    // The doubled radius is an integer product; widen first so it cannot overflow.
    return double(2 * qint64(world.radius)) / double(world.pixelDiameter);
}

std::optional<int> largestSlot(const std::array<SlotWorld, slotCount>& worlds)
{
    std::optional<int> largest;
    qint32 largestRadius = 0;
    for (int i = 0; i < slotCount; ++i) {
        const SlotWorld& world = worlds[size_t(i)];
        if (!worldScale(world))
            continue;
        if (largestRadius < world.radius) {
            largestRadius = world.radius;
            largest = i;
        }
    }
    return largest;
}

double scaledSize(double largestScale, double scale)
{
    const double size = 150.0 / (largestScale / scale);
    return size < smallestDrawnSize ? dotSize : size;
}

FramePlacement framePlacement(double largestScale, double scale)
{
    const qint32 width = tk::toInt32(scaledSize(largestScale, scale));
    const qint32 offset = tk::toInt32(frameSize / 2.0 - double(width) / 2.0);
    return {width, offset};
}

QRgb discColour(const QImage& world, qint32 pixelDiameter)
{
    constexpr int lit = 6;
    const QImage picture = world.convertToFormat(QImage::Format_RGB32);
    // in the picture's own pixels, which may be more than its design pixels
    const double ratio = world.devicePixelRatio();
    const double centre = frameSize * ratio / 2.0;
    const double radius = pixelDiameter * ratio / 2.0;
    qint64 red = 0, green = 0, blue = 0, count = 0;
    for (int y = 0; y < picture.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(picture.constScanLine(y));
        const double dy = y + 0.5 - centre;
        for (int x = 0; x < picture.width(); ++x) {
            const double dx = x + 0.5 - centre;
            const QRgb pixel = line[x];
            if (dx * dx + dy * dy > radius * radius || (qRed(pixel) <= lit && qGreen(pixel) <= lit && qBlue(pixel) <= lit))
                continue;
            red += qRed(pixel);
            green += qGreen(pixel);
            blue += qBlue(pixel);
            ++count;
        }
    }
    if (count == 0)
        return qRgb(0, 0, 0);
    return qRgb(int(red / count), int(green / count), int(blue / count));
}

std::array<SlotView, slotCount> planComparison(const std::array<SlotWorld, slotCount>& worlds)
{
    std::array<SlotView, slotCount> views;
    const std::optional<int> largest = largestSlot(worlds);
    if (!largest) {
        for (int k = 0; k < slotCount; ++k)
            views[size_t(k)].kind = worldScale(worlds[size_t(k)]) ? SlotView::Kind::Original : SlotView::Kind::Nothing;
        return views;
    }
    const double largestScale = *worldScale(worlds[size_t(*largest)]);
    for (int k = 0; k < slotCount; ++k) {
        SlotView& view = views[size_t(k)];
        const std::optional<double> scale = worldScale(worlds[size_t(k)]);
        if (k == *largest)
            view.kind = SlotView::Kind::Original;
        else if (!scale)
            view.kind = SlotView::Kind::EmptyFrame; // a label naming no world of the table
        else
            view = {SlotView::Kind::Framed, framePlacement(largestScale, *scale)};
    }
    return views;
}

} // namespace cmp
