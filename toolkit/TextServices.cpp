#include "toolkit/TextServices.h"

#include <QLocale>
#include <QStringList>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>
#include <string_view>
#include <system_error>

namespace tk {

bool textEquals(QStringView a, QStringView b)
{
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

QString lineEnd()
{
    return QStringLiteral("\r");
}

namespace {

QStringList splitFields(const QString& text, const QString& separator)
{
    if (separator.isEmpty())
        return QStringList{text};
    return text.split(separator, Qt::KeepEmptyParts, Qt::CaseSensitive);
}

} // namespace

QString nthField(const QString& text, const QString& separator, int index)
{
    const QStringList fields = splitFields(text, separator);
    if (index < 1 || index > fields.size())
        return QString();
    return fields.at(index - 1);
}

QStringList allFields(const QString& text, const QString& separator)
{
    return splitFields(text, separator);
}

// ---------------------------------------------------------------------------
// Text to number

namespace {

// The parts of the number found at the start of a text, in ASCII.
struct NumberParts {
    bool negative = false;
    std::string wholeDigits;
    std::string fractionDigits;
    bool exponentNegative = false;
    std::string exponentDigits;
};

bool isAsciiDigit(QChar c)
{
    return c >= QLatin1Char('0') && c <= QLatin1Char('9');
}

// Reads the longest leading number of `text`; false when there is none.
class LeadingNumberReader {
public:
    LeadingNumberReader(QStringView text, QStringView extraSeparator)
        : m_text(text), m_extraSeparator(extraSeparator) {}

    bool read(NumberParts& parts)
    {
        if (peekIs(u'+') || peekIs(u'-')) {
            parts.negative = peekIs(u'-');
            ++m_pos;
        }
        takeDigits(parts.wholeDigits);
        if (const qsizetype length = separatorLength(); length > 0) {
            m_pos += length; // "12." reads 12; "." alone is no number
            takeDigits(parts.fractionDigits);
        }
        if (parts.wholeDigits.empty() && parts.fractionDigits.empty())
            return false;
        readExponent(parts);
        return true;
    }

private:
    bool peekIs(char16_t c) const { return m_pos < m_text.size() && m_text[m_pos] == QChar(c); }

    void takeDigits(std::string& out)
    {
        while (m_pos < m_text.size() && isAsciiDigit(m_text[m_pos])) {
            out.push_back(static_cast<char>(m_text[m_pos].unicode()));
            ++m_pos;
        }
    }

    qsizetype separatorLength() const
    {
        const QStringView rest = m_text.mid(m_pos);
        if (rest.startsWith(u'.'))
            return 1;
        if (!m_extraSeparator.isEmpty() && rest.startsWith(m_extraSeparator))
            return m_extraSeparator.size();
        return 0;
    }

    // The exponent counts only when digits follow the "e" and its sign.
    void readExponent(NumberParts& parts)
    {
        if (!(peekIs(u'e') || peekIs(u'E')))
            return;
        ++m_pos;
        bool negative = false;
        if (peekIs(u'+') || peekIs(u'-')) {
            negative = peekIs(u'-');
            ++m_pos;
        }
        std::string digits;
        takeDigits(digits);
        if (digits.empty())
            return;
        parts.exponentNegative = negative;
        parts.exponentDigits = std::move(digits);
    }

    QStringView m_text;
    QStringView m_extraSeparator;
    qsizetype m_pos = 0;
};

// The decimal exponent of the leading significant digit, with the written
// exponent saturated so that absurdly long exponents cannot overflow.
qint64 leadingDecimalExponent(const NumberParts& parts)
{
    constexpr qint64 cap = 1'000'000'000;
    qint64 written = 0;
    for (const char d : parts.exponentDigits)
        written = std::min(cap, written * 10 + (d - '0'));
    if (parts.exponentNegative)
        written = -written;

    const auto firstWhole = parts.wholeDigits.find_first_not_of('0');
    if (firstWhole != std::string::npos)
        return written + static_cast<qint64>(parts.wholeDigits.size() - firstWhole) - 1;
    const auto firstFraction = parts.fractionDigits.find_first_not_of('0');
    if (firstFraction != std::string::npos)
        return written - static_cast<qint64>(firstFraction) - 1;
    return 0; // all zeros
}

double partsToNumber(const NumberParts& parts)
{
    std::string ascii = parts.wholeDigits.empty() ? std::string("0") : parts.wholeDigits;
    if (!parts.fractionDigits.empty())
        ascii += '.' + parts.fractionDigits;
    if (!parts.exponentDigits.empty())
        ascii += (parts.exponentNegative ? "e-" : "e") + parts.exponentDigits;

    double magnitude = 0.0;
    const char* first = ascii.data();
    const char* last = first + ascii.size();
    const auto [end, error] = std::from_chars(first, last, magnitude, std::chars_format::general);
    if (error == std::errc::result_out_of_range) {
        magnitude = leadingDecimalExponent(parts) > 0 ? std::numeric_limits<double>::infinity() : 0.0;
    } else if (error != std::errc() || end != last) {
        magnitude = 0.0; // cannot happen with the text built above
    }
    return parts.negative ? -magnitude : magnitude;
}

double leadingNumber(const QString& text, QStringView extraSeparator)
{
    const QString trimmed = text.trimmed();
    NumberParts parts;
    LeadingNumberReader reader(trimmed, extraSeparator);
    if (!reader.read(parts))
        return 0.0;
    return partsToNumber(parts);
}

} // namespace

double typedToNumber(const QString& text)
{
    const QString localeSeparator = QLocale().decimalPoint();
    return leadingNumber(text, localeSeparator);
}

double plainToNumber(const QString& text)
{
    return leadingNumber(text, QStringView());
}

qint32 toInt32(double value)
{
    constexpr double limitAbove = 2147483648.0;  // 2^31, first value too large
    constexpr double limitBelow = -2147483649.0; // first value too small after truncation
    if (std::isnan(value))
        return 0;
    if (value >= limitAbove)
        return std::numeric_limits<qint32>::max();
    if (value <= limitBelow)
        return std::numeric_limits<qint32>::min();
    return static_cast<qint32>(std::trunc(value));
}

// ---------------------------------------------------------------------------
// Number to text

namespace {

// A finite double as its exact decimal digits: the value is
// digits[0].digits[1...] x 10^exponent; no digits means zero.
struct DecimalDigits {
    bool negative = false;
    std::string digits;
    int exponent = 0;
};

// Enough significant digits for the exact decimal value of every double.
constexpr int exactSignificantDigits = 767;

// An upper bound on the significant digits of a finite, nonzero magnitude's
// exact decimal value. It is m x 2^e with a 53-bit integer m: for e >= 0 an
// integer of at most (53 + e) log10(2) + 1 digits; for e < 0 the digits of
// m x 5^-e, at most 53 log10(2) + (-e) log10(5) + 1. Asking for no more than
// this keeps a value such as 1.5 from being written out to 767 digits.
int significantDigitsBound(double magnitude)
{
    int binaryExponent = 0;
    std::frexp(magnitude, &binaryExponent);
    const int e = binaryExponent - 53; // magnitude = m x 2^e, m < 2^53
    const double perBit = e >= 0 ? 0.30103 : 0.69898;
    const int bound = 18 + static_cast<int>(std::ceil(perBit * std::abs(e)));
    return std::min(bound, exactSignificantDigits);
}

DecimalDigits exactDigits(double value)
{
    DecimalDigits result;
    result.negative = std::signbit(value);
    const double magnitude = std::fabs(value);
    if (magnitude == 0.0)
        return result;

    char buffer[exactSignificantDigits + 32];
    const auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, magnitude,
                                            std::chars_format::scientific,
                                            significantDigitsBound(magnitude) - 1);
    if (error != std::errc())
        return result; // the buffer is large enough; treated as zero otherwise
    const std::string_view text(buffer, static_cast<std::size_t>(end - buffer));
    const auto e = text.find('e');
    result.digits.reserve(e);
    for (std::size_t i = 0; i < e; ++i) {
        if (text[i] != '.')
            result.digits.push_back(text[i]);
    }
    int exponent = 0;
    const char* expFirst = text.data() + e + 1;
    if (*expFirst == '+')
        ++expFirst;
    const auto parsed = std::from_chars(expFirst, text.data() + text.size(), exponent);
    result.exponent = parsed.ec == std::errc() ? exponent : 0;
    const auto lastNonZero = result.digits.find_last_not_of('0');
    result.digits.erase(lastNonZero + 1);
    return result;
}

// Keeps the first `keep` significant digits, rounding half away from zero
// on the exact digits; trailing zeros are dropped afterwards.
void roundToDigits(DecimalDigits& number, int keep)
{
    const int length = static_cast<int>(number.digits.size());
    if (keep >= length)
        return;
    if (keep < 0) {
        number.digits.clear();
        return;
    }
    const bool up = number.digits[static_cast<std::size_t>(keep)] >= '5';
    number.digits.resize(static_cast<std::size_t>(keep));
    if (up) {
        int i = keep - 1;
        while (i >= 0 && number.digits[static_cast<std::size_t>(i)] == '9') {
            number.digits[static_cast<std::size_t>(i)] = '0';
            --i;
        }
        if (i >= 0) {
            ++number.digits[static_cast<std::size_t>(i)];
        } else {
            number.digits.insert(number.digits.begin(), '1');
            ++number.exponent;
        }
    }
    const auto lastNonZero = number.digits.find_last_not_of('0');
    number.digits.erase(lastNonZero == std::string::npos ? 0 : lastNonZero + 1);
}

// More decimals than any double's exact expansion holds are never needed.
constexpr int maxMaskDecimals = 1100;

// What a mask asks for.
struct MaskLayout {
    int decimals = 0;
    bool scientific = false;
};

MaskLayout readMask(const QString& mask)
{
    MaskLayout layout;
    layout.scientific = mask.contains(QLatin1Char('E'), Qt::CaseInsensitive);
    const qsizetype point = mask.indexOf(QLatin1Char('.'));
    if (point < 0)
        return layout;
    for (qsizetype i = point + 1; i < mask.size(); ++i) {
        const QChar c = mask.at(i);
        if (c == QLatin1Char('#') || c == QLatin1Char('0'))
            layout.decimals = std::min(layout.decimals + 1, maxMaskDecimals);
        else if (c.toUpper() == QLatin1Char('E'))
            break;
    }
    return layout;
}

QString latin(const std::string& ascii)
{
    return QString::fromLatin1(ascii.data(), static_cast<qsizetype>(ascii.size()));
}

QString renderFixed(const DecimalDigits& number, const QString& separator)
{
    if (number.digits.empty())
        return QStringLiteral("0");
    std::string whole;
    std::string fraction;
    if (number.exponent >= 0) {
        const auto wholeLength = static_cast<std::size_t>(number.exponent) + 1;
        whole = number.digits.substr(0, std::min(wholeLength, number.digits.size()));
        whole.resize(wholeLength, '0');
        if (number.digits.size() > wholeLength)
            fraction = number.digits.substr(wholeLength);
    } else {
        whole = "0";
        fraction = std::string(static_cast<std::size_t>(-number.exponent - 1), '0') + number.digits;
    }
    QString text = number.negative ? QStringLiteral("-") : QString();
    text += latin(whole);
    if (!fraction.empty())
        text += separator + latin(fraction);
    return text;
}

QString renderScientific(const DecimalDigits& number, const QString& separator)
{
    if (number.digits.empty())
        return QStringLiteral("0E+0");
    QString text = number.negative ? QStringLiteral("-") : QString();
    text += QLatin1Char(number.digits.front());
    if (number.digits.size() > 1)
        text += separator + latin(number.digits.substr(1));
    text += number.exponent < 0 ? QStringLiteral("E-") : QStringLiteral("E+");
    text += QString::number(std::abs(number.exponent));
    return text;
}

} // namespace

QString formatNumber(double value, const QString& mask)
{
    if (std::isnan(value))
        return QStringLiteral("NAN");
    if (std::isinf(value))
        return value < 0 ? QStringLiteral("-INF") : QStringLiteral("INF");

    const MaskLayout layout = readMask(mask);
    const QString separator = QLocale().decimalPoint();
    DecimalDigits number = exactDigits(value);
    if (number.digits.empty())
        return layout.scientific ? QStringLiteral("0E+0") : QStringLiteral("0");

    if (layout.scientific) {
        roundToDigits(number, 1 + layout.decimals);
        return renderScientific(number, separator);
    }
    // Significant digits to keep: those up to the last decimal place shown.
    roundToDigits(number, number.exponent + 1 + layout.decimals);
    return renderFixed(number, separator);
}

} // namespace tk
