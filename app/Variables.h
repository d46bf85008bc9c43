// The program's shared lists and preference values, one set per process.
// The lists are created empty at their fixed sizes before anything else runs,
// filled once by orbivox::loadArrays, and only read afterwards.
#pragma once

#include "app/WorldNames.h"
#include "conversions/WeightUnits.h"
#include "conversions/YearConversion.h"

#include <QString>
#include <QStringList>

namespace Variables {

// The fixed lists' upper bounds follow from the tables that fill them: the
// world names (the Sun at entry 0 of planetList), the weight units with their
// separator rows, and the year page's planets.
inline constexpr int planetListUbound = worldnames::countShown(worldnames::Shown::PlanetList) - 1;
inline constexpr int moonListUbound = worldnames::countShown(worldnames::Shown::MoonList);
inline constexpr int unitListUbound = conv::weightUnitRowCount();
inline constexpr int adjectiveListUbound = int(conv::yearPlanetTable.size());

// Fixed lists: every entry exists from the start, the empty text until filled.
inline QStringList planetList = QStringList(planetListUbound + 1);
inline QStringList moonList = QStringList(moonListUbound + 1);
inline QStringList unitList = QStringList(unitListUbound + 1);
inline QStringList adjectiveList = QStringList(adjectiveListUbound + 1);
// Growable lists: no entries until filled.
inline QStringList spacecraft;
inline QStringList destination;
inline QStringList spacecraftDescription;

inline qint32 prefLastUsedTab = 0;
inline qint32 prefLaunchCount = 0;
inline QString prefLastVersion;

// Puts every list and value back to its state at start-up (for tests).
void resetForTesting();

} // namespace Variables

using namespace Variables;
