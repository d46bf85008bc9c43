// The year page: the rows of the planet pop-up, the conversion of Earth years,
// the unit label and the data sheets.

#include "conversions/Worlds.h"
#include "conversions/YearConversion.h"
#include "support/ExactCompare.h"

#include <QTest>

using namespace conv;

namespace {

const QChar cr(u'\r');

} // namespace

class TestYearConversion : public QObject {
    Q_OBJECT

private slots:
    void workedValues_data();
    void workedValues();
    void earthMakesNoDivision();
    void noRowKeepsTheAnswer_data();
    void noRowKeepsTheAnswer();
    void rows_data();
    void rows();
    void unitLabel();
    void dataSheetsHaveNineLines();
    void dataSheetText_data();
    void dataSheetText();
    void haumeaSheetIsShared();
};

void TestYearConversion::workedValues_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<double>("span");
    QTest::addColumn<double>("answer");
    QTest::newRow("30 years, Martian") << 3 << 30.0 << 15.950243746308184;
    QTest::newRow("10 years, Mercurian") << 0 << 10.0 << 41.519842124952305;
    QTest::newRow("1 year, Venusian") << 1 << 1.0 << 1.6255005932264415;
    QTest::newRow("100 years, Eridian") << 12 << 100.0 << 0.17953321364452424;
    QTest::newRow("248.09 years, Plutonian") << 9 << 248.09 << 1.0;
    QTest::newRow("negative span, Jovian") << 5 << -11.86 << -1.0;
}

void TestYearConversion::workedValues()
{
    QFETCH(int, row);
    QFETCH(double, span);
    QFETCH(double, answer);
    const YearState state = convertYears({}, span, row);
    COMPARE_EXACTLY(state.internalTimeYears, span);
    COMPARE_EXACTLY(state.calcTime, answer);
}

void TestYearConversion::earthMakesNoDivision()
{
    for (double span : {0.1, 1e308, 5e-324, -0.0, 3.0}) {
        const YearState state = convertYears({}, span, 2);
        COMPARE_EXACTLY(state.calcTime, span);
        QCOMPARE(std::signbit(state.calcTime), std::signbit(span));
    }
}

void TestYearConversion::noRowKeepsTheAnswer_data()
{
    QTest::addColumn<int>("row");
    QTest::newRow("no row chosen") << -1;
    QTest::newRow("past the last row") << 13;
    QTest::newRow("far out") << 1000000;
}

void TestYearConversion::noRowKeepsTheAnswer()
{
    QFETCH(int, row);
    // The span is read every time; only the answer stays.
    const YearState state = convertYears({7.0, 8.0}, 30.0, row);
    QCOMPARE(state.internalTimeYears, 30.0);
    QCOMPARE(state.calcTime, 8.0);
    QVERIFY(!yearPlanet(row));
}

void TestYearConversion::rows_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<QString>("adjective");
    QTest::addColumn<QString>("picture");
    QTest::addColumn<QString>("sheetStart");
    QTest::newRow("0") << 0 << "Mercurian" << "MercuryGlobe" << "Mercury: first planet from the Sun";
    QTest::newRow("2") << 2 << "Earth" << "EarthGlobe" << "Earth: third planet from the Sun";
    QTest::newRow("4") << 4 << "Cererian" << "ceresGlobe" << "Ceres: dwarf planet";
    QTest::newRow("5") << 5 << "Jovian" << "JupiterGlobe" << "Jupiter: fifth planet from the Sun";
    QTest::newRow("9, globe not system") << 9 << "Plutonian" << "PlutoGlobe" << "Pluto: dwarf planet";
    QTest::newRow("10") << 10 << "Haumean" << "haumeaGlobe" << "Haumea: dwarf planet";
    QTest::newRow("11") << 11 << "Makemakean" << "makemakeGlobe" << "Makemake: dwarf planet";
    QTest::newRow("12") << 12 << "Eridian" << "erisGlobe" << "Eris: dwarf planet";
}

void TestYearConversion::rows()
{
    QFETCH(int, row);
    QFETCH(QString, adjective);
    QFETCH(QString, picture);
    QFETCH(QString, sheetStart);
    const YearPlanet* planet = yearPlanet(row);
    QVERIFY(planet);
    QCOMPARE(planet->rowText.toString(), adjective);
    QCOMPARE(planet->pictureName.toString(), picture);
    QCOMPARE(planet->dataSheet.toString().section(cr, 0, 0), sheetStart);
    QCOMPARE(planet->orbitalPeriodYears.has_value(), row != 2);
}

void TestYearConversion::unitLabel()
{
    QCOMPARE(yearUnitLabel(u"Martian"), QStringLiteral("Martian years."));
    QCOMPARE(yearUnitLabel(u"Earth"), QStringLiteral("Earth years."));
    QCOMPARE(yearUnitLabel(u""), QStringLiteral(" years."));
}

void TestYearConversion::dataSheetsHaveNineLines()
{
    const QStringList labels{"", "", "Radius: ", "Density: ", "Albedo: ", "Revolution: ", "Rotation: ",
                             "Semi-Major Axis: ", "Atmosphere: "};
    QCOMPARE(yearPlanets().size(), std::size_t(13));
    for (const YearPlanet& planet : yearPlanets()) {
        const QString sheet = planet.dataSheet.toString();
        const QString name = planet.planet.toString();
        QVERIFY2(!sheet.contains(u'\n'), qPrintable(name));
        QVERIFY2(!sheet.endsWith(cr), qPrintable(name));
        const QStringList lines = sheet.split(cr);
        QCOMPARE(lines.size(), 9);
        QVERIFY(lines[0].startsWith(name + QStringLiteral(": ")));
        QVERIFY(lines[1].isEmpty());
        for (int i = 2; i < 9; ++i)
            QVERIFY2(lines[i].startsWith(labels[i]), qPrintable(name + QStringLiteral(": ") + lines[i]));
        QVERIFY2(lines[3].endsWith(QStringLiteral(" kg/m\u00B3")), qPrintable(lines[3]));
        QVERIFY(lines[7].endsWith(QStringLiteral(" AU")));
        // Two blanks after "Rotation:" for Saturn, Neptune and Pluto only.
        const bool twoBlanks = name == "Saturn" || name == "Neptune" || name == "Pluto";
        QCOMPARE(lines[6].startsWith(QStringLiteral("Rotation:  ")), twoBlanks);
    }
}

void TestYearConversion::dataSheetText_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<QString>("sheet");
    QTest::newRow("Mercury") << 0
                             << QStringLiteral("Mercury: first planet from the Sun\r\rRadius: 2440 km\r"
                                               "Density: 5420 kg/m\u00B3\rAlbedo: 0.12\rRevolution: 87.97 d\r"
                                               "Rotation: 58.65 d\rSemi-Major Axis: 0.387 AU\r"
                                               "Atmosphere: none (surface exobase)");
    QTest::newRow("Saturn") << 6
                            << QStringLiteral("Saturn: sixth planet from the Sun\r\rRadius: 60268 km\r"
                                              "Density: 690 kg/m\u00B3\rAlbedo: 0.46\rRevolution: 29.46 y\r"
                                              "Rotation:  0.426 d\rSemi-Major Axis: 9.539 AU\r"
                                              "Atmosphere: primarily hydrogen and helium");
    QTest::newRow("Eris") << 12
                          << QStringLiteral("Eris: dwarf planet\r\rRadius: 1200 km\rDensity: 2250-2500 kg/m\u00B3\r"
                                            "Albedo: 0.86\rRevolution: 557 y\rRotation: 1.08 d\r"
                                            "Semi-Major Axis: 67.7 AU\rAtmosphere: methane?");
    // Every other sheet, character for character. Venus's year, 224.70 d, and
    // Mars's semi-major axis, 1.524 AU, agree with the year table's periods.
    QTest::newRow("Venus") << 1
                          << QStringLiteral(
        "Venus: second planet from the Sun\r\rRadius: 6052 km\rDensity: 5250 kg/m\u00B3\r"
        "Albedo: 0.59\rRevolution: 224.70 d\rRotation: 243.0 d\r"
        "Semi-Major Axis: 0.723 AU\rAtmosphere: primarily carbon dioxide");
    QTest::newRow("Earth") << 2
                          << QStringLiteral(
        "Earth: third planet from the Sun\r\rRadius: 6378 km\rDensity: 5520 kg/m\u00B3\r"
        "Albedo: 0.39\rRevolution: 365.25 d\rRotation: 1.0 d\r"
        "Semi-Major Axis: 1.000 AU\rAtmosphere: nitrogen, oxygen, argon, many trace gases");
    QTest::newRow("Mars") << 3
                          << QStringLiteral(
        "Mars: fourth planet from the Sun\r\rRadius: 3397 km\rDensity: 3940 kg/m\u00B3\r"
        "Albedo: 0.15\rRevolution: 686.98 d\rRotation: 1.026 d\r"
        "Semi-Major Axis: 1.524 AU\rAtmosphere: primarily carbon dioxide");
    QTest::newRow("Ceres") << 4
                          << QStringLiteral(
        "Ceres: dwarf planet\r\rRadius: 487 km\rDensity: 2080 kg/m\u00B3\r"
        "Albedo: 0.09\rRevolution: 4.6 y\rRotation: 0.38 d\r"
        "Semi-Major Axis: 2.77 AU\rAtmosphere: none - probable surface exobase");
    QTest::newRow("Jupiter") << 5
                          << QStringLiteral(
        "Jupiter: fifth planet from the Sun\r\rRadius: 71492 km\rDensity: 1314 kg/m\u00B3\r"
        "Albedo: 0.44\rRevolution: 11.86 y\rRotation: 0.410 d\r"
        "Semi-Major Axis: 5.203 AU\rAtmosphere: primarily hydrogen and helium");
    QTest::newRow("Uranus") << 7
                          << QStringLiteral(
        "Uranus: seventh planet from the Sun\r\rRadius: 25559 km\rDensity: 1290 kg/m\u00B3\r"
        "Albedo: 0.56\rRevolution: 84.01 y\rRotation: 0.75 d\r"
        "Semi-Major Axis: 19.18 AU\rAtmosphere: hydrogen, helium, methane");
    QTest::newRow("Neptune") << 8
                          << QStringLiteral(
        "Neptune: eighth planet from the Sun\r\rRadius: 24766 km\rDensity: 1640 kg/m\u00B3\r"
        "Albedo: 0.51\rRevolution: 164.8 y\rRotation:  0.80 d\r"
        "Semi-Major Axis: 30.06 AU\rAtmosphere: hydrogen, helium, methane");
    QTest::newRow("Pluto") << 9
                          << QStringLiteral(
        "Pluto: dwarf planet\r\rRadius: 1137 km\rDensity: 2030 kg/m\u00B3\r"
        "Albedo: 0.5\rRevolution: 248.09 y\rRotation:  6.39 d\r"
        "Semi-Major Axis: 39.53 AU\rAtmosphere: methane, nitrogen");
    QTest::newRow("Haumea") << 10
                          << QStringLiteral(
        "Haumea: dwarf planet\r\rRadius: 718 km (mean)\rDensity: 2600-3300 kg/m\u00B3\r"
        "Albedo: 0.7\rRevolution: 283.28 y\rRotation: 0.163 d\r"
        "Semi-Major Axis: 43.3 AU\rAtmosphere: ?");
    QTest::newRow("Makemake") << 11
                          << QStringLiteral(
        "Makemake: dwarf planet\r\rRadius: 750 km\rDensity: 2000 kg/m\u00B3\r"
        "Albedo: 0.8\rRevolution: 309.88 y\rRotation: 0.324 d\r"
        "Semi-Major Axis: 45.8 AU\rAtmosphere: ?");
}

void TestYearConversion::dataSheetText()
{
    QFETCH(int, row);
    QFETCH(QString, sheet);
    QCOMPARE(yearPlanet(row)->dataSheet.toString(), sheet);
}

void TestYearConversion::haumeaSheetIsShared()
{
    const QString expected = QStringLiteral(
        "Haumea: dwarf planet\r\rRadius: 718 km (mean)\rDensity: 2600-3300 kg/m\u00B3\rAlbedo: 0.7\r"
        "Revolution: 283.28 y\rRotation: 0.163 d\rSemi-Major Axis: 43.3 AU\rAtmosphere: ?");
    QCOMPARE(expected.size(), 158);
    QCOMPARE(yearPlanet(10)->dataSheet.toString(), expected);
    // The weight page shows the same text as Haumea's description.
    QCOMPARE(findWorld(u"Haumea")->description.toString(), expected);
}

QTEST_GUILESS_MAIN(TestYearConversion)
#include "tst_year_conversion.moc"
