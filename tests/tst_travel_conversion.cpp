// The travel page: distances, distance units, travel times and the choice of
// number mask for distances and times.

#include "conversions/NumberMasks.h"
#include "conversions/TravelConversion.h"
#include "support/ExactCompare.h"

#include <QTest>

#include <cmath>
#include <limits>

using namespace conv;

namespace {

// These are the distance-unit row indices in the order that timeAndDistanceUnitRows checks:
// kilometers 0, miles 1, "-" 2, astronomical units 3, light years 4, parsecs 5.
enum Unit { Kilometers, Miles, Dash, AstronomicalUnits, LightYears, Parsecs };

} // namespace

class TestTravelConversion : public QObject {
    Q_OBJECT

private slots:
    void destinationRows_data();
    void destinationRows();
    void distanceUnitRows_data();
    void distanceUnitRows();
    void travelTimes_data();
    void travelTimes();
    void missingSpeedOrUnitGivesNoNumber_data();
    void missingSpeedOrUnitGivesNoNumber();
    void timeAndDistanceUnitRows();
    void maskChoice_data();
    void maskChoice();
    void maskTexts();
};

void TestTravelConversion::destinationRows_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<double>("km");
    QTest::addColumn<QString>("picture");
    // Keys are English names matched without regard to case, as "sirius" shows. Picture names are
    // compared as stored, so "ceresGlobe" keeps its lower-case first letter; Pluto and Eris show a
    // system picture rather than a globe.
    QTest::newRow("Sun") << "Sun" << 149600000.0 << "SunGlobe";
    QTest::newRow("Moon") << "Moon" << 384399.0 << "MoonGlobe";
    QTest::newRow("Earth") << "Earth" << 0.0 << "EarthGlobe";
    QTest::newRow("Ceres") << "Ceres" << 264789433.5 << "ceresGlobe";
    QTest::newRow("Pluto shows its system") << "Pluto" << 5764032131.5 << "PlutoSystem";
    QTest::newRow("Eris") << "Eris" << 9978223285.0 << "ErisSystem";
    QTest::newRow("Proxima Centauri") << "Proxima Centauri" << 39740000000000.0 << "ProximaGlobe";
    QTest::newRow("Sirius in lower case") << "sirius" << 81360000000000.0 << "SiriusGlobe";
    // "-", "the Sun" (display form, not a key) and moons other than ours have no row.
    QTest::newRow("dash") << "-" << 0.0 << "EarthGlobe";
    QTest::newRow("empty key") << "" << 0.0 << "EarthGlobe";
    QTest::newRow("display form") << "the Sun" << 0.0 << "EarthGlobe";
    QTest::newRow("Io") << "Io" << 0.0 << "EarthGlobe";
}

void TestTravelConversion::destinationRows()
{
    QFETCH(QString, key);
    QFETCH(double, km);
    QFETCH(QString, picture);
    // distanceFromEarth and destinationToShow must agree for every key, including the unknown
    // ones.
    COMPARE_EXACTLY(distanceFromEarth(key), km);
    const Destination& shown = destinationToShow(key);
    COMPARE_EXACTLY(shown.kilometres, km);
    QCOMPARE(shown.pictureName.toString(), picture);
}

void TestTravelConversion::distanceUnitRows_data()
{
    QTest::addColumn<double>("km");
    QTest::addColumn<int>("row");
    QTest::addColumn<double>("shown");
    QTest::addColumn<QString>("mask");
    // As worked examples, the Moon's 384399 km × 0.621 is about 238711.8 miles, and 149600000 km
    // is 1.0000097272 astronomical units. Both lie within the fixed mask's range.
    QTest::newRow("Moon in kilometers") << 384399.0 << int(Kilometers) << 384399.0 << fixedMask();
    QTest::newRow("Moon in miles") << 384399.0 << int(Miles) << 384399.0 * 0.621 << fixedMask();
    QTest::newRow("Sun in astronomical units") << 149600000.0 << int(AstronomicalUnits) << 1.0000097272
                                               << fixedMask();
    QTest::newRow("Proxima Centauri in light years") << 3.974e13 << int(LightYears) << 4.200402754 << fixedMask();
    // At 3.974e13, Proxima Centauri in kilometers exceeds 9999999, so it takes the scientific
    // mask.
    QTest::newRow("Proxima Centauri in kilometers") << 3.974e13 << int(Kilometers) << 3.974e13
                                                    << scientificMask();
    QTest::newRow("Sirius in parsecs") << 8.136e13 << int(Parsecs) << 8.136e13 * 3.24078e-14 << fixedMask();
    // The dash row, an index below 0 and an index past row 5 all give 0, and so does a 0 km
    // destination. A value of 0 takes the scientific mask.
    QTest::newRow("dash row") << 3.974e13 << int(Dash) << 0.0 << scientificMask();
    QTest::newRow("no row chosen") << 3.974e13 << -1 << 0.0 << scientificMask();
    QTest::newRow("past the last row") << 3.974e13 << 6 << 0.0 << scientificMask();
    QTest::newRow("the dash destination") << 0.0 << int(Miles) << 0.0 << scientificMask();
}

void TestTravelConversion::distanceUnitRows()
{
    QFETCH(double, km);
    QFETCH(int, row);
    QFETCH(double, shown);
    QFETCH(QString, mask);
    const double value = distanceInUnit(km, row);
    // Zero results must be exactly zero; the others use QCOMPARE's fuzzy double comparison,
    // because the expected values are rounded products.
    if (shown == 0.0)
        COMPARE_EXACTLY(value, 0.0);
    else
        QCOMPARE(value, shown);
    QCOMPARE(conv::specialFormatMask(value), mask);
}

void TestTravelConversion::travelTimes_data()
{
    QTest::addColumn<QString>("destination"); // English key
    QTest::addColumn<QString>("traveller");
    QTest::addColumn<QString>("unit");
    QTest::addColumn<double>("time");
    QTest::addColumn<QString>("mask");

    // Hours first (distance / speed), then the unit's hours.
    QTest::newRow("human to the Moon, hours") << "Moon" << "human" << "hours" << 384399.0 / 5.0 << fixedMask();
    QTest::newRow("human to the Moon, days") << "Moon" << "human" << "days" << 384399.0 / 5.0 / 24.0
                                             << fixedMask();
    QTest::newRow("light to the Sun, hours") << "Sun" << "speed of light" << "hours" << 0.1386143934740047
                                             << fixedMask();
    // For light, the Sun's 0.1386 hours is 0.005776 days. That is below 0.01, so the day figure
    // switches to the scientific mask.
    QTest::newRow("light to the Sun, days") << "Sun" << "speed of light" << "days" << 0.005775599728083529
                                            << scientificMask();
    QTest::newRow("100x light to Sirius, hours") << "Sirius" << "100x speed of light" << "hours"
                                                 << 753.8547495350952 << fixedMask();
    QTest::newRow("100x light to Sirius, years") << "Sirius" << "100x speed of light" << "years"
                                                 << 0.08599757580824723 << fixedMask();
    QTest::newRow("100x light to Sirius, centuries") << "Sirius" << "100x speed of light" << "centuries"
                                                     << 0.0008599757580824722 << scientificMask();
    QTest::newRow("Voyager 1 to Eris, decades") << "Eris" << "Voyager 1" << "decades"
                                                << 9978223285.0 / 61000.0 / 87660.0 << fixedMask();
    // Case is ignored in both the traveller and the unit.
    QTest::newRow("case ignored") << "Moon" << "HUMAN" << "Days" << 384399.0 / 5.0 / 24.0 << fixedMask();
    // A 0 km destination still gives a value, namely 0, which takes the scientific mask.
    QTest::newRow("dash destination") << "" << "cheetah" << "days" << 0.0 << scientificMask();
    QTest::newRow("Earth") << "Earth" << "SR-71" << "hours" << 0.0 << scientificMask();
}

void TestTravelConversion::travelTimes()
{
    QFETCH(QString, destination);
    QFETCH(QString, traveller);
    QFETCH(QString, unit);
    QFETCH(double, time);
    QFETCH(QString, mask);
    // The distance comes from distanceFromEarth, so destination keys go through the same lookup as
    // on the destination rows.
    const std::optional<double> result = travelTime(distanceFromEarth(destination), traveller, unit);
    QVERIFY(result.has_value());
    COMPARE_EXACTLY(*result, time);
    QCOMPARE(conv::specialFormatMask(*result), mask);
}

void TestTravelConversion::missingSpeedOrUnitGivesNoNumber_data()
{
    QTest::addColumn<double>("km");
    QTest::addColumn<QString>("traveller");
    QTest::addColumn<QString>("unit");
    // An empty, unknown or blank-trailed traveller or unit gives no value at all rather than 0.
    // The unit text is not trimmed, and even a zero distance gives no value when the traveller is
    // missing.
    QTest::newRow("no traveller") << 384399.0 << "" << "days";
    QTest::newRow("no time unit") << 384399.0 << "human" << "";
    QTest::newRow("neither") << 384399.0 << "" << "";
    QTest::newRow("zero distance, no traveller") << 0.0 << "" << "days";
    QTest::newRow("unknown traveller") << 384399.0 << "snail" << "days";
    QTest::newRow("a time unit with a blank behind") << 384399.0 << "human" << "days ";
}

void TestTravelConversion::missingSpeedOrUnitGivesNoNumber()
{
    QFETCH(double, km);
    QFETCH(QString, traveller);
    QFETCH(QString, unit);
    QVERIFY(!travelTime(km, traveller, unit).has_value());
}

void TestTravelConversion::timeAndDistanceUnitRows()
{
    const QStringList units{"hours", "days", "years", "decades", "centuries"};
    // A year counts 8766 hours, which is 365.25 × 24; a decade and a century are 10 and 100 of
    // those years.
    const QList<double> hours{1.0, 24.0, 8766.0, 87660.0, 876600.0};
    for (qsizetype i = 0; i < units.size(); ++i)
        QCOMPARE(hoursPerTimeUnit(units[i]), std::optional<double>(hours[i]));

    const QStringList distanceRows{"kilometers", "miles", "-", "astronomical units", "light years", "parsecs"};
    // The unit table must have exactly the six rows listed, each with its row text in this order.
    QCOMPARE(distanceUnits().size(), std::size_t(distanceRows.size()));
    for (int i = 0; i < distanceRows.size(); ++i)
        QCOMPARE(distanceUnit(i)->rowText.toString(), distanceRows[i]);
}

void TestTravelConversion::maskChoice_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("mask");
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    // The fixed mask covers 0.01 through 9999999 inclusive. The std::nextafter rows test the
    // neighbouring double just outside each bound.
    QTest::newRow("upper bound") << 9999999.0 << fixedMask();
    QTest::newRow("just above the upper bound") << std::nextafter(9999999.0, inf) << scientificMask();
    QTest::newRow("a fraction above") << 9999999.001 << scientificMask();
    QTest::newRow("ten million") << 10000000.0 << scientificMask();
    QTest::newRow("lower bound") << 0.01 << fixedMask();
    QTest::newRow("just below the lower bound") << std::nextafter(0.01, 0.0) << scientificMask();
    QTest::newRow("a little below") << 0.00999 << scientificMask();
    QTest::newRow("one") << 1.0 << fixedMask();
    // Zero, negative zero, negative values and both infinities take the scientific mask, while NaN
    // takes the fixed mask.
    QTest::newRow("zero") << 0.0 << scientificMask();
    QTest::newRow("negative zero") << -0.0 << scientificMask();
    QTest::newRow("negative") << -5.0 << scientificMask();
    QTest::newRow("infinity") << inf << scientificMask();
    QTest::newRow("minus infinity") << -inf << scientificMask();
    QTest::newRow("not a number") << nan << fixedMask();
}

void TestTravelConversion::maskChoice()
{
    QFETCH(double, value);
    QFETCH(QString, mask);
    QCOMPARE(conv::specialFormatMask(value), mask);
}

void TestTravelConversion::maskTexts()
{
    // The masks go to the toolkit's number formatting as they stand.
    QCOMPARE(answerMask(), QStringLiteral("#.###"));
    QCOMPARE(fixedMask(), QStringLiteral("######.##"));
    QCOMPARE(scientificMask(), QStringLiteral("0.##E+##"));
}

// The test uses QCoreApplication only, because no widgets are needed.
QTEST_GUILESS_MAIN(TestTravelConversion)
#include "tst_travel_conversion.moc"
