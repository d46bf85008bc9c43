#include "conversions/YearConversion.h"

namespace conv {

std::span<const YearPlanet> yearPlanets()
{
    return yearPlanetTable;
}

const YearPlanet* yearPlanet(int row)
{
    if (row < 0 || static_cast<std::size_t>(row) >= yearPlanetTable.size())
        return nullptr;
    return &yearPlanetTable[static_cast<std::size_t>(row)];
}

YearState convertYears(const YearState& previous, double span, int row)
{
    YearState next = previous;
    next.internalTimeYears = span;
    if (const YearPlanet* planet = yearPlanet(row)) {
        next.calcTime = planet->orbitalPeriodYears ? next.internalTimeYears / *planet->orbitalPeriodYears
                                                   : next.internalTimeYears;
    }
    return next;
}

QString yearUnitLabel(QStringView popupText)
{
    QString label = popupText.toString();
    label.append(u' ');
    label.append(u"years.");
    return label;
}

} // namespace conv
