// What a screen reader hears: every number field is named by its label, every
// pop-up by its chosen row (and described by what it chooses), picture wells and
// world icons are images named by the world they show, and comparison boxes
// images named by the world and radius they show, also after drops; the about
// box's pictures are named, its hidden spot is not shown to readers, and no
// picture reaches past its window. What a reader hears over AT-SPI, and the
// announcements of changed rows, are in tst_atspi.
#include "comparison/compareCanvas.h"
#include "infowindows/AboutDialog.h"
#include "comparison/dragPlanetCanvas.h"
#include "mainwindow/MainWindow.h"
#include "support/AppFixture.h"
#include "support/PopupDescriptions.h"
#include "toolkit/Controls.h"
#include "toolkit/TabPanel.h"

#include <QAccessible>
#include <QMimeData>
#include <QtTest>
#include <memory>

namespace {

const QString CR = QString(QChar(13));

// Asks Qt's accessibility layer for the widget's interface and returns its Name text, or an empty
// string when Qt gives no interface, so a lack shows up as a failed comparison rather than a
// crash.
QString accessibleName(QWidget* widget)
{
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(widget);
    return face ? face->text(QAccessible::Name) : QString();
}

// The eight pop-ups, each with what it chooses and one of its rows.
void addPopupRows()
{
    // Each row's data tag is the pop-up's object name, which the test functions use to find the
    // control. Index i pairs popupDescriptions with rows, so the two must keep the same order, and
    // rows.at(i) throws std::out_of_range if popupDescriptions grows past eight entries.
    QTest::addColumn<QString>("description");
    QTest::addColumn<QString>("row");
    const std::array<const char*, 8> rows{"pounds (lbs)", "Mars",      "metric tons", "Jovian",
                                          "Voyager 1",    "miles",     "Neptune",     "years"};
    for (size_t i = 0; i < popupDescriptions.size(); ++i)
        QTest::newRow(popupDescriptions.at(i).popup)
            << QString::fromUtf8(popupDescriptions.at(i).description) << QString::fromUtf8(rows.at(i));
}

} // namespace

// Every test starts from a fresh fixture whose lists are loaded, with the main window past its
// opening step and showing page 1; w points into that window until cleanup.
class TestAccessibility : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void controlsAreNamed_data();
    void controlsAreNamed();
    void popupsAreHeardByTheirChosenRow_data();
    void popupsAreHeardByTheirChosenRow();
    void popupsAreHeardByTheRowTheUserChooses_data();
    void popupsAreHeardByTheRowTheUserChooses();
    void aPopupWithNoRowIsNamedByWhatItChooses();
    void popupsGiveTheirChosenRowAsValue();
    void picturesAreImages_data();
    void picturesAreImages();
    void everyIconIsNamedByItsWorld();
    void wellsFollowTheirWorld_data();
    void wellsFollowTheirWorld();
    void boxesFollowTheirDrops_data();
    void boxesFollowTheirDrops();
    void boxesAreNamedAgainOnANewVisit();
    void aboutBoxPictures_data();
    void aboutBoxPictures();
    void aPageWithNothingToFocusHandsTheFocusToItsTab();

private:
    // Looks a control up by object name anywhere under the main window, and warns with the name
    // when none matches, so the QVERIFY that follows fails with the missing control named in the
    // log.
    QWidget* find(const QString& name) const
    {
        auto* widget = w->findChild<QWidget*>(name);
        if (!widget)
            qWarning("no control named %s", qPrintable(name));
        return widget;
    }
    // The three comparison boxes' accessible names in box order, so a test can compare all of them
    // against one expected list.
    QStringList boxNames() const
    {
        return {accessibleName(w->dropCanvas1()), accessibleName(w->dropCanvas2()), accessibleName(w->dropCanvas3())};
    }

    std::unique_ptr<AppFixture> fixture;
    MainWindow* w = nullptr;
};

void TestAccessibility::init()
{
    fixture = std::make_unique<AppFixture>();
    fixture->app->loadArrays();
    w = instance::MainWindow();
    w->runOpenStep();
    // Page 1 is the size-comparison page ("Size Comparisons", as the last test hears from its
    // tab), which holds the boxes and world icons that several tests use.
    w->MainTabs()->setValue(1);
}

void TestAccessibility::cleanup()
{
    w = nullptr;
    fixture.reset();
}

void TestAccessibility::controlsAreNamed_data()
{
    // The data tag is the control's object name, and the column holds the name a reader should
    // hear. The three answer fields each share the text "Answer:" of their own label.
    QTest::addColumn<QString>("name");
    // fields, by their labels
    QTest::newRow("EditField1") << "If something weighs";
    QTest::newRow("EditField2") << "Answer:";
    QTest::newRow("inputYearsField") << "If something is";
    QTest::newRow("outputYearsField") << "Answer:";
    QTest::newRow("outputTravelTimeField") << "Answer:";
    // labels, without the blanks that end some of them
    QTest::newRow("StaticText1") << "If something weighs";
    QTest::newRow("StaticText2") << "how much would it weigh on";
    // world icons, by their worlds
    QTest::newRow("SunCanvas") << "Sun";
    QTest::newRow("ioCanvas") << "Io";
    QTest::newRow("HaumeaCanvas") << "Haumea";
    QTest::newRow("TritonCanvas") << "Triton";
}

void TestAccessibility::controlsAreNamed()
{
    QFETCH(QString, name);
    // The data tag doubles as the object name, so each row needs no second column for it.
    QWidget* control = find(QString::fromLatin1(QTest::currentDataTag()));
    QVERIFY(control);
    QCOMPARE(accessibleName(control), name);
}

void TestAccessibility::popupsAreHeardByTheirChosenRow_data()
{
    addPopupRows();
}

void TestAccessibility::popupsAreHeardByTheirChosenRow()
{
    QFETCH(QString, description);
    QFETCH(QString, row);
    auto* popup = qobject_cast<tk::PopupMenu*>(find(QString::fromLatin1(QTest::currentDataTag())));
    QVERIFY(popup);
    const int index = popup->findText(row);
    // The index must be above 0, not just found, because the test first chooses row 0 and then
    // this row, and only a different row makes the second choice a change that renames the pop-up.
    QVERIFY2(index > 0, qPrintable(row));
    popup->setListIndex(0);
    popup->setListIndex(index);
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(popup);
    QVERIFY(face);
    QCOMPARE(face->role(), QAccessible::ComboBox);
    QCOMPARE(face->text(QAccessible::Name), row);
    QCOMPARE(face->text(QAccessible::Description), description);
    // Expandable tells a reader that the combo box opens a list.
    QVERIFY(face->state().expandable);
}

void TestAccessibility::popupsAreHeardByTheRowTheUserChooses_data()
{
    addPopupRows();
}

void TestAccessibility::popupsAreHeardByTheRowTheUserChooses()
{
    QFETCH(QString, row);
    auto* popup = qobject_cast<tk::PopupMenu*>(find(QString::fromLatin1(QTest::currentDataTag())));
    QVERIFY(popup);
    // Starts from the row of the data, so the Down key below has a known row to move from.
    popup->setListIndex(popup->findText(row));
    // Down chooses the next row (past a separator)
    QTest::keyClick(popup, Qt::Key_Down);
    QVERIFY(popup->Text() != row);
    QVERIFY(!popup->Text().isEmpty());
    // The name must follow the text chosen through the keyboard, not only through setListIndex.
    QCOMPARE(accessibleName(popup), popup->Text());
}

void TestAccessibility::aPopupWithNoRowIsNamedByWhatItChooses()
{
    tk::PopupMenu* popup = w->PopupTime();
    // An index of -1 leaves no row chosen, so the name falls back to what the pop-up chooses
    // rather than to a row.
    popup->setListIndex(-1);
    QCOMPARE(accessibleName(popup), QStringLiteral("Unit of the travel time"));
}

void TestAccessibility::popupsGiveTheirChosenRowAsValue()
{
    tk::PopupMenu* popup = w->PlanetPopup();
    popup->setListIndex(popup->findText(QStringLiteral("Jupiter")));
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(popup);
    QVERIFY(face);
    QCOMPARE(face->text(QAccessible::Value), QStringLiteral("Jupiter"));
    // the list of rows is there to read
    QCOMPARE(face->childCount(), 1);
    QVERIFY(face->child(0));
    QCOMPARE(face->indexOfChild(face->child(0)), 0);
}

void TestAccessibility::picturesAreImages_data()
{
    QTest::addColumn<QString>("name");
    QTest::newRow("ImageWell1") << "Mars";
    QTest::newRow("yearImagewell") << "Mars";
    QTest::newRow("travelImagewell") << "Moon";
    QTest::newRow("SunCanvas") << "Sun";
    QTest::newRow("europaCanvas") << "Europa";
    QTest::newRow("ErisCanvas") << "Eris";
    // The boxes start out showing the Earth, so their name carries the Earth's radius before any
    // drop.
    QTest::newRow("dropCanvas1") << "Earth, Radius: 6378 km";
    QTest::newRow("dropCanvas3") << "Earth, Radius: 6378 km";
}

void TestAccessibility::picturesAreImages()
{
    QFETCH(QString, name);
    QWidget* picture = find(QString::fromLatin1(QTest::currentDataTag()));
    QVERIFY(picture);
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(picture);
    QVERIFY(face);
    QCOMPARE(face->role(), QAccessible::Graphic);
    QCOMPARE(face->text(QAccessible::Name), name);
    QAccessibleImageInterface* image = face->imageInterface();
    QVERIFY(image);
    QCOMPARE(image->imageDescription(), name);
    // The size a reader is told is the widget's own size, unscaled.
    QCOMPARE(image->imageSize(), picture->size());
}

void TestAccessibility::everyIconIsNamedByItsWorld()
{
    // The count covers every draggable world icon anywhere in the main window, so adding or
    // removing an icon changes the 32.
    const QList<dragPlanetCanvas*> icons = w->findChildren<dragPlanetCanvas*>();
    QCOMPARE(icons.size(), 32);
    for (dragPlanetCanvas* icon : icons) {
        QVERIFY2(!accessibleName(icon).isEmpty(), qPrintable(icon->objectName()));
        // the world of its help tag, which may differ in letter case from the control's name
        QCOMPARE(accessibleName(icon), icon->toolTip());
        QVERIFY(accessibleName(icon).compare(icon->worldName(), Qt::CaseInsensitive) == 0);
        // said once: the help tag that repeats it is no description
        QCOMPARE(QAccessible::queryAccessibleInterface(icon)->text(QAccessible::Description), QString());
    }
}

void TestAccessibility::wellsFollowTheirWorld_data()
{
    QTest::addColumn<QString>("popup");
    QTest::addColumn<QString>("row");
    QTest::addColumn<QString>("well");
    QTest::addColumn<QString>("world");
    QTest::newRow("weight: Jupiter") << "PlanetPopup" << "Jupiter" << "ImageWell1" << "Jupiter";
    QTest::newRow("weight: the Moon") << "PlanetPopup" << "Moon" << "ImageWell1" << "Moon";
    QTest::newRow("year: jovian") << "PopupAdjectives" << "jovian" << "yearImagewell" << "Jupiter";
    QTest::newRow("year: martian") << "PopupAdjectives" << "martian" << "yearImagewell" << "Mars";
    QTest::newRow("travel: Neptune") << "PopupDestination" << "Neptune" << "travelImagewell" << "Neptune";
    QTest::newRow("travel: Pluto") << "PopupDestination" << "Pluto" << "travelImagewell" << "Pluto";
    QTest::newRow("travel: Sirius") << "PopupDestination" << "Sirius" << "travelImagewell" << "Sirius";
    QTest::newRow("travel: Proxima Centauri")
        << "PopupDestination" << "Proxima Centauri" << "travelImagewell" << "Proxima Centauri";
    QTest::newRow("travel: the separator row shows the Earth") << "PopupDestination" << "-" << "travelImagewell" << "Earth";
}

void TestAccessibility::wellsFollowTheirWorld()
{
    QFETCH(QString, popup);
    QFETCH(QString, row);
    QFETCH(QString, well);
    QFETCH(QString, world);
    auto* menu = qobject_cast<tk::PopupMenu*>(find(popup));
    QVERIFY(menu);
    // MatchFixedString matches without regard to case, so "jovian" and "martian" find their rows.
    // The "-" row in the destination list is the separator, and choosing it shows the Earth.
    const int index = menu->findText(row, Qt::MatchFixedString);
    QVERIFY2(index >= 0, qPrintable(row));
    // away from the row first, so that choosing it is a change
    menu->setListIndex(index == 0 ? 1 : 0);
    menu->setListIndex(index);
    QCOMPARE(accessibleName(find(well)), world);
}

void TestAccessibility::boxesFollowTheirDrops_data()
{
    // For example, "2 Moon" drops the Moon's icon on box 2, and the names column lists the three
    // boxes in order.
    QTest::addColumn<QStringList>("drops"); // "<box> <world>"
    QTest::addColumn<QStringList>("names");
    const QString earth = QStringLiteral("Earth, Radius: 6378 km");
    QTest::newRow("fresh page") << QStringList() << QStringList{earth, earth, earth};
    QTest::newRow("the Moon on box 2") << QStringList{"2 Moon"}
                                       << QStringList{earth, "Moon, Radius: 1738 km", earth};
    // For Haumea the name marks the radius as a mean one.
    QTest::newRow("a mean radius") << QStringList{"1 Haumea"} << QStringList{"Haumea, Radius: 718 km (mean)", earth, earth};
    // Box 3 ends with Io, not the Sun. The lower-case "io" matches the icon's object name
    // ioCanvas.
    QTest::newRow("a later drop replaces the world")
        << QStringList{"3 Sun", "3 io"} << QStringList{earth, earth, "Io, Radius: 1821 km"};
    QTest::newRow("three drops") << QStringList{"1 Jupiter", "2 Saturn", "3 callisto"}
                                 << QStringList{"Jupiter, Radius: 71492 km", "Saturn, Radius: 60268 km",
                                                "Callisto, Radius: 2403 km"};
}

void TestAccessibility::boxesFollowTheirDrops()
{
    QFETCH(QStringList, drops);
    QFETCH(QStringList, names);
    const std::array boxes{w->dropCanvas1(), w->dropCanvas2(), w->dropCanvas3()};
    for (const QString& drop : drops) {
        // For "3 callisto", section 0 gives box 3, and everything after the first blank gives
        // "callisto", so the icon sought is callistoCanvas.
        const int box = drop.section(QLatin1Char(' '), 0, 0).toInt();
        auto* icon = w->findChild<dragPlanetCanvas*>(drop.section(QLatin1Char(' '), 1) + QStringLiteral("Canvas"));
        QVERIFY(icon);
        // The unique_ptr owns the drag data and frees it once the drop returns. The drop handler
        // is called directly, so no real drag-and-drop session is needed.
        std::unique_ptr<QMimeData> data(icon->dragData());
        // Boxes are numbered from 1 in the data, so box 3 is boxes.at(2). A number outside 1 to 3
        // throws std::out_of_range.
        boxes.at(size_t(box - 1))->Event_DropObject(data.get(), Qt::CopyAction);
    }
    QCOMPARE(boxNames(), names);
}

void TestAccessibility::boxesAreNamedAgainOnANewVisit()
{
    auto* icon = w->MoonCanvas();
    std::unique_ptr<QMimeData> data(icon->dragData());
    w->dropCanvas1()->Event_DropObject(data.get(), Qt::CopyAction);
    QCOMPARE(boxNames().at(0), QStringLiteral("Moon, Radius: 1738 km"));
    // Leaving the page and coming back resets all three boxes to the Earth, so a drop does not
    // outlast the visit.
    w->MainTabs()->setValue(0);
    w->MainTabs()->setValue(1);
    const QString earth = QStringLiteral("Earth, Radius: 6378 km");
    QCOMPARE(boxNames(), QStringList({earth, earth, earth}));
}

void TestAccessibility::aboutBoxPictures_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("shown");
    // The part of the picture inside the box's 470 x 340 content.
    QTest::addColumn<QRect>("inside");
    // Each rectangle reaches one edge of the 470 x 340 content: for Canvas1, 395 + 75 = 470 on the
    // right. For Canvas2 and Canvas3, 314 + 26 = 340 and 282 + 58 = 340 at the bottom.
    QTest::newRow("Canvas1") << "Orbivox logo" << true << QRect(395, 10, 75, 68);
    // The spot has no name and is marked invisible, so a reader skips it.
    QTest::newRow("Canvas2") << "" << false << QRect(0, 314, 25, 26); // the build-information spot
    QTest::newRow("Canvas3") << "Sirius" << true << QRect(189, 282, 142, 58);
}

// Each runs past an edge of the box; a reader is told only of the part inside.
void TestAccessibility::aboutBoxPictures()
{
    QFETCH(QString, name);
    QFETCH(bool, shown);
    QFETCH(QRect, inside);
    AboutDialog* about = instance::AboutDialog();
    // The box is shown before any geometry is read, so the global positions compared below are
    // those of the laid-out window.
    about->Show();
    auto* canvas = about->findChild<QWidget*>(QString::fromLatin1(QTest::currentDataTag()));
    QVERIFY(canvas);
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(canvas);
    QVERIFY(face);
    QCOMPARE(face->role(), QAccessible::Graphic);
    QCOMPARE(face->text(QAccessible::Name), name);
    QCOMPARE(!face->state().invisible, shown);
    const QRect window(about->mapToGlobal(QPoint(0, 0)), about->size());
    QVERIFY(!face->rect().isEmpty());
    QVERIFY(window.contains(face->rect()));
    // The rectangle a reader gets is the canvas's full rectangle clipped to the window; the next
    // line states the same area in content coordinates from the data.
    QCOMPARE(face->rect(), window & QRect(canvas->mapToGlobal(QPoint(0, 0)), canvas->size()));
    QCOMPARE(face->rect(), QRect(about->content()->mapToGlobal(inside.topLeft()), inside.size()));
}

// Qt hands the focus to a page itself when it has no control to take it:
// the tab, which names the page, takes it instead.
void TestAccessibility::aPageWithNothingToFocusHandsTheFocusToItsTab()
{
    // Page 3 holds the spacecraft pop-up, a control that takes the focus, so the focus is known to
    // sit on a page control before the switch to page 1.
    w->MainTabs()->setValue(3);
    w->Show();
    w->PopupCraft()->setFocus();
    QCOMPARE(w->focusWidget(), w->PopupCraft());
    w->MainTabs()->setValue(1);
    QCOMPARE(w->focusWidget(), w->MainTabs()->tabBar());
    QCOMPARE(accessibleName(w->focusWidget()), QStringLiteral("Size Comparisons"));
}

QTEST_MAIN(TestAccessibility)
#include "tst_accessibility.moc"
