#include "infowindows/TextWindows.h"

#include "infowindows/InfoTexts.h"
#include "toolkit/Controls.h"

namespace {

const QColor kBlack(0, 0, 0);
const QColor kWhite(255, 255, 255);

// The three explanation windows share everything but title, area name and text.
TextWindowDesign explanationDesign(const QString& title, const QString& areaName, QString (*text)())
{
    TextWindowDesign d;
    d.window.title = title;
    d.window.width = 420;
    d.window.height = 305;
    d.window.minWidth = 425;
    d.window.minHeight = 300;
    d.window.maxWidth = 1020;
    d.window.maxHeight = 740;
    d.window.resizable = true;
    d.window.zoomButton = true;
    d.window.placement = tk::Placement::Default;
    d.areaName = areaName;
    d.area = QRect(13, 14, 395, 271);
    d.border = true;
    d.textColour = kBlack;
    d.backgroundColour = kWhite;
    d.text = text;
    return d;
}

// The area's place in a window of the given size, keeping the designed
// distances to all four edges of the designed window. The area is placed
// against the content's size at the moment it is created (which need not be
// the size the window opens at yet), so that the edge lock records exactly
// the designed distances and keeps them from then on.
QRect areaGeometry(const TextWindowDesign& d, const QSize& windowSize)
{
    const int rightMargin = d.window.width - (d.area.x() + d.area.width());
    const int bottomMargin = d.window.height - (d.area.y() + d.area.height());
    return QRect(d.area.x(), d.area.y(), windowSize.width() - d.area.x() - rightMargin,
                 windowSize.height() - d.area.y() - bottomMargin);
}

} // namespace

const TextWindowDesign& YearLengthDialog::design()
{
    static const TextWindowDesign d = explanationDesign(QStringLiteral("The Lengths of Years…"),
                                                        QStringLiteral("EditField11"), &infotexts::yearLengthText);
    return d;
}

const TextWindowDesign& DatasetDefinitionsDialog::design()
{
    static const TextWindowDesign d = explanationDesign(QStringLiteral("Property Glossary…"),
                                                        QStringLiteral("EditField1111"), &infotexts::glossaryText);
    return d;
}

const TextWindowDesign& WeightMassDialog::design()
{
    static const TextWindowDesign d = explanationDesign(QStringLiteral("Weight and Mass…"),
                                                        QStringLiteral("EditField11"), &infotexts::weightMassText);
    return d;
}

const TextWindowDesign& CreditsWindow::design()
{
    static const TextWindowDesign d = [] {
        TextWindowDesign c;
        c.window.title = QStringLiteral("Image Credits");
        c.window.width = 500;
        c.window.height = 500;
        c.window.minWidth = 64;
        c.window.minHeight = 64;
        c.window.maxWidth = 32000;
        c.window.maxHeight = 32000;
        c.window.resizable = false;
        c.window.zoomButton = false;
        c.window.placement = tk::Placement::ParentScreenCentered;
        c.areaName = QStringLiteral("EditField1");
        c.area = QRect(0, -1, 500, 501); // one pixel above the top edge: the area covers the window
        c.border = false;
        c.textColour = QColor(223, 223, 223);
        c.backgroundColour = QColor(28, 25, 38);
        c.text = &infotexts::creditsText;
        return c;
    }();
    return d;
}

const TextWindowDesign& ReadMeWindow::design()
{
    static const TextWindowDesign d = [] {
        TextWindowDesign r;
        r.window.title = QStringLiteral("Orbivox Read Me");
        r.window.width = 650;
        r.window.height = 400;
        r.window.minWidth = 650;
        r.window.minHeight = 300;
        r.window.maxWidth = 860;
        r.window.maxHeight = 32000;
        r.window.resizable = true;
        r.window.zoomButton = false;
        r.window.placement = tk::Placement::ParentScreenCentered;
        r.areaName = QStringLiteral("EditField1");
        r.area = QRect(0, -1, 650, 386);
        r.border = false;
        r.textColour = kBlack;
        r.backgroundColour = kWhite;
        r.text = &infotexts::readMeText;
        return r;
    }();
    return d;
}

TextWindow::TextWindow(const TextWindowDesign& design)
    : textDesign_(design)
{
}

void TextWindow::Layout()
{
    tk::WindowDesign window = textDesign_.window;
    window.colours.fieldText = textDesign_.textColour;
    window.colours.fieldBackground = textDesign_.backgroundColour;
    // While the window is inactive the selection is not shown.
    window.colours.selectionOnlyWhileActive = true;
    applyDesign(window);
}

void TextWindow::CreateControls()
{
    _CreateControls0();
}

void TextWindow::_CreateControls0()
{
    const TextWindowDesign& d = textDesign_;
    auto* area = new tk::TextArea(content());
    area->setObjectName(d.areaName);
    area->setFontName(QStringLiteral("SmallSystem"));
    area->setGeometry(areaGeometry(d, content()->size()));
    area->setFrameShape(d.border ? QFrame::StyledPanel : QFrame::NoFrame);
    area->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    area->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    area->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    area->setTabChangesFocus(true);
    area->setFocusPolicy(Qt::StrongFocus);
    area->setReadOnly(true);
    area->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    area->setText(d.text ? d.text() : QString());
    tk::lockEdges(area, true, true, true, true);
    area->show();
}

tk::TextArea* TextWindow::textArea() const
{
    return control<tk::TextArea>(textDesign_.areaName);
}

::YearLengthDialog* instance::YearLengthDialog()
{
    return tk::singleInstance<::YearLengthDialog>();
}

::DatasetDefinitionsDialog* instance::DatasetDefinitionsDialog()
{
    return tk::singleInstance<::DatasetDefinitionsDialog>();
}

::WeightMassDialog* instance::WeightMassDialog()
{
    return tk::singleInstance<::WeightMassDialog>();
}

::CreditsWindow* instance::CreditsWindow()
{
    return tk::singleInstance<::CreditsWindow>();
}

::ReadMeWindow* instance::ReadMeWindow()
{
    return tk::singleInstance<::ReadMeWindow>();
}
