// The three number masks: any value is written in the mask's form, never
// as "-0", and read back it lies within the mask's rounding of the value.
#include "Check.h"
#include "conversions/NumberMasks.h"
#include "toolkit/TextServices.h"

#include <QLocale>
#include <QRegularExpression>
#include <QString>

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <limits>

namespace {

bool matches(const QString& text, const QRegularExpression& pattern)
{
    return pattern.match(text).hasMatch();
}

const QRegularExpression fixedForm(QRegularExpression::anchoredPattern(QStringLiteral("-?(0|[1-9][0-9]*)(\\.[0-9]*[1-9])?")));
const QRegularExpression scientificForm(
    QRegularExpression::anchoredPattern(QStringLiteral("-?[0-9](\\.[0-9]?[1-9])?E[+-](0|[1-9][0-9]*)")));

void checkSpecial(double value, const QString& text)
{
    if (std::isnan(value))
        FUZZ_CHECK(text == QStringLiteral("NAN"));
    else
        FUZZ_CHECK(text == (value > 0 ? QStringLiteral("INF") : QStringLiteral("-INF")));
}

// A fixed mask with the given decimals: digits without needless zeros.
void checkFixed(double value, const QString& mask, int decimals)
{
    const QString text = tk::formatNumber(value, mask);
    if (!std::isfinite(value))
        return checkSpecial(value, text);
    FUZZ_CHECK(matches(text, fixedForm));
    FUZZ_CHECK(text.indexOf(QLatin1Char('.')) < 0 || text.size() - text.indexOf(QLatin1Char('.')) - 1 <= decimals);
    const double back = tk::plainToNumber(text);
    FUZZ_CHECK(!text.startsWith(QLatin1Char('-')) || back != 0.0);
    const double halfStep = 0.5 * std::pow(10.0, -decimals);
    FUZZ_CHECK(std::fabs(back - value) <= halfStep * (1 + 1e-9) + std::fabs(value) * 1e-15);
}

void checkScientific(double value)
{
    const QString text = tk::formatNumber(value, conv::scientificMask());
    if (!std::isfinite(value))
        return checkSpecial(value, text);
    FUZZ_CHECK(matches(text, scientificForm));
    FUZZ_CHECK(value == 0.0 ? text == QStringLiteral("0E+0") : !text.startsWith(QLatin1Char('0')));
    const double back = tk::plainToNumber(text);
    FUZZ_CHECK(!text.startsWith(QLatin1Char('-')) || back != 0.0);
    // Read back: within half a unit of the second decimal of the mantissa,
    // except where the text itself leaves the range of doubles.
    if (std::fabs(value) > 1e-300 && std::isfinite(back))
        FUZZ_CHECK(std::fabs(back - value) <= 0.005 * std::fabs(value) * (1 + 1e-9));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    double value = 0;
    if (size >= sizeof value) {
        std::memcpy(&value, data, sizeof value);
    } else {
        // Short inputs: small whole numbers and their hundredths.
        std::int64_t n = 0;
        for (size_t i = 0; i < size; ++i)
            n = n * 256 + data[i];
        value = double(n) / 100.0;
    }
    QLocale::setDefault(QLocale::c());
    checkFixed(value, conv::answerMask(), 3);
    checkFixed(value, conv::fixedMask(), 2);
    checkScientific(value);
    const QString chosen = conv::specialFormatMask(value);
    FUZZ_CHECK(chosen == conv::fixedMask() || chosen == conv::scientificMask());
    return 0;
}
