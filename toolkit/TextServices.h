#pragma once

// Text and number services of the toolkit: name equality, the line end,
// fields of a text, the two text-to-number conversions, float to 32-bit
// integer, and number formatting by a mask. Everything here is free of the
// C library's locale: digits are always ASCII, and only the decimal
// separator follows the current QLocale.

#include <QString>
#include <QStringList>
#include <QStringView>
#include <QtGlobal>

namespace tk {

// Equality of names: letter case is ignored (Unicode case folding, as
// QString::compare with Qt::CaseInsensitive); accents count, and nothing is
// trimmed or normalised.
bool textEquals(QStringView a, QStringView b);

// The platform's line end, a carriage return.
QString lineEnd();

// Fields are numbered from 1: a text with k separators has k+1 fields.
// Field 0, negative fields and every field beyond the last are the empty
// text. The separator matches as a whole and exactly (letter case counts),
// scanning from the left without overlaps ("@@" splits "@@@" into "" and
// "@"). An empty separator never matches: the whole text is field 1.
QString nthField(const QString& text, const QString& separator, int index);
// Every field from 1 to the last, in order, split in one pass.
QStringList allFields(const QString& text, const QString& separator);

// Typed input to number. Blanks at both ends are ignored; then the longest
// leading part that forms a number is read: an optional "+" or "-", ASCII
// digits, a decimal separator ("." or the current locale's), digits, and
// an exponent ("e" or "E", an optional sign, digits) only when digits
// follow. The number needs at least one digit before the exponent; text
// with no number at all gives 0. Overflow gives +-infinity, underflow 0.
double typedToNumber(const QString& text);

// The plain conversion: the same as typedToNumber, with "." as the only
// decimal separator.
double plainToNumber(const QString& text);

// Float to 32-bit integer: truncation toward zero, saturating at the 32-bit
// limits; NaN gives 0.
qint32 toInt32(double value);

// Number to text by a mask such as "#.###", "######.##" or "0.##E+##".
// The digit placeholders ("#" or "0") after the mask's first "." give the
// most decimals shown; an "E" or "e" in the mask asks for the exponent form
// (one digit before the decimal separator, "E", the exponent's sign and its
// digits without leading zeros). The value is rounded half away from zero
// on its exact decimal value; trailing zeros and a bare decimal separator
// are dropped; values below 1 keep a leading "0"; zero is "0" (or "0E+0"),
// never negative; no thousands separators; large values are written in
// full digits. Anything else in a mask (grouping, padding zeros, literal
// text) is not rendered, so a mask without "." rounds to a whole number.
// Infinities and NaN are "INF", "-INF" and "NAN". The decimal separator is
// the current locale's.
QString formatNumber(double value, const QString& mask);

} // namespace tk
