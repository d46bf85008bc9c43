// The main window's controls: creation with their design values, accessors
// and the connections of their events to the window's handlers.
#include "comparison/compareCanvas.h"
#include "comparison/dragPlanetCanvas.h"
#include "mainwindow/MainWindow.h"
#include "mainwindow/selectEditField.h"
#include "toolkit/Controls.h"
#include "toolkit/TabPanel.h"
#include "toolkit/TextServices.h"

#include <QColor>
#include <array>
#include <limits>
#include <variant>

namespace {

// ---- the design ------------------------------------------------------------

enum class Kind { Label, NumberField, PopupMenu, Separator, PictureWell, PushButton, WorldIcon, ComparisonBox };
enum class Align { Default, Left, Right, Centre };

// Design flags of a control.
enum Flag : unsigned {
    None = 0,
    Wraps = 1,       // a multi-line label
    SmallFont = 2,   // "SmallSystem" in place of "System"
    ReadOnly = 4,    // a number field the user cannot type into
};

struct ControlDesign {
    const char* name;
    Kind kind;
    int page;
    QRect rect;                 // window coordinates; a world icon takes its place from the grid
    const char* text = "";      // label text, button caption or pop-up rows (separated by CR)
    Align align = Align::Default;
    unsigned flags = None;
    int textSize = 0;           // design units; 0 keeps the font's default size
    int startRow = 0;           // pop-up menus
};

constexpr int Weight = 0, Size = 1, Year = 2, Travel = 3;

const char* const mainTabsCaptions = "Weight Conversions\rSize Comparisons\rYear Conversions\rTravel Times";
constexpr QRect mainTabsRect(-2, 6, 580, 457);

const char* const travelNote =
    "These travel times assume the shortest possible distance between the two planets, taken as the difference "
    "of their semi-major axes. This makes them too short, because the planets are always moving and most "
    "travellers cannot keep up the listed speed for a whole journey. For extremely low and extremely high speeds "
    "the result is still a good approximation. For modern interplanetary spacecraft, whose flight path can stray "
    "far from a straight line, the actual flight time may be considerably longer.";

// The 88 controls on the pages, in creation order.
const std::array<ControlDesign, 88> controlDesigns{{
    {"StaticText1", Kind::Label, Weight, {16, 47, 169, 17}, "If something weighs ", Align::Right},
    {"EditField1", Kind::NumberField, Weight, {189, 44, 87, 22}},
    {"PopupMenu1", Kind::PopupMenu, Weight, {284, 44, 141, 20}},
    {"StaticText4", Kind::Label, Weight, {430, 46, 124, 18}, "on Earth,", Align::Left},
    {"StaticText2", Kind::Label, Weight, {38, 74, 226, 20}, "how much would it weigh on", Align::Right, Wraps},
    {"PlanetPopup", Kind::PopupMenu, Weight, {270, 72, 124, 20}},
    {"StaticText6", Kind::Label, Weight, {404, 73, 60, 16}, "?", Align::Left},
    {"Separator2", Kind::Separator, Weight, {13, 103, 550, 4}},
    {"ImageWell1", Kind::PictureWell, Weight, {66, 118, 155, 155}},
    {"planetDescriptionStatic", Kind::Label, Weight, {249, 124, 263, 152}, "", Align::Left, Wraps, 11},
    {"StaticText3", Kind::Label, Weight, {13, 293, 123, 18}, "Answer:", Align::Right},
    {"EditField2", Kind::NumberField, Weight, {142, 290, 97, 22}, "", Align::Default, ReadOnly},
    {"PopupMenu3", Kind::PopupMenu, Weight, {247, 291, 141, 20}},
    {"StaticText7", Kind::Label, Weight, {394, 293, 149, 16}, "on Earth.", Align::Left},
    {"Separator1", Kind::Separator, Weight, {13, 335, 550, 4}},
    {"StaticText8", Kind::Label, Weight, {7, 353, 561, 39},
     "An object's weight is determined by its mass, the planet's mass, and the planet's radius.", Align::Centre, Wraps | SmallFont},
    {"PushButton2", Kind::PushButton, Weight, {50, 383, 210, 20}, "Weight and Mass…"},
    {"MercuryCanvas", Kind::WorldIcon, Size, {}},
    {"VenusCanvas", Kind::WorldIcon, Size, {}},
    {"EarthCanvas", Kind::WorldIcon, Size, {}},
    {"MarsCanvas", Kind::WorldIcon, Size, {}},
    {"JupiterCanvas", Kind::WorldIcon, Size, {}},
    {"SaturnCanvas", Kind::WorldIcon, Size, {}},
    {"UranusCanvas", Kind::WorldIcon, Size, {}},
    {"NeptuneCanvas", Kind::WorldIcon, Size, {}},
    {"MoonCanvas", Kind::WorldIcon, Size, {}},
    {"ioCanvas", Kind::WorldIcon, Size, {}},
    {"europaCanvas", Kind::WorldIcon, Size, {}},
    {"ganymedeCanvas", Kind::WorldIcon, Size, {}},
    {"callistoCanvas", Kind::WorldIcon, Size, {}},
    {"MimasCanvas", Kind::WorldIcon, Size, {}},
    {"EnceladusCanvas", Kind::WorldIcon, Size, {}},
    {"TethysCanvas", Kind::WorldIcon, Size, {}},
    {"DioneCanvas", Kind::WorldIcon, Size, {}},
    {"RheaCanvas", Kind::WorldIcon, Size, {}},
    {"TitanCanvas", Kind::WorldIcon, Size, {}},
    {"IapetusCanvas", Kind::WorldIcon, Size, {}},
    {"MirandaCanvas", Kind::WorldIcon, Size, {}},
    {"UmbrielCanvas", Kind::WorldIcon, Size, {}},
    {"TitaniaCanvas", Kind::WorldIcon, Size, {}},
    {"OberonCanvas", Kind::WorldIcon, Size, {}},
    {"TritonCanvas", Kind::WorldIcon, Size, {}},
    {"instructionsText", Kind::Label, Size, {41, 180, 497, 35},
     "Drag up to three planets or moons from above to the\rboxes below to see their true relative sizes.", Align::Centre, Wraps | SmallFont},
    {"dropCanvas1", Kind::ComparisonBox, Size, {43, 220, 150, 150}},
    {"dropCanvas2", Kind::ComparisonBox, Size, {213, 220, 150, 150}},
    {"dropCanvas3", Kind::ComparisonBox, Size, {382, 220, 150, 150}},
    {"description1", Kind::Label, Size, {43, 374, 139, 50}, "", Align::Left, Wraps, 12},
    {"description2", Kind::Label, Size, {213, 374, 139, 50}, "", Align::Left, Wraps, 12},
    {"description3", Kind::Label, Size, {382, 374, 139, 50}, "", Align::Left, Wraps, 12},
    {"PushButton4", Kind::PushButton, Year, {50, 383, 210, 20}, "The Lengths of Years…"},
    {"inputYearsField", Kind::NumberField, Year, {210, 44, 87, 22}},
    {"outputYearsField", Kind::NumberField, Year, {142, 290, 97, 22}, "", Align::Default, ReadOnly},
    {"StaticText9", Kind::Label, Year, {279, 74, 268, 20}, "years old would it be?", Align::Left, Wraps},
    {"PopupAdjectives", Kind::PopupMenu, Year, {114, 72, 153, 20}},
    {"StaticText10", Kind::Label, Year, {20, 47, 184, 17}, "If something is", Align::Right},
    {"StaticText11", Kind::Label, Year, {13, 293, 123, 18}, "Answer:", Align::Right},
    {"yearImagewell", Kind::PictureWell, Year, {66, 118, 155, 155}},
    {"StaticText12", Kind::Label, Year, {304, 47, 245, 18}, "Earth years old, how many", Align::Left},
    {"SunCanvas", Kind::WorldIcon, Size, {}},
    {"yearUnitField", Kind::Label, Year, {251, 293, 225, 16}, "martian years.", Align::Left},
    {"StaticText13", Kind::Label, Year, {0, 353, 575, 39},
     "The length of a planet's year is the amount of time it takes the planet to orbit its sun once.", Align::Centre, Wraps | SmallFont},
    {"Separator3", Kind::Separator, Year, {13, 335, 550, 4}},
    {"Separator4", Kind::Separator, Year, {13, 103, 550, 4}},
    {"yearDataField", Kind::Label, Year, {249, 123, 306, 167}, "", Align::Left, Wraps, 12},
    {"PushButton1", Kind::PushButton, Year, {300, 383, 210, 20}, "Property Glossary…"},
    {"StaticText15", Kind::Label, Travel, {45, 74, 226, 20}, "if travelling at the speed of a", Align::Right, Wraps},
    {"PopupCraft", Kind::PopupMenu, Travel, {276, 72, 206, 20}},
    {"Separator5", Kind::Separator, Travel, {13, 103, 550, 4}},
    {"StaticText17", Kind::Label, Travel, {168, 230, 226, 20}, "Distance to destination:", Align::Right, Wraps},
    {"PopupDistanceDestination", Kind::PopupMenu, Travel, {402, 253, 153, 20},
     "kilometers\rmiles\r-\rastronomical units\rlight years\rparsecs"},
    {"Separator6", Kind::Separator, Travel, {13, 335, 550, 4}},
    {"StaticText18", Kind::Label, Travel, {141, 290, 123, 18}, "Answer:", Align::Right},
    {"yearUnitField1", Kind::Label, Travel, {251, 317, 225, 16}, "times are for Earth years, etc.", Align::Left, Wraps | SmallFont},
    {"travelImagewell", Kind::PictureWell, Travel, {66, 118, 155, 155}},
    {"MakemakeCanvas", Kind::WorldIcon, Size, {}},
    {"CeresCanvas", Kind::WorldIcon, Size, {}},
    {"PlutoCanvas", Kind::WorldIcon, Size, {}},
    {"HaumeaCanvas", Kind::WorldIcon, Size, {}},
    {"ErisCanvas", Kind::WorldIcon, Size, {}},
    {"ArielCanvas", Kind::WorldIcon, Size, {}},
    {"StaticText14", Kind::Label, Travel, {8, 47, 359, 17}, "How long would it take to travel from the Earth to", Align::Right},
    {"StaticText20", Kind::Label, Travel, {488, 74, 36, 20}, "?", Align::Left, Wraps},
    {"outputTravelTimeField", Kind::NumberField, Travel, {276, 288, 114, 22}, "", Align::Right, ReadOnly},
    {"craftDescriptionField", Kind::Label, Travel, {249, 119, 306, 99}, "", Align::Left, Wraps | SmallFont},
    {"PopupDestination", Kind::PopupMenu, Travel, {375, 44, 153, 20}},
    {"StaticText21", Kind::Label, Travel, {13, 345, 550, 68}, travelNote, Align::Centre, Wraps | SmallFont},
    {"planetDistanceFromEarthStatic", Kind::Label, Travel, {229, 256, 165, 20}, "", Align::Right, Wraps},
    {"PopupTime", Kind::PopupMenu, Travel, {402, 289, 153, 20}, "hours\rdays\ryears\rdecades\rcenturies", Align::Default, None, 0, 1},
}};

// The world icons' grid on the size page: column k at left 49 + 44k, the rows
// at tops 48, 90 and 132; each name is also the icon's help tag.
constexpr int iconSize = 38;
constexpr int iconGridLeft = 49;
constexpr int iconGridStep = 44;
const std::array<int, 3> iconRowTops{48, 90, 132};
const std::array<std::array<const char*, 11>, 3> iconGrid{{
    {"Sun", "Mercury", "Venus", "Earth", "Mars", "Ceres", "Jupiter", "Saturn", "Uranus", "Neptune", "Pluto"},
    {"Haumea", "Makemake", "Eris", "Moon", "Io", "Europa", "Ganymede", "Callisto", "Mimas", "Enceladus", "Tethys"},
    {"Dione", "Rhea", "Titan", "Iapetus", "Miranda", "Ariel", "Umbriel", "Titania", "Oberon", "Triton", nullptr},
}};

// The keyboard orders of the pages.
const std::array<const char*, 7> weightKeyboardOrder{
    "EditField1", "PopupMenu1", "PlanetPopup", "ImageWell1", "EditField2", "PopupMenu3", "PushButton2"};
const std::array<const char*, 6> yearKeyboardOrder{
    "PushButton4", "inputYearsField", "outputYearsField", "PopupAdjectives", "yearImagewell", "PushButton1"};
const std::array<const char*, 6> travelKeyboardOrder{
    "PopupCraft", "PopupDistanceDestination", "PopupTime", "travelImagewell", "outputTravelTimeField", "PopupDestination"};

// ---- names for screen readers --------------------------------------------------

// Each number field and the label before it, which names it (without the
// blanks that end some labels) and is its buddy.
struct FieldLabel {
    const char* field;
    const char* label;
};
const std::array<FieldLabel, 5> fieldLabels{{
    {"EditField1", "StaticText1"},
    {"EditField2", "StaticText3"},
    {"inputYearsField", "StaticText10"},
    {"outputYearsField", "StaticText11"},
    {"outputTravelTimeField", "StaticText18"},
}};

// Each pop-up and what it chooses, which readers are told as its description
// (its name is its chosen row).
struct PopupDescription {
    const char* popup;
    const char* description;
};
const std::array<PopupDescription, 8> popupDescriptions{{
    {"PopupMenu1", "Unit of the weight on Earth"},
    {"PlanetPopup", "World to weigh on"},
    {"PopupMenu3", "Unit of the answer"},
    {"PopupAdjectives", "Planet whose years to count"},
    {"PopupCraft", "Traveller whose speed to travel at"},
    {"PopupDistanceDestination", "Unit of the distance"},
    {"PopupDestination", "Destination"},
    {"PopupTime", "Unit of the travel time"},
}};

// ---- the wiring --------------------------------------------------------------

enum class Event { Change, LostFocus, GotFocus, TextChange, MouseDown, MouseUp, Action };

using Handler = std::variant<void (MainWindow::*)(tk::TabPanel*), void (MainWindow::*)(selectEditField*),
                             void (MainWindow::*)(tk::PopupMenu*), bool (MainWindow::*)(tk::PictureWell*, int, int),
                             void (MainWindow::*)(tk::PictureWell*, int, int), void (MainWindow::*)(tk::PushButton*)>;

struct Wire {
    const char* control;
    Event event;
    Handler handler;
};

// Each control event and the window's handler it reaches, in connection order.
const std::array<Wire, 22> wiring{{
    {"MainTabs", Event::Change, &MainWindow::MainTabs_Change},
    {"EditField1", Event::LostFocus, &MainWindow::EditField1_LostFocus},
    {"EditField1", Event::GotFocus, &MainWindow::EditField1_GotFocus},
    {"EditField1", Event::TextChange, &MainWindow::EditField1_TextChange},
    {"PopupMenu1", Event::Change, &MainWindow::PopupMenu1_Change},
    {"PlanetPopup", Event::Change, &MainWindow::PlanetPopup_Change},
    {"ImageWell1", Event::MouseDown, &MainWindow::ImageWell1_MouseDown},
    {"ImageWell1", Event::MouseUp, &MainWindow::ImageWell1_MouseUp},
    {"PopupMenu3", Event::Change, &MainWindow::PopupMenu3_Change},
    {"PushButton2", Event::Action, &MainWindow::PushButton2_Action},
    {"PushButton4", Event::Action, &MainWindow::PushButton4_Action},
    {"inputYearsField", Event::TextChange, &MainWindow::inputYearsField_TextChange},
    {"PopupAdjectives", Event::Change, &MainWindow::PopupAdjectives_Change},
    {"yearImagewell", Event::MouseDown, &MainWindow::yearImagewell_MouseDown},
    {"yearImagewell", Event::MouseUp, &MainWindow::yearImagewell_MouseUp},
    {"PushButton1", Event::Action, &MainWindow::PushButton1_Action},
    {"PopupCraft", Event::Change, &MainWindow::PopupCraft_Change},
    {"PopupDistanceDestination", Event::Change, &MainWindow::PopupDistanceDestination_Change},
    {"travelImagewell", Event::MouseDown, &MainWindow::travelImagewell_MouseDown},
    {"travelImagewell", Event::MouseUp, &MainWindow::travelImagewell_MouseUp},
    {"PopupDestination", Event::Change, &MainWindow::PopupDestination_Change},
    {"PopupTime", Event::Change, &MainWindow::PopupTime_Change},
}};

template <class... F>
struct Overloaded : F... {
    using F::operator()...;
};
// Spelled out for compilers without deduction for aggregates.
template <class... F>
Overloaded(F...) -> Overloaded<F...>;

// Connects one event of a control to its handler on the window.
void connectEvent(MainWindow* window, QWidget* control, const Wire& wire)
{
    std::visit(Overloaded{
                   [&](void (MainWindow::*h)(tk::TabPanel*)) {
                       auto* c = static_cast<tk::TabPanel*>(control);
                       c->onChange = [window, c, h] { (window->*h)(c); };
                   },
                   [&](void (MainWindow::*h)(selectEditField*)) {
                       auto* c = static_cast<selectEditField*>(control);
                       std::function<void()> slot = [window, c, h] { (window->*h)(c); };
                       if (wire.event == Event::LostFocus)
                           c->onLostFocus = slot;
                       else if (wire.event == Event::GotFocus)
                           c->onGotFocus = slot;
                       else
                           c->onTextChange = slot;
                   },
                   [&](void (MainWindow::*h)(tk::PopupMenu*)) {
                       auto* c = static_cast<tk::PopupMenu*>(control);
                       c->onChange = [window, c, h] { (window->*h)(c); };
                   },
                   [&](bool (MainWindow::*h)(tk::PictureWell*, int, int)) {
                       auto* c = static_cast<tk::PictureWell*>(control);
                       c->onMouseDown = [window, c, h](int x, int y) { return (window->*h)(c, x, y); };
                   },
                   [&](void (MainWindow::*h)(tk::PictureWell*, int, int)) {
                       auto* c = static_cast<tk::PictureWell*>(control);
                       c->onMouseUp = [window, c, h](int x, int y) { (window->*h)(c, x, y); };
                   },
                   [&](void (MainWindow::*h)(tk::PushButton*)) {
                       auto* c = static_cast<tk::PushButton*>(control);
                       c->onAction = [window, c, h] { (window->*h)(c); };
                   },
               },
               wire.handler);
}

void connectEvents(MainWindow* window, QWidget* control)
{
    const QString name = control->objectName();
    for (const Wire& wire : wiring)
        if (name == QLatin1String(wire.control))
            connectEvent(window, control, wire);
}

// ---- making the controls -----------------------------------------------------

QString text(const char* utf8)
{
    return QString::fromUtf8(utf8);
}

Qt::Alignment alignment(Align align)
{
    switch (align) {
    case Align::Right:
        return Qt::AlignRight;
    case Align::Centre:
        return Qt::AlignHCenter;
    case Align::Left:
    case Align::Default:
        break;
    }
    return Qt::AlignLeft;
}

// The world of the grid that an icon shows, and its place.
struct GridPlace {
    QString world;
    QRect rect;
};

GridPlace gridPlace(const QString& iconName)
{
    const QString world = dragPlanetCanvas::worldNameOf(iconName);
    for (size_t row = 0; row < iconGrid.size(); ++row)
        for (size_t column = 0; column < iconGrid[row].size(); ++column) {
            const char* name = iconGrid[row][column];
            if (name && tk::textEquals(world, text(name)))
                return {text(name), QRect(iconGridLeft + iconGridStep * int(column), iconRowTops[row], iconSize, iconSize)};
        }
    return {};
}

tk::Label* makeLabel(const ControlDesign& d, QWidget* page)
{
    auto* label = new tk::Label(page);
    // The window was designed on a screen where a point of text was a pixel;
    // its explicit sizes are kept as pixels, so that the long descriptions and
    // data sheets fit their frames as designed.
    label->setFontName(d.flags & SmallFont ? QStringLiteral("SmallSystem") : QStringLiteral("System"));
    if (d.textSize > 0)
        label->setTextSize(d.textSize);
    label->setText(text(d.text));
    label->setAlignment(alignment(d.align) | Qt::AlignTop);
    label->setWordWrap(d.flags & Wraps);
    return label;
}

selectEditField* makeNumberField(const ControlDesign& d, QWidget* page)
{
    auto* field = new selectEditField(page);
    field->setMaxLength(std::numeric_limits<int>::max()); // no length limit: a paste is kept whole
    field->setReadOnly(d.flags & ReadOnly);
    field->setShowsStart(d.flags & ReadOnly); // the answer fields
    if (d.align != Align::Default)
        field->setAlignment(alignment(d.align) | Qt::AlignVCenter);
    field->bindSelectAll();
    return field;
}

tk::PopupMenu* makePopupMenu(const ControlDesign& d, QWidget* page)
{
    auto* menu = new tk::PopupMenu(page);
    menu->setInitialRows(text(d.text));
    menu->setListIndex(d.startRow);
    return menu;
}

tk::PushButton* makePushButton(const ControlDesign& d, QWidget* page)
{
    auto* button = new tk::PushButton(page);
    button->setCaption(text(d.text));
    return button;
}

// Each control is made on its page, so that it takes the design's font and
// colours from there instead of changing to them.
QWidget* makeControl(const ControlDesign& d, QWidget* page)
{
    switch (d.kind) {
    case Kind::Label:
        return makeLabel(d, page);
    case Kind::NumberField:
        return makeNumberField(d, page);
    case Kind::PopupMenu:
        return makePopupMenu(d, page);
    case Kind::Separator:
        return new tk::Separator(page);
    case Kind::PictureWell:
        return new tk::PictureWell(page);
    case Kind::PushButton:
        return makePushButton(d, page);
    case Kind::WorldIcon:
        return new dragPlanetCanvas(page);
    case Kind::ComparisonBox:
        return new compareCanvas(page);
    }
    return nullptr;
}

template <size_t N>
void setKeyboardOrder(const MainWindow* window, const std::array<const char*, N>& order)
{
    for (size_t i = 1; i < N; ++i)
        QWidget::setTabOrder(window->control<QWidget>(text(order[i - 1])), window->control<QWidget>(text(order[i])));
}

} // namespace

void MainWindow::CreateControls()
{
    auto* tabs = new tk::TabPanel(content());
    tabs->setObjectName(QStringLiteral("MainTabs"));
    remember(tabs);
    tabs->setGeometry(mainTabsRect);
    for (const QString& caption : text(mainTabsCaptions).split(QLatin1Char('\r')))
        tabs->appendPage(caption);
    tabs->setValue(0);
    tabs->connectChange();
    connectEvents(this, tabs);

    const auto make = [this, tabs](const ControlDesign& d) {
        QWidget* control = makeControl(d, tabs->widget(d.page));
        control->setObjectName(text(d.name));
        remember(control);
        QRect rect = d.rect;
        if (d.kind == Kind::WorldIcon) {
            const GridPlace place = gridPlace(control->objectName());
            rect = place.rect;
            control->setToolTip(place.world);
            control->setAccessibleName(place.world);
        }
        tabs->place(control, d.page, rect);
        connectEvents(this, control);
        return control;
    };
    for (const ControlDesign& d : controlDesigns)
        if (d.page != Size)
            make(d);
    // The size page's icons, boxes and texts are made when the page or one of
    // them is first asked for, or in idle time after the first frame: a window
    // that opens on another page does not make them before it is on the screen.
    makeLater([make] {
        QList<QWidget*> made;
        for (const ControlDesign& d : controlDesigns)
            if (d.page == Size)
                made.append(make(d));
        return made;
    });

    for (const FieldLabel& f : fieldLabels) {
        auto* label = control<tk::Label>(text(f.label));
        auto* field = control<QWidget>(text(f.field));
        label->setBuddy(field);
        field->setAccessibleName(label->accessibleName());
    }
    // A pop-up is heard by its chosen row and described by what it chooses,
    // which also names it while no row is chosen.
    for (const PopupDescription& p : popupDescriptions) {
        auto* popup = control<QWidget>(text(p.popup));
        popup->setAccessibleName(text(p.description));
        popup->setAccessibleDescription(text(p.description));
    }

    setKeyboardOrder(this, weightKeyboardOrder);
    setKeyboardOrder(this, yearKeyboardOrder);
    setKeyboardOrder(this, travelKeyboardOrder);
}

tk::TabPanel* MainWindow::MainTabs() const { return control<tk::TabPanel>(QStringLiteral("MainTabs")); }
tk::Label* MainWindow::StaticText1() const { return control<tk::Label>(QStringLiteral("StaticText1")); }
selectEditField* MainWindow::EditField1() const { return control<selectEditField>(QStringLiteral("EditField1")); }
tk::PopupMenu* MainWindow::PopupMenu1() const { return control<tk::PopupMenu>(QStringLiteral("PopupMenu1")); }
tk::Label* MainWindow::StaticText4() const { return control<tk::Label>(QStringLiteral("StaticText4")); }
tk::Label* MainWindow::StaticText2() const { return control<tk::Label>(QStringLiteral("StaticText2")); }
tk::PopupMenu* MainWindow::PlanetPopup() const { return control<tk::PopupMenu>(QStringLiteral("PlanetPopup")); }
tk::Label* MainWindow::StaticText6() const { return control<tk::Label>(QStringLiteral("StaticText6")); }
tk::Separator* MainWindow::Separator2() const { return control<tk::Separator>(QStringLiteral("Separator2")); }
tk::PictureWell* MainWindow::ImageWell1() const { return control<tk::PictureWell>(QStringLiteral("ImageWell1")); }
tk::Label* MainWindow::planetDescriptionStatic() const { return control<tk::Label>(QStringLiteral("planetDescriptionStatic")); }
tk::Label* MainWindow::StaticText3() const { return control<tk::Label>(QStringLiteral("StaticText3")); }
selectEditField* MainWindow::EditField2() const { return control<selectEditField>(QStringLiteral("EditField2")); }
tk::PopupMenu* MainWindow::PopupMenu3() const { return control<tk::PopupMenu>(QStringLiteral("PopupMenu3")); }
tk::Label* MainWindow::StaticText7() const { return control<tk::Label>(QStringLiteral("StaticText7")); }
tk::Separator* MainWindow::Separator1() const { return control<tk::Separator>(QStringLiteral("Separator1")); }
tk::Label* MainWindow::StaticText8() const { return control<tk::Label>(QStringLiteral("StaticText8")); }
tk::PushButton* MainWindow::PushButton2() const { return control<tk::PushButton>(QStringLiteral("PushButton2")); }
dragPlanetCanvas* MainWindow::MercuryCanvas() const { return control<dragPlanetCanvas>(QStringLiteral("MercuryCanvas")); }
dragPlanetCanvas* MainWindow::VenusCanvas() const { return control<dragPlanetCanvas>(QStringLiteral("VenusCanvas")); }
dragPlanetCanvas* MainWindow::EarthCanvas() const { return control<dragPlanetCanvas>(QStringLiteral("EarthCanvas")); }
dragPlanetCanvas* MainWindow::MarsCanvas() const { return control<dragPlanetCanvas>(QStringLiteral("MarsCanvas")); }
dragPlanetCanvas* MainWindow::JupiterCanvas() const { return control<dragPlanetCanvas>(QStringLiteral("JupiterCanvas")); }
dragPlanetCanvas* MainWindow::SaturnCanvas() const { return control<dragPlanetCanvas>(QStringLiteral("SaturnCanvas")); }
dragPlanetCanvas* MainWindow::UranusCanvas() const { return control<dragPlanetCanvas>(QStringLiteral("UranusCanvas")); }
dragPlanetCanvas* MainWindow::NeptuneCanvas() const { return control<dragPlanetCanvas>(QStringLiteral("NeptuneCanvas")); }
dragPlanetCanvas* MainWindow::MoonCanvas() const { return control<dragPlanetCanvas>(QStringLiteral("MoonCanvas")); }
dragPlanetCanvas* MainWindow::ioCanvas() const { return control<dragPlanetCanvas>(QStringLiteral("ioCanvas")); }
dragPlanetCanvas* MainWindow::europaCanvas() const { return control<dragPlanetCanvas>(QStringLiteral("europaCanvas")); }
dragPlanetCanvas* MainWindow::ganymedeCanvas() const { return control<dragPlanetCanvas>(QStringLiteral("ganymedeCanvas")); }
dragPlanetCanvas* MainWindow::callistoCanvas() const { return control<dragPlanetCanvas>(QStringLiteral("callistoCanvas")); }
dragPlanetCanvas* MainWindow::MimasCanvas() const { return control<dragPlanetCanvas>(QStringLiteral("MimasCanvas")); }
dragPlanetCanvas* MainWindow::EnceladusCanvas() const { return control<dragPlanetCanvas>(QStringLiteral("EnceladusCanvas")); }
dragPlanetCanvas* MainWindow::TethysCanvas() const { return control<dragPlanetCanvas>(QStringLiteral("TethysCanvas")); }
dragPlanetCanvas* MainWindow::DioneCanvas() const { return control<dragPlanetCanvas>(QStringLiteral("DioneCanvas")); }
dragPlanetCanvas* MainWindow::RheaCanvas() const { return control<dragPlanetCanvas>(QStringLiteral("RheaCanvas")); }
dragPlanetCanvas* MainWindow::TitanCanvas() const { return control<dragPlanetCanvas>(QStringLiteral("TitanCanvas")); }
dragPlanetCanvas* MainWindow::IapetusCanvas() const { return control<dragPlanetCanvas>(QStringLiteral("IapetusCanvas")); }
dragPlanetCanvas* MainWindow::MirandaCanvas() const { return control<dragPlanetCanvas>(QStringLiteral("MirandaCanvas")); }
dragPlanetCanvas* MainWindow::UmbrielCanvas() const { return control<dragPlanetCanvas>(QStringLiteral("UmbrielCanvas")); }
dragPlanetCanvas* MainWindow::TitaniaCanvas() const { return control<dragPlanetCanvas>(QStringLiteral("TitaniaCanvas")); }
dragPlanetCanvas* MainWindow::OberonCanvas() const { return control<dragPlanetCanvas>(QStringLiteral("OberonCanvas")); }
dragPlanetCanvas* MainWindow::TritonCanvas() const { return control<dragPlanetCanvas>(QStringLiteral("TritonCanvas")); }
tk::Label* MainWindow::instructionsText() const { return control<tk::Label>(QStringLiteral("instructionsText")); }
compareCanvas* MainWindow::dropCanvas1() const { return control<compareCanvas>(QStringLiteral("dropCanvas1")); }
compareCanvas* MainWindow::dropCanvas2() const { return control<compareCanvas>(QStringLiteral("dropCanvas2")); }
compareCanvas* MainWindow::dropCanvas3() const { return control<compareCanvas>(QStringLiteral("dropCanvas3")); }
tk::Label* MainWindow::description1() const { return control<tk::Label>(QStringLiteral("description1")); }
tk::Label* MainWindow::description2() const { return control<tk::Label>(QStringLiteral("description2")); }
tk::Label* MainWindow::description3() const { return control<tk::Label>(QStringLiteral("description3")); }
tk::PushButton* MainWindow::PushButton4() const { return control<tk::PushButton>(QStringLiteral("PushButton4")); }
selectEditField* MainWindow::inputYearsField() const { return control<selectEditField>(QStringLiteral("inputYearsField")); }
selectEditField* MainWindow::outputYearsField() const { return control<selectEditField>(QStringLiteral("outputYearsField")); }
tk::Label* MainWindow::StaticText9() const { return control<tk::Label>(QStringLiteral("StaticText9")); }
tk::PopupMenu* MainWindow::PopupAdjectives() const { return control<tk::PopupMenu>(QStringLiteral("PopupAdjectives")); }
tk::Label* MainWindow::StaticText10() const { return control<tk::Label>(QStringLiteral("StaticText10")); }
tk::Label* MainWindow::StaticText11() const { return control<tk::Label>(QStringLiteral("StaticText11")); }
tk::PictureWell* MainWindow::yearImagewell() const { return control<tk::PictureWell>(QStringLiteral("yearImagewell")); }
tk::Label* MainWindow::StaticText12() const { return control<tk::Label>(QStringLiteral("StaticText12")); }
dragPlanetCanvas* MainWindow::SunCanvas() const { return control<dragPlanetCanvas>(QStringLiteral("SunCanvas")); }
tk::Label* MainWindow::yearUnitField() const { return control<tk::Label>(QStringLiteral("yearUnitField")); }
tk::Label* MainWindow::StaticText13() const { return control<tk::Label>(QStringLiteral("StaticText13")); }
tk::Separator* MainWindow::Separator3() const { return control<tk::Separator>(QStringLiteral("Separator3")); }
tk::Separator* MainWindow::Separator4() const { return control<tk::Separator>(QStringLiteral("Separator4")); }
tk::Label* MainWindow::yearDataField() const { return control<tk::Label>(QStringLiteral("yearDataField")); }
tk::PushButton* MainWindow::PushButton1() const { return control<tk::PushButton>(QStringLiteral("PushButton1")); }
tk::Label* MainWindow::StaticText15() const { return control<tk::Label>(QStringLiteral("StaticText15")); }
tk::PopupMenu* MainWindow::PopupCraft() const { return control<tk::PopupMenu>(QStringLiteral("PopupCraft")); }
tk::Separator* MainWindow::Separator5() const { return control<tk::Separator>(QStringLiteral("Separator5")); }
tk::Label* MainWindow::StaticText17() const { return control<tk::Label>(QStringLiteral("StaticText17")); }
tk::PopupMenu* MainWindow::PopupDistanceDestination() const { return control<tk::PopupMenu>(QStringLiteral("PopupDistanceDestination")); }
tk::Separator* MainWindow::Separator6() const { return control<tk::Separator>(QStringLiteral("Separator6")); }
tk::Label* MainWindow::StaticText18() const { return control<tk::Label>(QStringLiteral("StaticText18")); }
tk::Label* MainWindow::yearUnitField1() const { return control<tk::Label>(QStringLiteral("yearUnitField1")); }
tk::PictureWell* MainWindow::travelImagewell() const { return control<tk::PictureWell>(QStringLiteral("travelImagewell")); }
dragPlanetCanvas* MainWindow::MakemakeCanvas() const { return control<dragPlanetCanvas>(QStringLiteral("MakemakeCanvas")); }
dragPlanetCanvas* MainWindow::CeresCanvas() const { return control<dragPlanetCanvas>(QStringLiteral("CeresCanvas")); }
dragPlanetCanvas* MainWindow::PlutoCanvas() const { return control<dragPlanetCanvas>(QStringLiteral("PlutoCanvas")); }
dragPlanetCanvas* MainWindow::HaumeaCanvas() const { return control<dragPlanetCanvas>(QStringLiteral("HaumeaCanvas")); }
dragPlanetCanvas* MainWindow::ErisCanvas() const { return control<dragPlanetCanvas>(QStringLiteral("ErisCanvas")); }
dragPlanetCanvas* MainWindow::ArielCanvas() const { return control<dragPlanetCanvas>(QStringLiteral("ArielCanvas")); }
tk::Label* MainWindow::StaticText14() const { return control<tk::Label>(QStringLiteral("StaticText14")); }
tk::Label* MainWindow::StaticText20() const { return control<tk::Label>(QStringLiteral("StaticText20")); }
selectEditField* MainWindow::outputTravelTimeField() const { return control<selectEditField>(QStringLiteral("outputTravelTimeField")); }
tk::Label* MainWindow::craftDescriptionField() const { return control<tk::Label>(QStringLiteral("craftDescriptionField")); }
tk::PopupMenu* MainWindow::PopupDestination() const { return control<tk::PopupMenu>(QStringLiteral("PopupDestination")); }
tk::Label* MainWindow::StaticText21() const { return control<tk::Label>(QStringLiteral("StaticText21")); }
tk::Label* MainWindow::planetDistanceFromEarthStatic() const { return control<tk::Label>(QStringLiteral("planetDistanceFromEarthStatic")); }
tk::PopupMenu* MainWindow::PopupTime() const { return control<tk::PopupMenu>(QStringLiteral("PopupTime")); }
