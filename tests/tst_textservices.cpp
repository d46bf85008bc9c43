/*
 * Tests the tk text services with Qt Test: case-insensitive text equality, splitting text into
 * fields, the typed and plain text-to-number conversions, truncating conversion to qint32, and
 * mask-driven number formatting. Most checks come in pairs: a _data slot adds named rows, and the
 * slot of the same name fetches each row and compares. init makes US English the default locale
 * before every test function, so by default "." is the decimal separator. The locale tests set
 * their own locale per row, and cleanupTestCase restores the system locale once all tests have
 * run. The sameDouble and exactScientific helpers give bit-exact comparison and an independent
 * reference for exact decimal expansions.
 */
#include "toolkit/TextServices.h"

#include <QLocale>
#include <QTest>

#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <random>

namespace {

// Shared by the conversion, toInt32 and formatNumber rows to build special-value cases.
constexpr double infinity = std::numeric_limits<double>::infinity();
constexpr double notANumber = std::numeric_limits<double>::quiet_NaN();

// Exact equality, telling 0 from -0 and taking NaN as equal to itself.
bool sameDouble(double a, double b)
{
    // If either side is NaN, they match only when both are. A plain == would make every NaN row
    // fail, since NaN never equals itself.
    if (std::isnan(a) || std::isnan(b))
        return std::isnan(a) && std::isnan(b);
    // == alone counts 0 and -0 as equal, so the sign bits are compared too. Without this, +0.0
    // would pass the "minus zero" row that expects -0.0 from "-0".
    return a == b && std::signbit(a) == std::signbit(b);
}

// Builds the failure text for QVERIFY2. 17 significant digits are enough to tell any two distinct
// doubles apart.
QByteArray describe(double actual, double expected)
{
    return "got " + QByteArray::number(actual, 'g', 17) + ", expected "
           + QByteArray::number(expected, 'g', 17);
}

// Made the default by init, so every row reads and writes "." as the decimal separator unless its
// test sets another locale.
const QLocale english(QLocale::English, QLocale::UnitedStates);

// A finite, nonzero value's exact decimal value in the toolkit's scientific
// form ("1.5E+0"), from all 767 significant digits that any double can need.
QString exactScientific(double value)
{
    // 767 digits plus a sign, a point and an exponent such as "e-324" need about 774 characters,
    // which fits in 800.
    char buffer[800];
    // Scientific precision 766 asks for one leading digit and 766 more. No double's exact value
    // needs more, so to_chars writes the exact expansion, padded with zeros.
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::scientific, 766);
    const QString text = QString::fromLatin1(buffer, result.ptr - buffer);
    // to_chars writes a lower-case 'e' followed by a signed exponent of at least two digits, for
    // example "e+00".
    const qsizetype e = text.indexOf(u'e');
    QString mantissa = text.left(e);
    // Strips the zero padding, then any bare point below, so 1.5 gives "1.5" and 100.0 gives "1".
    while (mantissa.endsWith(u'0'))
        mantissa.chop(1);
    if (mantissa.endsWith(u'.'))
        mantissa.chop(1);
    // toInt reads "+02" as 2 and "-05" as -5, dropping the zero padding that the toolkit's
    // exponent doesn't use.
    const int exponent = text.mid(e + 1).toInt();
    // Example: 100.0 becomes mantissa "1" and exponent 2, giving "1E+2". A negative value keeps
    // its minus inside the mantissa.
    return mantissa + (exponent < 0 ? "E-" : "E+") + QString::number(std::abs(exponent));
}

// A scientific mask with more decimals than any double's exact value holds.
const QString everyDigitMask = "0." + QString(800, u'#') + "E+0";

} // namespace

// Qt Test runs each private slot as a test function. A slot X that has an X_data slot runs once
// for each row added there.
class TestTextServices : public QObject {
    Q_OBJECT

private slots:
    // Runs before each test function, so a locale set by a locale test doesn't carry over into
    // later tests.
    void init() { QLocale::setDefault(english); }
    void cleanupTestCase() { QLocale::setDefault(QLocale::system()); }

    void textEquals_data();
    void textEquals();

    void fields_data();
    void fields();
    void linesAndFieldsOfALabel();

    void conversions_data();
    void conversions();
    void conversionsFollowTheLocale_data();
    void conversionsFollowTheLocale();

    void toInt32_data();
    void toInt32();

    void formatNumber_data();
    void formatNumber();
    void formatNumberUsesTheLocaleSeparator_data();
    void formatNumberUsesTheLocaleSeparator();
    void formatNumberKeepsEveryExactDigit_data();
    void formatNumberKeepsEveryExactDigit();
    void formatNumberKeepsEveryExactDigitOfAnyDouble();
};

void TestTextServices::textEquals_data()
{
    QTest::addColumn<QString>("a");
    QTest::addColumn<QString>("b");
    QTest::addColumn<bool>("equal");

    // Case folding must also cover accented capitals and the middle-dot spelling. Accents, other
    // characters, trailing blanks and extra length still make two texts differ.
    QTest::newRow("same") << "Io" << "Io" << true;
    QTest::newRow("lower and title case") << "io" << "Io" << true;
    QTest::newRow("capitals") << "EARTH" << "Earth" << true;
    QTest::newRow("accented capitals") << QStringLiteral("VÉNUS") << QStringLiteral("Vénus") << true;
    QTest::newRow("accented o in capitals") << QStringLiteral("IÓ") << QStringLiteral("Ió") << true;
    QTest::newRow("accent counts") << QStringLiteral("Vénus") << "Venus" << false;
    QTest::newRow("grave differs from acute") << QStringLiteral("Jàpet") << QStringLiteral("Jápet") << false;
    QTest::newRow("middle dot, case") << QStringLiteral("CAL\u00B7LISTO") << QStringLiteral("Cal\u00B7listo") << true;
    QTest::newRow("middle dot counts") << QStringLiteral("Cal\u00B7listo") << "Callisto" << false;
    QTest::newRow("trailing blank counts") << "Earth " << "Earth" << false;
    QTest::newRow("both empty") << "" << "" << true;
    QTest::newRow("empty and text") << "" << "-" << false;
    QTest::newRow("prefix only") << "the Sun" << "the Sunny" << false;
    QTest::newRow("asterisk form") << "*STONES" << "*stones" << true;
}

void TestTextServices::textEquals()
{
    QFETCH(QString, a);
    QFETCH(QString, b);
    QFETCH(bool, equal);
    QCOMPARE(tk::textEquals(a, b), equal);
    // Checking both argument orders catches a comparison that folds only one side.
    QCOMPARE(tk::textEquals(b, a), equal);
}

void TestTextServices::fields_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("separator");
    QTest::addColumn<int>("count");
    QTest::addColumn<QStringList>("fieldsFrom0"); // field 0, 1, ..., count, count + 1

    // Fields are numbered from 1. Each list begins with an empty field 0 and ends with an empty
    // field count + 1, so both out-of-range neighbours are checked.
    QTest::newRow("three words") << "a b c" << " " << 3 << QStringList{"", "a", "b", "c", ""};
    QTest::newRow("no separator in text") << "Earth" << " " << 1 << QStringList{"", "Earth", ""};
    QTest::newRow("empty text") << "" << "," << 1 << QStringList{"", "", ""};
    QTest::newRow("separator as a whole") << "a, b,c" << ", " << 2 << QStringList{"", "a", "b,c", ""};
    QTest::newRow("only separators") << "@@@" << "@" << 4 << QStringList{"", "", "", "", "", ""};
    // Matching resumes after each match: "@@@" splits at its first two '@', leaving "" and "@".
    QTest::newRow("no overlapping matches") << "@@@" << "@@" << 2 << QStringList{"", "", "@", ""};
    // A double blank has nothing between its two separators, giving an empty field rather than
    // being merged.
    QTest::newRow("double blank gives an empty field")
        << "Radius:  6378 km" << " " << 4 << QStringList{"", "Radius:", "", "6378", "km", ""};
    QTest::newRow("leading and trailing separator")
        << "=x=" << "=" << 3 << QStringList{"", "", "x", "", ""};
    QTest::newRow("key, value and more")
        << "prefLastUsedTab = 3 = x" << "=" << 3
        << QStringList{"", "prefLastUsedTab ", " 3 ", " x", ""};
    // Separator matching is case-sensitive, unlike textEquals: only the lower-case "x" splits.
    QTest::newRow("separator case counts") << "aXbxc" << "x" << 2 << QStringList{"", "aXb", "c", ""};
    QTest::newRow("separator longer than text") << "ab" << "abc" << 1 << QStringList{"", "ab", ""};
    // An empty separator gives the whole text as the only field.
    QTest::newRow("empty separator never matches") << "a b" << "" << 1 << QStringList{"", "a b", ""};
}

void TestTextServices::fields()
{
    QFETCH(QString, text);
    QFETCH(QString, separator);
    QFETCH(int, count);
    QFETCH(QStringList, fieldsFrom0);

    QCOMPARE(tk::allFields(text, separator).size(), count);
    for (int i = 0; i < fieldsFrom0.size(); ++i)
        QCOMPARE(tk::nthField(text, separator, i), fieldsFrom0.at(i));
    // Index -1 and INT_MAX are out of range too and must give an empty string.
    QCOMPARE(tk::nthField(text, separator, -1), QString());
    QCOMPARE(tk::nthField(text, separator, std::numeric_limits<int>::max()), QString());
    // mid(1, count) drops the two empty neighbours, leaving exactly fields 1 to count.
    QCOMPARE(tk::allFields(text, separator), fieldsFrom0.mid(1, count));
}

// A comparison label holds lines joined by the line end; its radius is a
// field of its second line, read by the plain conversion.
void TestTextServices::linesAndFieldsOfALabel()
{
    // The line end is a lone carriage return, character 13.
    QCOMPARE(tk::lineEnd(), QString(QChar(13)));
    const QString label = "Haumea" + tk::lineEnd() + "Radius: 718 km (mean)" + tk::lineEnd() + "";
    // Haumea, the radius line and the empty text after the final line end make 3 fields.
    QCOMPARE(tk::allFields(label, tk::lineEnd()).size(), 3);
    const QString line2 = tk::nthField(label, tk::lineEnd(), 2);
    // Splitting "Radius: 718 km (mean)" at blanks gives "Radius:", "718", and so on, so field 2 is
    // "718".
    QCOMPARE(tk::nthField(line2, " ", 2), QStringLiteral("718"));
    // Reading "718" gives 718.0, which toInt32 truncates to 718.
    QCOMPARE(tk::toInt32(tk::plainToNumber(tk::nthField(line2, " ", 2))), 718);
}

void TestTextServices::conversions_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<double>("typed");
    QTest::addColumn<double>("plain");

    // The same reading for both conversions where only "." is involved.
    const auto both = [](const char* name, const QString& text, double value) {
        QTest::newRow(name) << text << value << value;
    };
    both("integer", "42", 42.0);
    both("decimal", "12.5", 12.5);
    both("trailing separator", "12.", 12.0);
    both("leading separator", ".5", 0.5);
    both("negative, leading separator", "-.5", -0.5);
    both("plus sign", "+4", 4.0);
    both("leading zeros", "007", 7.0);
    both("blanks around", " 3.5 ", 3.5);
    both("tabs and line ends around", "\t3.5\r\n", 3.5);
    both("exponent", "1e5", 100000.0);
    both("capital exponent", "2.5E3", 2500.0);
    both("negative exponent", "1e-2", 0.01);
    both("signed exponent", "1e+2", 100.0);
    both("separator then exponent", "12.e1", 120.0);
    // Reading stops at the first character that can't extend the number. An exponent with no
    // digits is dropped and the mantissa kept, so "1e+" gives 1.
    both("e without digits", "1e", 1.0);
    both("e and sign without digits", "1e+", 1.0);
    both("e with two signs", "1e+-5", 1.0);
    both("number then letters", "12abc", 12.0);
    both("number then blank then digits", "1 000", 1.0);
    both("second separator ends the number", "1.2.3", 1.2);
    both("exponent ends at separator", "12.5e1.5", 125.0);
    // Under English only "." is a decimal separator, so reading stops at the comma.
    both("comma is no separator in English", "3,5", 3.0);
    // Text with no mantissa digits reads as 0 rather than failing.
    both("empty", "", 0.0);
    both("only blanks", "   ", 0.0);
    both("lone minus", "-", 0.0);
    both("lone separator", ".", 0.0);
    both("minus and separator", "-.", 0.0);
    both("blank after sign", "- 5", 0.0);
    both("letters", "abc", 0.0);
    both("exponent alone", "e5", 0.0);
    both("separator then exponent, no digits", ".e5", 0.0);
    // Only ASCII decimal digits and the exponent form are read. Hex, words and other scripts'
    // digits all give 0.
    both("hexadecimal is not read", "0x10", 0.0);
    both("words for infinity are not read", "inf", 0.0);
    both("words for NaN are not read", "nan", 0.0);
    both("other digits are not read", QStringLiteral("\u0661\u0662"), 0.0);
    // The sign of zero is kept, and sameDouble checks it.
    both("minus zero", "-0", -0.0);
    // Values out of range saturate to infinity or round to a signed zero instead of failing. A
    // zero mantissa stays zero whatever its exponent.
    both("overflow", "1e400", infinity);
    both("negative overflow", "-1e400", -infinity);
    both("huge exponent", "1e99999999999999999999", infinity);
    both("zero with huge exponent", "0.000e99999999999999999999", 0.0);
    both("underflow", "1e-400", 0.0);
    both("negative underflow", "-1e-400", -0.0);
    both("smallest subnormal", "4.9406564584124654e-324", std::numeric_limits<double>::denorm_min());
    both("largest double", "1.7976931348623157e308", std::numeric_limits<double>::max());
    // Digits past double precision must still round to the nearest double, here 0.1.
    both("long digit string", "0.1000000000000000000000000000000000000000000000001", 0.1);
}

void TestTextServices::conversions()
{
    QFETCH(QString, text);
    QFETCH(double, typed);
    QFETCH(double, plain);

    const double typedResult = tk::typedToNumber(text);
    const double plainResult = tk::plainToNumber(text);
    QVERIFY2(sameDouble(typedResult, typed), describe(typedResult, typed).constData());
    QVERIFY2(sameDouble(plainResult, plain), describe(plainResult, plain).constData());
}

void TestTextServices::conversionsFollowTheLocale_data()
{
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<QString>("text");
    QTest::addColumn<double>("typed");
    QTest::addColumn<double>("plain");

    const QLocale french(QLocale::French, QLocale::France);
    const QLocale german(QLocale::German, QLocale::Germany);
    // Only the typed conversion reads the locale's decimal comma. The plain one still reads only
    // ".", so "3,5" gives 3.5 typed but 3 plain.
    QTest::newRow("French comma") << french << "3,5" << 3.5 << 3.0;
    QTest::newRow("French still reads a point") << french << "3.5" << 3.5 << 3.5;
    // The plain reading stops at the comma after "-0", keeping the sign: -0.0.
    QTest::newRow("French comma, negative, blanks") << french << " -0,5 " << -0.5 << -0.0;
    QTest::newRow("French comma and exponent") << french << "2,25e2" << 225.0 << 2.0;
    QTest::newRow("French lone comma") << french << "," << 0.0 << 0.0;
    QTest::newRow("French comma leading") << french << ",25" << 0.25 << 0.0;
    // Group separators are not read. In German the typed reading takes "." as a decimal point and
    // stops at the comma, giving 1.234.
    QTest::newRow("German grouping is not read") << german << "1.234,5" << 1.234 << 1.234;
    QTest::newRow("English comma") << english << "3,5" << 3.0 << 3.0;
}

void TestTextServices::conversionsFollowTheLocale()
{
    QFETCH(QLocale, locale);
    QFETCH(QString, text);
    QFETCH(double, typed);
    QFETCH(double, plain);

    // Set for each row. init restores English before the next test function.
    QLocale::setDefault(locale);
    const double typedResult = tk::typedToNumber(text);
    const double plainResult = tk::plainToNumber(text);
    QVERIFY2(sameDouble(typedResult, typed), describe(typedResult, typed).constData());
    QVERIFY2(sameDouble(plainResult, plain), describe(plainResult, plain).constData());
}

void TestTextServices::toInt32_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<qint32>("expected");

    constexpr qint32 max = std::numeric_limits<qint32>::max();
    constexpr qint32 min = std::numeric_limits<qint32>::min();
    QTest::newRow("whole") << 6378.0 << 6378;
    // Conversion truncates toward zero rather than rounding, for both signs.
    QTest::newRow("a half truncates") << 52.5 << 52;
    QTest::newRow("just below one") << 0.9 << 0;
    QTest::newRow("negative toward zero") << -2.5 << -2;
    QTest::newRow("just above minus one") << -0.9 << 0;
    QTest::newRow("minus zero") << -0.0 << 0;
    // Values past either qint32 limit clamp to that limit, including huge values and infinities.
    QTest::newRow("largest fraction below the limit") << 2147483647.9 << max;
    QTest::newRow("first value above the limit") << 2147483648.0 << max;
    QTest::newRow("lowest with a fraction") << -2147483648.5 << min;
    QTest::newRow("lowest plus a fraction") << -2147483647.5 << -2147483647;
    QTest::newRow("first value below the limit") << -2147483649.0 << min;
    QTest::newRow("huge") << 1e300 << max;
    QTest::newRow("huge negative") << -1e300 << min;
    QTest::newRow("infinity") << infinity << max;
    QTest::newRow("negative infinity") << -infinity << min;
    // NaN, which has no integer value, becomes 0.
    QTest::newRow("NaN") << notANumber << 0;
}

void TestTextServices::toInt32()
{
    QFETCH(double, value);
    QFETCH(qint32, expected);
    QCOMPARE(tk::toInt32(value), expected);
}

void TestTextServices::formatNumber_data()
{
    QTest::addColumn<QString>("mask");
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("expected");

    const QString three = "#.###";
    const QString two = "######.##";
    const QString sci = "0.##E+##";
    const double dblMax = std::numeric_limits<double>::max();
    const double tiny = std::numeric_limits<double>::denorm_min();

    // Every mask: zero is never negative, and the special values are words.
    for (const QString& mask : {three, two, sci}) {
        // The exponent form writes zero as "0E+0".
        const QString zero = mask == sci ? "0E+0" : "0";
        // Row names must be unique, so each one is prefixed with its mask.
        const QByteArray m = mask.toLatin1();
        QTest::newRow((m + " zero").constData()) << mask << 0.0 << zero;
        QTest::newRow((m + " negative zero").constData()) << mask << -0.0 << zero;
        QTest::newRow((m + " infinity").constData()) << mask << infinity << "INF";
        QTest::newRow((m + " negative infinity").constData()) << mask << -infinity << "-INF";
        QTest::newRow((m + " NaN").constData()) << mask << notANumber << "NAN";
        // Negating a NaN changes only its sign bit; it still prints "NAN" with no minus.
        QTest::newRow((m + " negative NaN").constData()) << mask << -notANumber << "NAN";
    }

    // Three decimals. The tricky halves depend on the exact binary value:
    // 0.0005 and 2.0005 lie just above the half, 1.0005 and 9.9995 just below.
    QTest::newRow("3: whole") << three << 17.0 << "17";
    QTest::newRow("3: one decimal") << three << 177.1 << "177.1";
    QTest::newRow("3: a third") << three << 1.0 / 3.0 << "0.333";
    QTest::newRow("3: two thirds") << three << 2.0 / 3.0 << "0.667";
    QTest::newRow("3: negative third") << three << -1.0 / 3.0 << "-0.333";
    QTest::newRow("3: a half") << three << 0.5 << "0.5";
    QTest::newRow("3: sum with binary noise") << three << 0.1 + 0.2 << "0.3";
    QTest::newRow("3: newtons per kilogram") << three << 1.0 / 0.1020593 << "9.798";
    // 0.0625 is exactly representable, so this is a true tie, rounded away from zero to 0.063.
    QTest::newRow("3: exact half rounds away") << three << 0.0625 << "0.063";
    QTest::newRow("3: negative exact half rounds away") << three << -0.0625 << "-0.063";
    QTest::newRow("3: 0.0005 is above the half") << three << 0.0005 << "0.001";
    QTest::newRow("3: 1.0005 is below the half") << three << 1.0005 << "1";
    QTest::newRow("3: 2.0005 is above the half") << three << 2.0005 << "2.001";
    QTest::newRow("3: 9.9995 is below the half") << three << 9.9995 << "9.999";
    // Rounding gives 1000.000; the zero decimals and then the point are dropped, leaving "1000".
    QTest::newRow("3: carry into the whole part") << three << 999.9995 << "1000";
    QTest::newRow("3: carry below one") << three << 0.9995 << "1";
    // A negative value that rounds to zero prints "0" with no minus.
    QTest::newRow("3: small negative becomes zero") << three << -0.0004 << "0";
    QTest::newRow("3: small negative at the half") << three << -0.0005 << "-0.001";
    QTest::newRow("3: one place below the last") << three << 0.00009 << "0";
    QTest::newRow("3: far below the last place") << three << 1e-10 << "0";
    QTest::newRow("3: smallest subnormal") << three << tiny << "0";
    // The number of '#' before the point doesn't limit the whole part, and no group separators are
    // inserted.
    QTest::newRow("3: no thousands separators") << three << 1234567.25 << "1234567.25";
    QTest::newRow("3: big, in full digits") << three << 1e20 << "100000000000000000000";
    // The whole digits are the exact binary value of the double, not the shortest text that reads
    // back to it.
    QTest::newRow("3: big, its exact digits") << three << 1e23 << "99999999999999991611392";
    QTest::newRow("3: largest double")
        << three << dblMax
        << "1797693134862315708145274237317043567980705675258449965989174768031572607800285"
           "3876058955863276687817154045895351438246423432132688946418276846754670353751698"
           "6049910576551282076245490090389328944075868508455133942304583236903222948165808"
           "559332123348274797826204144723168738177180919299881250404026184124858368";

    // Two decimals.
    QTest::newRow("2: whole") << two << 9999999.0 << "9999999";
    QTest::newRow("2: below one keeps the zero") << two << 0.138614 << "0.14";
    QTest::newRow("2: smallest shown") << two << 0.01 << "0.01";
    QTest::newRow("2: exact half rounds away") << two << 0.125 << "0.13";
    QTest::newRow("2: negative exact half rounds away") << two << -0.125 << "-0.13";
    QTest::newRow("2: 0.005 is above the half") << two << 0.005 << "0.01";
    QTest::newRow("2: 1.005 is below the half") << two << 1.005 << "1";
    // 2.675 is stored just below 2.675, so it rounds down to 2.67.
    QTest::newRow("2: 2.675 is below the half") << two << 2.675 << "2.67";
    QTest::newRow("2: 99.995 is above the half") << two << 99.995 << "100";
    QTest::newRow("2: 0.995 is below the half") << two << 0.995 << "0.99";
    QTest::newRow("2: trailing zero dropped") << two << 2.5 << "2.5";
    QTest::newRow("2: nearly one") << two << 1.0000097 << "1";
    QTest::newRow("2: one place below the last") << two << -0.0009 << "0";
    QTest::newRow("2: small negative becomes zero") << two << -0.001 << "0";
    QTest::newRow("2: travel hours") << two << 384399.0 / 5.0 << "76879.8";

    // One digit, two decimals, a signed exponent without leading zeros.
    QTest::newRow("E: small") << sci << 0.00578 << "5.78E-3";
    QTest::newRow("E: large") << sci << 3.974e13 << "3.97E+13";
    QTest::newRow("E: one") << sci << 1.0 << "1E+0";
    QTest::newRow("E: hundred") << sci << 100.0 << "1E+2";
    QTest::newRow("E: negative") << sci << -5.0 << "-5E+0";
    QTest::newRow("E: negative fraction") << sci << -0.00123456 << "-1.23E-3";
    QTest::newRow("E: rounds") << sci << 0.0057756 << "5.78E-3";
    QTest::newRow("E: drops a trailing zero") << sci << 0.00085998 << "8.6E-4";
    // 9.999 rounds to 10.00 at two decimals, so the mantissa becomes 1 and the exponent goes from
    // 5 to 6.
    QTest::newRow("E: carry raises the exponent") << sci << 9.999e5 << "1E+6";
    QTest::newRow("E: carry below one") << sci << 0.009999 << "1E-2";
    // 11250000 is exactly 1.125E+7, a true tie, rounded away from zero to 1.13.
    QTest::newRow("E: exact half rounds away") << sci << 11250000.0 << "1.13E+7";
    QTest::newRow("E: 1.115 is below the half") << sci << 1.115 << "1.11E+0";
    QTest::newRow("E: 9.995 is below the half") << sci << 9.995 << "9.99E+0";
    QTest::newRow("E: just above ten million") << sci << 10000000.5 << "1E+7";
    QTest::newRow("E: three-digit exponent") << sci << 1e-300 << "1E-300";
    QTest::newRow("E: smallest subnormal") << sci << tiny << "4.94E-324";
    QTest::newRow("E: largest double") << sci << dblMax << "1.8E+308";

    // Other masks: the decimals after the point and an "E" decide; the rest
    // of the mask is not rendered.
    QTest::newRow("other: no point rounds to whole") << "#" << 2.5 << "3";
    QTest::newRow("other: empty mask rounds to whole") << "" << -2.4 << "-2";
    QTest::newRow("other: one decimal") << "#.#" << 0.25 << "0.3";
    QTest::newRow("other: grouping and padding not rendered") << "#,##0.00" << 1234.5 << "1234.5";
    // Four '0' after the point give four decimals. "00" in the exponent still doesn't pad it.
    QTest::newRow("other: four decimals in the exponent form") << "0.0000E+00" << 12345.678 << "1.2346E+4";
    // A lower-case "e" in the mask still produces an upper-case "E" in the output.
    QTest::newRow("other: lower-case e") << "0.#e+0" << 0.25 << "2.5E-1";
    // Thirty decimals show the stored binary value of 0.1, rounded at the thirtieth place.
    QTest::newRow("other: many decimals show exact digits")
        << "#.##############################" << 0.1 << "0.100000000000000005551115123126";
}

void TestTextServices::formatNumber()
{
    QFETCH(QString, mask);
    QFETCH(double, value);
    QFETCH(QString, expected);
    QCOMPARE(tk::formatNumber(value, mask), expected);
}

void TestTextServices::formatNumberUsesTheLocaleSeparator_data()
{
    QTest::addColumn<QString>("mask");
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("expected");

    // Under French the decimal point in the output becomes a comma, and no grouping is added.
    QTest::newRow("#.### below one") << "#.###" << 0.5 << "0,5";
    QTest::newRow("#.### no grouping") << "#.###" << 1234.5678 << "1234,568";
    QTest::newRow("#.### whole has no separator") << "#.###" << 17.0 << "17";
    QTest::newRow("######.##") << "######.##" << 2.5 << "2,5";
    QTest::newRow("0.##E+##") << "0.##E+##" << 0.00578 << "5,78E-3";
    QTest::newRow("0.##E+## one digit") << "0.##E+##" << 3e13 << "3E+13";
    QTest::newRow("negative") << "#.###" << -0.25 << "-0,25";
}

void TestTextServices::formatNumberUsesTheLocaleSeparator()
{
    QFETCH(QString, mask);
    QFETCH(double, value);
    QFETCH(QString, expected);
    // init sets English again before the next test function, so this setting doesn't carry over.
    QLocale::setDefault(QLocale(QLocale::French, QLocale::France));
    QCOMPARE(tk::formatNumber(value, mask), expected);
}

// Only as many digits as a value's exact expansion can have are worked out;
// none may be lost, at either end of the range of doubles.
void TestTextServices::formatNumberKeepsEveryExactDigit_data()
{
    QTest::addColumn<double>("value");
    QTest::newRow("one and a half") << 1.5;
    QTest::newRow("a tenth") << 0.1;
    QTest::newRow("a third") << 1.0 / 3.0;
    // The product is an integer above 2^53, where doubles are more than one apart.
    QTest::newRow("above 2^53") << 9007199254740993.0 * 3.0;
    QTest::newRow("10^23") << 1e23;
    QTest::newRow("largest") << std::numeric_limits<double>::max();
    QTest::newRow("smallest normal") << std::numeric_limits<double>::min();
    QTest::newRow("largest subnormal") << std::nextafter(std::numeric_limits<double>::min(), 0.0);
    QTest::newRow("smallest subnormal") << std::numeric_limits<double>::denorm_min();
    QTest::newRow("just under one") << std::nextafter(1.0, 0.0);
    QTest::newRow("weight answer") << 7.0 * 0.0377 / 0.0002;
    QTest::newRow("negative") << -2.0 / 7.0;
}

void TestTextServices::formatNumberKeepsEveryExactDigit()
{
    QFETCH(double, value);
    // The reference comes independently from std::to_chars, not from formatNumber.
    QCOMPARE(tk::formatNumber(value, everyDigitMask), exactScientific(value));
}

void TestTextServices::formatNumberKeepsEveryExactDigitOfAnyDouble()
{
    // A fixed seed makes every run check the same 4000 bit patterns.
    std::mt19937_64 bits(20261216);
    for (int i = 0; i < 4000; ++i) {
        // Reinterpreting random 64-bit patterns covers all exponents evenly, including subnormals,
        // unlike values drawn uniformly from a range.
        const double value = std::bit_cast<double>(bits());
        // Skipped because exactScientific handles only finite, nonzero values.
        if (!std::isfinite(value) || value == 0.0)
            continue;
        const QString expected = exactScientific(value);
        // The expected text is the failure message, so a failing value can be identified.
        QVERIFY2(tk::formatNumber(value, everyDigitMask) == expected, qPrintable(expected));
    }
}

// Builds a Qt Test main without a GUI application. The .moc include supplies the meta-object code
// that Q_OBJECT needs.
QTEST_GUILESS_MAIN(TestTextServices)
#include "tst_textservices.moc"
