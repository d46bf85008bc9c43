#pragma once
// The ten weight units of the weight page, each a fixed number of kilograms.
// Newtons are treated like a mass unit too, at a fixed 0.1020593 kg apiece.
//
// The window does not use this table directly: conv::convertGravity looks the
// amount's unit and the answer's unit up by their English names (as
// App()->getEnglishUnit gives them). It is public for tests and for anyone
// who needs to list the units.

#include <QStringView>

#include <optional>
#include <span>

namespace conv {

struct WeightUnit {
    QStringView name; // English unit name
    // Kilograms per unit; empty for kilograms themselves, where no
    // multiplication or division is made at all.
    std::optional<double> kilogramsPerUnit;
};

// The units in the order in which their names are tested.
std::span<const WeightUnit> weightUnits();

// The unit of that English name (letter case ignored), or nullptr.
const WeightUnit* findWeightUnit(QStringView englishName);

} // namespace conv
