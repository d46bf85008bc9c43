#include "app/Pictures.h"
#include "platform/SystemServices.h"
#include "resources/renderer/StoredPng.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <array>

namespace {

struct Entry {
    const char* name;
    const char* file;
};

constexpr std::array<Entry, 40> catalogue{{
    {"smallblacklogo", "smallblacklogo.png"},
    {"ArielGlobe", "ArielGlobe.png"},
    {"CallistoGlobe", "CallistoGlobe.png"},
    {"ceresGlobe", "ceresGlobe.png"},
    {"DioneGlobe", "DioneGlobe.png"},
    {"EarthGlobe", "EarthGlobe.png"},
    {"EnceladusGlobe", "EnceladusGlobe.png"},
    {"erisGlobe", "erisGlobe.png"},
    {"ErisSystem", "ErisSystem.png"},
    {"EuropaGlobe", "EuropaGlobe.png"},
    {"GanymedeGlobe", "GanymedeGlobe.png"},
    {"haumeaGlobe", "haumeaGlobe.png"},
    {"HaumeaSystem", "HaumeaSystem.png"},
    {"IapetusGlobe", "IapetusGlobe.png"},
    {"IoGlobe", "IoGlobe.png"},
    {"JupiterGlobe", "JupiterGlobe.png"},
    {"makemakeGlobe", "makemakeGlobe.png"},
    {"MakemakeSystem", "MakemakeSystem.png"},
    {"MarsGlobe", "MarsGlobe.png"},
    {"MercuryGlobe", "MercuryGlobe.png"},
    {"MimasGlobe", "MimasGlobe.png"},
    {"MirandaGlobe", "MirandaGlobe.png"},
    {"MoonGlobe", "MoonGlobe.png"},
    {"NeptuneGlobe", "NeptuneGlobe.png"},
    {"OberonGlobe", "OberonGlobe.png"},
    {"CharonGlobe", "Pluto-Charon.png"},
    {"PlutoGlobe", "PlutoGlobe.png"},
    {"PlutoSystem", "PlutoSystem.png"},
    {"ProximaGlobe", "ProximaGlobe.png"},
    {"RheaGlobe", "RheaGlobe.png"},
    {"SaturnGlobe", "SaturnGlobe.png"},
    {"SiriusGlobe", "SiriusGlobe.png"},
    {"SunGlobe", "SunGlobe.png"},
    {"TethysGlobe", "TethysGlobe.png"},
    {"TitanGlobe", "TitanGlobe.png"},
    {"TitaniaGlobe", "TitaniaGlobe.png"},
    {"TritonGlobe", "TritonGlobe.png"},
    {"UmbrielGlobe", "UmbrielGlobe.png"},
    {"UranusGlobe", "UranusGlobe.png"},
    {"VenusGlobe", "VenusGlobe.png"},
}};

constexpr const char* iconsFile = "WorldIcons.png";
constexpr size_t iconsSlot = catalogue.size();

// One cache slot per entry and scale, and one for the icons; a slot stays empty
// until its file decodes.
using Slots = std::array<QImage, catalogue.size() + 1>;
Slots& cacheSlots(int scale)
{
    static std::array<Slots, 2> s;
    return s[scale == 1 ? 0 : 1];
}

// "EarthGlobe@2x.png" for "EarthGlobe.png" at scale 2.
QString fileAtScale(const char* file, int scale)
{
    const QString name = QString::fromLatin1(file);
    return scale == 1 ? name : name.chopped(4) + QStringLiteral("@%1x.png").arg(scale);
}

QImage loadFile(size_t slotIndex, const char* file)
{
    const int scale = pictureScale();
    QImage& slot = cacheSlots(scale)[slotIndex];
    if (!slot.isNull())
        return slot;
    const QString folder = platform::system::resourcesFolder();
    if (folder.isEmpty())
        return {};
    QFile source(QDir(folder).filePath(fileAtScale(file, scale)));
    if (!source.open(QIODevice::ReadOnly))
        return {};
    const QByteArray png = source.readAll();
    // The form the build writes is read directly; any other PNG file by Qt.
    QImage picture = render::readStoredPng(png);
    if (picture.isNull() && !picture.loadFromData(png, "PNG"))
        return {};
    picture.setDevicePixelRatio(scale);
    slot = picture;
    return slot;
}

QImage load(size_t index)
{
    return loadFile(index, catalogue[index].file);
}

int indexOf(const QString& name)
{
    for (size_t i = 0; i < catalogue.size(); ++i)
        if (name == QLatin1String(catalogue[i].name))
            return int(i);
    return -1;
}

} // namespace

QImage pictureNamed(const QString& name)
{
    const int i = indexOf(name);
    return i < 0 ? QImage() : load(size_t(i));
}

QString pictureFileName(const QString& name)
{
    const int i = indexOf(name);
    return i < 0 ? QString() : QString::fromLatin1(catalogue[size_t(i)].file);
}

int pictureScale()
{
    // the highest ratio of any screen, so a window moved between screens stays sharp
    const auto* gui = qobject_cast<const QGuiApplication*>(QCoreApplication::instance());
    return gui && gui->devicePixelRatio() > 1.0 ? 2 : 1;
}

QImage worldIcons()
{
    return loadFile(iconsSlot, iconsFile);
}

QStringList pictureNames()
{
    QStringList out;
    for (const Entry& e : catalogue)
        out.append(QString::fromLatin1(e.name));
    return out;
}

QImage smallblacklogo() { return load(0); }
QImage ArielGlobe() { return load(1); }
QImage CallistoGlobe() { return load(2); }
QImage ceresGlobe() { return load(3); }
QImage DioneGlobe() { return load(4); }
QImage EarthGlobe() { return load(5); }
QImage EnceladusGlobe() { return load(6); }
QImage erisGlobe() { return load(7); }
QImage ErisSystem() { return load(8); }
QImage EuropaGlobe() { return load(9); }
QImage GanymedeGlobe() { return load(10); }
QImage haumeaGlobe() { return load(11); }
QImage HaumeaSystem() { return load(12); }
QImage IapetusGlobe() { return load(13); }
QImage IoGlobe() { return load(14); }
QImage JupiterGlobe() { return load(15); }
QImage makemakeGlobe() { return load(16); }
QImage MakemakeSystem() { return load(17); }
QImage MarsGlobe() { return load(18); }
QImage MercuryGlobe() { return load(19); }
QImage MimasGlobe() { return load(20); }
QImage MirandaGlobe() { return load(21); }
QImage MoonGlobe() { return load(22); }
QImage NeptuneGlobe() { return load(23); }
QImage OberonGlobe() { return load(24); }
QImage CharonGlobe() { return load(25); }
QImage PlutoGlobe() { return load(26); }
QImage PlutoSystem() { return load(27); }
QImage ProximaGlobe() { return load(28); }
QImage RheaGlobe() { return load(29); }
QImage SaturnGlobe() { return load(30); }
QImage SiriusGlobe() { return load(31); }
QImage SunGlobe() { return load(32); }
QImage TethysGlobe() { return load(33); }
QImage TitanGlobe() { return load(34); }
QImage TitaniaGlobe() { return load(35); }
QImage TritonGlobe() { return load(36); }
QImage UmbrielGlobe() { return load(37); }
QImage UranusGlobe() { return load(38); }
QImage VenusGlobe() { return load(39); }
