// The weight page's world descriptions: each fills its label exactly, is one
// paragraph of plain text and belongs to its world.

#include "conversions/Worlds.h"
#include "conversions/YearConversion.h"

#include <QTest>

using namespace conv;

class TestDescriptions : public QObject {
    Q_OBJECT

private slots:
    void lengths_data();
    void lengths();
    void plainParagraphs();
    void noTwoWorldsShareADescription();
    void factsAsTheyStand_data();
    void factsAsTheyStand();
};

void TestDescriptions::lengths_data()
{
    QTest::addColumn<QString>("world");
    QTest::addColumn<int>("length");
    const QList<std::pair<const char*, int>> table{
        {"Mercury", 280},  {"Venus", 318},   {"Earth", 197},   {"Moon", 312},      {"Mars", 250},
        {"Ceres", 227},    {"Jupiter", 252}, {"Io", 222},      {"Europa", 187},    {"Ganymede", 99},
        {"Callisto", 116}, {"Saturn", 169},  {"Enceladus", 440}, {"Mimas", 372},   {"Tethys", 220},
        {"Rhea", 185},     {"Titan", 397},   {"Iapetus", 222}, {"Miranda", 162},   {"Ariel", 76},
        {"Oberon", 108},   {"Umbriel", 186}, {"Titania", 97},  {"Uranus", 190},    {"Neptune", 190},
        {"Pluto", 386},    {"Dione", 232},   {"Triton", 271},  {"Charon", 324},    {"Haumea", 158},
        {"Makemake", 148}, {"Eris", 446},
    };
    for (const auto& [world, length] : table)
        QTest::newRow(world) << QString::fromLatin1(world) << length;
}

void TestDescriptions::lengths()
{
    QFETCH(QString, world);
    QFETCH(int, length);
    const World* entry = findWorld(world);
    QVERIFY(entry);
    QCOMPARE(entry->description.size(), qsizetype(length));
}

void TestDescriptions::plainParagraphs()
{
    for (const World& world : worlds()) {
        const QString name = world.name.toString();
        const QString text = world.description.toString();
        QVERIFY2(!text.isEmpty(), qPrintable(name));
        // Every description names its own world, so none has slipped to
        // another row.
        QVERIFY2(text.contains(name), qPrintable(name));
        if (name == QLatin1String("Haumea"))
            continue; // its data sheet, which has lines and a superscript three
        QVERIFY2(!text.contains(u'\r') && !text.contains(u'\n'), qPrintable(name));
        QVERIFY2(text == text.trimmed(), qPrintable(name));
        QVERIFY2(!text.contains(QLatin1String("  ")), qPrintable(name));
        QVERIFY2(text.endsWith(u'.'), qPrintable(name));
        for (QChar c : text)
            QVERIFY2(c.unicode() >= 0x20 && c.unicode() < 0x7f, qPrintable(name));
    }
}

void TestDescriptions::noTwoWorldsShareADescription()
{
    QSet<QString> seen;
    for (const World& world : worlds())
        seen.insert(world.description.toString());
    QCOMPARE(seen.size(), qsizetype(worlds().size()));
}

void TestDescriptions::factsAsTheyStand_data()
{
    QTest::addColumn<QString>("world");
    QTest::addColumn<QString>("words");
    QTest::addColumn<bool>("present");

    // Missions that have happened are told as past.
    QTest::newRow("Messenger's orbit") << "Mercury" << "Messenger orbited it from 2011 to 2015" << true;
    QTest::newRow("Dawn's orbit") << "Ceres" << "Dawn spacecraft orbited it from 2015 to 2018" << true;
    QTest::newRow("New Horizons' flyby") << "Pluto" << "flew past it in 2015" << true;
    QTest::newRow("nothing still due") << "Ceres" << "due to" << false;
    QTest::newRow("no arrival still due") << "Pluto" << "due to" << false;
    // Pluto is a dwarf planet with more than two small moons.
    QTest::newRow("Pluto a dwarf planet") << "Pluto" << "dwarf planet" << true;
    QTest::newRow("Pluto's small moons") << "Pluto" << "at least four small ones" << true;
    // The size page shows Eris with a radius of 1200 km and Pluto with 1137 km,
    // while Pluto is in fact slightly the larger: neither text ranks them.
    QTest::newRow("Eris near Pluto's size") << "Eris" << "nearly the same size as Pluto" << true;
    QTest::newRow("Eris not larger") << "Eris" << "larger than Pluto" << false;
    QTest::newRow("Pluto near Eris's size") << "Pluto" << "With Eris, nearly its size" << true;
    QTest::newRow("Pluto not larger") << "Pluto" << "larger than Eris" << false;
    // The pictures are our own renderings.
    QTest::newRow("Charon no telescope picture") << "Charon" << "Hubble" << false;
    QTest::newRow("Charon the smaller globe") << "Charon" << "the smaller globe in this picture" << true;
    QTest::newRow("Dione what the picture shows") << "Dione" << "The picture shows Dione's trailing hemisphere"
                                                  << true;
}

void TestDescriptions::factsAsTheyStand()
{
    QFETCH(QString, world);
    QFETCH(QString, words);
    QFETCH(bool, present);
    const World* entry = findWorld(world);
    QVERIFY(entry);
    QCOMPARE(entry->description.contains(words), present);
}

QTEST_GUILESS_MAIN(TestDescriptions)
#include "tst_descriptions.moc"
