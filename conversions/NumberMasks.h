#pragma once
// The number masks of the conversion pages and the choice between them.
//
// The conversions never format numbers themselves: the window hands a value and
// one of these masks to the toolkit's number formatting (tk::formatNumber).
//   - the weight and year answers use answerMask();
//   - every distance and travel time goes through specialFormat, which is
//         return tk::formatNumber(value, conv::specialFormatMask(value));

#include <QString>

namespace conv {

// Up to three decimals: the weight page's and the year page's answers.
QString answerMask();
// Up to two decimals, no exponent: mid-sized distances and travel times.
QString fixedMask();
// One digit, up to two decimals and a signed exponent.
QString scientificMask();

// The mask a distance or travel time is shown with. Values above 9999999 and
// below 0.01 (both bounds strict) take scientificMask(), so zero and negative
// values do too; everything else, including a value that is not a number
// (it fails both ordered comparisons), takes fixedMask().
QString specialFormatMask(double value);

// The two bounds of the fixed notation, both inclusive.
inline constexpr double largestFixedValue = 9999999.0;
inline constexpr double smallestFixedValue = 0.01;

} // namespace conv
