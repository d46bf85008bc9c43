// The data tables agree with one another and with the measurements behind
// them: each destination's distance follows from the semi-major axis on its
// data sheet, each sheet's axis and year follow from the orbital period of the
// year table, and Eris's gravity factor from its measured mass and radius.

#include "conversions/TravelTables.h"
#include "conversions/Worlds.h"
#include "conversions/YearConversion.h"
#include "support/ExactCompare.h"

#include <QStringList>
#include <QTest>

#include <cmath>

using namespace conv;

namespace {

// Kilometres per astronomical unit in the destination table.
constexpr double kKilometresPerAu = 149598550.0;

// The number after a data sheet line's label ("Semi-Major Axis: 1.524 AU"
// gives 1.524), and the unit after it.
struct SheetFigure {
    double value = 0.0;
    QString unit;
};

SheetFigure sheetFigure(const YearPlanet& planet, QLatin1String label)
{
    for (const QString& line : planet.dataSheet.toString().split(u'\r')) {
        if (!line.startsWith(label))
            continue;
        const QStringList parts = line.mid(label.size()).trimmed().split(u' ');
        bool ok = false;
        const double value = parts.value(0).toDouble(&ok);
        if (ok && parts.size() == 2)
            return {value, parts.at(1)};
    }
    return {};
}

} // namespace

class TestTableFacts : public QObject {
    Q_OBJECT

private slots:
    void distancesFollowTheSheets_data();
    void distancesFollowTheSheets();
    void sheetsFollowTheOrbitalPeriods_data();
    void sheetsFollowTheOrbitalPeriods();
    void erisWeighsAsMeasured();
};

void TestTableFacts::distancesFollowTheSheets_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<int>("row"); // of the year table, for the data sheet
    QTest::addColumn<double>("kilometres");
    // The gap to the Earth's orbit in AU as the table counts it; it is the
    // sheet's semi-major axis less 1 AU wherever the sheet gives the value.
    QTest::addColumn<double>("gapAu");

    QTest::newRow("Mercury, its gap rounded") << "Mercury" << 0 << 91255115.5 << 0.61;
    QTest::newRow("Venus") << "Venus" << 1 << 41438798.4 << 0.277;
    QTest::newRow("Mars") << "Mars" << 3 << 78389640.2 << 0.524;
    QTest::newRow("Ceres") << "Ceres" << 4 << 264789433.5 << 1.77;
    QTest::newRow("Jupiter") << "Jupiter" << 5 << 628762705.6 << 4.203;
    QTest::newRow("Saturn") << "Saturn" << 6 << 1277422018.5 << 8.539;
    QTest::newRow("Uranus") << "Uranus" << 7 << 2719701639.0 << 18.18;
    QTest::newRow("Neptune") << "Neptune" << 8 << 4347333863.0 << 29.06;
    QTest::newRow("Pluto") << "Pluto" << 9 << 5764032131.5 << 38.53;
    QTest::newRow("Haumea") << "Haumea" << 10 << 6328018665.0 << 42.3;
    QTest::newRow("Makemake") << "Makemake" << 11 << 6702015040.0 << 44.8;
    QTest::newRow("Eris") << "Eris" << 12 << 9978223285.0 << 66.7;
}

void TestTableFacts::distancesFollowTheSheets()
{
    QFETCH(QString, key);
    QFETCH(int, row);
    QFETCH(double, kilometres);
    QFETCH(double, gapAu);

    const Destination* destination = findDestination(key);
    QVERIFY(destination);
    COMPARE_EXACTLY(destination->kilometres, kilometres);
    // The table's kilometres are the gap at its kilometres per AU, to the
    // tenth of a kilometre it is written in.
    QVERIFY2(std::abs(gapAu * kKilometresPerAu - kilometres) <= 0.05 + 1e-6,
             qPrintable(allDigits(gapAu * kKilometresPerAu)));

    const YearPlanet* planet = yearPlanet(row);
    QVERIFY(planet);
    QCOMPARE(planet->planet.toString(), key);
    const SheetFigure axis = sheetFigure(*planet, QLatin1String("Semi-Major Axis: "));
    QCOMPARE(axis.unit, QStringLiteral("AU"));
    const double sheetGap = std::abs(axis.value - 1.0);
    if (key != QLatin1String("Mercury"))
        QCOMPARE(sheetGap, gapAu);
    else // 0.387 AU on the sheet: 0.613, rounded to 0.61 in the table
        QVERIFY(std::abs(sheetGap - gapAu) < 0.005);
}

void TestTableFacts::sheetsFollowTheOrbitalPeriods_data()
{
    QTest::addColumn<int>("row");
    for (const YearPlanet& planet : yearPlanets())
        QTest::newRow(qPrintable(planet.planet.toString())) << int(&planet - yearPlanets().data());
}

void TestTableFacts::sheetsFollowTheOrbitalPeriods()
{
    QFETCH(int, row);
    const YearPlanet* planet = yearPlanet(row);
    QVERIFY(planet);
    const double period = planet->orbitalPeriodYears.value_or(1.0);

    // The Revolution line is the same year as the year table: in Earth days
    // to two decimals, or in Earth years as the table writes it.
    const SheetFigure year = sheetFigure(*planet, QLatin1String("Revolution: "));
    if (year.unit == QLatin1String("d"))
        QCOMPARE(year.value, std::round(period * 365.25 * 100.0) / 100.0);
    else {
        QCOMPARE(year.unit, QStringLiteral("y"));
        QCOMPARE(year.value, period);
    }

    // Kepler's third law, a^3 = P^2 in AU and years, holds for every sheet
    // within half a percent (Haumea's sheet is the farthest off, at 0.4 %).
    const SheetFigure axis = sheetFigure(*planet, QLatin1String("Semi-Major Axis: "));
    const double kepler = std::cbrt(period * period);
    QVERIFY2(std::abs(axis.value - kepler) / kepler < 0.005,
             qPrintable(QStringLiteral("sheet %1 AU, period gives %2 AU").arg(axis.value).arg(kepler)));
}

void TestTableFacts::erisWeighsAsMeasured()
{
    // The measured mass and radius, the constant of gravitation and standard
    // gravity; the factor is kept to seven decimals.
    const double mass = 1.66e22;       // kg
    const double radius = 1163.0e3;    // m
    const double gravitation = 6.6743e-11;
    const double standardGravity = 9.80665;
    const double factor = gravitation * mass / (radius * radius) / standardGravity;

    const World* eris = findWorld(u"Eris");
    QVERIFY(eris);
    QVERIFY(eris->gravityFactor);
    COMPARE_EXACTLY(*eris->gravityFactor, 0.0835283);
    QVERIFY2(std::abs(*eris->gravityFactor - factor) < 5e-8, qPrintable(allDigits(factor)));
}

QTEST_GUILESS_MAIN(TestTableFacts)
#include "tst_table_facts.moc"
