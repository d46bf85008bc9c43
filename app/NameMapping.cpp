// Display names of worlds and weight units, in English, French or Catalan,
// to the English keys of the tables, and English world names back to the
// names the lists show.
#include "app/Variables.h"
#include "app/WorldNames.h"
#include "app/orbivox.h"
#include "conversions/WeightUnits.h"

#include <initializer_list>
#include <span>

namespace {

using worldnames::WorldName;
using conv::WeightUnit;

// Compared as they stand, without making a copy of the form on every call:
// every change of the weight page looks three names up. An empty form is no
// form at all.
bool matches(const QString& text, QStringView form)
{
    return !form.isEmpty() && QStringView(text).compare(form, Qt::CaseInsensitive) == 0;
}

// The English key of the table entry that has `text` among its forms. The forms
// are tried in the order given, each over the whole table, so an English form
// wins over a French one and a French over a Catalan one. A key itself comes
// back as it was given, in its own case.
template <class Row>
QString englishKeyOf(const QString& text, std::span<const Row> table, QStringView Row::*key,
                     std::initializer_list<QStringView Row::*> formsInOrder)
{
    for (QStringView Row::*form : formsInOrder)
        for (const Row& entry : table)
            if (matches(text, entry.*form))
                return form == key ? text : (entry.*key).toString();
    return {};
}

} // namespace

QString orbivox::getEnglishName(const QString& name) const
{
    return englishKeyOf<WorldName>(name, worldnames::table, &WorldName::key,
                                   {&WorldName::key, &WorldName::otherEnglish, &WorldName::french, &WorldName::catalan});
}

QString orbivox::getLocalName(const QString& englishName) const
{
    // The table holds planetList's entries from 0 and then moonList's from 1.
    int planet = 0;
    int moon = 1;
    for (const WorldName& world : worldnames::table) {
        switch (world.shown) {
        case worldnames::Shown::PlanetList:
            if (matches(englishName, world.key))
                return planetList.value(planet);
            ++planet;
            break;
        case worldnames::Shown::MoonList:
            if (matches(englishName, world.key))
                return moonList.value(moon);
            ++moon;
            break;
        case worldnames::Shown::NoList:
            break;
        }
    }
    return {};
}

QString orbivox::getEnglishUnit(const QString& unit) const
{
    return englishKeyOf<WeightUnit>(unit, conv::weightUnits(), &WeightUnit::name,
                                    {&WeightUnit::name, &WeightUnit::french, &WeightUnit::catalan});
}
