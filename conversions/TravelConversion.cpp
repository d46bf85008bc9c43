#include "conversions/TravelConversion.h"

namespace conv {

double distanceFromEarth(QStringView englishKey)
{
    if (const Destination* destination = findDestination(englishKey))
        return destination->kilometres;
    return 0.0;
}

const Destination& destinationToShow(QStringView englishKey)
{
    if (const Destination* destination = findDestination(englishKey))
        return *destination;
    return unknownDestination();
}

double distanceInUnit(double kilometres, int unitRow)
{
    const DistanceUnit* unit = distanceUnit(unitRow);
    if (!unit)
        return 0.0;
    switch (unit->rule) {
    case DistanceRule::Unchanged:
        return kilometres;
    case DistanceRule::Scaled:
        return kilometres * unit->factor;
    case DistanceRule::Zero:
        return 0.0;
    }
    return 0.0;
}

std::optional<double> travelTime(double kilometres, QStringView traveller, QStringView timeUnit)
{
    const std::optional<double> speed = travellerSpeed(traveller);
    const std::optional<double> unitHours = hoursPerTimeUnit(timeUnit);
    if (!speed || !unitHours)
        return std::nullopt;
    const double hours = kilometres / *speed;
    return hours / *unitHours;
}

} // namespace conv
