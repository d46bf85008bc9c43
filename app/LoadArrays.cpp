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

// One text of every row of a table, in table order, joined by separator.
template <class Rows, class Text>
QString joined(const Rows& rows, Text text, const QString& separator)
{
    QStringList texts;
    for (const auto& row : rows)
        texts.append(text(row).toString());
    return texts.join(separator);
}

QString destinationText()
{
    return QStringLiteral("the Sun, Mercury, Venus, the Moon, Mars, Ceres, Jupiter, Saturn, Uranus, Neptune, Pluto, Haumea, "
                          "Makemake, Eris, -, Proxima Centauri, Sirius");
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
        const auto rowText = [](const conv::YearPlanet& planet) { return planet.rowText; };
        const auto name = [](const conv::Traveller& traveller) { return traveller.name; };
        // The travellers' paragraphs hold commas but never "@@@".
        const auto description = [](const conv::Traveller& traveller) { return traveller.description; };
        const QString comma = QStringLiteral(", ");
        const QString paragraphEnd = QStringLiteral("@@@");
        fillFixed(planetList, 0, worldText(worldnames::Shown::PlanetList), tk::lineEnd());
        fillFixed(moonList, 1, worldText(worldnames::Shown::MoonList), tk::lineEnd());
        fillFixed(unitList, 1, unitText(), tk::lineEnd());
        fillFixed(adjectiveList, 1, joined(conv::yearPlanets(), rowText, cr), tk::lineEnd());
        appendFields(destination, destinationText(), comma);
        appendFields(spacecraft, joined(conv::travellers(), name, comma), comma);
        appendFields(spacecraftDescription, joined(conv::travellers(), description, paragraphEnd), paragraphEnd);
    } catch (const std::exception&) {
        tk::MsgBox(QStringLiteral("Error #001: Array load error. This should never happen!"));
    }
}
