#include "conversions/YearConversion.h"

#include "conversions/DataSheets.h"

#include <array>

namespace conv {
namespace {

const std::array<YearPlanet, 13> planetTable{{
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

} // namespace

std::span<const YearPlanet> yearPlanets()
{
    return planetTable;
}

const YearPlanet* yearPlanet(int row)
{
    if (row < 0 || static_cast<std::size_t>(row) >= planetTable.size())
        return nullptr;
    return &planetTable[static_cast<std::size_t>(row)];
}

YearState convertYears(const YearState& previous, double span, int row)
{
    YearState next = previous;
    next.internalTimeYears = span;
    if (const YearPlanet* planet = yearPlanet(row)) {
        next.calcTime = planet->orbitalPeriodYears ? next.internalTimeYears / *planet->orbitalPeriodYears
                                                   : next.internalTimeYears;
    }
    return next;
}

QString yearUnitLabel(QStringView popupText)
{
    QString label = popupText.toString();
    label.append(u' ');
    label.append(u"years.");
    return label;
}

} // namespace conv
