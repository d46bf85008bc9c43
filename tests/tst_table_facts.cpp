// The facts of the data tables: every world's gravity factor, every weight
// unit, every destination's distance, every traveller's speed and every
// planet's year, each once, against one table of the values the program is
// built with. Then the tables agree with one another and with the
// measurements behind them: each destination's distance follows from the
// semi-major axis on its data sheet, each sheet's axis and year follow from
// the orbital period of the year table, and Eris's gravity factor from its
// measured mass and radius.

#include "conversions/TravelTables.h"
#include "conversions/WeightUnits.h"
#include "conversions/Worlds.h"
#include "conversions/YearConversion.h"
#include "support/ExactCompare.h"

#include <QStringList>
#include <QTest>

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>

using namespace conv;

namespace {

// The table a fact stands in.
enum class Table { Gravity, Unit, Distance, Speed, Year };

struct Fact {
    Table table;
    const char* name;
    // The value; empty where the table makes no multiplication or division
    // at all (the Earth's gravity, the kilogram, the Earth's year).
    std::optional<double> value;
};

constexpr std::optional<double> none = std::nullopt;

// The expected answers, written down by hand from the program's design
// tables, never computed by the code under test.
const Fact facts[] = {
    // Surface gravity as a multiple of the Earth's, the 32 worlds of the weight page.
    {Table::Gravity, "Mercury", 0.38},
    {Table::Gravity, "Venus", 0.9},
    {Table::Gravity, "Earth", none},
    {Table::Gravity, "Moon", 0.17},
    {Table::Gravity, "Mars", 0.38},
    {Table::Gravity, "Ceres", 0.02567134},
    {Table::Gravity, "Jupiter", 2.53},
    {Table::Gravity, "Io", 0.183},
    {Table::Gravity, "Europa", 0.135},
    {Table::Gravity, "Ganymede", 0.145},
    {Table::Gravity, "Callisto", 0.127},
    {Table::Gravity, "Saturn", 1.06},
    {Table::Gravity, "Enceladus", 0.0081632653},
    {Table::Gravity, "Mimas", 0.006632653061},
    {Table::Gravity, "Tethys", 0.0150899},
    {Table::Gravity, "Rhea", 0.0269638},
    {Table::Gravity, "Titan", 0.13775510204},
    {Table::Gravity, "Iapetus", 0.0210132},
    {Table::Gravity, "Miranda", 0.0080341},
    {Table::Gravity, "Ariel", 0.027412},
    {Table::Gravity, "Oberon", 0.0354162},
    {Table::Gravity, "Umbriel", 0.0232977},
    {Table::Gravity, "Titania", 0.0386387},
    {Table::Gravity, "Uranus", 0.9},
    {Table::Gravity, "Neptune", 1.14},
    {Table::Gravity, "Pluto", 0.064117398106978},
    {Table::Gravity, "Dione", 0.022817},
    {Table::Gravity, "Triton", 0.0800263},
    {Table::Gravity, "Charon", 0.037706},
    {Table::Gravity, "Haumea", 0.0519649},
    {Table::Gravity, "Makemake", 0.04027232},
    {Table::Gravity, "Eris", 0.0835283}, // from its measured mass and radius (below)
    // Kilograms per unit.
    {Table::Unit, "pounds (lbs)", 0.45359237},
    {Table::Unit, "kilograms (kg)", none},
    {Table::Unit, "grams (g)", 0.001},
    {Table::Unit, "milligrams (mg)", 0.000001},
    {Table::Unit, "stones", 6.35029318},
    {Table::Unit, "troy ounces", 0.0311034768},
    {Table::Unit, "newtons", 0.1020593}, // not 1 / 9.80665
    {Table::Unit, "slugs", 14.593903},
    {Table::Unit, "metric carats", 0.0002},
    {Table::Unit, "metric tons", 1000.0},
    // Shortest distance from the Earth in kilometres.
    {Table::Distance, "Sun", 149600000.0},
    {Table::Distance, "Mercury", 91255115.5},
    {Table::Distance, "Venus", 41438798.4},
    {Table::Distance, "Earth", 0.0},
    {Table::Distance, "Ceres", 264789433.5},
    {Table::Distance, "Mars", 78389640.2},     // (1.524 - 1) AU, below
    {Table::Distance, "Moon", 384399.0},
    {Table::Distance, "Jupiter", 628762705.6},
    {Table::Distance, "Saturn", 1277422018.5},
    {Table::Distance, "Uranus", 2719701639.0},
    {Table::Distance, "Neptune", 4347333863.0},
    {Table::Distance, "Pluto", 5764032131.5},  // (39.53 - 1) AU, below
    {Table::Distance, "Haumea", 6328018665.0},
    {Table::Distance, "Makemake", 6702015040.0},
    {Table::Distance, "Eris", 9978223285.0},
    {Table::Distance, "Proxima Centauri", 39740000000000.0},
    {Table::Distance, "Sirius", 81360000000000.0},
    // Speed in kilometres per hour.
    {Table::Speed, "human", 5.0},
    {Table::Speed, "cheetah", 110.0},
    {Table::Speed, "automobile", 100.0},
    {Table::Speed, "swift", 170.0},
    {Table::Speed, "peregrine falcon", 320.0},
    {Table::Speed, "propeller airplane", 400.0},
    {Table::Speed, "large jet", 1000.0},
    {Table::Speed, "supersonic passenger jet", 2400.0},
    {Table::Speed, "SR-71", 3580.0},
    {Table::Speed, "space shuttle", 24000.0},
    {Table::Speed, "Apollo spacecraft", 39800.0},
    {Table::Speed, "New Horizons", 58500.0},
    {Table::Speed, "Voyager 1", 61000.0},
    {Table::Speed, "Helios 2", 252700.0},
    {Table::Speed, "0.01x speed of light", 10792530.0},
    {Table::Speed, "speed of light", 1079253000.0},
    {Table::Speed, "100x speed of light", 107925300000.0},
    // Orbital period in Earth years, by the year page's planet.
    {Table::Year, "Mercury", 0.2408487},
    {Table::Year, "Venus", 0.6151951},
    {Table::Year, "Earth", none},
    {Table::Year, "Mars", 1.880849},
    {Table::Year, "Ceres", 4.6},
    {Table::Year, "Jupiter", 11.86},
    {Table::Year, "Saturn", 29.46},
    {Table::Year, "Uranus", 84.01},
    {Table::Year, "Neptune", 164.8},
    {Table::Year, "Pluto", 248.09},
    {Table::Year, "Haumea", 283.28},
    {Table::Year, "Makemake", 309.88},
    {Table::Year, "Eris", 557.0},
};

// The value the table of facts gives a name, or 0 when it has none.
double factValue(Table table, QStringView name)
{
    for (const Fact& fact : facts)
        if (fact.table == table && QString::fromUtf8(fact.name) == name)
            return fact.value.value_or(0.0);
    return 0.0;
}

// What the program's table holds for a name: whether it has a row at all,
// and the row's value.
struct Found {
    bool hasRow = false;
    std::optional<double> value;
};

// The name of every row of a table.
template <class Rows, class Row>
QStringList namesOf(const Rows& rows, QStringView Row::*name)
{
    QStringList names;
    for (const Row& row : rows)
        names.append((row.*name).toString());
    return names;
}

// Each of the program's tables: its name in the test's rows, how to find a
// name's row in it, and every name it holds.
struct TableOfFacts {
    Table table;
    const char* name;
    Found (*lookUp)(QStringView name);
    QStringList (*names)();
};

const std::array<TableOfFacts, 5> tables{{
    {Table::Gravity, "gravity",
     [](QStringView name) {
         const World* world = findWorld(name);
         return world ? Found{true, world->gravityFactor} : Found{};
     },
     [] { return namesOf(worlds(), &World::name); }},
    {Table::Unit, "unit",
     [](QStringView name) {
         const WeightUnit* unit = findWeightUnit(name);
         return unit ? Found{true, unit->kilogramsPerUnit} : Found{};
     },
     [] { return namesOf(weightUnits(), &WeightUnit::name); }},
    {Table::Distance, "distance",
     [](QStringView name) {
         const Destination* destination = findDestination(name);
         return destination ? Found{true, destination->kilometres} : Found{};
     },
     [] { return namesOf(destinations(), &Destination::name); }},
    {Table::Speed, "speed",
     [](QStringView name) {
         const std::optional<double> speed = travellerSpeed(name);
         return speed ? Found{true, speed} : Found{};
     },
     [] { return namesOf(travellers(), &Traveller::name); }},
    {Table::Year, "year",
     [](QStringView name) {
         for (const YearPlanet& planet : yearPlanets())
             if (planet.planet == name)
                 return Found{true, planet.orbitalPeriodYears};
         return Found{};
     },
     [] { return namesOf(yearPlanets(), &YearPlanet::planet); }},
}};

const TableOfFacts& tableOf(Table table)
{
    return *std::find_if(tables.begin(), tables.end(), [table](const TableOfFacts& t) { return t.table == table; });
}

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
    void factHasItsValue_data();
    void factHasItsValue();
    void tablesHoldNoOtherRows_data();
    void tablesHoldNoOtherRows();
    void distancesFollowTheSheets_data();
    void distancesFollowTheSheets();
    void sheetsFollowTheOrbitalPeriods_data();
    void sheetsFollowTheOrbitalPeriods();
    void erisWeighsAsMeasured();
};

void TestTableFacts::factHasItsValue_data()
{
    QTest::addColumn<int>("fact");
    for (const Fact& fact : facts)
        QTest::addRow("%s %s", tableOf(fact.table).name, fact.name) << int(&fact - facts);
}

void TestTableFacts::factHasItsValue()
{
    QFETCH(int, fact);
    const Fact& expected = facts[fact];
    const Found found = tableOf(expected.table).lookUp(QString::fromUtf8(expected.name));
    QVERIFY(found.hasRow);
    QCOMPARE(found.value.has_value(), expected.value.has_value());
    if (expected.value)
        COMPARE_EXACTLY(*found.value, *expected.value);
}

void TestTableFacts::tablesHoldNoOtherRows_data()
{
    QTest::addColumn<int>("table");
    for (const TableOfFacts& table : tables)
        QTest::newRow(table.name) << int(table.table);
}

void TestTableFacts::tablesHoldNoOtherRows()
{
    QFETCH(int, table);
    QStringList expected;
    for (const Fact& fact : facts)
        if (int(fact.table) == table)
            expected.append(QString::fromUtf8(fact.name));
    QStringList names = tableOf(Table(table)).names();
    names.sort();
    expected.sort();
    QCOMPARE(names, expected);
}

void TestTableFacts::distancesFollowTheSheets_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<int>("row"); // of the year table, for the data sheet
    // The gap to the Earth's orbit in AU as the table counts it; it is the
    // sheet's semi-major axis less 1 AU wherever the sheet gives the value.
    QTest::addColumn<double>("gapAu");

    QTest::newRow("Mercury, its gap rounded") << "Mercury" << 0 << 0.61;
    QTest::newRow("Venus") << "Venus" << 1 << 0.277;
    QTest::newRow("Mars") << "Mars" << 3 << 0.524;
    QTest::newRow("Ceres") << "Ceres" << 4 << 1.77;
    QTest::newRow("Jupiter") << "Jupiter" << 5 << 4.203;
    QTest::newRow("Saturn") << "Saturn" << 6 << 8.539;
    QTest::newRow("Uranus") << "Uranus" << 7 << 18.18;
    QTest::newRow("Neptune") << "Neptune" << 8 << 29.06;
    QTest::newRow("Pluto") << "Pluto" << 9 << 38.53;
    QTest::newRow("Haumea") << "Haumea" << 10 << 42.3;
    QTest::newRow("Makemake") << "Makemake" << 11 << 44.8;
    QTest::newRow("Eris") << "Eris" << 12 << 66.7;
}

void TestTableFacts::distancesFollowTheSheets()
{
    QFETCH(QString, key);
    QFETCH(int, row);
    QFETCH(double, gapAu);
    const double kilometres = factValue(Table::Distance, key);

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
    COMPARE_EXACTLY(*eris->gravityFactor, factValue(Table::Gravity, u"Eris"));
    QVERIFY2(std::abs(*eris->gravityFactor - factor) < 5e-8, qPrintable(allDigits(factor)));
}

QTEST_GUILESS_MAIN(TestTableFacts)
#include "tst_table_facts.moc"
