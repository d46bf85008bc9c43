#pragma once
// The ten weight units of the weight page, each a fixed number of kilograms.
// Newtons are treated like a mass unit too, at a fixed 0.1020593 kg apiece.
//
// This table is the one place of a unit: the rows of the two unit pop-ups
// (orbivox::loadArrays fills unitList from it, with the separator row where a
// unit starts a group), the French and Catalan forms that
// App()->getEnglishUnit maps to the English name, and the factor that
// conv::convertGravity looks up by that name all come from it.

#include <QStringView>

#include <array>
#include <optional>
#include <span>

namespace conv {

struct WeightUnit {
    QStringView name; // English unit name, as the pop-ups show it
    // Kilograms per unit; empty for kilograms themselves, where no
    // multiplication or division is made at all.
    std::optional<double> kilogramsPerUnit;
    QStringView french;  // empty where the French form is the English one
    QStringView catalan; // likewise for Catalan
    // A separator row goes before this unit in the pop-ups.
    bool startsGroup = false;
};

// The units in the order of the pop-ups' rows. The names are distinct, so the
// order in which they are tested has no effect.
inline constexpr std::array<WeightUnit, 10> weightUnitTable{{
    {u"kilograms (kg)", std::nullopt, u"kilogrammes (kg)", u"quilograms (kg)"},
    {u"grams (g)", 0.001, u"grammes (g)", {}},
    {u"milligrams (mg)", 0.000001, u"milligrammes (mg)", u"mil·ligrams (mg)"},
    {u"pounds (lbs)", 0.45359237, u"livres (lbs)", u"lliures"},
    {u"newtons", 0.1020593, {}, {}, true},
    {u"stones", 6.35029318, u"stones (UK)", u"*stones"},
    {u"slugs", 14.593903, {}, u"*slugs"},
    {u"troy ounces", 0.0311034768, u"onces de Troyes", u"*troy ounces"},
    {u"metric tons", 1000.0, u"tonnes métriques", u"tones mètriques"},
    {u"metric carats", 0.0002, u"carats métriques", u"*metric carats"},
}};

// The rows of a unit pop-up: every unit and one separator row for each unit
// that starts a group.
constexpr int weightUnitRowCount()
{
    int rows = 0;
    for (const WeightUnit& unit : weightUnitTable)
        rows += unit.startsGroup ? 2 : 1;
    return rows;
}

std::span<const WeightUnit> weightUnits();

// The unit of that English name (letter case ignored), or nullptr.
const WeightUnit* findWeightUnit(QStringView englishName);

} // namespace conv
