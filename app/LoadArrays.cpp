// Fills the shared lists from the texts built into the program: the worlds,
// units, year-page planets and travellers from their tables, the destinations
// from a text of their own.
#include "app/Variables.h"
#include "app/WorldNames.h"
#include "app/orbivox.h"
#include "conversions/TravelTables.h"
#include "conversions/WeightUnits.h"
#include "conversions/YearConversion.h"
#include "toolkit/MessageBox.h"
#include "toolkit/TextServices.h"

#include <exception>
#include <stdexcept>

namespace {

const QString cr = QStringLiteral("\r");

// The names of the worlds that a list shows, in table order.
QString worldText(worldnames::Shown shown)
{
    QStringList names;
    for (const worldnames::WorldName& world : worldnames::table)
        if (world.shown == shown)
            names.append(world.key.toString());
    return names.join(cr);
}

QString planetText()
{
    return worldText(worldnames::Shown::PlanetList);
}

QString moonText()
{
    return worldText(worldnames::Shown::MoonList);
}

// The rows of the unit pop-ups, "-" standing for a separator row.
QString unitText()
{
    QStringList rows;
    for (const conv::WeightUnit& unit : conv::weightUnits()) {
        if (unit.startsGroup)
            rows.append(QStringLiteral("-"));
        rows.append(unit.name.toString());
    }
    return rows.join(cr);
}

QString adjectiveText()
{
    QStringList adjectives;
    for (const conv::YearPlanet& planet : conv::yearPlanets())
        adjectives.append(planet.rowText.toString());
    return adjectives.join(cr);
}

QString destinationText()
{
    return QStringLiteral("the Sun, Mercury, Venus, the Moon, Mars, Ceres, Jupiter, Saturn, Uranus, Neptune, Pluto, Haumea, "
                          "Makemake, Eris, -, Proxima Centauri, Sirius");
}

QString travellerText()
{
    QStringList names;
    for (const conv::Traveller& traveller : conv::travellers())
        names.append(traveller.name.toString());
    return names.join(QStringLiteral(", "));
}

// The travellers' paragraphs, which hold commas but never "@@@".
QString travellerDescriptionText()
{
    QStringList paragraphs;
    for (const conv::Traveller& traveller : conv::travellers())
        paragraphs.append(traveller.description.toString());
    return paragraphs.join(QStringLiteral("@@@"));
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
