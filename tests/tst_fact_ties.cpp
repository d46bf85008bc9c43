// Every row that a pop-up of the main window offers reaches the facts of its
// own table: a unit converts by its own factor and its French and Catalan
// forms map to it, a world has its factor, picture and description, a year
// planet its year, picture and data sheet, a destination its distance and
// picture, a traveller its speed and description. The read-me's counts and
// lists agree with the same tables.
#include "app/Menu.h"
#include "app/Pictures.h"
#include "app/PreferencesText.h"
#include "app/Variables.h"
#include "app/WorldNames.h"
#include "comparison/ComparisonTable.h"
#include "conversions/TravelTables.h"
#include "conversions/WeightUnits.h"
#include "conversions/Worlds.h"
#include "conversions/YearConversion.h"
#include "infowindows/InfoTexts.h"
#include "mainwindow/MainWindow.h"
#include "mainwindow/selectEditField.h"
#include "platform/SystemServices.h"
#include "support/AppFixture.h"
#include "toolkit/Controls.h"
#include "toolkit/MenuItem.h"
#include "toolkit/TabPanel.h"

#include <QFileInfo>
#include <QRegularExpression>
#include <QtTest>

#include <algorithm>

namespace {

// The rows of a pop-up that a user can choose (separators have no text).
QList<int> choosableRows(const tk::PopupMenu* popup)
{
    QList<int> rows;
    for (int row = 0; row < popup->ListCount(); ++row)
        if (!popup->List(row).isEmpty())
            rows.append(row);
    return rows;
}

// A picture of the catalogue that ships and loads.
bool pictureShips(QStringView name)
{
    return pictureNames().contains(name.toString())
        && QFileInfo::exists(QStringLiteral(ORBIVOX_PICTURES_DIR "/") + pictureFileName(name.toString()));
}

// The number a count word of the read-me stands for.
int countWord(const QString& word)
{
    static const QStringList words{"zero", "one", "two", "three", "four", "five", "six", "seven", "eight", "nine", "ten",
                                   "eleven", "twelve"};
    bool isNumber = false;
    const int number = word.toInt(&isNumber);
    return isNumber ? number : int(words.indexOf(word.toLower()));
}

// "kilograms, grams and metric carats" as a list of its items.
QStringList listed(const QString& text)
{
    QStringList items = text.split(QStringLiteral(", "));
    const QString last = items.takeLast();
    for (const QString& separator : {QStringLiteral(" and "), QStringLiteral(" or ")}) {
        if (last.contains(separator)) {
            items.append(last.section(separator, 0, 0));
            items.append(last.section(separator, 1));
            return items;
        }
    }
    items.append(last);
    return items;
}

// The first capture of a pattern in the read-me, empty when it is not there.
QString readMeCapture(const QString& pattern)
{
    return QRegularExpression(pattern).match(infotexts::readMeText()).captured(1);
}

// The items of a menu that a user can choose.
int commandsOf(const tk::MenuItem* menu)
{
    int commands = 0;
    for (int i = 0; menu && i < menu->Count(); ++i)
        commands += menu->Item(i)->kind() != tk::MenuItemKind::Separator;
    return commands;
}

// The moons of the moon list with a radius of 500 km or less, as the size
// comparisons give them, in list order.
QStringList smallMoons()
{
    QStringList moons;
    for (const worldnames::WorldName& world : worldnames::table) {
        const cmp::WorldEntry* entry = cmp::findWorld(world.key);
        if (world.shown == worldnames::Shown::MoonList && entry && entry->radiusText.trimmed().split(u' ')[0].toInt() <= 500)
            moons.append(world.key.toString());
    }
    return moons;
}

// The planets of the year pages whose data sheet calls them dwarf planets, in list order.
QStringList dwarfPlanets()
{
    QStringList planets;
    for (const conv::YearPlanet& planet : conv::yearPlanets())
        if (planet.dataSheet.startsWith(planet.planet.toString() + QStringLiteral(": dwarf planet")))
            planets.append(planet.planet.toString());
    return planets;
}

} // namespace

class TestFactTies : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();

    void everyUnitConvertsByItsOwnFactor();
    void everyUnitMapsToItselfInAllThreeLanguages();
    void everyWeightWorldHasFactorPictureAndDescription();
    void everyYearPlanetHasYearPictureAndSheet();
    void everyDestinationHasDistanceAndPicture();
    void everyTravellerHasSpeedAndDescription();

    void readMeCountsMatchTheTables_data();
    void readMeCountsMatchTheTables();
    void readMeListsMatchTheTables_data();
    void readMeListsMatchTheTables();

private:
    std::unique_ptr<AppFixture> fixture;
    MainWindow* w = nullptr;
};

void TestFactTies::initTestCase()
{
    platform::system::setResourcesFolderOverride(QStringLiteral(ORBIVOX_PICTURES_DIR));
}

void TestFactTies::init()
{
    fixture = std::make_unique<AppFixture>();
    fixture->app->loadArrays();
    QVERIFY(fixture->messages.isEmpty());
    w = instance::MainWindow();
    w->runOpenStep();
}

void TestFactTies::cleanup()
{
    w = nullptr;
    fixture.reset();
}

void TestFactTies::everyUnitConvertsByItsOwnFactor()
{
    // One of each unit, on the Earth: the mass in kilograms is the unit's
    // own factor. A row that the mapping does not know would leave the mass
    // of the row before it standing.
    w->EditField1()->setText(QStringLiteral("1"));
    w->PlanetPopup()->setListIndex(w->PlanetPopup()->findText(QStringLiteral("Earth")));
    const QList<int> rows = choosableRows(w->PopupMenu1());
    QCOMPARE(rows.size(), qsizetype(conv::weightUnits().size()));
    QCOMPARE(choosableRows(w->PopupMenu3()).size(), rows.size());
    for (int row : rows) {
        const QString unit = w->PopupMenu1()->List(row);
        const conv::WeightUnit* own = conv::findWeightUnit(unit);
        QVERIFY2(own, qPrintable(unit));
        w->PopupMenu1()->setListIndex(rows.first() == row ? rows.last() : rows.first());
        w->PopupMenu1()->setListIndex(row);
        QVERIFY2(w->internalMassKg == own->kilogramsPerUnit.value_or(1.0), qPrintable(unit));
        // The same unit as the answer's unit gives back the one.
        w->PopupMenu3()->setListIndex(row);
        QVERIFY2(qFuzzyCompare(w->calcValue, 1.0), qPrintable(unit));
    }
}

void TestFactTies::everyUnitMapsToItselfInAllThreeLanguages()
{
    for (int row : choosableRows(w->PopupMenu1())) {
        const QString unit = w->PopupMenu1()->List(row);
        const conv::WeightUnit* own = conv::findWeightUnit(unit);
        QVERIFY2(own, qPrintable(unit));
        // A language without a form of its own writes the unit in English.
        for (QStringView form : {own->name, own->french, own->catalan}) {
            const QString shown = form.isEmpty() ? unit : form.toString();
            QVERIFY2(App()->getEnglishUnit(shown) == unit, qPrintable(shown));
        }
    }
}

void TestFactTies::everyWeightWorldHasFactorPictureAndDescription()
{
    w->EditField1()->setText(QStringLiteral("1"));
    w->PopupMenu1()->setListIndex(w->PopupMenu1()->findText(QStringLiteral("kilograms (kg)")));
    w->PopupMenu3()->setListIndex(w->PopupMenu3()->findText(QStringLiteral("kilograms (kg)")));
    const QList<int> rows = choosableRows(w->PlanetPopup());
    QCOMPARE(rows.size(), qsizetype(conv::worlds().size()));
    for (int row : rows) {
        const QString shown = w->PlanetPopup()->List(row);
        const QString key = App()->getEnglishName(shown);
        const conv::World* world = conv::findWorld(key);
        QVERIFY2(world, qPrintable(shown));
        w->PlanetPopup()->setListIndex(row);
        QVERIFY2(w->calcValue == world->gravityFactor.value_or(1.0), qPrintable(shown));
        QVERIFY2(world->gravityFactor.has_value() != (key == QLatin1String("Earth")), qPrintable(shown));
        QVERIFY2(pictureShips(world->pictureName), qPrintable(shown));
        QVERIFY2(w->ImageWell1()->Image().cacheKey() == pictureNamed(world->pictureName.toString()).cacheKey(),
                 qPrintable(shown));
        QVERIFY2(!world->description.isEmpty(), qPrintable(shown));
        QVERIFY2(w->planetDescriptionStatic()->Text() == world->description.toString(), qPrintable(shown));
    }
}

void TestFactTies::everyYearPlanetHasYearPictureAndSheet()
{
    const QList<int> rows = choosableRows(w->PopupAdjectives());
    QCOMPARE(rows.size(), qsizetype(conv::yearPlanets().size()));
    for (int row : rows) {
        const QString shown = w->PopupAdjectives()->List(row);
        const conv::YearPlanet* planet = conv::yearPlanet(row);
        QVERIFY2(planet && planet->rowText == shown, qPrintable(shown));
        QVERIFY2(App()->getEnglishName(planet->planet.toString()) == planet->planet, qPrintable(shown));
        QVERIFY2(planet->orbitalPeriodYears.has_value() != (planet->planet == u"Earth"), qPrintable(shown));
        QVERIFY2(pictureShips(planet->pictureName), qPrintable(shown));
        w->PopupAdjectives()->setListIndex(row);
        QVERIFY2(w->yearImagewell()->Image().cacheKey() == pictureNamed(planet->pictureName.toString()).cacheKey(),
                 qPrintable(shown));
        QVERIFY2(w->yearDataField()->Text() == planet->dataSheet.toString(), qPrintable(shown));
    }
}

void TestFactTies::everyDestinationHasDistanceAndPicture()
{
    // Every row but the "-" row names a destination of the table; the Earth
    // is the one destination that no row offers.
    const QList<int> rows = choosableRows(w->PopupDestination());
    QCOMPARE(rows.size(), qsizetype(conv::destinations().size()));
    for (int row : rows) {
        const QString shown = w->PopupDestination()->List(row);
        const conv::Destination* target = conv::findDestination(App()->getEnglishName(shown));
        if (shown == QLatin1String("-")) {
            QVERIFY(!target);
            continue;
        }
        QVERIFY2(target && target->kilometres > 0.0, qPrintable(shown));
        QVERIFY2(pictureShips(target->pictureName), qPrintable(shown));
        w->PopupDestination()->setListIndex(row);
        QVERIFY2(w->travelImagewell()->Image().cacheKey() == pictureNamed(target->pictureName.toString()).cacheKey(),
                 qPrintable(shown));
    }
    QVERIFY(conv::findDestination(u"Earth"));
    QCOMPARE(w->PopupDestination()->findText(QStringLiteral("Earth")), -1);
}

void TestFactTies::everyTravellerHasSpeedAndDescription()
{
    const QList<int> rows = choosableRows(w->PopupCraft());
    QCOMPARE(rows.size(), qsizetype(conv::travellers().size()));
    QCOMPARE(spacecraftDescription.size(), spacecraft.size());
    for (int row : rows) {
        const QString shown = w->PopupCraft()->List(row);
        const std::optional<double> speed = conv::travellerSpeed(shown);
        QVERIFY2(speed && *speed > 0.0, qPrintable(shown));
        const auto own = std::find_if(conv::travellers().begin(), conv::travellers().end(),
                                      [&shown](const conv::Traveller& t) { return t.name == shown; });
        QVERIFY2(own != conv::travellers().end() && !own->description.isEmpty(), qPrintable(shown));
        w->PopupCraft()->setListIndex(row);
        QVERIFY2(w->craftDescriptionField()->Text() == own->description.toString(), qPrintable(shown));
    }
}

void TestFactTies::readMeCountsMatchTheTables_data()
{
    fixture = std::make_unique<AppFixture>();
    fixture->app->loadArrays();
    int destinationRows = 0;
    for (int i = 1; i < destination.size(); ++i)
        destinationRows += destination.at(i) != QLatin1String("-");
    const int pages = instance::MainWindow()->MainTabs()->count();
    const int helpCommands = commandsOf(instance::Menu()->Child(QStringLiteral("Help")));
    int pageCommands = 0; // the File menu's first commands, Ctrl+1 and on
    const tk::MenuItem* file = instance::Menu()->Child(QStringLiteral("UntitledMenu2")); // File
    while (file && pageCommands < file->Count()
           && file->Item(pageCommands)->shortcut() == QKeySequence(Qt::CTRL | Qt::Key(Qt::Key_1 + pageCommands)))
        ++pageCommands;
    fixture.reset();
    const int settings = int(prefs::textOf({}, QStringLiteral("2.0.2")).count('\r'));

    QTest::addColumn<QString>("pattern"); // its first group is the count
    QTest::addColumn<int>("count");
    QTest::newRow("units") << R"(The (\w+) units are)" << int(conv::weightUnits().size());
    QTest::newRow("dwarf planets") << R"(includes the (\w+) dwarf planets)" << int(dwarfPlanets().size());
    QTest::newRow("travellers") << R"(with (\w+) travellers)" << int(conv::travellers().size());
    QTest::newRow("destinations") << R"(travellers and (\w+) destinations)" << destinationRows;
    QTest::newRow("pages") << R"(main window with (\w+) pages)" << pages;
    QTest::newRow("page commands") << R"(use the first (\w+) commands of the File menu)" << pageCommands;
    QTest::newRow("comparison boxes") << R"(onto one of the (\w+) large boxes)" << cmp::slotCount;
    QTest::newRow("small moons") << R"(We added (\w+) smaller ones)" << int(smallMoons().size());
    QTest::newRow("settings") << R"(Orbivox keeps (\w+) small settings)" << settings;
    QTest::newRow("help commands") << R"(The Help menu holds (\w+) commands)" << helpCommands;
}

void TestFactTies::readMeCountsMatchTheTables()
{
    QFETCH(QString, pattern);
    QFETCH(int, count);
    const QString word = readMeCapture(pattern);
    QVERIFY2(!word.isEmpty(), qPrintable(pattern));
    QCOMPARE(countWord(word), count);
}

void TestFactTies::readMeListsMatchTheTables_data()
{
    QStringList units;
    for (const conv::WeightUnit& unit : conv::weightUnits())
        units.append(unit.name.toString().section(QStringLiteral(" ("), 0, 0));
    QStringList timeUnits;
    for (const conv::TimeUnit& unit : conv::timeUnits())
        timeUnits.append(unit.name.toString());

    QTest::addColumn<QString>("pattern"); // the list is its first group, the last item its second
    QTest::addColumn<QStringList>("items");
    QTest::newRow("units") << R"(The \w+ units are ([^.]+)\.)" << units;
    QTest::newRow("dwarf planets") << R"(dwarf planets recognized today: (\w+), in the asteroid belt [^,]*, and (.+), far beyond)"
                                   << dwarfPlanets();
    QTest::newRow("time units") << R"(would take at the traveller's speed, in ([^.]+)\.)" << timeUnits;
    QTest::newRow("small moons") << R"(too good to leave out: (\w+), [^;]*; (\w+), [^;]*; and (\w+),)" << smallMoons();
}

void TestFactTies::readMeListsMatchTheTables()
{
    QFETCH(QString, pattern);
    QFETCH(QStringList, items);
    const QRegularExpressionMatch match = QRegularExpression(pattern).match(infotexts::readMeText());
    QVERIFY2(match.hasMatch(), qPrintable(pattern));
    QStringList found;
    for (int group = 1; group <= match.lastCapturedIndex(); ++group)
        found.append(listed(match.captured(group)));
    QCOMPARE(found, items);
}

QTEST_MAIN(TestFactTies)
#include "tst_fact_ties.moc"
