// The weight, year and travel pages of the main window, driven through their
// controls: text typed into the fields, rows chosen in the pop-ups, answers,
// labels, pictures and descriptions read back from the widgets.
#include "app/Pictures.h"
#include "app/Variables.h"
#include "conversions/DataSheets.h"
#include "infowindows/TextWindows.h"
#include "mainwindow/MainWindow.h"
#include "mainwindow/selectEditField.h"
#include "support/AppFixture.h"
#include "toolkit/Controls.h"
#include "platform/SystemServices.h"
#include "toolkit/TabPanel.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QLocale>
#include <QtTest>

namespace {

// Chooses the row with that text, as a user would.
bool choose(tk::PopupMenu* popup, const QString& rowText)
{
    // Scans the rows from 0 and selects the first whose text equals rowText. It returns true only
    // if ListIndex reports that row afterwards, and false when no row matches.
    for (int row = 0; row < popup->ListCount(); ++row) {
        if (popup->List(row) == rowText) {
            popup->setListIndex(row);
            return popup->ListIndex() == row;
        }
    }
    return false;
}

// Replaces a field's text by typing it, one key at a time.
void retype(QLineEdit* field, const QString& text)
{
    // Clearing first and then sending key clicks makes each character reach the field as a
    // separate key event, which is how a user enters it.
    field->clear();
    QTest::keyClicks(field, text);
}

qint64 pictureKey(const QString& name)
{
    // Tests compare this key with a well's image key. A match therefore needs pictureNamed to hand
    // out the same image for a name on every call.
    return pictureNamed(name).cacheKey();
}

int openCreditsWindows()
{
    // Counts, among all open windows, those that qobject_cast identifies as CreditsWindow. It
    // returns 0 when none is open.
    int count = 0;
    for (int i = 0; i < tk::WindowCount(); ++i)
        if (qobject_cast<CreditsWindow*>(tk::WindowAt(i)))
            ++count;
    return count;
}

} // namespace

// w points to the main window of the current fixture. init sets it, and cleanup clears it before
// the fixture is destroyed.
class TestPages : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();

    // After the open step.
    void openStepShowsTheStartRows();

    // Weight page.
    void weightAnswers_data();
    void weightAnswers();
    void typedAmounts_data();
    void typedAmounts();
    void typedAmountInACommaLocale();
    void eachTypedCharacterRecomputes();
    void worldPicturesAndLabels_data();
    void worldPicturesAndLabels();
    void answerFieldIsEditableOnlyWhileTheAmountHasTheFocus();

    // Year page.
    void yearAnswers_data();
    void yearAnswers();
    void planetPicturesAndLabels_data();
    void planetPicturesAndLabels();
    void choosingAPlanetRecomputesFromTheFieldText();

    // Travel page.
    void travelTimes_data();
    void travelTimes();
    void distances_data();
    void distances();
    void dashDestinationShowsTheEarthAtZero();
    void distanceUnitChangeLeavesTheTravelTimeAlone();
    void travellerDescriptionFollowsTheRow_data();
    void travellerDescriptionFollowsTheRow();
    void noTravellerOrTimeUnitShowsNoTime();

    // Long answers show their leading digits.
    void answersShowTheirStart_data();
    void answersShowTheirStart();

    // A pasted amount is kept whole, however long.
    void longPastesAreKeptWhole_data();
    void longPastesAreKeptWhole();

    // The pictures of all three pages open the image credits.
    void picturesOpenTheCreditsWindow_data();
    void picturesOpenTheCreditsWindow();

private:
    std::unique_ptr<AppFixture> fixture;
    MainWindow* w = nullptr;
};

void TestPages::initTestCase()
{
    // The C locale makes answers use "." as the decimal point. The resources folder override lets
    // pictureNamed find the pictures, and the EarthGlobe check stops the whole run early if it
    // cannot.
    QLocale::setDefault(QLocale::c());
    platform::system::setResourcesFolderOverride(QStringLiteral(ORBIVOX_PICTURES_DIR));
    QVERIFY(!pictureNamed(QStringLiteral("EarthGlobe")).isNull());
}

void TestPages::init()
{
    // The default locale is reset in init and cleanup because typedAmountInACommaLocale switches
    // to German, and no later test may inherit that.
    QLocale::setDefault(QLocale::c());
    fixture = std::make_unique<AppFixture>();
    // loadArrays runs on each new fixture before the main window is fetched and its open step is
    // run.
    fixture->app->loadArrays();
    w = instance::MainWindow();
    // The application's open step has not run here, so the window's own open
    // step waits; run it now, as start-up would.
    w->runOpenStep();
}

void TestPages::cleanup()
{
    w = nullptr;
    fixture.reset();
    QLocale::setDefault(QLocale::c());
}

void TestPages::openStepShowsTheStartRows()
{
    // Weight: "kilograms (kg)" in and out, "Mars", no amount yet.
    QCOMPARE(w->PlanetPopup()->Text(), QStringLiteral("Mars"));
    // No amount has been typed yet, so the weight answer reads "0".
    QCOMPARE(w->EditField2()->Text(), QStringLiteral("0"));
    QCOMPARE(w->StaticText7()->Text(), QStringLiteral("on Mars."));
    QCOMPARE(w->ImageWell1()->Image().cacheKey(), pictureKey(QStringLiteral("MarsGlobe")));
    QVERIFY(w->planetDescriptionStatic()->Text().startsWith(QStringLiteral("Mars")));

    // Year: "Martian", no span yet.
    QCOMPARE(w->yearUnitField()->Text(), QStringLiteral("Martian years."));
    QCOMPARE(w->yearImagewell()->Image().cacheKey(), pictureKey(QStringLiteral("MarsGlobe")));
    QCOMPARE(w->yearDataField()->Text(), conv::sheets::mars.toString());
    QCOMPARE(w->outputYearsField()->Text(), QStringLiteral("0"));

    // Travel: a walk to the Moon, in kilometres and days.
    QCOMPARE(w->PopupDestination()->Text(), QStringLiteral("the Moon"));
    QCOMPARE(w->PopupCraft()->Text(), QStringLiteral("human"));
    QCOMPARE(w->travelImagewell()->Image().cacheKey(), pictureKey(QStringLiteral("MoonGlobe")));
    // The Moon's distance in kilometres is 384399. Walking at 5 km/h takes 76879.8 hours, and
    // 76879.8 / 24 = 3203.325 days, shown as "3203.33".
    QCOMPARE(w->planetDistanceFromEarthStatic()->Text(), QStringLiteral("384399"));
    QVERIFY(!spacecraftDescription.value(1).isEmpty());
    // spacecraftDescription is indexed by traveller row + 1, so row 0, "human", shows entry 1.
    QCOMPARE(w->craftDescriptionField()->Text(), spacecraftDescription.value(1));
    QCOMPARE(w->outputTravelTimeField()->Text(), QStringLiteral("3203.33"));
}

void TestPages::weightAnswers_data()
{
    QTest::addColumn<QString>("amount");
    QTest::addColumn<QString>("amountUnit");
    QTest::addColumn<QString>("world");
    QTest::addColumn<QString>("answerUnit");
    QTest::addColumn<QString>("answer");
    // The rows give the amount, its unit, the world, the answer's unit and the expected text. The
    // Moon's factor of 0.17 gives 100 × 0.17 = 17. A typed 123.4567 kg on Earth reads back as
    // 123.457.
    QTest::newRow("100 lbs on the Moon") << "100" << "pounds (lbs)" << "Moon" << "pounds (lbs)" << "17";
    QTest::newRow("70 kg on Jupiter") << "70" << "kilograms (kg)" << "Jupiter" << "kilograms (kg)" << "177.1";
    QTest::newRow("1 kg on Earth in newtons") << "1" << "kilograms (kg)" << "Earth" << "newtons" << "9.798";
    QTest::newRow("10 stones on Mars in kg") << "10" << "stones" << "Mars" << "kilograms (kg)" << "24.131";
    QTest::newRow("kg on Earth is the number typed") << "123.4567" << "kilograms (kg)" << "Earth" << "kilograms (kg)"
                                                     << "123.457";
    QTest::newRow("1 metric ton on Charon in carats")
        << "1" << "metric tons" << "Charon" << "metric carats" << "188530";
}

void TestPages::weightAnswers()
{
    QFETCH(QString, amount);
    QFETCH(QString, amountUnit);
    QFETCH(QString, world);
    QFETCH(QString, answerUnit);
    QFETCH(QString, answer);

    // The first pass chooses all three pop-ups and then types the amount. w->holder must hold the
    // same text that the answer field shows.
    QVERIFY(choose(w->PopupMenu1(), amountUnit));
    QVERIFY(choose(w->PlanetPopup(), world));
    QVERIFY(choose(w->PopupMenu3(), answerUnit));
    retype(w->EditField1(), amount);
    QCOMPARE(w->EditField2()->Text(), answer);
    QCOMPARE(w->holder, answer);

    // The same answer whatever the order of the choices.
    retype(w->EditField1(), QString());
    QVERIFY(choose(w->PopupMenu1(), QStringLiteral("kilograms (kg)")));
    QVERIFY(choose(w->PlanetPopup(), QStringLiteral("Earth")));
    QVERIFY(choose(w->PopupMenu3(), QStringLiteral("kilograms (kg)")));
    QCOMPARE(w->EditField2()->Text(), QStringLiteral("0"));
    QTest::keyClicks(w->EditField1(), amount);
    QVERIFY(choose(w->PopupMenu3(), answerUnit));
    QVERIFY(choose(w->PlanetPopup(), world));
    QVERIFY(choose(w->PopupMenu1(), amountUnit));
    QCOMPARE(w->EditField2()->Text(), answer);
}

void TestPages::typedAmounts_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("answer");
    // Rows for how a typed amount is read on Earth in kilograms. A leading number is taken and the
    // rest ignored ("7kg" gives 7, "1e" gives 1). Blanks are trimmed. Nothing readable gives 0,
    // and overflow shows INF or -INF.
    QTest::newRow("empty") << "" << "0";
    QTest::newRow("trailing point") << "12." << "12";
    QTest::newRow("lone minus") << "-" << "0";
    QTest::newRow("negative") << "-2.5" << "-2.5";
    QTest::newRow("exponent without digits") << "1e" << "1";
    QTest::newRow("exponent") << "1e3" << "1000";
    QTest::newRow("letters") << "abc" << "0";
    QTest::newRow("number then letters") << "7kg" << "7";
    QTest::newRow("blanks around") << " 8 " << "8";
    QTest::newRow("too large") << "1e400" << "INF";
    QTest::newRow("too large negative") << "-1e400" << "-INF";
}

// Kilograms in and out on the Earth: the answer is the number read from the field.
void TestPages::typedAmounts()
{
    QFETCH(QString, typed);
    QFETCH(QString, answer);
    QVERIFY(choose(w->PlanetPopup(), QStringLiteral("Earth")));
    retype(w->EditField1(), typed);
    QCOMPARE(w->EditField2()->Text(), answer);
}

void TestPages::typedAmountInACommaLocale()
{
    // Under the German locale, both "3,5" and "3.5" are read as three and a half, and the answer
    // is shown with the locale's comma as "3,5".
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    QVERIFY(choose(w->PlanetPopup(), QStringLiteral("Earth")));
    retype(w->EditField1(), QStringLiteral("3,5"));
    QCOMPARE(w->EditField2()->Text(), QStringLiteral("3,5"));
    retype(w->EditField1(), QStringLiteral("3.5"));
    QCOMPARE(w->EditField2()->Text(), QStringLiteral("3,5"));
}

void TestPages::eachTypedCharacterRecomputes()
{
    QVERIFY(choose(w->PlanetPopup(), QStringLiteral("Moon")));
    retype(w->EditField1(), QString());
    QStringList weights;
    // With the Moon's 0.17: "1" gives 0.17, "12" gives 2.04, "12." still gives 2.04, and "12.5"
    // gives 2.125. Each keyClick must recompute before the next one.
    for (const QChar c : QStringLiteral("12.5")) {
        QTest::keyClick(w->EditField1(), c.toLatin1());
        weights << w->EditField2()->Text();
    }
    QCOMPARE(weights, (QStringList{"0.17", "2.04", "2.04", "2.125"}));

    // Deleting a character recomputes too.
    QTest::keyClick(w->EditField1(), Qt::Key_Backspace);
    // Backspace leaves "12.", which reads as 12 and gives 2.04 again.
    QCOMPARE(w->EditField2()->Text(), QStringLiteral("2.04"));

    QVERIFY(choose(w->PopupAdjectives(), QStringLiteral("Earth")));
    retype(w->inputYearsField(), QString());
    QStringList years;
    // On Earth the year answer is the span itself. "2." reads as 2, so the list is 2, 2, 2.5.
    for (const QChar c : QStringLiteral("2.5")) {
        QTest::keyClick(w->inputYearsField(), c.toLatin1());
        years << w->outputYearsField()->Text();
    }
    QCOMPARE(years, (QStringList{"2", "2", "2.5"}));
}

void TestPages::worldPicturesAndLabels_data()
{
    QTest::addColumn<QString>("world");
    QTest::addColumn<QString>("picture");
    QTest::addColumn<QString>("label");
    // Haumea and Pluto show pictures whose names end in "System" instead of "Globe". Only the
    // Moon's label takes an article.
    QTest::newRow("Moon") << "Moon" << "MoonGlobe" << "on the Moon.";
    QTest::newRow("Io") << "Io" << "IoGlobe" << "on Io.";
    QTest::newRow("Earth") << "Earth" << "EarthGlobe" << "on Earth.";
    QTest::newRow("Haumea") << "Haumea" << "HaumeaSystem" << "on Haumea.";
    QTest::newRow("Charon") << "Charon" << "CharonGlobe" << "on Charon.";
    QTest::newRow("Pluto") << "Pluto" << "PlutoSystem" << "on Pluto.";
}

void TestPages::worldPicturesAndLabels()
{
    QFETCH(QString, world);
    QFETCH(QString, picture);
    QFETCH(QString, label);
    QVERIFY(choose(w->PlanetPopup(), world));
    QCOMPARE(w->ImageWell1()->Image().cacheKey(), pictureKey(picture));
    QCOMPARE(w->StaticText7()->Text(), label);
    // For Haumea the whole description is compared with its data sheet. For the other worlds, the
    // test only checks that the world's name appears in the description.
    if (world == QLatin1String("Haumea"))
        QCOMPARE(w->planetDescriptionStatic()->Text(), conv::sheets::haumea.toString());
    else
        QVERIFY(w->planetDescriptionStatic()->Text().contains(world));
}

void TestPages::answerFieldIsEditableOnlyWhileTheAmountHasTheFocus()
{
    w->activateWindow();
    // hasFocus is true only inside the active window, so the window must be active before any
    // focus check. EditField2 is editable only while EditField1 has the focus.
    QVERIFY(QTest::qWaitForWindowActive(w));
    w->inputYearsField()->setFocus();
    QVERIFY(w->inputYearsField()->hasFocus());
    QVERIFY(w->EditField2()->ReadOnly());

    w->EditField1()->setFocus();
    QVERIFY(w->EditField1()->hasFocus());
    QVERIFY(!w->EditField2()->ReadOnly());

    w->inputYearsField()->setFocus();
    QVERIFY(!w->EditField1()->hasFocus());
    QVERIFY(w->EditField2()->ReadOnly());

    // The year page's answer field never follows any focus.
    QVERIFY(w->outputYearsField()->ReadOnly());
    w->EditField1()->setFocus();
    QVERIFY(w->outputYearsField()->ReadOnly());
}

void TestPages::answersShowTheirStart_data()
{
    // Page 0 uses three pop-ups (the amount unit, the world and the answer unit), and page 2 uses
    // only the adjective pop-up. Each amount is large enough that the answer is wider than its
    // field.
    QTest::addColumn<int>("page"); // the weight or the year page
    QTest::addColumn<QStringList>("choices"); // pop-up rows, in order
    QTest::addColumn<QString>("amount");   // typed into the page's field
    QTest::addColumn<QString>("answer");
    QTest::newRow("pounds on Jupiter in milligrams")
        << 0 << QStringList{"pounds (lbs)", "Jupiter", "milligrams (mg)"} << "123456789" << "141677615513202.813";
    QTest::newRow("Mercurian years") << 2 << QStringList{"Mercurian"} << "12345678900" << "51259063885.335";
}

// After every change the answer field shows the start of its text, never a
// tail that reads as a smaller number.
void TestPages::answersShowTheirStart()
{
    QFETCH(int, page);
    QFETCH(QStringList, choices);
    QFETCH(QString, amount);
    QFETCH(QString, answer);
    w->Show();
    w->MainTabs()->setValue(page);
    // Arrays indexed by page. Index 1 is a page that this test never drives, which is why its
    // entries are empty or null.
    const std::array<QList<tk::PopupMenu*>, 3> popups{{
        {w->PopupMenu1(), w->PlanetPopup(), w->PopupMenu3()}, {}, {w->PopupAdjectives()}}};
    const std::array<selectEditField*, 3> inputs{w->EditField1(), nullptr, w->inputYearsField()};
    const std::array<selectEditField*, 3> answers{w->EditField2(), nullptr, w->outputYearsField()};
    selectEditField* field = answers[size_t(page)];
    // The start is showing when the cursor is at position 0 and its rectangle lies in the left
    // quarter of the field, meaning the text is not scrolled toward its end.
    auto showsStart = [field] {
        const QRect cursor = field->inputMethodQuery(Qt::ImCursorRectangle).toRect();
        return field->cursorPosition() == 0 && cursor.left() < field->width() / 4;
    };
    for (int i = 0; i < choices.size(); ++i)
        QVERIFY(choose(popups[size_t(page)].at(i), choices.at(i)));
    retype(inputs[size_t(page)], amount);
    QCOMPARE(field->Text(), answer);
    QVERIFY(field->fontMetrics().horizontalAdvance(answer) > field->width()); // too long to show whole
    QVERIFY(showsStart());

    // Again after the next change, and after a change to a short answer and back.
    const QString longer = field->Text();
    // Switches the last pop-up to row 1 if it is on row 0, or to row 0 otherwise, to get a
    // different answer. It then switches back and expects the long answer again, still shown from
    // its start.
    tk::PopupMenu* last = popups[size_t(page)].last();
    const int row = last->ListIndex();
    last->setListIndex(row == 0 ? 1 : 0);
    QVERIFY(field->Text() != longer);
    QVERIFY(showsStart());
    last->setListIndex(row);
    QCOMPARE(field->Text(), longer);
    QVERIFY(showsStart());
}

void TestPages::yearAnswers_data()
{
    QTest::addColumn<QString>("span");
    QTest::addColumn<QString>("adjective");
    QTest::addColumn<QString>("answer");
    // The rows convert a span of Earth years into years of the chosen planet. Earth returns the
    // span unchanged, letters give 0, and 1e999 overflows to INF.
    QTest::newRow("30 on Mars") << "30" << "Martian" << "15.95";
    QTest::newRow("10 on Mercury") << "10" << "Mercurian" << "41.52";
    QTest::newRow("1 on Venus") << "1" << "Venusian" << "1.626";
    QTest::newRow("100 on Eris") << "100" << "Eridian" << "0.18";
    QTest::newRow("Earth is the number typed") << "7.25" << "Earth" << "7.25";
    QTest::newRow("letters") << "x" << "Jovian" << "0";
    QTest::newRow("too large") << "1e999" << "Saturnian" << "INF";
}

void TestPages::yearAnswers()
{
    QFETCH(QString, span);
    QFETCH(QString, adjective);
    QFETCH(QString, answer);
    QVERIFY(choose(w->PopupAdjectives(), adjective));
    retype(w->inputYearsField(), span);
    QCOMPARE(w->outputYearsField()->Text(), answer);
}

void TestPages::planetPicturesAndLabels_data()
{
    QTest::addColumn<QString>("adjective");
    QTest::addColumn<QString>("picture");
    QTest::addColumn<QString>("sheet");
    QTest::newRow("Martian") << "Martian" << "MarsGlobe" << conv::sheets::mars.toString();
    QTest::newRow("Jovian") << "Jovian" << "JupiterGlobe" << conv::sheets::jupiter.toString();
    QTest::newRow("Earth") << "Earth" << "EarthGlobe" << conv::sheets::earth.toString();
    // The picture names are matched exactly as written, including the lower-case "haumeaGlobe" and
    // "erisGlobe". The unit label is the adjective followed by " years.".
    QTest::newRow("Haumean") << "Haumean" << "haumeaGlobe" << conv::sheets::haumea.toString();
    QTest::newRow("Plutonian") << "Plutonian" << "PlutoGlobe" << conv::sheets::pluto.toString();
    QTest::newRow("Eridian") << "Eridian" << "erisGlobe" << conv::sheets::eris.toString();
}

void TestPages::planetPicturesAndLabels()
{
    QFETCH(QString, adjective);
    QFETCH(QString, picture);
    QFETCH(QString, sheet);
    QVERIFY(choose(w->PopupAdjectives(), adjective));
    QCOMPARE(w->yearImagewell()->Image().cacheKey(), pictureKey(picture));
    QCOMPARE(w->yearDataField()->Text(), sheet);
    QCOMPARE(w->yearUnitField()->Text(), adjective + QStringLiteral(" years."));
}

void TestPages::choosingAPlanetRecomputesFromTheFieldText()
{
    // 30 Earth years read as 15.95 Martian years. Choosing Saturnian then gives 1.018 without any
    // retyping, so a planet change recomputes from the field's text.
    retype(w->inputYearsField(), QStringLiteral("30"));
    QCOMPARE(w->outputYearsField()->Text(), QStringLiteral("15.95"));
    QVERIFY(choose(w->PopupAdjectives(), QStringLiteral("Saturnian")));
    QCOMPARE(w->outputYearsField()->Text(), QStringLiteral("1.018"));

    // With no planet chosen the picture and sheet stay, the answer keeps its value.
    w->PopupAdjectives()->setListIndex(-1);
    QCOMPARE(w->yearImagewell()->Image().cacheKey(), pictureKey(QStringLiteral("SaturnGlobe")));
    QCOMPARE(w->yearDataField()->Text(), conv::sheets::saturn.toString());
    retype(w->inputYearsField(), QStringLiteral("60"));
    QCOMPARE(w->outputYearsField()->Text(), QStringLiteral("1.018"));
}

void TestPages::travelTimes_data()
{
    QTest::addColumn<QString>("traveller");
    QTest::addColumn<QString>("place");
    QTest::addColumn<QString>("timeUnit");
    QTest::addColumn<QString>("time");
    // Worked out by hand from the distances in kilometres (the Moon 384,399,
    // the Sun 149,600,000, Sirius 8.136e13, Pluto 5,764,032,131.5) and the
    // speeds in km/h (walking 5, light 1,079,253,000, Voyager 1 61,000).
    QTest::newRow("walk to the Moon in hours") << "human" << "the Moon" << "hours" << "76879.8";
    QTest::newRow("walk to the Moon in days") << "human" << "the Moon" << "days" << "3203.33";
    // Worked example: light reaches the Sun in 149600000 / 1079253000 ≈ 0.1386 hours, shown as
    // 0.14. Dividing by 24 gives about 0.00578 days, shown as 5.78E-3.
    QTest::newRow("light to the Sun in hours") << "speed of light" << "the Sun" << "hours" << "0.14";
    QTest::newRow("light to the Sun in days") << "speed of light" << "the Sun" << "days" << "5.78E-3";
    QTest::newRow("100x light to Sirius in hours") << "100x speed of light" << "Sirius" << "hours" << "753.85";
    QTest::newRow("100x light to Sirius in years") << "100x speed of light" << "Sirius" << "years" << "0.09";
    QTest::newRow("100x light to Sirius in centuries") << "100x speed of light" << "Sirius" << "centuries" << "8.6E-4";
    QTest::newRow("walk to Sirius in centuries") << "human" << "Sirius" << "centuries" << "1.86E+7";
    QTest::newRow("Voyager 1 to Pluto in decades") << "Voyager 1" << "Pluto" << "decades" << "1.08";
}

void TestPages::travelTimes()
{
    QFETCH(QString, traveller);
    QFETCH(QString, place);
    QFETCH(QString, timeUnit);
    QFETCH(QString, time);
    QVERIFY(choose(w->PopupCraft(), traveller));
    QVERIFY(choose(w->PopupDestination(), place));
    QVERIFY(choose(w->PopupTime(), timeUnit));
    QCOMPARE(w->outputTravelTimeField()->Text(), time);
    // The chosen distance unit plays no part in the time.
    QVERIFY(choose(w->PopupDistanceDestination(), QStringLiteral("parsecs")));
    QVERIFY(choose(w->PopupTime(), QStringLiteral("hours")));
    QVERIFY(choose(w->PopupTime(), timeUnit));
    QCOMPARE(w->outputTravelTimeField()->Text(), time);
}

void TestPages::distances_data()
{
    QTest::addColumn<QString>("place");
    QTest::addColumn<QString>("unit");
    QTest::addColumn<QString>("distance");
    // Rows of destination, distance unit and shown distance. The "-" unit shows "0E+0" whatever
    // the destination.
    QTest::newRow("Proxima Centauri in light years") << "Proxima Centauri" << "light years" << "4.2";
    QTest::newRow("Proxima Centauri in kilometers") << "Proxima Centauri" << "kilometers" << "3.97E+13";
    QTest::newRow("the Sun in astronomical units") << "the Sun" << "astronomical units" << "1";
    QTest::newRow("the Moon in miles") << "the Moon" << "miles" << "238711.78";
    QTest::newRow("Mars in kilometers") << "Mars" << "kilometers" << "7.84E+7";
    QTest::newRow("Sirius in parsecs") << "Sirius" << "parsecs" << "2.64";
    QTest::newRow("the dash unit") << "Jupiter" << "-" << "0E+0";
}

void TestPages::distances()
{
    QFETCH(QString, place);
    QFETCH(QString, unit);
    QFETCH(QString, distance);
    // Either order of the two choices shows the same distance.
    QVERIFY(choose(w->PopupDestination(), place));
    QVERIFY(choose(w->PopupDistanceDestination(), unit));
    QCOMPARE(w->planetDistanceFromEarthStatic()->Text(), distance);
    // Moving to Venus and back to the place recomputes the distance in the unit already chosen, so
    // the two choices can come in either order.
    QVERIFY(choose(w->PopupDestination(), QStringLiteral("Venus")));
    QVERIFY(choose(w->PopupDestination(), place));
    QCOMPARE(w->planetDistanceFromEarthStatic()->Text(), distance);
}

void TestPages::dashDestinationShowsTheEarthAtZero()
{
    // The "-" destination shows the Earth picture and a time of 0E+0. Its distance stays 0E+0 in
    // every unit row the unit pop-up offers.
    QVERIFY(choose(w->PopupDestination(), QStringLiteral("-")));
    QCOMPARE(w->travelImagewell()->Image().cacheKey(), pictureKey(QStringLiteral("EarthGlobe")));
    QCOMPARE(w->outputTravelTimeField()->Text(), QStringLiteral("0E+0"));
    for (int unit = 0; unit < w->PopupDistanceDestination()->ListCount(); ++unit) {
        w->PopupDistanceDestination()->setListIndex(unit);
        QCOMPARE(w->planetDistanceFromEarthStatic()->Text(), QStringLiteral("0E+0"));
    }
}

void TestPages::distanceUnitChangeLeavesTheTravelTimeAlone()
{
    QVERIFY(choose(w->PopupDestination(), QStringLiteral("Neptune")));
    // A marker text is written into the time field. Choosing a distance unit then updates the
    // distance and the picture but must leave the marker in place, because a unit change does not
    // recompute the time.
    const QString shown = QStringLiteral("left alone");
    w->outputTravelTimeField()->setText(shown);
    QVERIFY(choose(w->PopupDistanceDestination(), QStringLiteral("miles")));
    QCOMPARE(w->planetDistanceFromEarthStatic()->Text(), QStringLiteral("2.7E+9"));
    QCOMPARE(w->travelImagewell()->Image().cacheKey(), pictureKey(QStringLiteral("NeptuneGlobe")));
    QCOMPARE(w->outputTravelTimeField()->Text(), shown);
}

void TestPages::travellerDescriptionFollowsTheRow_data()
{
    // Rows 0, 8 and 16 are the first, middle and last of the 17 traveller rows. A row of -1 means
    // that no traveller is chosen.
    QTest::addColumn<int>("row");
    QTest::newRow("first") << 0;
    QTest::newRow("middle") << 8;
    QTest::newRow("last") << 16;
    QTest::newRow("none chosen") << -1;
}

void TestPages::travellerDescriptionFollowsTheRow()
{
    QFETCH(int, row);
    QCOMPARE(w->PopupCraft()->ListCount(), 17);
    // A different row is selected first (row 1 when the target is 0), so that setting the target
    // row is a real change.
    w->PopupCraft()->setListIndex(row == 0 ? 1 : 0);
    w->PopupCraft()->setListIndex(row);
    // The description is entry row + 1, so row -1 looks up entry 0, which must be empty.
    QCOMPARE(w->craftDescriptionField()->Text(), spacecraftDescription.value(row + 1));
    if (row >= 0)
        QVERIFY(!w->craftDescriptionField()->Text().isEmpty());
    else
        QVERIFY(w->craftDescriptionField()->Text().isEmpty());
}

void TestPages::noTravellerOrTimeUnitShowsNoTime()
{
    // The open step leaves a time shown (3203.33 days). Clearing the time unit empties it,
    // choosing days brings 3203.33 back, and clearing the traveller empties it again.
    QVERIFY(!w->outputTravelTimeField()->Text().isEmpty());
    w->PopupTime()->setListIndex(-1);
    QCOMPARE(w->outputTravelTimeField()->Text(), QString());
    QVERIFY(choose(w->PopupTime(), QStringLiteral("days")));
    QCOMPARE(w->outputTravelTimeField()->Text(), QStringLiteral("3203.33"));
    w->PopupCraft()->setListIndex(-1);
    QCOMPARE(w->outputTravelTimeField()->Text(), QString());
}

void TestPages::longPastesAreKeptWhole_data()
{
    QTest::addColumn<int>("page"); // the weight or the year page
    QTest::addColumn<int>("blanks"); // before "12"
    // Blanks around a number are ignored, so each paste reads as 12, and on
    // the Earth the answer is the amount itself.
    QTest::newRow("weight, at Qt's default limit") << 0 << 32766;
    QTest::newRow("weight, far beyond it") << 0 << 100000;
    QTest::newRow("year, at Qt's default limit") << 2 << 32766;
    QTest::newRow("year, far beyond it") << 2 << 100000;
}

void TestPages::longPastesAreKeptWhole()
{
    QFETCH(int, page);
    QFETCH(int, blanks);
    selectEditField* input = page == 0 ? w->EditField1() : w->inputYearsField();
    selectEditField* answer = page == 0 ? w->EditField2() : w->outputYearsField();
    QVERIFY(choose(page == 0 ? w->PlanetPopup() : w->PopupAdjectives(), QStringLiteral("Earth")));
    // The text goes through the clipboard and paste(), so the field's own paste path runs instead
    // of setText. The whole text must survive, and it must still read as 12.
    const QString pasted = QString(blanks, u' ') + QStringLiteral("12");
    QGuiApplication::clipboard()->setText(pasted);
    input->clear();
    input->paste();
    QCOMPARE(input->Text().size(), pasted.size());
    QCOMPARE(input->Text(), pasted);
    QCOMPARE(answer->Text(), QStringLiteral("12"));
}

void TestPages::picturesOpenTheCreditsWindow_data()
{
    QTest::addColumn<QString>("well");
    QTest::newRow("weight") << "ImageWell1";
    QTest::newRow("year") << "yearImagewell";
    QTest::newRow("travel") << "travelImagewell";
}

void TestPages::picturesOpenTheCreditsWindow()
{
    QFETCH(QString, well);
    // Looked up by the well's name. A null result fails the test before any click.
    auto* picture = w->control<tk::PictureWell>(well);
    QVERIFY(picture);
    QCOMPARE(openCreditsWindows(), 0);
    // The first click at (20, 20) inside the well opens one credits window. Then the main window
    // is brought to the front and the well is clicked again: the count stays 1, and the credits
    // window must be back at index 0.
    QTest::mouseClick(picture, Qt::LeftButton, {}, QPoint(20, 20));
    QCOMPARE(openCreditsWindows(), 1);
    // Again: the open one comes forward, no second one opens.
    tk::moveToFront(w);
    QTest::mouseClick(picture, Qt::LeftButton, {}, QPoint(20, 20));
    QCOMPARE(openCreditsWindows(), 1);
    QVERIFY(qobject_cast<CreditsWindow*>(tk::WindowAt(0)));
}

QTEST_MAIN(TestPages)
#include "tst_pages.moc"
