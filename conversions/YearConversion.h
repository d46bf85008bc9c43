#pragma once
// The year page: the planets and dwarf planets by row of the planet pop-up
// (row r is the r-th adjective, "Mercurian" to "Eridian"), their pictures,
// orbital periods and data sheets, and the conversion of Earth years into
// years of the chosen planet.
//
// How the main window uses it:
//   showYearPanePlanet:
//     if (const conv::YearPlanet* planet = conv::yearPlanet(PopupAdjectives()->ListIndex())) {
//         yearImagewell()->setImage(pictureNamed(planet->pictureName.toString()));
//         yearDataField()->setText(planet->dataSheet.toString());
//     }
//     yearUnitField()->setText(conv::yearUnitLabel(PopupAdjectives()->Text()));
//     convertYears();
//   convertYears:
//     const conv::YearState next = conv::convertYears({internalTimeYears, calcTime},
//         tk::typedToNumber(inputYearsField()->Text()), PopupAdjectives()->ListIndex());
//     internalTimeYears = next.internalTimeYears;
//     calcTime = next.calcTime;
//     timeHolder = tk::formatNumber(calcTime, conv::answerMask());
//     outputYearsField()->setText(timeHolder);

#include "conversions/DataSheets.h"

#include <QString>
#include <QStringView>

#include <array>
#include <optional>
#include <span>

namespace conv {

struct YearPlanet {
    QStringView rowText;     // the adjective the pop-up shows
    QStringView planet;      // the planet's English name
    QStringView pictureName; // globe pictures for the dwarf planets too
    // Orbital period in Earth years; empty for the Earth, where no division is
    // made.
    std::optional<double> orbitalPeriodYears;
    QStringView dataSheet;   // nine lines joined by a carriage return
};

// The 13 rows, indexed by the pop-up's row: the one place of a year-page
// planet; orbivox::loadArrays fills adjectiveList, the pop-up's rows, from
// the adjectives.
inline constexpr std::array<YearPlanet, 13> yearPlanetTable{{
    {u"Mercurian", u"Mercury", u"MercuryGlobe", 0.2408487, sheets::mercury},
    {u"Venusian", u"Venus", u"VenusGlobe", 0.6151951, sheets::venus},
    {u"Earth", u"Earth", u"EarthGlobe", std::nullopt, sheets::earth},
    {u"Martian", u"Mars", u"MarsGlobe", 1.880849, sheets::mars},
    {u"Cererian", u"Ceres", u"ceresGlobe", 4.6, sheets::ceres},
    {u"Jovian", u"Jupiter", u"JupiterGlobe", 11.86, sheets::jupiter},
    {u"Saturnian", u"Saturn", u"SaturnGlobe", 29.46, sheets::saturn},
    {u"Uranian", u"Uranus", u"UranusGlobe", 84.01, sheets::uranus},
    {u"Neptunian", u"Neptune", u"NeptuneGlobe", 164.8, sheets::neptune},
    {u"Plutonian", u"Pluto", u"PlutoGlobe", 248.09, sheets::pluto},
    {u"Haumean", u"Haumea", u"haumeaGlobe", 283.28, sheets::haumea},
    {u"Makemakean", u"Makemake", u"makemakeGlobe", 309.88, sheets::makemake},
    {u"Eridian", u"Eris", u"erisGlobe", 557.0, sheets::eris},
}};

std::span<const YearPlanet> yearPlanets();

// The planet of a row of the pop-up, or nullptr for any index outside 0 to 12
// (no row chosen).
const YearPlanet* yearPlanet(int row);

struct YearState {
    double internalTimeYears = 0.0; // the span as read, in Earth years
    double calcTime = 0.0;          // the span in years of the chosen planet
};

// internalTimeYears := span, whatever the row. With a row of the table,
// calcTime := span / the row's orbital period (the Earth: the span itself);
// with no row, calcTime keeps its value.
[[nodiscard]] YearState convertYears(const YearState& previous, double span, int row);

// The unit label after the answer: the pop-up's text, a blank and "years.".
QString yearUnitLabel(QStringView popupText);

} // namespace conv
