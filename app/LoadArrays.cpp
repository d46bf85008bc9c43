// Fills the shared lists from the texts built into the program.
#include "app/TravellerDescriptions.h"
#include "app/Variables.h"
#include "app/orbivox.h"
#include "toolkit/MessageBox.h"
#include "toolkit/TextServices.h"

#include <exception>
#include <stdexcept>

namespace {

const QString cr = QStringLiteral("\r");

QString planetText()
{
    return QStringList{"Sun", "Mercury", "Venus", "Earth", "Mars", "Ceres", "Jupiter", "Saturn", "Uranus", "Neptune", "Pluto",
                       "Haumea", "Makemake", "Eris"}
        .join(cr);
}

QString moonText()
{
    return QStringList{"Moon",  "Io",    "Europa",  "Ganymede", "Callisto", "Mimas",   "Enceladus", "Tethys", "Dione", "Rhea",
                       "Titan", "Iapetus", "Miranda", "Ariel",  "Umbriel",  "Titania", "Oberon",    "Triton", "Charon"}
        .join(cr);
}

QString unitText()
{
    return QStringList{"kilograms (kg)", "grams (g)",   "milligrams (mg)", "pounds (lbs)",  "-",  "newtons",
                       "stones",         "slugs",       "troy ounces",     "metric tons", "metric carats"}
        .join(cr);
}

QString adjectiveText()
{
    return QStringList{"Mercurian", "Venusian", "Earth",   "Martian",   "Cererian", "Jovian",    "Saturnian",
                       "Uranian",   "Neptunian", "Plutonian", "Haumean", "Makemakean", "Eridian"}
        .join(cr);
}

QString destinationText()
{
    return QStringLiteral("the Sun, Mercury, Venus, the Moon, Mars, Ceres, Jupiter, Saturn, Uranus, Neptune, Pluto, Haumea, "
                          "Makemake, Eris, -, Proxima Centauri, Sirius");
}

QString travellerText()
{
    return QStringLiteral("human, cheetah, automobile, swift, peregrine falcon, propeller airplane, large jet, supersonic passenger "
                          "jet, SR-71, space shuttle, Apollo spacecraft, New Horizons, Voyager 1, Helios 2, 0.01x speed of light, "
                          "speed of light, 100x speed of light");
}

// Entry first + i - 1 of a fixed list receives field i, for every field.
void fillFixed(QStringList& list, int first, const QString& text, const QString& separator)
{
    const QStringList fields = tk::allFields(text, separator);
    for (qsizetype i = 0; i < fields.size(); ++i) {
        const qsizetype index = first + i;
        if (index < 0 || index >= list.size())
            throw std::out_of_range("more fields than the list holds");
        list[index] = fields.at(i);
    }
}

// Fields 0 to n are appended: field 0 is the empty entry 0.
void appendFields(QStringList& list, const QString& text, const QString& separator)
{
    list.append(QString());
    list.append(tk::allFields(text, separator));
}

} // namespace

void orbivox::loadArrays()
{
    try {
        fillFixed(planetList, 0, planetText(), tk::lineEnd());
        fillFixed(moonList, 1, moonText(), tk::lineEnd());
        fillFixed(unitList, 1, unitText(), tk::lineEnd());
        fillFixed(adjectiveList, 1, adjectiveText(), tk::lineEnd());
        appendFields(destination, destinationText(), QStringLiteral(", "));
        appendFields(spacecraft, travellerText(), QStringLiteral(", "));
        appendFields(spacecraftDescription, travellerDescriptionText(), QStringLiteral("@@@"));
    } catch (const std::exception&) {
        tk::MsgBox(QStringLiteral("Error #001: Array load error. This should never happen!"));
    }
}
