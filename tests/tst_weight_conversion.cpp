// The weight page's computation: units, worlds, the order of the arithmetic,
// and names without an entry leaving earlier values standing.

#include "conversions/WeightConversion.h"
#include "conversions/WeightUnits.h"
#include "conversions/Worlds.h"
#include "support/ExactCompare.h"

#include <QTest>

#include <cmath>
#include <limits>

using namespace conv;

namespace {

// One computation from the given earlier state (none by default).
WeightState run(const QString& amountUnit, double amount, const QString& world, const QString& answerUnit,
                WeightState previous = {})
{
    return convertGravity(previous, {amountUnit, amount, world, answerUnit});
}

} // namespace

class TestWeightConversion : public QObject {
    Q_OBJECT

private slots:
    void workedValues_data();
    void workedValues();
    void kilogramsOnEarthTouchNothing_data();
    void kilogramsOnEarthTouchNothing();
    void unknownNamesKeepEarlierValues();
    void namesIgnoreLetterCaseOnly_data();
    void namesIgnoreLetterCaseOnly();
    void worldDisplay_data();
    void worldDisplay();
    void answerLabel_data();
    void answerLabel();
};

void TestWeightConversion::workedValues_data()
{
    QTest::addColumn<QString>("amountUnit");
    QTest::addColumn<double>("amount");
    QTest::addColumn<QString>("world");
    QTest::addColumn<QString>("answerUnit");
    QTest::addColumn<double>("massKg");
    QTest::addColumn<double>("answer");
    QTest::addColumn<bool>("exact");

    // The unit factors cancel only if the arithmetic runs in the stated order.
    QTest::newRow("100 lbs on the Moon in lbs") << "pounds (lbs)" << 100.0 << "Moon" << "pounds (lbs)"
                                               << 45.359237 << 17.0 << true;
    QTest::newRow("70 kg on Jupiter") << "kilograms (kg)" << 70.0 << "Jupiter" << "kilograms (kg)" << 70.0
                                      << 177.1 << true;
    QTest::newRow("1 kg on Earth in newtons") << "kilograms (kg)" << 1.0 << "Earth" << "newtons" << 1.0
                                              << 9.79822514949642 << true;
    QTest::newRow("10 stones on Mars in kg") << "stones" << 10.0 << "Mars" << "kilograms (kg)" << 63.5029318
                                             << 24.131114084 << false;
    QTest::newRow("1 slug on Pluto in troy ounces") << "slugs" << 1.0 << "Pluto" << "troy ounces" << 14.593903
                                                    << 14.593903 * 0.064117398106978 / 0.0311034768 << true;
    QTest::newRow("5 metric tons on Eris in metric carats")
        << "metric tons" << 5.0 << "Eris" << "metric carats" << 5000.0 << 5000.0 * 0.0835283 / 0.0002 << true;
    QTest::newRow("grams to milligrams on Haumea") << "grams (g)" << 250.0 << "Haumea" << "milligrams (mg)"
                                                   << 250.0 * 0.001 << 250.0 * 0.001 * 0.0519649 / 0.000001 << true;
    QTest::newRow("negative amount") << "pounds (lbs)" << -2.0 << "Charon" << "kilograms (kg)"
                                     << -2.0 * 0.45359237 << -2.0 * 0.45359237 * 0.037706 << true;
}

void TestWeightConversion::workedValues()
{
    QFETCH(QString, amountUnit);
    QFETCH(double, amount);
    QFETCH(QString, world);
    QFETCH(QString, answerUnit);
    QFETCH(double, massKg);
    QFETCH(double, answer);
    QFETCH(bool, exact);

    const WeightState state = run(amountUnit, amount, world, answerUnit);
    QCOMPARE(state.internalMassKg, massKg);
    if (exact)
        COMPARE_EXACTLY(state.calcValue, answer);
    else
        QCOMPARE(state.calcValue, answer);
}

void TestWeightConversion::kilogramsOnEarthTouchNothing_data()
{
    QTest::addColumn<double>("amount");
    QTest::newRow("fraction") << 0.1;
    QTest::newRow("tiny") << 4.9406564584124654e-324;
    QTest::newRow("huge") << 1.7976931348623157e308;
    QTest::newRow("negative zero") << -0.0;
    QTest::newRow("infinity") << std::numeric_limits<double>::infinity();
}

void TestWeightConversion::kilogramsOnEarthTouchNothing()
{
    QFETCH(double, amount);
    const WeightState state = run("kilograms (kg)", amount, "Earth", "kilograms (kg)");
    COMPARE_EXACTLY(state.internalMassKg, amount);
    COMPARE_EXACTLY(state.calcValue, amount);
    QCOMPARE(std::signbit(state.calcValue), std::signbit(amount));

    // Not a number passes through untouched as well.
    const double nan = std::numeric_limits<double>::quiet_NaN();
    QVERIFY(std::isnan(run("kilograms (kg)", nan, "Earth", "kilograms (kg)").calcValue));
}

void TestWeightConversion::unknownNamesKeepEarlierValues()
{
    const WeightState earlier{12.0, 34.0};

    // An unknown amount unit leaves the mass and ignores the amount; the world
    // and answer unit still apply to the kept mass.
    WeightState state = run("", 999.0, "Moon", "kilograms (kg)", earlier);
    QCOMPARE(state.internalMassKg, 12.0);
    COMPARE_EXACTLY(state.calcValue, 12.0 * 0.17);

    // An unknown world keeps the earlier answer, which the answer unit then
    // divides again.
    state = run("kilograms (kg)", 5.0, "-", "grams (g)", earlier);
    QCOMPARE(state.internalMassKg, 5.0);
    COMPARE_EXACTLY(state.calcValue, 34.0 / 0.001);

    // An unknown answer unit leaves the weight in kilograms.
    state = run("kilograms (kg)", 5.0, "Mars", "-", earlier);
    COMPARE_EXACTLY(state.calcValue, 5.0 * 0.38);

    // Nothing known: nothing changes.
    state = run("", 5.0, "", "", earlier);
    QCOMPARE(state.internalMassKg, 12.0);
    QCOMPARE(state.calcValue, 34.0);

    // The Sun and the stars are no worlds of this page.
    state = run("kilograms (kg)", 5.0, "Sun", "kilograms (kg)", earlier);
    QCOMPARE(state.calcValue, 34.0);
    state = run("kilograms (kg)", 5.0, "Sirius", "kilograms (kg)", earlier);
    QCOMPARE(state.calcValue, 34.0);

    // A new window starts from zero, so before any world is chosen the answer is 0.
    state = run("pounds (lbs)", 10.0, "", "pounds (lbs)");
    QCOMPARE(state.calcValue, 0.0);
}

void TestWeightConversion::namesIgnoreLetterCaseOnly_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("isUnit");
    QTest::addColumn<bool>("isWorld");
    QTest::newRow("unit in capitals") << "POUNDS (LBS)" << true << false;
    QTest::newRow("world in capitals") << "MOON" << false << true;
    QTest::newRow("world in lower case") << "io" << false << true;
    QTest::newRow("unit with a blank behind") << "newtons " << false << false;
    QTest::newRow("world with a blank behind") << "Io " << false << false;
    QTest::newRow("display form of a world") << "the Moon" << false << false;
    QTest::newRow("foreign form of a unit") << "lliures" << false << false;
    QTest::newRow("accents count") << "Ió" << false << false;
    QTest::newRow("empty") << "" << false << false;
}

void TestWeightConversion::namesIgnoreLetterCaseOnly()
{
    QFETCH(QString, name);
    QFETCH(bool, isUnit);
    QFETCH(bool, isWorld);
    QCOMPARE(findWeightUnit(name) != nullptr, isUnit);
    QCOMPARE(findWorld(name) != nullptr, isWorld);
}

void TestWeightConversion::worldDisplay_data()
{
    QTest::addColumn<QString>("world");
    QTest::addColumn<QString>("picture");
    QTest::addColumn<bool>("hasDescription");
    QTest::newRow("Charon") << "Charon" << "CharonGlobe" << true;
    QTest::newRow("Haumea shows its system") << "Haumea" << "HaumeaSystem" << true;
    QTest::newRow("Pluto shows its system") << "Pluto" << "PlutoSystem" << true;
    QTest::newRow("Ceres keeps its lower-case name") << "Ceres" << "ceresGlobe" << true;
    QTest::newRow("letter case") << "eNCELADUS" << "EnceladusGlobe" << true;
    QTest::newRow("no world: Earth picture, description kept") << "" << "EarthGlobe" << false;
    QTest::newRow("the Sun is no world here") << "Sun" << "EarthGlobe" << false;
}

void TestWeightConversion::worldDisplay()
{
    QFETCH(QString, world);
    QFETCH(QString, picture);
    QFETCH(bool, hasDescription);
    const WorldDisplay shown = conv::worldDisplay(world);
    QCOMPARE(shown.pictureName.toString(), picture);
    QCOMPARE(shown.description.has_value(), hasDescription);
    if (hasDescription)
        QCOMPARE(shown.description->toString(), findWorld(world)->description.toString());
}

void TestWeightConversion::answerLabel_data()
{
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QString>("label");
    QTest::newRow("Moon") << "Moon" << "on the Moon.";
    QTest::newRow("moon keeps its case") << "moon" << "on the moon.";
    QTest::newRow("Io") << "Io" << "on Io.";
    QTest::newRow("Earth") << "Earth" << "on Earth.";
    QTest::newRow("the Moon gets no second article") << "the Moon" << "on the Moon.";
    QTest::newRow("empty") << "" << "on .";
}

void TestWeightConversion::answerLabel()
{
    QFETCH(QString, shown);
    QFETCH(QString, label);
    QCOMPARE(answerWorldLabel(shown), label);
}

QTEST_GUILESS_MAIN(TestWeightConversion)
#include "tst_weight_conversion.moc"
