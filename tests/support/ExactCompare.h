// Exact comparison of doubles, for results whose order of operations matters:
// a failure shows both values with every significant digit.
#pragma once

#include <QString>
#include <QTest>

inline QString allDigits(double v)
{
    return QString::number(v, 'g', 17);
}

#define COMPARE_EXACTLY(actual, expected)                                                                            \
    do {                                                                                                             \
        const double a_ = (actual);                                                                                  \
        const double e_ = (expected);                                                                                \
        QVERIFY2(a_ == e_, qPrintable(QStringLiteral("got %1, expected %2").arg(allDigits(a_), allDigits(e_))));  \
    } while (false)
