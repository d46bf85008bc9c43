#pragma once
// The travel page's computations: a destination's distance from the Earth,
// that distance in the chosen unit, and the time a traveller takes to cover it.
//
// How the main window uses it:
//   getDistance(shown):
//     return conv::distanceFromEarth(App()->getEnglishName(shown));
//   DisplayplanetandDistance(key):
//     const conv::Destination& target = conv::destinationToShow(key);
//     travelImagewell()->setImage(pictureNamed(target.pictureName.toString()));
//     planetDistanceFromEarthStatic()->setText(distanceConversion(target.kilometres));
//   distanceConversion(km):
//     return specialFormat(conv::distanceInUnit(km, PopupDistanceDestination()->ListIndex()));
//   calculateTravelTime:
//     const std::optional<double> time = conv::travelTime(
//         getDistance(PopupDestination()->Text()), PopupCraft()->Text(), PopupTime()->Text());
//     outputTravelTimeField()->setText(time ? specialFormat(*time) : QString());
//   specialFormat(value):
//     return tk::formatNumber(value, conv::specialFormatMask(value));   (NumberMasks.h)

#include "conversions/TravelTables.h"

#include <QStringView>

#include <optional>

namespace conv {

// The distance from the Earth in kilometres of the destination with that
// English key; 0 for a key without an entry (the "-" row maps to no key).
double distanceFromEarth(QStringView englishKey);

// The destination row to show for an English key: its own row, or for a key
// without an entry the Earth's picture at 0 km.
const Destination& destinationToShow(QStringView englishKey);

// A distance in kilometres expressed in the unit of a row of the unit pop-up:
// unchanged for kilometres, scaled for the other units, 0 for the "-" row and
// for any index outside the table (no row chosen).
double distanceInUnit(double kilometres, int unitRow);

// The travel time over `kilometres` in the given time unit: first the hours
// (kilometres / the traveller's speed), then those hours divided by the
// unit's hours. Empty when the traveller or the time unit has no entry (only
// while a pop-up has no row chosen), so that no number is shown then rather
// than the result of a division by zero.
std::optional<double> travelTime(double kilometres, QStringView traveller, QStringView timeUnit);

} // namespace conv
