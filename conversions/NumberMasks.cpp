#include "conversions/NumberMasks.h"

namespace conv {

QString answerMask()
{
    return QStringLiteral("#.###");
}

QString fixedMask()
{
    return QStringLiteral("######.##");
}

QString scientificMask()
{
    return QStringLiteral("0.##E+##");
}

QString specialFormatMask(double value)
{
    if (value > largestFixedValue)
        return scientificMask();
    if (value < smallestFixedValue)
        return scientificMask();
    return fixedMask();
}

} // namespace conv
