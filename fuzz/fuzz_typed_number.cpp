// The typed-number reading: any text gives a number (never NaN), blanks
// around it change nothing, the plain reading agrees with it where "." is
// the only decimal separator, and with a locale whose separator is ","
// it reads "," as the plain reading reads ".".
#include "Check.h"
#include "toolkit/TextServices.h"

#include <QLocale>
#include <QString>

#include <cmath>
#include <cstddef>
#include <cstdint>

namespace {
bool same(double a, double b)
{
    return a == b || (std::isnan(a) && std::isnan(b));
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QString text = QString::fromUtf8(reinterpret_cast<const char*>(data), qsizetype(size));

    QLocale::setDefault(QLocale::c());
    const double typed = tk::typedToNumber(text);
    const double plain = tk::plainToNumber(text);
    FUZZ_CHECK(!std::isnan(typed));
    FUZZ_CHECK(same(typed, plain));
    FUZZ_CHECK(same(tk::typedToNumber(QStringLiteral(" ") + text + QStringLiteral(" ")), typed));
    [[maybe_unused]] const qint32 whole = tk::toInt32(typed);

    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    QString withPoints = text;
    withPoints.replace(QLatin1Char(','), QLatin1Char('.'));
    FUZZ_CHECK(same(tk::typedToNumber(text), tk::plainToNumber(withPoints)));
    QLocale::setDefault(QLocale::c());
    return 0;
}
