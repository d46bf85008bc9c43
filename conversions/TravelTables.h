#pragma once
// The tables of the travel page: destinations with their pictures and
// distances from the Earth, distance units by row of the unit pop-up,
// travellers' speeds and the hours of each time unit.
//
// The window uses them through the computations in TravelConversion.h; the
// lookups are public for tests and for anyone who needs to list the rows.

#include <QStringView>

#include <optional>
#include <span>

namespace conv {

struct Destination {
    QStringView name;        // English world name (key)
    QStringView pictureName; // picture catalogue name
    double kilometres;       // shortest distance from the Earth
};

// The 17 destinations in the order in which their keys are tested.
std::span<const Destination> destinations();

// The destination of that key (letter case ignored), or nullptr.
const Destination* findDestination(QStringView englishName);

// The row that stands for any key without an entry: the Earth, with its
// picture, at a distance of 0.
const Destination& unknownDestination();

// What a row of the distance-unit pop-up does with a distance in kilometres.
enum class DistanceRule {
    Unchanged, // the kilometres as they are
    Scaled,    // the kilometres times the row's factor
    Zero,      // always 0 (the "-" row)
};

struct DistanceUnit {
    QStringView rowText; // the row as the pop-up shows it
    DistanceRule rule;
    double factor;       // used by DistanceRule::Scaled only
};

// The six rows, indexed by the pop-up's row.
std::span<const DistanceUnit> distanceUnits();

// The row of an index, or nullptr for an index outside the table.
const DistanceUnit* distanceUnit(int row);

struct Traveller {
    QStringView name; // as the pop-up shows it
    double kilometresPerHour;
    // One paragraph of plain ASCII, without a line break and without "@@@".
    QStringView description;
};

// The 17 travellers in the order of the traveller pop-up, which is also the
// order in which their names are tested: the one place of a traveller.
// orbivox::loadArrays fills spacecraft and spacecraftDescription from it.
std::span<const Traveller> travellers();

// The speed in km/h of the traveller of that name, or empty without an entry.
std::optional<double> travellerSpeed(QStringView name);

struct TimeUnit {
    QStringView name; // as the pop-up shows it
    double hours;
};

// The five time units in the order in which their names are tested.
std::span<const TimeUnit> timeUnits();

// The hours in one time unit of that name, or empty without an entry.
std::optional<double> hoursPerTimeUnit(QStringView name);

} // namespace conv
