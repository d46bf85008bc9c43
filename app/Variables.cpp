/*
 * Gives tests the state of a fresh process: the fixed lists are rebuilt at their sizes, and the
 * others are emptied.
 */
#include "app/Variables.h"

namespace Variables {

void resetForTesting()
{
    // A new list replaces the old one rather than clearing it, so indexing up to each bound stays
    // valid.
    planetList = QStringList(planetListUbound + 1);
    moonList = QStringList(moonListUbound + 1);
    unitList = QStringList(unitListUbound + 1);
    adjectiveList = QStringList(adjectiveListUbound + 1);
    spacecraft.clear();
    destination.clear();
    spacecraftDescription.clear();
    prefLastUsedTab = 0;
    prefLaunchCount = 0;
    prefLastVersion.clear();
}

} // namespace Variables
