// The main window's controls as created, its open step and page switching,
// the size page's world icons and the drag data they carry.
#include "app/Pictures.h"
#include "comparison/ComparisonTable.h"
#include "comparison/compareCanvas.h"
#include "comparison/dragPlanetCanvas.h"
#include "mainwindow/MainWindow.h"
#include "mainwindow/selectEditField.h"
#include "support/AppFixture.h"
#include "support/IdleTurns.h"
#include "support/PopupRows.h"
#include "toolkit/Controls.h"
#include "toolkit/MenuBar.h"
#include "platform/SystemServices.h"
#include "toolkit/TabPanel.h"

#include <QDrag>
#include <QMimeData>
#include <QPainter>
#include <QPointer>
#include <QTabBar>
#include <QtTest>

namespace {

// Each catalogue picture as a 155 x 155 square of a colour of its own, so an
// icon shows which picture was drawn into it.
QColor fixtureColour(int index)
{
    // Hue steps 9 degrees per index and brightness cycles through 120, 160, 200 and 240 with index
    // % 4. Index 5, for example, gives hue 45 and value 160. Index i and i + 40 give the same
    // colour, so colours stay distinct only while the catalogue has fewer than 40 pictures.
    return QColor::fromHsv((index * 9) % 360, 200, 120 + (index % 4) * 40);
}

// Looks up a catalogue picture's position and returns the colour initTestCase filled it with. The
// colour includes full alpha, so it can be compared directly with a pixel read back from a drawn
// image.
QRgb colourOf(const QString& pictureName)
{
    // indexOf gives -1 for a name that is not in the catalogue, and that -1 is passed straight
    // into fixtureColour.
    return fixtureColour(int(pictureNames().indexOf(pictureName))).rgb();
}

// Collects the object names of the content's descendants that implement tk::ControlEvents, which
// is how these tests count controls. Because the result is a set, two controls with the same name
// count once, so the total of 89 also requires every name to be unique.
QSet<QString> controlNames(const MainWindow* w)
{
    QSet<QString> names;
    for (QWidget* child : w->content()->findChildren<QWidget*>())
        if (dynamic_cast<tk::ControlEvents*>(child))
            names.insert(child->objectName());
    return names;
}

} // namespace

// Data-driven tests of the main window against its design. Three read-only tables keep one window
// across their rows; every other test gets a fresh AppFixture and window.
class TestMainWindowControls : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void cleanupTestCase();

    void controls_data();
    void controls();
    void labels_data();
    void labels();
    void fieldsAndHelpTags();
    void textsFitTheirLabels();
    void keyboardOrders_data();
    void keyboardOrders();
    void overlappedButtonsTakeTheClick_data();
    void overlappedButtonsTakeTheClick();

    void popupRowsAfterOpen();
    void openStepRestoresTheStoredPage_data();
    void openStepRestoresTheStoredPage();
    void everyPageChangeIsStored();
    void focusFollowsThePage();

    void iconsAreDrawnFromTheCatalogue_data();
    void iconsAreDrawnFromTheCatalogue();
    void enteringTheSizePageAgainResetsTheComparison();
    void dragCarriesTheWorldName_data();
    void dragCarriesTheWorldName();
    void mouseDownStartsOneDragAndWantsNoMouseUp();

    void reopenedWindowStartsAfresh();
    void sizePageIsMadeWhenFirstNeeded_data();
    void sizePageIsMadeWhenFirstNeeded();
    void windowDesign();

private:
    // The preference must be set before the window is fetched, because the open step reads it to
    // pick the starting page. The window returned is whatever instance::MainWindow hands out,
    // which may be one already open within the same fixture.
    MainWindow* openWindow(int storedPage = 0)
    {
        prefLastUsedTab = storedPage;
        MainWindow* w = instance::MainWindow();
        w->runOpenStep(); // does nothing when the open step already ran
        return w;
    }

    static bool rowsShareTheWindow();

    // Temporary folder holding the generated catalogue pictures and the icon strip. It lives for
    // the whole run because the resources override points at it.
    QTemporaryDir pictures;
    std::unique_ptr<AppFixture> fixture;
    // Name of the test function whose rows are reusing the current fixture. It is empty when the
    // fixture belongs to a single test.
    QByteArray sharedBy; // the table whose rows share the fixture, if any
    // Built lazily by labels() with CreateControls only, so the labels can be checked before any
    // open step or page handler changes them.
    std::unique_ptr<MainWindow> bareWindow; // controls as created, for the label rows
};

// Every test depends on this running first. It writes each catalogue picture as a flat-coloured
// PNG so that a pixel's colour identifies its source picture.
void TestMainWindowControls::initTestCase()
{
    // Without a usable temporary folder no picture can be written, and every later test would load
    // nothing.
    QVERIFY(pictures.isValid());
    const QStringList names = pictureNames();
    for (int i = 0; i < names.size(); ++i) {
        QImage picture(155, 155, QImage::Format_ARGB32);
        picture.fill(fixtureColour(i));
        QVERIFY(picture.save(pictures.filePath(pictureFileName(names.at(i))), "PNG"));
    }
    // The world icons, made from these pictures as the renderer makes them from
    // the globes: in the order of the size comparisons, each picture's top left
    // 155 x 155 shrunk into its 38 x 38 icon one pixel from the icon's corner.
    const auto worlds = cmp::comparisonTable();
    // One 38-pixel cell per world, laid side by side in comparison-table order. Filling with
    // transparent first keeps each cell's top row and left column clear.
    QImage icons(38 * int(worlds.size()), 38, QImage::Format_ARGB32);
    icons.fill(Qt::transparent);
    {
        QPainter painter(&icons);
        for (size_t k = 0; k < worlds.size(); ++k) {
            const int index = int(names.indexOf(worlds[k].pictureName.toString()));
            // Cell k covers x from 38k+1 to 38k+37. For k = 2 that is x 77 to 113, with x 76 and y
            // 0 left transparent, matching what iconsAreDrawnFromTheCatalogue expects at pixel row
            // 0 and column 0.
            painter.fillRect(QRect(38 * int(k) + 1, 1, 37, 37), fixtureColour(index));
        }
    }
    QVERIFY(icons.save(pictures.filePath(QStringLiteral("WorldIcons.png")), "PNG"));
    // From here on, picture lookups read from the temporary folder. The size check confirms that
    // the override took effect before any test relies on it.
    platform::system::setResourcesFolderOverride(pictures.path());
    QCOMPARE(pictureNamed(QStringLiteral("EarthGlobe")).size(), QSize(155, 155));
}

// The rows of a table that only looks at the window share one fixture and one
// window; every other test, and the row after a failed one, starts afresh.
bool TestMainWindowControls::rowsShareTheWindow()
{
    // Only these three tables read the window without changing it, so their rows can reuse one
    // fixture. Any test that edits fields, pages or preferences must not be added here.
    const QByteArray test = QTest::currentTestFunction();
    return test == "controls" || test == "labels" || test == "dragCarriesTheWorldName";
}

void TestMainWindowControls::init()
{
    // The fixture is kept only when the rows of the same shared test function follow one another.
    // A row that failed has already dropped the fixture in cleanup, so the next row rebuilds it.
    if (fixture && sharedBy == QTest::currentTestFunction())
        return;
    // The bare window is destroyed before the fixture it was made under. cleanup and
    // cleanupTestCase keep the same order.
    bareWindow.reset();
    fixture.reset();
    fixture = std::make_unique<AppFixture>();
    // The pop-up rows and descriptions are filled from these arrays during the open step, so they
    // must be loaded before any window is opened.
    fixture->app->loadArrays();
    sharedBy = rowsShareTheWindow() ? QByteArray(QTest::currentTestFunction()) : QByteArray();
}

void TestMainWindowControls::cleanup()
{
    // The drag runner is reset after every test, shared or not, because
    // mouseDownStartsOneDragAndWantsNoMouseUp installs a lambda that captures that test's locals
    // by reference.
    dragPlanetCanvas::setDragRunner({});
    // A passing row of a shared table keeps the window for the next row. A failure tears
    // everything down so that later rows do not inherit a broken state.
    if (rowsShareTheWindow() && !QTest::currentTestFailed())
        return;
    bareWindow.reset();
    fixture.reset();
    sharedBy.clear();
}

void TestMainWindowControls::cleanupTestCase()
{
    bareWindow.reset();
    fixture.reset();
}

// ---- the controls as created ---------------------------------------------------

void TestMainWindowControls::controls_data()
{
    // "kind" is compared with the class name from the meta-object. "page" is the tab index, with
    // -1 for the tab panel itself. "rect" is in the content widget's coordinates.
    QTest::addColumn<QString>("kind");
    QTest::addColumn<int>("page");
    QTest::addColumn<QRect>("rect");

    const QString label = QStringLiteral("tk::Label"), field = QStringLiteral("selectEditField"),
                  popup = QStringLiteral("tk::PopupMenu"), separator = QStringLiteral("tk::Separator"),
                  well = QStringLiteral("tk::PictureWell"), button = QStringLiteral("tk::PushButton"),
                  icon = QStringLiteral("dragPlanetCanvas"), box = QStringLiteral("compareCanvas");
    auto row = [](const char* name, const QString& kind, int page, QRect rect) {
        QTest::newRow(name) << kind << page << rect;
    };

    // The tab panel, after the open step moved and widened it.
    row("MainTabs", QStringLiteral("tk::TabPanel"), -1, QRect(-7, 6, 590, 457));

    row("StaticText1", label, 0, {16, 47, 169, 17});
    row("EditField1", field, 0, {189, 44, 87, 22});
    row("PopupMenu1", popup, 0, {284, 44, 141, 20});
    row("StaticText4", label, 0, {430, 46, 124, 18});
    row("StaticText2", label, 0, {38, 74, 226, 20});
    row("PlanetPopup", popup, 0, {270, 72, 124, 20});
    row("StaticText6", label, 0, {404, 73, 60, 16});
    row("Separator2", separator, 0, {13, 103, 550, 4});
    row("ImageWell1", well, 0, {66, 118, 155, 155});
    row("planetDescriptionStatic", label, 0, {249, 124, 263, 152});
    row("StaticText3", label, 0, {13, 293, 123, 18});
    row("EditField2", field, 0, {142, 290, 97, 22});
    row("PopupMenu3", popup, 0, {247, 291, 141, 20});
    row("StaticText7", label, 0, {394, 293, 149, 16});
    row("Separator1", separator, 0, {13, 335, 550, 4});
    row("StaticText8", label, 0, {7, 353, 561, 39});
    row("PushButton2", button, 0, {50, 383, 210, 20});

    // A null entry ends the third row early, giving 11 + 11 + 10 = 32 icons. With
    // instructionsText, the three drop boxes and the three descriptions, that makes the 39
    // controls of the size page.
    const char* const iconRows[3][11] = {
        {"SunCanvas", "MercuryCanvas", "VenusCanvas", "EarthCanvas", "MarsCanvas", "CeresCanvas", "JupiterCanvas",
         "SaturnCanvas", "UranusCanvas", "NeptuneCanvas", "PlutoCanvas"},
        {"HaumeaCanvas", "MakemakeCanvas", "ErisCanvas", "MoonCanvas", "ioCanvas", "europaCanvas", "ganymedeCanvas",
         "callistoCanvas", "MimasCanvas", "EnceladusCanvas", "TethysCanvas"},
        {"DioneCanvas", "RheaCanvas", "TitanCanvas", "IapetusCanvas", "MirandaCanvas", "ArielCanvas", "UmbrielCanvas",
         "TitaniaCanvas", "OberonCanvas", "TritonCanvas", nullptr},
    };
    // Rows sit 42 pixels apart: 38 pixels of icon plus a 4-pixel gap.
    const int rowTops[3] = {48, 90, 132};
    for (int r = 0; r < 3; ++r)
        for (int k = 0; k < 11; ++k)
            if (iconRows[r][k])
                row(iconRows[r][k], icon, 1, {49 + 44 * k, rowTops[r], 38, 38});
    row("instructionsText", label, 1, {41, 180, 497, 35});
    row("dropCanvas1", box, 1, {43, 220, 150, 150});
    row("dropCanvas2", box, 1, {213, 220, 150, 150});
    row("dropCanvas3", box, 1, {382, 220, 150, 150});
    row("description1", label, 1, {43, 374, 139, 50});
    row("description2", label, 1, {213, 374, 139, 50});
    row("description3", label, 1, {382, 374, 139, 50});

    row("StaticText10", label, 2, {20, 47, 184, 17});
    row("inputYearsField", field, 2, {210, 44, 87, 22});
    row("StaticText12", label, 2, {304, 47, 245, 18});
    row("PopupAdjectives", popup, 2, {114, 72, 153, 20});
    row("StaticText9", label, 2, {279, 74, 268, 20});
    row("Separator4", separator, 2, {13, 103, 550, 4});
    row("yearImagewell", well, 2, {66, 118, 155, 155});
    row("yearDataField", label, 2, {249, 123, 306, 167});
    row("StaticText11", label, 2, {13, 293, 123, 18});
    row("outputYearsField", field, 2, {142, 290, 97, 22});
    row("yearUnitField", label, 2, {251, 293, 225, 16});
    row("Separator3", separator, 2, {13, 335, 550, 4});
    row("StaticText13", label, 2, {0, 353, 575, 39});
    row("PushButton4", button, 2, {50, 383, 210, 20});
    row("PushButton1", button, 2, {300, 383, 210, 20});

    row("StaticText14", label, 3, {8, 47, 359, 17});
    row("PopupDestination", popup, 3, {375, 44, 153, 20});
    row("StaticText15", label, 3, {45, 74, 226, 20});
    row("PopupCraft", popup, 3, {276, 72, 206, 20});
    row("StaticText20", label, 3, {488, 74, 36, 20});
    row("Separator5", separator, 3, {13, 103, 550, 4});
    row("travelImagewell", well, 3, {66, 118, 155, 155});
    row("craftDescriptionField", label, 3, {249, 119, 306, 99});
    row("StaticText17", label, 3, {168, 230, 226, 20});
    row("planetDistanceFromEarthStatic", label, 3, {229, 256, 165, 20});
    row("PopupDistanceDestination", popup, 3, {402, 253, 153, 20});
    row("StaticText18", label, 3, {141, 290, 123, 18});
    row("outputTravelTimeField", field, 3, {276, 288, 114, 22});
    row("PopupTime", popup, 3, {402, 289, 153, 20});
    row("yearUnitField1", label, 3, {251, 317, 225, 16});
    row("Separator6", separator, 3, {13, 335, 550, 4});
    // The table has 1 + 17 + 39 + 15 + 17 = 89 rows, which is the control count checked in
    // controls().
    row("StaticText21", label, 3, {13, 345, 550, 68});
}

void TestMainWindowControls::controls()
{
    QFETCH(QString, kind);
    QFETCH(int, page);
    QFETCH(QRect, rect);
    const QString name = QString::fromLatin1(QTest::currentDataTag());

    // Page 0 is stored, so the size page is left for later here until makeLaterControls builds it.
    MainWindow* w = openWindow(0);
    QVERIFY(QTest::qWaitForWindowExposed(w));

    // The window holds exactly the controls of the table, no more and no
    // fewer, once the size page's, left for later, are made.
    w->makeLaterControls();
    // A count equal to the number of table rows, together with the contains check on each row,
    // makes the table and the window match one for one.
    QCOMPARE(controlNames(w).size(), 89);
    QVERIFY(controlNames(w).contains(name));

    QWidget* control = w->control<QWidget>(name);
    QVERIFY(control);
    QCOMPARE(QString::fromLatin1(control->metaObject()->className()), kind);
    // pageOf reports -1 for the tab panel, and that value skips the parent check that follows.
    QCOMPARE(w->MainTabs()->pageOf(control), page);
    // On a page that is not on show as well: the page is the control's parent.
    if (page >= 0)
        QCOMPARE(control->parentWidget(), w->MainTabs()->widget(page));
    // The position is mapped into content coordinates so that it compares with the design,
    // whatever nesting the tab pages add.
    QCOMPARE(QRect(control->mapTo(w->content(), QPoint(0, 0)), control->size()), rect);
}

void TestMainWindowControls::labels_data()
{
    QTest::addColumn<QString>("text");
    // Only the horizontal part of the label's alignment is compared, after masking with
    // Qt::AlignHorizontal_Mask.
    QTest::addColumn<int>("alignment"); // Qt::AlignLeft, AlignRight or AlignHCenter
    QTest::addColumn<bool>("wraps");
    // The two named fonts are compared as whole QFont values. Any other entry is parsed as a pixel
    // size and only pixelSize is checked.
    QTest::addColumn<QString>("font"); // "System", "SmallSystem" or a size in pixels

    const int left = Qt::AlignLeft, right = Qt::AlignRight, centre = Qt::AlignHCenter;
    const QString system = QStringLiteral("System"), small = QStringLiteral("SmallSystem");
    auto row = [](const char* name, const QString& text, int align, bool wraps, const QString& font) {
        QTest::newRow(name) << text << align << wraps << font;
    };
    row("StaticText1", QStringLiteral("If something weighs "), right, false, system);
    row("StaticText4", QStringLiteral("on Earth,"), left, false, system);
    row("StaticText2", QStringLiteral("how much would it weigh on"), right, true, system);
    row("StaticText6", QStringLiteral("?"), left, false, system);
    // An empty text means the label is filled later by a pop-up or the size page.
    row("planetDescriptionStatic", QString(), left, true, QStringLiteral("11"));
    row("StaticText3", QStringLiteral("Answer:"), right, false, system);
    row("StaticText7", QStringLiteral("on Earth."), left, false, system);
    row("StaticText8", QStringLiteral("An object's weight is determined by its mass, the planet's mass, and the planet's radius."),
        centre, true, small);
    // The carriage return is part of the stored text. Text() returns it unchanged, while the
    // displayed text() turns it into a line break, as fieldsAndHelpTags checks.
    row("instructionsText",
        QStringLiteral("Drag up to three planets or moons from above to the\rboxes below to see their true relative sizes."),
        centre, true, small);
    row("description1", QString(), left, true, QStringLiteral("12"));
    row("description2", QString(), left, true, QStringLiteral("12"));
    row("description3", QString(), left, true, QStringLiteral("12"));
    row("StaticText9", QStringLiteral("years old would it be?"), left, true, system);
    row("StaticText10", QStringLiteral("If something is"), right, false, system);
    row("StaticText11", QStringLiteral("Answer:"), right, false, system);
    row("StaticText12", QStringLiteral("Earth years old, how many"), left, false, system);
    row("yearUnitField", QStringLiteral("martian years."), left, false, system);
    row("StaticText13", QStringLiteral("The length of a planet's year is the amount of time it takes the planet to orbit its sun once."),
        centre, true, small);
    row("yearDataField", QString(), left, true, QStringLiteral("12"));
    row("StaticText15", QStringLiteral("if travelling at the speed of a"), right, true, system);
    row("StaticText17", QStringLiteral("Distance to destination:"), right, true, system);
    row("StaticText18", QStringLiteral("Answer:"), right, false, system);
    row("yearUnitField1", QStringLiteral("times are for Earth years, etc."), left, true, small);
    row("StaticText14", QStringLiteral("How long would it take to travel from the Earth to"), right, false, system);
    row("StaticText20", QStringLiteral("?"), left, true, system);
    row("craftDescriptionField", QString(), left, true, small);
    row("planetDistanceFromEarthStatic", QString(), right, true, system);
}

void TestMainWindowControls::labels()
{
    QFETCH(QString, text);
    QFETCH(int, alignment);
    QFETCH(bool, wraps);
    QFETCH(QString, font);

    // As created: the controls alone, before any open step or page handler.
    if (!bareWindow) {
        // Built only once per shared run of this table. Every row reads this same instance.
        bareWindow = std::make_unique<MainWindow>();
        bareWindow->CreateControls();
    }
    const MainWindow* w = bareWindow.get();
    tk::Label* label = w->control<tk::Label>(QString::fromLatin1(QTest::currentDataTag()));
    QVERIFY(label);
    QCOMPARE(label->Text(), text);
    QCOMPARE(int(label->alignment() & Qt::AlignHorizontal_Mask), alignment);
    QCOMPARE(label->wordWrap(), wraps);
    // Labels show plain text, so a '<' in any text cannot switch on rich-text rendering.
    QCOMPARE(label->textFormat(), Qt::PlainText);
    QCOMPARE(label->palette().color(QPalette::WindowText), QColor(0, 0, 0));
    // This attribute is what lets a click through a label reach a button or picture well beneath
    // it, as overlappedButtonsTakeTheClick checks.
    QVERIFY(label->testAttribute(Qt::WA_TransparentForMouseEvents));
    if (font == QLatin1String("System") || font == QLatin1String("SmallSystem"))
        QCOMPARE(label->font(), tk::namedFont(font));
    else
        QCOMPARE(label->font().pixelSize(), font.toInt());
}

void TestMainWindowControls::fieldsAndHelpTags()
{
    MainWindow* w = openWindow(0);

    // The answer fields are read-only as created, the two input fields editable.
    QVERIFY(!w->EditField1()->ReadOnly());
    QVERIFY(!w->inputYearsField()->ReadOnly());
    QVERIFY(w->outputYearsField()->ReadOnly());
    QVERIFY(w->outputTravelTimeField()->ReadOnly());
    // Only the right-alignment bit is tested, so vertical alignment flags may also be set.
    QVERIFY(w->outputTravelTimeField()->alignment() & Qt::AlignRight);

    // Each of the five number fields handles Select All itself.
    for (selectEditField* f : {w->EditField1(), w->EditField2(), w->inputYearsField(), w->outputYearsField(), w->outputTravelTimeField()})
        QVERIFY2(f->hasMenuHandler(QStringLiteral("EditSelectAll")), qPrintable(f->objectName()));

    // The tabs, from one CR-separated caption text.
    QCOMPARE(w->MainTabs()->count(), 4);
    const QStringList captions{QStringLiteral("Weight Conversions"), QStringLiteral("Size Comparisons"),
                               QStringLiteral("Year Conversions"), QStringLiteral("Travel Times")};
    // Four tabs whose captions come from one caption text split at carriage returns. The order
    // here is the page index used throughout these tests.
    for (int i = 0; i < 4; ++i)
        QCOMPARE(w->MainTabs()->tabText(i), captions.at(i));

    // Help tags: the icons carry their world's name with a capital, nothing else has one.
    QCOMPARE(w->ioCanvas()->toolTip(), QStringLiteral("Io"));
    QCOMPARE(w->europaCanvas()->toolTip(), QStringLiteral("Europa"));
    QCOMPARE(w->ganymedeCanvas()->toolTip(), QStringLiteral("Ganymede"));
    QCOMPARE(w->callistoCanvas()->toolTip(), QStringLiteral("Callisto"));
    QCOMPARE(w->SunCanvas()->toolTip(), QStringLiteral("Sun"));
    QCOMPARE(w->TritonCanvas()->toolTip(), QStringLiteral("Triton"));
    QVERIFY(w->EditField1()->toolTip().isEmpty());
    QVERIFY(w->dropCanvas1()->toolTip().isEmpty());
    // The icons and drop boxes never take keyboard focus, which keeps them out of the orders
    // checked in keyboardOrders.
    QCOMPARE(w->SunCanvas()->focusPolicy(), Qt::NoFocus);
    QCOMPARE(w->dropCanvas1()->focusPolicy(), Qt::NoFocus);

    // The button captions.
    QCOMPARE(w->PushButton2()->Caption(), QStringLiteral("Weight and Mass…"));
    QCOMPARE(w->PushButton4()->Caption(), QStringLiteral("The Lengths of Years…"));
    QCOMPARE(w->PushButton1()->Caption(), QStringLiteral("Property Glossary…"));

    // The travel-time note: four sentences of 498 characters, no line breaks.
    const QString note = w->StaticText21()->Text();
    // The note has three ". " separators and a final full stop, so it holds four sentences and
    // wraps only by word wrap.
    QCOMPARE(note.size(), 498);
    QVERIFY(!note.contains(QLatin1Char('\r')) && !note.contains(QLatin1Char('\n')));
    QCOMPARE(note.count(QStringLiteral(". ")), 3);
    QVERIFY(note.endsWith(QLatin1Char('.')));

    // A carriage return shows as a line break.
    QVERIFY(w->instructionsText()->text().contains(QLatin1Char('\n')));
}

// Every text a label shows, fixed or chosen through a pop-up, fits its frame.
void TestMainWindowControls::textsFitTheirLabels()
{
    // The window opens on the size page so that its labels exist and are measured along with the
    // others.
    MainWindow* w = openWindow(1);
    auto overflow = [](const tk::Label* label) {
        // A wrapping label is judged by the height its text needs at its current width. A
        // non-wrapping one is judged by its size hint, in both height and width.
        const bool tooHigh = (label->wordWrap() ? label->heightForWidth(label->width()) : label->sizeHint().height()) > label->height();
        const bool tooWide = !label->wordWrap() && label->sizeHint().width() > label->width();
        return tooHigh || tooWide;
    };
    for (const tk::Label* label : w->content()->findChildren<tk::Label*>())
        QVERIFY2(!overflow(label), qPrintable(label->objectName()));

    const std::pair<tk::PopupMenu*, tk::Label*> chosen[] = {
        {w->PlanetPopup(), w->planetDescriptionStatic()},
        {w->PopupAdjectives(), w->yearDataField()},
        {w->PopupCraft(), w->craftDescriptionField()},
    };
    // Each non-separator row is chosen in turn, and the label it drives is measured straight
    // after. This assumes the selection updates the label synchronously.
    for (const auto& [menu, label] : chosen)
        for (int row = 0; row < menu->ListCount(); ++row) {
            if (isSeparatorRow(menu, row))
                continue;
            menu->setListIndex(row);
            QVERIFY2(!overflow(label), qPrintable(label->objectName() + QLatin1Char(' ') + menu->List(row)));
        }
}

void TestMainWindowControls::keyboardOrders_data()
{
    QTest::addColumn<QStringList>("order");
    QTest::newRow("weight") << QStringList{"EditField1", "PopupMenu1", "PlanetPopup", "ImageWell1", "EditField2", "PopupMenu3", "PushButton2"};
    QTest::newRow("year") << QStringList{"PushButton4", "inputYearsField", "outputYearsField", "PopupAdjectives", "yearImagewell", "PushButton1"};
    QTest::newRow("travel") << QStringList{"PopupCraft", "PopupDistanceDestination", "PopupTime", "travelImagewell", "outputTravelTimeField", "PopupDestination"};
}

void TestMainWindowControls::keyboardOrders()
{
    QFETCH(QStringList, order);
    MainWindow* w = openWindow(0);
    // Following the focus chain from the first control meets the others in order.
    QStringList met;
    QWidget* start = w->control<QWidget>(order.first());
    QWidget* next = start;
    do {
        if (order.contains(next->objectName()) && !met.contains(next->objectName()))
            met.append(next->objectName());
        next = next->nextInFocusChain();
    } while (next != start);
    QCOMPARE(met, order);
}

// Where a label's frame overlaps a button or a picture well, a click there
// reaches the control beneath the label.
void TestMainWindowControls::overlappedButtonsTakeTheClick_data()
{
    QTest::addColumn<int>("page");
    // For example, (60, 386) lies in StaticText8's frame (y 353 to 391) and in PushButton2's frame
    // (x 50 to 259, y 383 to 402).
    QTest::addColumn<QPoint>("point"); // window coordinates inside both frames
    QTest::addColumn<QString>("control");
    QTest::newRow("StaticText8 over PushButton2") << 0 << QPoint(60, 386) << "PushButton2";
    QTest::newRow("StaticText13 over PushButton4") << 2 << QPoint(60, 386) << "PushButton4";
    QTest::newRow("StaticText13 over PushButton1") << 2 << QPoint(310, 386) << "PushButton1";
    QTest::newRow("StaticText17 over travelImagewell") << 3 << QPoint(200, 240) << "travelImagewell";
}

void TestMainWindowControls::overlappedButtonsTakeTheClick()
{
    QFETCH(int, page);
    QFETCH(QPoint, point);
    QFETCH(QString, control);
    MainWindow* w = openWindow(page);
    QVERIFY(QTest::qWaitForWindowExposed(w));
    // QWidget::childAt skips widgets marked transparent for mouse events. It therefore returns the
    // control beneath the label instead of the label.
    QWidget* hit = w->content()->childAt(point);
    QVERIFY(hit);
    QCOMPARE(hit->objectName(), control);
}

// ---- the open step and the pages -------------------------------------------------

void TestMainWindowControls::popupRowsAfterOpen()
{
    MainWindow* w = openWindow(0);

    // The empty entry marks the separator row, and its text is not compared.
    const QStringList units{"kilograms (kg)", "grams (g)", "milligrams (mg)", "pounds (lbs)", QString(), "newtons",
                            "stones", "slugs", "troy ounces", "metric tons", "metric carats"};
    for (tk::PopupMenu* menu : {w->PopupMenu1(), w->PopupMenu3()}) {
        QCOMPARE(menu->ListCount(), 11);
        for (int i = 0; i < units.size(); ++i) {
            QCOMPARE(isSeparatorRow(menu, i), i == 4);
            if (i != 4)
                QCOMPARE(menu->List(i), units.at(i));
        }
        QCOMPARE(menu->Text(), QStringLiteral("kilograms (kg)"));
    }

    tk::PopupMenu* worlds = w->PlanetPopup();
    // 33 rows, of which only row 13, between Eris and Moon, is a separator.
    QCOMPARE(worlds->ListCount(), 33);
    QCOMPARE(worlds->List(0), QStringLiteral("Mercury"));
    QCOMPARE(worlds->List(12), QStringLiteral("Eris"));
    QVERIFY(isSeparatorRow(worlds, 13));
    QCOMPARE(worlds->List(14), QStringLiteral("Moon"));
    QCOMPARE(worlds->List(32), QStringLiteral("Charon"));
    for (int i = 0; i < 33; ++i)
        QCOMPARE(isSeparatorRow(worlds, i), i == 13);
    QCOMPARE(worlds->Text(), QStringLiteral("Mars"));

    tk::PopupMenu* adjectives = w->PopupAdjectives();
    QCOMPARE(adjectives->ListCount(), 13);
    QCOMPARE(adjectives->List(0), QStringLiteral("Mercurian"));
    QCOMPARE(adjectives->List(12), QStringLiteral("Eridian"));
    QCOMPARE(adjectives->Text(), QStringLiteral("Martian"));

    QCOMPARE(w->PopupCraft()->ListCount(), 17);
    QCOMPARE(w->PopupCraft()->ListIndex(), 0);
    QCOMPARE(w->PopupCraft()->Text(), QStringLiteral("human"));

    // The destination "-" is an ordinary row that can be chosen.
    tk::PopupMenu* destinations = w->PopupDestination();
    QCOMPARE(destinations->ListCount(), 17);
    // findText returns -1 when the text is missing, which the check that follows rejects.
    const int dash = int(destinations->findText(QStringLiteral("-")));
    QVERIFY(dash > 0);
    QVERIFY(!isSeparatorRow(destinations, dash));
    QCOMPARE(destinations->List(dash - 1), QStringLiteral("Eris"));
    QCOMPARE(destinations->List(dash + 1), QStringLiteral("Proxima Centauri"));
    for (int i = 0; i < 17; ++i)
        QVERIFY(!isSeparatorRow(destinations, i));
    // The start row differs from row 0, so the open step selects it explicitly.
    QCOMPARE(destinations->Text(), QStringLiteral("the Moon"));

    // The two design-time pop-ups keep their rows and start rows.
    const QStringList distanceUnits{"kilometers", "miles", "-", "astronomical units", "light years", "parsecs"};
    QCOMPARE(w->PopupDistanceDestination()->ListCount(), 6);
    for (int i = 0; i < 6; ++i)
        QCOMPARE(w->PopupDistanceDestination()->List(i), distanceUnits.at(i));
    QCOMPARE(w->PopupDistanceDestination()->Text(), QStringLiteral("kilometers"));
    const QStringList timeUnits{"hours", "days", "years", "decades", "centuries"};
    QCOMPARE(w->PopupTime()->ListCount(), 5);
    for (int i = 0; i < 5; ++i)
        QCOMPARE(w->PopupTime()->List(i), timeUnits.at(i));
    // The time unit starts on its second row, days, rather than on row 0.
    QCOMPARE(w->PopupTime()->ListIndex(), 1);
    QCOMPARE(w->PopupTime()->Text(), QStringLiteral("days"));
}

void TestMainWindowControls::openStepRestoresTheStoredPage_data()
{
    QTest::addColumn<int>("stored");
    QTest::addColumn<int>("page");
    QTest::newRow("weight") << 0 << 0;
    QTest::newRow("size") << 1 << 1;
    QTest::newRow("year") << 2 << 2;
    QTest::newRow("travel") << 3 << 3;
    // Values outside 0 to 3 fall back to the first page.
    QTest::newRow("-1 ignored") << -1 << 0;
    QTest::newRow("4 ignored") << 4 << 0;
    QTest::newRow("100 ignored") << 100 << 0;
}

void TestMainWindowControls::openStepRestoresTheStoredPage()
{
    QFETCH(int, stored);
    QFETCH(int, page);
    MainWindow* w = openWindow(stored);
    QCOMPARE(w->MainTabs()->Value(), page);
    // An ignored value stays as it was until the user changes the page.
    QCOMPARE(prefLastUsedTab, stored);
}

void TestMainWindowControls::everyPageChangeIsStored()
{
    MainWindow* w = openWindow(0);
    // Each value differs from the one before it, starting from page 0, so each step is a real page
    // change. Page 3 appears twice to show that a page already stored once is stored again.
    for (int page : {3, 1, 0, 2, 3}) {
        w->MainTabs()->setValue(page);
        QCOMPARE(prefLastUsedTab, page);
    }
    // A click on a tab is a page change like any other.
    QTabBar* bar = w->MainTabs()->tabBar();
    QVERIFY(QTest::qWaitForWindowExposed(w));
    // The window must be exposed first, or the tab bar's rectangles would not be laid out for the
    // click.
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(1).center());
    QCOMPARE(w->MainTabs()->Value(), 1);
    QCOMPARE(prefLastUsedTab, 1);
}

void TestMainWindowControls::focusFollowsThePage()
{
    MainWindow* w = openWindow(3);
    // Moving to the year page puts the focus in its input field. Passing through the size page on
    // the way to page 0 still ends with the weight field focused.
    w->MainTabs()->setValue(2);
    QCOMPARE(w->focusWidget(), static_cast<QWidget*>(w->inputYearsField()));
    w->MainTabs()->setValue(1);
    w->MainTabs()->setValue(0);
    QCOMPARE(w->focusWidget(), static_cast<QWidget*>(w->EditField1()));

    // Opening on the weight page puts the focus in the weight field.
    AppFixture::closeAllWindows();
    w = openWindow(0);
    QCOMPARE(w->focusWidget(), static_cast<QWidget*>(w->EditField1()));
}

// ---- the size page -------------------------------------------------------------------

void TestMainWindowControls::iconsAreDrawnFromTheCatalogue_data()
{
    QTest::addColumn<QString>("picture");
    // Picture names do not always follow the control names' case, for example CeresCanvas and
    // ceresGlobe, so the mapping is listed row by row.
    const char* const table[32][2] = {
        {"SunCanvas", "SunGlobe"}, {"MercuryCanvas", "MercuryGlobe"}, {"VenusCanvas", "VenusGlobe"},
        {"EarthCanvas", "EarthGlobe"}, {"MarsCanvas", "MarsGlobe"}, {"CeresCanvas", "ceresGlobe"},
        {"JupiterCanvas", "JupiterGlobe"}, {"SaturnCanvas", "SaturnGlobe"}, {"UranusCanvas", "UranusGlobe"},
        {"NeptuneCanvas", "NeptuneGlobe"}, {"PlutoCanvas", "PlutoGlobe"}, {"HaumeaCanvas", "haumeaGlobe"},
        {"MakemakeCanvas", "makemakeGlobe"}, {"ErisCanvas", "erisGlobe"}, {"MoonCanvas", "MoonGlobe"},
        {"ioCanvas", "IoGlobe"}, {"europaCanvas", "EuropaGlobe"}, {"ganymedeCanvas", "GanymedeGlobe"},
        {"callistoCanvas", "CallistoGlobe"}, {"MimasCanvas", "MimasGlobe"}, {"EnceladusCanvas", "EnceladusGlobe"},
        {"TethysCanvas", "TethysGlobe"}, {"DioneCanvas", "DioneGlobe"}, {"RheaCanvas", "RheaGlobe"},
        {"TitanCanvas", "TitanGlobe"}, {"IapetusCanvas", "IapetusGlobe"}, {"MirandaCanvas", "MirandaGlobe"},
        {"ArielCanvas", "ArielGlobe"}, {"UmbrielCanvas", "UmbrielGlobe"}, {"TitaniaCanvas", "TitaniaGlobe"},
        {"OberonCanvas", "OberonGlobe"}, {"TritonCanvas", "TritonGlobe"},
    };
    for (const auto& entry : table)
        QTest::newRow(entry[0]) << QString::fromLatin1(entry[1]);
}

void TestMainWindowControls::iconsAreDrawnFromTheCatalogue()
{
    QFETCH(QString, picture);
    MainWindow* w = openWindow(0);
    // On a window opened on page 0, asking for a size-page control builds the controls left for
    // later.
    auto* icon = w->control<dragPlanetCanvas>(QString::fromLatin1(QTest::currentDataTag()));
    QVERIFY(icon);
    // The icon stays empty until the size page is first shown.
    QVERIFY(icon->Backdrop().isNull()); // nothing until the size page is shown

    w->MainTabs()->setValue(1);
    const QImage drawn = icon->Backdrop();
    QCOMPARE(drawn.size(), QSize(38, 38));
    // The picture lands one pixel right of and below the corner; the top row
    // and left column keep the new picture's transparent start.
    for (int i = 0; i < 38; ++i) {
        QCOMPARE(qAlpha(drawn.pixel(i, 0)), 0);
        QCOMPARE(qAlpha(drawn.pixel(0, i)), 0);
    }
    // The full 155 x 155 source reaches the last row and column.
    const QRgb expected = colourOf(picture);
    // The source pictures are flat-coloured, so the corner, middle and last pixels prove which
    // picture was drawn and that it fills the icon to its edge.
    QCOMPARE(drawn.pixel(1, 1), expected);
    QCOMPARE(drawn.pixel(20, 20), expected);
    QCOMPARE(drawn.pixel(37, 37), expected);
}

void TestMainWindowControls::enteringTheSizePageAgainResetsTheComparison()
{
    MainWindow* w = openWindow(1);
    // The carriage return is the stored form. The displayed text() has a newline instead.
    const QString earth = QStringLiteral("Earth\rRadius: 6378 km");
    const QList<compareCanvas*> boxes{w->dropCanvas1(), w->dropCanvas2(), w->dropCanvas3()};
    const QList<tk::Label*> labels{w->description1(), w->description2(), w->description3()};
    for (int k = 0; k < 3; ++k) {
        // Comparing cache keys checks that each box shares the very image EarthGlobe returns, not
        // merely an equal copy.
        QCOMPARE(boxes.at(k)->Backdrop().cacheKey(), EarthGlobe().cacheKey());
        QCOMPARE(labels.at(k)->Text(), earth);
    }
    // Kept by value, because the Moon icon is cleared below and redrawn, which gives it a new
    // cache key.
    const QImage firstIcon = w->MoonCanvas()->Backdrop();
    const qint64 earthIcon = w->EarthCanvas()->Backdrop().cacheKey();

    // Something else in every box, then away and back.
    for (int k = 0; k < 3; ++k) {
        boxes.at(k)->setBackdrop(MoonGlobe());
        labels.at(k)->setText(QStringLiteral("Moon\rRadius: 1738 km\rmoon of Earth"));
    }
    // Clearing one icon shows that a return to the page refills only the icons that have no
    // picture.
    w->MoonCanvas()->setBackdrop(QImage());
    // Leaving for the travel page and coming back is what triggers the reset. A single setValue(1)
    // while already on page 1 would not change the page.
    w->MainTabs()->setValue(3);
    w->MainTabs()->setValue(1);
    for (int k = 0; k < 3; ++k) {
        QCOMPARE(boxes.at(k)->Backdrop().cacheKey(), EarthGlobe().cacheKey());
        QCOMPARE(labels.at(k)->Text(), earth);
        QCOMPARE(labels.at(k)->text(), QStringLiteral("Earth\nRadius: 6378 km"));
    }
    // The icons keep their pictures; the one without a picture gets it again.
    QCOMPARE(w->MoonCanvas()->Backdrop(), firstIcon);
    // An unchanged cache key shows that the Earth icon was not redrawn.
    QCOMPARE(w->EarthCanvas()->Backdrop().cacheKey(), earthIcon);
}

void TestMainWindowControls::dragCarriesTheWorldName_data()
{
    QTest::addColumn<QString>("world");
    // The row tag is the icon's object name. The world name keeps that name's case, so io stays
    // lower case here while its tool tip is capitalised.
    QTest::newRow("ioCanvas") << "io";
    QTest::newRow("europaCanvas") << "europa";
    QTest::newRow("ganymedeCanvas") << "ganymede";
    QTest::newRow("callistoCanvas") << "callisto";
    QTest::newRow("SunCanvas") << "Sun";
    QTest::newRow("EarthCanvas") << "Earth";
    QTest::newRow("TritonCanvas") << "Triton";
}

void TestMainWindowControls::dragCarriesTheWorldName()
{
    QFETCH(QString, world);
    const QString name = QString::fromLatin1(QTest::currentDataTag());
    // Checked before any window exists, because worldNameOf works from the object name alone.
    QCOMPARE(dragPlanetCanvas::worldNameOf(name), world);

    MainWindow* w = openWindow(0);
    auto* icon = w->control<dragPlanetCanvas>(name);
    QVERIFY(icon);
    // dragData hands over a new object that the caller owns, and unique_ptr deletes it at the end
    // of the test.
    std::unique_ptr<QMimeData> data(icon->dragData());
    // Exactly one private format and no text, so a drop onto a text target receives nothing.
    QCOMPARE(data->formats(), QStringList{QStringLiteral("application/x-orbivox-plan")});
    QCOMPARE(QString::fromUtf8(data->data(dragPlanetCanvas::planMimeType())), world);
    QVERIFY(!data->hasText());
    // The dragged rectangle is the icon's place in the window.
    QCOMPARE(icon->dragRect(), w->MainTabs()->windowRect(icon));
}

void TestMainWindowControls::mouseDownStartsOneDragAndWantsNoMouseUp()
{
    MainWindow* w = openWindow(1);
    QVERIFY(QTest::qWaitForWindowExposed(w));
    QStringList carried;
    QList<QObject*> sources;
    // The runner replaces the real drag loop. It records the payload and source and then deletes
    // the drag, so each captured drag is freed here.
    dragPlanetCanvas::setDragRunner([&](QDrag* drag) {
        carried.append(QString::fromUtf8(drag->mimeData()->data(dragPlanetCanvas::planMimeType())));
        sources.append(drag->source());
        delete drag;
    });

    dragPlanetCanvas* icon = w->ioCanvas();
    // A false return means the icon does not ask for the matching mouse-up. The drag starts at
    // once on mouse-down.
    QCOMPARE(icon->Event_MouseDown(5, 5), false);
    QCOMPARE(carried, QStringList{QStringLiteral("io")});

    // A click released without moving runs the drag once.
    QTest::mouseClick(w->callistoCanvas(), Qt::LeftButton, {}, QPoint(10, 10));
    // Press and release add exactly one entry. The release therefore starts no second drag.
    QCOMPARE(carried, (QStringList{QStringLiteral("io"), QStringLiteral("callisto")}));
    QCOMPARE(sources.last(), static_cast<QObject*>(w->callistoCanvas()));
}

// ---- a window made anew ---------------------------------------------------------------

void TestMainWindowControls::reopenedWindowStartsAfresh()
{
    MainWindow* first = openWindow(0);
    QPointer<MainWindow> old(first);
    first->EditField1()->setText(QStringLiteral("12"));
    first->inputYearsField()->setText(QStringLiteral("3"));
    first->PopupMenu1()->setListIndex(2);
    first->MainTabs()->setValue(3);
    first->Close();
    // Close schedules deletion. Running the deferred deletes here makes the window actually go
    // away before a new one is fetched.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(old.isNull());

    MainWindow* w = instance::MainWindow();
    // A second call returns the same window, so only one new instance is made.
    QCOMPARE(instance::MainWindow(), w);
    w->runOpenStep(); // does nothing when the open step already ran
    QVERIFY(w->isOpen());
    QCOMPARE(w->EditField1()->Text(), QString());
    QCOMPARE(w->inputYearsField()->Text(), QString());
    // The same row counts as on the first open show that reopening fills the pop-ups once, without
    // adding rows to earlier ones.
    QCOMPARE(w->PopupMenu1()->ListCount(), 11);
    QCOMPARE(w->PopupMenu1()->Text(), QStringLiteral("kilograms (kg)"));
    QCOMPARE(w->PlanetPopup()->ListCount(), 33);
    QCOMPARE(w->PopupDestination()->ListCount(), 17);
    // The stored page 3, written when the old window changed page, is restored. The typed text and
    // the chosen unit are not.
    QCOMPARE(w->MainTabs()->Value(), 3);
    QCOMPARE(w->MainTabs()->geometry(), QRect(-7, 6, 590, 457));
    w->makeLaterControls();
    QCOMPARE(controlNames(w).size(), 89);
}

void TestMainWindowControls::sizePageIsMadeWhenFirstNeeded_data()
{
    QTest::addColumn<int>("storedPage");
    QTest::addColumn<QString>("need");
    QTest::newRow("idle time after the first frame") << 0 << QStringLiteral("idle");
    QTest::newRow("one of its controls asked for") << 3 << QStringLiteral("control");
    QTest::newRow("the page shown") << 2 << QStringLiteral("page");
    // An empty need marks the row where the page is built with the rest, so no trigger is
    // exercised.
    QTest::newRow("the window opening on it") << 1 << QString();
}

// The size page's 39 controls are left out of a window that opens on another
// page until the first frame is on the screen, or until the page or one of
// them is asked for; then they are as if they had been made with the others.
void TestMainWindowControls::sizePageIsMadeWhenFirstNeeded()
{
    QFETCH(int, storedPage);
    QFETCH(QString, need);
    MainWindow* w = openWindow(storedPage);
    if (storedPage == 1) {
        QVERIFY(!w->controlsLeftForLater());
    } else {
        // With the size page left out, the window holds 89 - 39 = 50 controls.
        QCOMPARE(controlNames(w).size(), 89 - 39);
        QVERIFY(w->controlsLeftForLater());
        QVERIFY(!w->content()->findChild<dragPlanetCanvas*>());
        QVERIFY(!w->content()->findChild<compareCanvas*>());
        if (need == QLatin1String("idle")) {
            QVERIFY(QTest::qWaitForWindowExposed(w));
            // Waiting for exposure comes first, because the left-out controls are built only after
            // the first frame is on the screen.
            QVERIFY(finishIdleWork());
        } else if (need == QLatin1String("control")) {
            // A lookup by name for a left-out control builds all of them, not just the one asked
            // for.
            QVERIFY(w->control<compareCanvas>(QStringLiteral("dropCanvas2")));
        } else {
            w->MainTabs()->setValue(1);
        }
    }
    QVERIFY(!w->controlsLeftForLater());
    QCOMPARE(controlNames(w).size(), 89);

    compareCanvas* box = w->dropCanvas2();
    // Drops are enabled by the box's open event, so acceptDrops shows the late controls went
    // through the same open handling as the others.
    QVERIFY(box->acceptDrops()); // its open event ran
    QCOMPARE(box->parentWidget(), w->MainTabs()->widget(1));
    QCOMPARE(QRect(box->mapTo(w->content(), QPoint(0, 0)), box->size()), QRect(213, 220, 150, 150));
    // The late controls must take the design's colours, matched here against a control made with
    // the window.
    QCOMPARE(box->palette(), w->EditField1()->palette()); // the design's colours
    QCOMPARE(w->description3()->palette(), w->EditField1()->palette());
    QCOMPARE(w->EarthCanvas()->toolTip(), QStringLiteral("Earth"));
    QCOMPARE(w->EarthCanvas()->accessibleName(), QStringLiteral("Earth"));

    // On show, the page has its icons.
    w->MainTabs()->setValue(1);
    // Building the controls does not draw the icons. Only showing the page does.
    QVERIFY(!w->EarthCanvas()->Backdrop().isNull());
}

// A fixed 575 x 430 document window with close and minimise buttons only,
// titled with the version, showing the application's menu bar.
void TestMainWindowControls::windowDesign()
{
    MainWindow* w = openWindow(0);
    QVERIFY(QTest::qWaitForWindowExposed(w));
    QVERIFY(w->isVisible());
    // The title is compared as an exact string.
    QCOMPARE(w->windowTitle(), QStringLiteral("Orbivox™ 2.0.2"));
    QCOMPARE(w->content()->size(), QSize(575, 430));
    // Equal minimum and maximum sizes fix the window's size.
    QCOMPARE(w->minimumSize(), w->maximumSize());
    QVERIFY(w->windowFlags() & Qt::WindowCloseButtonHint);
    QVERIFY(w->windowFlags() & Qt::WindowMinimizeButtonHint);
    QVERIFY(!(w->windowFlags() & Qt::WindowMaximizeButtonHint));
    // The window shows the application's shared menu bar model, not a copy of its own.
    QCOMPARE(w->menuBarModel(), static_cast<tk::MenuBar*>(instance::Menu()));
    QVERIFY(w->menuWidget() && w->menuWidget()->isVisible());
    QCOMPARE(w->UntitledMenu2(), instance::Menu()->findItem(QStringLiteral("UntitledMenu2")));
    // The window's menu accessors return the very items the shared menu holds under those names.
    QCOMPARE(w->FileWeightConversions(), instance::Menu()->findItem(QStringLiteral("FileWeightConversions")));
}

QTEST_MAIN(TestMainWindowControls)
#include "tst_mainwindow_controls.moc"
