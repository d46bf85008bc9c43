#include "conversions/WeightUnits.h"

#include "conversions/NameEquality.h"

namespace conv {

std::span<const WeightUnit> weightUnits()
{
    return weightUnitTable;
}

const WeightUnit* findWeightUnit(QStringView englishName)
{
    return findByName(weightUnits(), englishName);
}

} // namespace conv
