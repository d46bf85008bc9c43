#include "infowindows/AboutDialog.h"

#include "app/Pictures.h"
#include "infowindows/BuildInformation.h"
#include "infowindows/InfoTexts.h"
#include "infowindows/TextWindows.h"
#include "toolkit/Controls.h"

#include <QEvent>
#include <QImage>
#include <QKeyEvent>
#include <array>

namespace {

enum class Kind { Label, Button, Canvas };

// One control of the box as designed. Labels and buttons take their text from
// `text`; canvases their backdrop from `picture` (none for the hidden spot),
// and what a screen reader calls the picture from `pictureName`.
struct ControlDesign {
    Kind kind;
    const char* name;
    QRect frame;
    int textSize;      // labels: text size, 0 for the toolkit's default
    bool bold;
    bool multiLine;
    QString (*text)();
    QImage (*picture)();
    const char* pictureName = nullptr;
};

QString productName() { return QStringLiteral("Orbivox™"); }
QString trademark() { return QStringLiteral("™"); }
QString okayCaption() { return QStringLiteral("Okay"); }
QString imageCreditsCaption() { return QStringLiteral("Image Credits"); }

// In creation order, which is also the tab order and the stacking order (a
// later control lies in front of an earlier one where the two overlap).
const std::array<ControlDesign, 9> kControls{{
    {Kind::Label, "StaticText2", QRect(18, 39, 415, 220), 12, false, true, &infotexts::aboutText, nullptr},
    {Kind::Button, "PushButton1", QRect(370, 300, 80, 20), 0, false, false, &okayCaption, nullptr},
    {Kind::Label, "StaticText1", QRect(8, 4, 323, 34), 24, true, false, &productName, nullptr},
    {Kind::Canvas, "Canvas1", QRect(395, 10, 78, 68), 0, false, false, nullptr, &smallblacklogo, "Orbivox logo"},
    {Kind::Label, "StaticText3", QRect(437, 56, 60, 16), 0, false, false, &trademark, nullptr},
    {Kind::Label, "StaticText4", QRect(18, 230, 376, 64), 10, false, true, &infotexts::imageNoticeText, nullptr},
    {Kind::Button, "PushButton2", QRect(20, 300, 139, 20), 0, false, false, &imageCreditsCaption, nullptr},
    // The build-information spot: only its corner (0, 314)-(25, 340) lies in the window.
    {Kind::Canvas, "Canvas2", QRect(-75, 314, 100, 100), 0, false, false, nullptr, nullptr},
    {Kind::Canvas, "Canvas3", QRect(189, 282, 142, 68), 0, false, false, nullptr, &SiriusGlobe, "Sirius"},
}};

QWidget* createLabel(const ControlDesign& c, QWidget* parent)
{
    auto* label = new tk::Label(parent);
    label->setFontName(QStringLiteral("System"));
    if (c.textSize > 0)
        label->setTextSize(c.textSize);
    if (c.bold) {
        QFont f = label->font();
        f.setBold(true);
        label->setFont(f);
    }
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    label->setWordWrap(c.multiLine);
    label->setAutoFillBackground(true); // white on black, from the box's colours
    label->setText(c.text());
    return label;
}

QWidget* createButton(const ControlDesign& c, QWidget* parent)
{
    auto* button = new tk::PushButton(parent);
    button->setCaption(c.text());
    return button;
}

QWidget* createCanvas(const ControlDesign& c, QWidget* parent)
{
    auto* canvas = new tk::Canvas(parent);
    if (c.picture)
        canvas->setBackdrop(c.picture()); // a picture that cannot be loaded leaves the canvas black
    if (c.pictureName)
        canvas->setAccessibleName(QString::fromUtf8(c.pictureName));
    return canvas;
}

} // namespace

AboutDialog::AboutDialog()
{
    setObjectName(QStringLiteral("AboutDialog"));
}

::AboutDialog* instance::AboutDialog()
{
    return tk::singleInstance<::AboutDialog>();
}

void AboutDialog::Layout()
{
    tk::WindowDesign d;
    d.title = QStringLiteral("About Orbivox…");
    d.width = 470;
    d.height = 340;
    d.minWidth = 470;
    d.minHeight = 340;
    d.maxWidth = 470;
    d.maxHeight = 340;
    d.resizable = false;
    d.zoomButton = false;
    d.minimizeButton = true;
    d.placement = tk::Placement::MainScreenCentered;
    d.visible = true;
    d.colours.background = QColor(Qt::black);
    d.colours.text = QColor(Qt::white);
    applyDesign(d);
}

void AboutDialog::CreateControls()
{
    _CreateControls0();
}

void AboutDialog::_CreateControls0()
{
    for (const ControlDesign& c : kControls) {
        QWidget* w = nullptr;
        switch (c.kind) {
        case Kind::Label:
            w = createLabel(c, content());
            break;
        case Kind::Button:
            w = createButton(c, content());
            break;
        case Kind::Canvas:
            w = createCanvas(c, content());
            break;
        }
        w->setObjectName(QString::fromLatin1(c.name));
        w->setGeometry(c.frame);
        w->show();
    }
    PushButton1()->onAction = [this] { PushButton1_Action(PushButton1()); };
    PushButton2()->onAction = [this] { PushButton2_Action(PushButton2()); };
    Canvas2()->onMouseDown = [this](int x, int y) { return Canvas2_MouseDown(Canvas2(), x, y); };
    Canvas2()->onMouseUp = [this](int x, int y) { Canvas2_MouseUp(Canvas2(), x, y); };
    // One default button at a time, so that Return presses the button drawn
    // as the default: "Okay", or "Image Credits" while it has the focus.
    PushButton2()->installEventFilter(this);
    showDefaultButton();
}

void AboutDialog::showDefaultButton()
{
    const bool onCredits = PushButton2()->hasFocus();
    PushButton1()->setDefault(!onCredits);
    PushButton2()->setDefault(onCredits);
}

bool AboutDialog::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == PushButton2() && (event->type() == QEvent::FocusIn || event->type() == QEvent::FocusOut))
        showDefaultButton();
    return tk::Window::eventFilter(watched, event);
}

// Escape closes the box as its close box does. Return and Enter never come
// here: the focus is always on one of the two buttons, the one drawn as the
// default, and a default button presses itself on either key.
void AboutDialog::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Escape && !(event->modifiers() & ~Qt::KeypadModifier)) {
        Close();
        return;
    }
    tk::Window::keyPressEvent(event);
}

tk::Label* AboutDialog::StaticText2() const { return control<tk::Label>(QStringLiteral("StaticText2")); }
tk::PushButton* AboutDialog::PushButton1() const { return control<tk::PushButton>(QStringLiteral("PushButton1")); }
tk::Label* AboutDialog::StaticText1() const { return control<tk::Label>(QStringLiteral("StaticText1")); }
tk::Canvas* AboutDialog::Canvas1() const { return control<tk::Canvas>(QStringLiteral("Canvas1")); }
tk::Label* AboutDialog::StaticText3() const { return control<tk::Label>(QStringLiteral("StaticText3")); }
tk::Label* AboutDialog::StaticText4() const { return control<tk::Label>(QStringLiteral("StaticText4")); }
tk::PushButton* AboutDialog::PushButton2() const { return control<tk::PushButton>(QStringLiteral("PushButton2")); }
tk::Canvas* AboutDialog::Canvas2() const { return control<tk::Canvas>(QStringLiteral("Canvas2")); }
tk::Canvas* AboutDialog::Canvas3() const { return control<tk::Canvas>(QStringLiteral("Canvas3")); }

void AboutDialog::Event_Open()
{
    StaticText1()->setText(productName());
}

// "Okay" closes this box.
void AboutDialog::PushButton1_Action(tk::PushButton*)
{
    Close();
}

// "Image Credits" closes this box and brings up the credits window, the open
// one if there is one.
void AboutDialog::PushButton2_Action(tk::PushButton*)
{
    Close();
    instance::CreditsWindow()->Show();
}

// The spot asks for the mouse-up wherever it is pressed ...
bool AboutDialog::Canvas2_MouseDown(tk::Canvas*, int, int)
{
    return true;
}

// ... and shows the build information wherever the mouse is released.
void AboutDialog::Canvas2_MouseUp(tk::Canvas*, int, int)
{
    StaticText2()->setText(buildInformationText());
}

// A click on the background closes the box, wherever the mouse is released.
bool AboutDialog::Event_MouseDown(int, int)
{
    return true;
}

void AboutDialog::Event_MouseUp(int, int)
{
    Close();
}
