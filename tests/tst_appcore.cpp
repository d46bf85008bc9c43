// The shared lists, the name mapping and the system-version check.
#include "support/AppFixture.h"
#include "orbivox_config.h"
#include "platform/SystemServices.h"

#include <QtTest>

// Each test gets its own fixture. Cleanup also clears the version override, which is held outside
// the fixture, so one test's fake system version never reaches the next.
class TestAppCore : public QObject {
    Q_OBJECT
private slots:
    void init() { fixture = std::make_unique<AppFixture>(); }
    void cleanup()
    {
        platform::system::setVersionCodeOverride({});
        fixture.reset();
    }

    void listsAreEmptyBeforeLoading();
    void loadArraysFillsTheLists();
    void descriptionsSplitOnlyAtTheirSeparator();

    void englishName_data();
    void englishName();
    void localName_data();
    void localName();
    void localNameBeforeTheListsAreFilled();
    void englishUnit_data();
    void englishUnit();

    void osVersion_data();
    void osVersion();
    void tooOldSystemIsRefused();
    void supportedSystemPasses();

private:
    std::unique_ptr<AppFixture> fixture;
};

void TestAppCore::listsAreEmptyBeforeLoading()
{
    // Before loading, the four name lists already hold 14, 20, 12 and 14 entries, all empty, while
    // the three travel lists hold none.
    QCOMPARE(planetList.size(), 14);
    QCOMPARE(moonList.size(), 20);
    QCOMPARE(unitList.size(), 12);
    QCOMPARE(adjectiveList.size(), 14);
    QVERIFY(spacecraft.isEmpty() && destination.isEmpty() && spacecraftDescription.isEmpty());
    for (const QStringList* list : {&planetList, &moonList, &unitList, &adjectiveList})
        for (const QString& entry : *list)
            QVERIFY(entry.isEmpty());
}

void TestAppCore::loadArraysFillsTheLists()
{
    fixture->app->loadArrays();
    // A clean load shows no message to the user.
    QVERIFY(fixture->messages.isEmpty());
    QCOMPARE(planetList.size(), 14);
    QCOMPARE(planetList.first(), QStringLiteral("Sun"));
    QCOMPARE(planetList.at(5), QStringLiteral("Ceres"));
    QCOMPARE(planetList.at(13), QStringLiteral("Eris"));
    QCOMPARE(moonList.size(), 20);
    // The moon, unit and adjective lists leave slot 0 empty and start at 1, whereas the planet
    // list starts with the Sun at slot 0.
    QVERIFY(moonList.at(0).isEmpty());
    QCOMPARE(moonList.at(1), QStringLiteral("Moon"));
    QCOMPARE(moonList.at(19), QStringLiteral("Charon"));
    QVERIFY(unitList.at(0).isEmpty());
    // The "-" entry is a separator row, as is destination slot 15.
    QCOMPARE(unitList.at(5), QStringLiteral("-"));
    QCOMPARE(unitList.at(11), QStringLiteral("metric carats"));
    QVERIFY(adjectiveList.at(0).isEmpty());
    QCOMPARE(adjectiveList.at(3), QStringLiteral("Earth"));
    QCOMPARE(adjectiveList.at(13), QStringLiteral("Eridian"));
    for (const QStringList* list : {&destination, &spacecraft, &spacecraftDescription}) {
        // The three travel lists are parallel: 18 entries each, slot 0 empty, and rows 1 to 17 in
        // step, so spacecraft 13 goes with description 13.
        QCOMPARE(list->size(), 18);
        QVERIFY(list->at(0).isEmpty());
    }
    QCOMPARE(destination.at(1), QStringLiteral("the Sun"));
    QCOMPARE(destination.at(15), QStringLiteral("-"));
    QCOMPARE(destination.at(16), QStringLiteral("Proxima Centauri"));
    QCOMPARE(spacecraft.at(1), QStringLiteral("human"));
    QCOMPARE(spacecraft.at(13), QStringLiteral("Voyager 1"));
    QCOMPARE(spacecraft.at(15), QStringLiteral("0.01x speed of light"));
    QCOMPARE(spacecraft.at(17), QStringLiteral("100x speed of light"));
}

void TestAppCore::descriptionsSplitOnlyAtTheirSeparator()
{
    fixture->app->loadArrays();
    QCOMPARE(spacecraftDescription.at(1).size(), 49);
    // Description 11 is 380 characters long and holds "39,800", so the comma in that figure does
    // not split the text; only the lists' own separator does.
    QCOMPARE(spacecraftDescription.at(11).size(), 380);
    QVERIFY(spacecraftDescription.at(11).contains(QStringLiteral("39,800")));
    for (int i = 1; i <= 17; ++i)
        QVERIFY2(!spacecraftDescription.at(i).isEmpty(), qPrintable(QString::number(i)));
}

void TestAppCore::englishName_data()
{
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QString>("english");
    // An empty expected name means no match. "io" and "EARTH" come back in the case given, whereas
    // "LA TERRE", "VÉNUS" and "CAL·LISTO" map to the capitalised English name.
    QTest::newRow("the Sun") << "the Sun" << "Sun";
    QTest::newRow("le Soleil") << "le Soleil" << "Sun";
    QTest::newRow("la Lune") << "la Lune" << "Moon";
    QTest::newRow("Lluna") << "Lluna" << "Moon";
    QTest::newRow("the Moon") << "the Moon" << "Moon";
    QTest::newRow("Cal·listo") << QString::fromUtf8("Cal·listo") << "Callisto";
    QTest::newRow("Japet") << "Japet" << "Iapetus";
    QTest::newRow("Jàpet") << QString::fromUtf8("Jàpet") << "Iapetus";
    QTest::newRow("Encelade") << "Encelade" << "Enceladus";
    QTest::newRow("Vénus") << QString::fromUtf8("Vénus") << "Venus";
    QTest::newRow("Caront") << "Caront" << "Charon";
    QTest::newRow("Proxima Centauri") << "Proxima Centauri" << "Proxima Centauri";
    QTest::newRow("Sirius") << "Sirius" << "Sirius";
    QTest::newRow("key keeps its case") << "io" << "io";
    QTest::newRow("capitals keep their case") << "EARTH" << "EARTH";
    QTest::newRow("french in capitals") << "LA TERRE" << "Earth";
    QTest::newRow("accented capitals") << QString::fromUtf8("VÉNUS") << "Venus";
    QTest::newRow("catalan in capitals") << QString::fromUtf8("CAL·LISTO") << "Callisto";
    // "Venús" carries a different accent from "Vénus", so it finds nothing.
    QTest::newRow("accent counts") << "Venús" << "";
    QTest::newRow("separator") << "-" << "";
    QTest::newRow("empty") << "" << "";
    QTest::newRow("trailing blank") << "Earth " << "";
    QTest::newRow("catalan sun has no form") << "Sol" << "";
}

void TestAppCore::englishName()
{
    QFETCH(QString, shown);
    QFETCH(QString, english);
    QCOMPARE(fixture->app->getEnglishName(shown), english);
}

void TestAppCore::localName_data()
{
    QTest::addColumn<QString>("english");
    QTest::addColumn<QString>("local");
    // Lower-case English keys give capitalised local names. "the Moon", "la Lune" and "Sirius" are
    // not keys here and give an empty string.
    QTest::newRow("io") << "io" << "Io";
    QTest::newRow("europa") << "europa" << "Europa";
    QTest::newRow("ganymede") << "ganymede" << "Ganymede";
    QTest::newRow("callisto") << "callisto" << "Callisto";
    QTest::newRow("Sun") << "Sun" << "Sun";
    QTest::newRow("Eris") << "Eris" << "Eris";
    QTest::newRow("Charon") << "Charon" << "Charon";
    QTest::newRow("star") << "Sirius" << "";
    QTest::newRow("the Moon") << "the Moon" << "";
    QTest::newRow("french") << "la Lune" << "";
    QTest::newRow("empty") << "" << "";
}

void TestAppCore::localName()
{
    QFETCH(QString, english);
    QFETCH(QString, local);
    fixture->app->loadArrays();
    // The lists must be loaded first; before loading even "Earth" gives an empty string, as the
    // next test shows.
    QCOMPARE(fixture->app->getLocalName(english), local);
}

void TestAppCore::localNameBeforeTheListsAreFilled()
{
    QCOMPARE(fixture->app->getLocalName(QStringLiteral("Earth")), QString());
}

void TestAppCore::englishUnit_data()
{
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QString>("english");
    // Both "*stones" and "stones (UK)" map to "stones". "NEWTONS" stays as given, and "kilograms"
    // without "(kg)" maps to nothing.
    QTest::newRow("lliures") << "lliures" << "pounds (lbs)";
    QTest::newRow("stones (UK)") << "stones (UK)" << "stones";
    QTest::newRow("*stones") << "*stones" << "stones";
    QTest::newRow("tones mètriques") << QString::fromUtf8("tones mètriques") << "metric tons";
    QTest::newRow("mil·ligrams") << QString::fromUtf8("mil·ligrams (mg)") << "milligrams (mg)";
    QTest::newRow("onces de Troyes") << "onces de Troyes" << "troy ounces";
    QTest::newRow("capitals keep their case") << "NEWTONS" << "NEWTONS";
    QTest::newRow("kilograms") << "kilograms (kg)" << "kilograms (kg)";
    QTest::newRow("separator") << "-" << "";
    QTest::newRow("empty") << "" << "";
    QTest::newRow("bare kilograms") << "kilograms" << "";
}

void TestAppCore::englishUnit()
{
    QFETCH(QString, shown);
    QFETCH(QString, english);
    QCOMPARE(fixture->app->getEnglishUnit(shown), english);
}

void TestAppCore::osVersion_data()
{
    QTest::addColumn<int>("code");
    QTest::addColumn<bool>("fails");
    QTest::addColumn<double>("version");
    // Codes past 10.4 still read as 10.4 (0x1068 gives 10.4), and a negative code and a failing
    // call both read as 7.0.
    QTest::newRow("0x1030") << 0x1030 << false << 10.3;
    QTest::newRow("0x1040") << 0x1040 << false << 10.4;
    QTest::newRow("0x1068") << 0x1068 << false << 10.4;
    QTest::newRow("0x0860") << 0x0860 << false << 8.5;
    QTest::newRow("0x0999") << 0x0999 << false << 9.2;
    QTest::newRow("0x0700") << 0x0700 << false << 7.0;
    QTest::newRow("negative") << -1 << false << 7.0;
    QTest::newRow("failing call") << 0x1040 << true << 7.0;
}

void TestAppCore::osVersion()
{
    QFETCH(int, code);
    QFETCH(bool, fails);
    QFETCH(double, version);
    // The lambda copies fails and code because it stays installed after this function returns,
    // until cleanup clears it.
    platform::system::setVersionCodeOverride([=]() -> std::optional<qint32> {
        if (fails)
            return std::nullopt;
        return code;
    });
    QCOMPARE(fixture->app->returnOSVersion(), version);
}

void TestAppCore::tooOldSystemIsRefused()
{
    // 0x1039 sits just below 0x1040, which reads as 10.4, so the check refuses it: exactly one
    // message, and a request to quit.
    platform::system::setVersionCodeOverride([] { return std::optional<qint32>(0x1039); });
    fixture->app->checkOSVersion();
    QCOMPARE(fixture->messages.size(), 1);
    const QString host = QUrl(QStringLiteral(ORBIVOX_SITE_ADDRESS)).host();
    QVERIFY(!host.isEmpty());
    // The message names only the host of the configured site address, and "\r\r" separates its two
    // paragraphs.
    QCOMPARE(fixture->messages.first(), QStringLiteral("This version of Orbivox requires at least Mac OS X 10.4.\r\rPlease visit ") + host
                 + QStringLiteral(" to download a version compatible with your Mac OS."));
    QVERIFY(fixture->app->quitRequested());
}

void TestAppCore::supportedSystemPasses()
{
    // With no override installed, the check reads the real system code, and the test expects that
    // system to pass, with no message and no quit request.
    fixture->app->checkOSVersion();
    QVERIFY(fixture->messages.isEmpty());
    QVERIFY(!fixture->app->quitRequested());
}

QTEST_MAIN(TestAppCore)
#include "tst_appcore.moc"
