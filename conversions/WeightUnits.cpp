#include "conversions/WeightUnits.h"

#include "conversions/NameEquality.h"

#include <array>

namespace conv {
namespace {

const std::array<WeightUnit, 10> unitTable{{
    {u"pounds (lbs)", 0.45359237},
    {u"kilograms (kg)", std::nullopt},
    {u"grams (g)", 0.001},
    {u"milligrams (mg)", 0.000001},
    {u"stones", 6.35029318},
    {u"troy ounces", 0.0311034768},
    {u"newtons", 0.1020593},
    {u"slugs", 14.593903},
    {u"metric carats", 0.0002},
    {u"metric tons", 1000.0},
}};

} // namespace

std::span<const WeightUnit> weightUnits()
{
    return unitTable;
}

const WeightUnit* findWeightUnit(QStringView englishName)
{
    return findByName(weightUnits(), englishName);
}

} // namespace conv
