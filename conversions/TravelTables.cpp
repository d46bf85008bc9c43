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

const Destination unknownDestinationRow{u"Earth", u"EarthGlobe", 0.0};

const std::array<DistanceUnit, 6> distanceUnitTable{{
    {u"kilometers", DistanceRule::Unchanged, 1.0},
    {u"miles", DistanceRule::Scaled, 0.621},
    {u"-", DistanceRule::Zero, 0.0},
    {u"astronomical units", DistanceRule::Scaled, 6.684557e-09},
    {u"light years", DistanceRule::Scaled, 1.056971e-13},
    {u"parsecs", DistanceRule::Scaled, 3.24078e-14},
}};

// Each traveller with its speed and the paragraph that describes it. The
// paragraphs' lengths matter: the description label on the travel page is
// sized for them.
const std::array<Traveller, 17> travellerTable{{
    {u"human", 5.0,
     u"A person walking at an easy pace makes 5 km/hour."},
    {u"cheetah", 110.0,
     u"Cheetahs are the fastest animals on land. Over short sprints they can "
     u"run at more than 110 kilometers per hour."},
    {u"automobile", 100.0,
     u"A car cruising along an expressway is moving at about 100 km per hour."},
    {u"swift", 170.0,
     u"Swifts rank among the fastest birds in level flight, reaching speeds of "
     u"around 170 km per hour."},
    {u"peregrine falcon", 320.0,
     u"The peregrine falcon is the fastest bird of all when it dives on its "
     u"prey, at up to 320 km per hour."},
    {u"propeller airplane", 400.0,
     u"Propeller airplanes differ a great deal in speed, but many of them "
     u"easily reach 400 km per hour; others go faster."},
    {u"large jet", 1000.0,
     u"A large passenger jet flies at a speed of some 1000 km per hour."},
    {u"supersonic passenger jet", 2400.0,
     u"Supersonic airliners are no longer in service; the Tu-144, one of them, "
     u"could fly at about 2400 km per hour."},
    {u"SR-71", 3580.0,
     u"The SR-71 was the fastest acknowledged aeroplane that did not use any "
     u"rocket power. It could fly at over 3500 kilometers an hour."},
    {u"space shuttle", 24000.0,
     u"In low Earth orbit, the space shuttle circled the globe at far more "
     u"than 24000 km per hour."},
    {u"Apollo spacecraft", 39800.0,
     u"On the way to the Moon, an Apollo spacecraft went faster than 39,800 km "
     u"per hour, the highest speed any crewed vehicle has reached so far. But "
     u"Apollo did not keep its engines running all the way: it coasted, "
     u"slowing down as it climbed away from the Earth and speeding up again "
     u"once the pull of the Moon took over. As a result, the entire journey "
     u"out to the Moon took about 3 days."},
    {u"New Horizons", 58500.0,
     u"New Horizons, the probe sent to Pluto, left the Earth faster than any "
     u"spacecraft had ever done; its departure speed was just above 58500 km "
     u"per hour."},
    {u"Voyager 1", 61000.0,
     u"Voyager 1 was launched in 1977. Using gravity assists as it swung past "
     u"Jupiter and Saturn, it now travels at more than 61000 kilometers per "
     u"hour."},
    {u"Helios 2", 252700.0,
     u"Helios 2 was launched in 1976 to study the Sun. Falling toward it, the "
     u"probe exceeded 252700 km per hour, a speed record that stood for four "
     u"decades; measured against the Earth, though, the New Horizons and "
     u"Voyager probes are faster."},
    {u"0.01x speed of light", 10792530.0,
     u"One hundredth of the speed of light is far beyond anything humans have "
     u"made."},
    {u"speed of light", 1079253000.0,
     u"The speed of light (c) is about 1.08 billion km per hour. As physics is "
     u"understood today, nothing that has mass can ever reach it, although the "
     u"largest particle accelerators push subatomic particles to speeds that "
     u"fall short of it by merely a minute fraction."},
    {u"100x speed of light", 107925300000.0,
     u"A hundred times the speed of light is impossible as physics is "
     u"understood today. Yet to cross the vast distances between the stars "
     u"within a human lifetime, travellers would need speeds like these, so it "
     u"remains a dream, for now."},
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
