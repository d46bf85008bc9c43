#include "conversions/TravelTables.h"

#include "conversions/NameEquality.h"

#include <array>

namespace conv {
namespace {

// Shortest distances from the Earth; for the planets and dwarf planets the
// difference of the semi-major axes of their data sheets (DataSheets.h), at
// 149,598,550 km per astronomical unit: Mars (1.524 - 1) AU, Pluto
// (39.53 - 1) AU and so on. Mercury's gap is rounded to 0.61 AU.
const std::array<Destination, 17> destinationTable{{
    {u"Sun", u"SunGlobe", 149600000.0},
    {u"Mercury", u"MercuryGlobe", 91255115.5},
    {u"Venus", u"VenusGlobe", 41438798.4},
    {u"Earth", u"EarthGlobe", 0.0},
    {u"Ceres", u"ceresGlobe", 264789433.5},
    {u"Mars", u"MarsGlobe", 78389640.2},
    {u"Moon", u"MoonGlobe", 384399.0},
    {u"Jupiter", u"JupiterGlobe", 628762705.6},
    {u"Saturn", u"SaturnGlobe", 1277422018.5},
    {u"Uranus", u"UranusGlobe", 2719701639.0},
    {u"Neptune", u"NeptuneGlobe", 4347333863.0},
    {u"Pluto", u"PlutoSystem", 5764032131.5},
    {u"Haumea", u"HaumeaSystem", 6328018665.0},
    {u"Makemake", u"MakemakeSystem", 6702015040.0},
    {u"Eris", u"ErisSystem", 9978223285.0},
    {u"Proxima Centauri", u"ProximaGlobe", 3.974e13},
    {u"Sirius", u"SiriusGlobe", 8.136e13},
}};

const Destination unknownDestinationRow{u"", u"EarthGlobe", 0.0};

const std::array<DistanceUnit, 6> distanceUnitTable{{
    {u"kilometers", DistanceRule::Unchanged, 1.0},
    {u"miles", DistanceRule::Scaled, 0.621},
    {u"-", DistanceRule::Zero, 0.0},
    {u"astronomical units", DistanceRule::Scaled, 6.684557e-09},
    {u"light years", DistanceRule::Scaled, 1.056971e-13},
    {u"parsecs", DistanceRule::Scaled, 3.24078e-14},
}};

const std::array<Traveller, 17> travellerTable{{
    {u"human", 5.0},
    {u"cheetah", 110.0},
    {u"automobile", 100.0},
    {u"swift", 170.0},
    {u"peregrine falcon", 320.0},
    {u"propeller airplane", 400.0},
    {u"large jet", 1000.0},
    {u"supersonic passenger jet", 2400.0},
    {u"SR-71", 3580.0},
    {u"space shuttle", 24000.0},
    {u"Apollo spacecraft", 39800.0},
    {u"New Horizons", 58500.0},
    {u"Voyager 1", 61000.0},
    {u"Helios 2", 252700.0},
    {u"0.01x speed of light", 10792530.0},
    {u"speed of light", 1079253000.0},
    {u"100x speed of light", 107925300000.0},
}};

const std::array<TimeUnit, 5> timeUnitTable{{
    {u"hours", 1.0},
    {u"days", 24.0},
    {u"years", 8766.0},
    {u"decades", 87660.0},
    {u"centuries", 876600.0},
}};

} // namespace

std::span<const Destination> destinations()
{
    return destinationTable;
}

const Destination* findDestination(QStringView englishName)
{
    return findByName(destinations(), englishName);
}

const Destination& unknownDestination()
{
    return unknownDestinationRow;
}

std::span<const DistanceUnit> distanceUnits()
{
    return distanceUnitTable;
}

const DistanceUnit* distanceUnit(int row)
{
    if (row < 0 || static_cast<std::size_t>(row) >= distanceUnitTable.size())
        return nullptr;
    return &distanceUnitTable[static_cast<std::size_t>(row)];
}

std::span<const Traveller> travellers()
{
    return travellerTable;
}

std::optional<double> travellerSpeed(QStringView name)
{
    if (const Traveller* traveller = findByName(travellers(), name))
        return traveller->kilometresPerHour;
    return std::nullopt;
}

std::span<const TimeUnit> timeUnits()
{
    return timeUnitTable;
}

std::optional<double> hoursPerTimeUnit(QStringView name)
{
    if (const TimeUnit* unit = findByName(timeUnits(), name))
        return unit->hours;
    return std::nullopt;
}

} // namespace conv
