// The program's shared lists and preference values, one set per process.
// The lists are created empty at their fixed sizes before anything else runs,
// filled once by orbivox::loadArrays, and only read afterwards.
#pragma once

#include <QString>
#include <QStringList>

namespace Variables {

inline constexpr int planetListUbound = 13;
inline constexpr int moonListUbound = 19;
inline constexpr int unitListUbound = 11;
inline constexpr int adjectiveListUbound = 13;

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
