/*
 * Builds the bare program's window from plain Qt widgets: a menu bar of three four-item menus over
 * a tab panel of four pages. fillPage gives each page generic labels and twelve-row pop-ups. With
 * the weight content, fillWeightPage fills the first page instead, placing texts, fields, pop-ups,
 * rules, a picture and a button at Orbivox's window coordinates shifted into the page. The second
 * page's picture and caption stay empty until showDropped paints a coloured square and a caption
 * for a world number.
 */
#include "BareWindow.h"

#include <QCoreApplication>
#include <QComboBox>
#include <QDir>
#include <QFont>
#include <QFrame>
#include <QGuiApplication>
#include <QPushButton>
#include <QScreen>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPixmap>
#include <QTabWidget>

namespace {

constexpr int pageCount = 4;
constexpr int labelsPerPage = 8;
constexpr int popupsPerPage = 4;

// Fills a generic page with labels and pop-ups whose texts count from 1, not 0.
void fillPage(QWidget* page, int index)
{
    for (int i = 0; i < labelsPerPage; ++i) {
        auto* label = new QLabel(QStringLiteral("Label %1 of page %2").arg(i + 1).arg(index + 1), page);
        // Two columns 280 pixels apart, 70 pixels per row: i = 4 lands at x 16, y 180.
        label->setGeometry(16 + (i % 2) * 280, 40 + (i / 2) * 70, 260, 20);
    }
    for (int i = 0; i < popupsPerPage; ++i) {
        auto* popup = new QComboBox(page);
        for (int row = 0; row < 12; ++row)
            popup->addItem(QStringLiteral("Choice %1").arg(row + 1));
        // The pop-ups share the label columns but step 140 pixels down, so the four sit at y 64
        // and 204.
        popup->setGeometry(16 + (i % 2) * 280, 64 + (i / 2) * 140, 150, 22);
    }
}

// ---- the weight page's content, as Orbivox shows it at start ----------------------

const char* const units[] = {"kilograms (kg)", "grams (g)", "milligrams (mg)", "pounds (lbs)", "-", "newtons",
                             "stones", "slugs", "troy ounces", "metric tons", "metric carats"};
// Each "-" row becomes a separator in popup and takes an index of its own, so "Moon" sits at index
// 14.
const char* const worlds[] = {"Mercury", "Venus", "Earth", "Mars", "Ceres", "Jupiter", "Saturn", "Uranus", "Neptune",
                              "Pluto", "Haumea", "Makemake", "Eris", "-", "Moon", "Io", "Europa", "Ganymede",
                              "Callisto", "Mimas", "Enceladus", "Tethys", "Dione", "Rhea", "Titan", "Iapetus",
                              "Miranda", "Ariel", "Umbriel", "Titania", "Oberon", "Triton", "Charon"};

enum class TextSize { System, Small, Description };

// One text of the weight page: its window rectangle, its UTF-8 text, its horizontal alignment and
// its font size.
struct Text {
    QRect rect;
    const char* text;
    Qt::Alignment align;
    TextSize size = TextSize::System;
};

// Window coordinates, as the tab panel's pages are shifted in Orbivox.
const Text weightTexts[] = {
    {{16, 47, 169, 17}, "If something weighs ", Qt::AlignRight},
    {{430, 46, 124, 18}, "on Earth,", Qt::AlignLeft},
    {{38, 74, 226, 20}, "how much would it weigh on", Qt::AlignRight},
    {{404, 73, 60, 16}, "?", Qt::AlignLeft},
    {{249, 124, 263, 152},
     "Mars owes its red colour to iron compounds that have oxidised, much like rust. Its atmosphere is very thin, "
     "made mainly of carbon dioxide. Evidence keeps mounting that oceans once covered parts of it, and like the "
     "Earth it has ice caps at both poles.",
     Qt::AlignLeft, TextSize::Description},
    {{13, 293, 123, 18}, "Answer:", Qt::AlignRight},
    {{394, 293, 149, 16}, "on Mars.", Qt::AlignLeft},
    {{7, 353, 561, 39}, "An object's weight is determined by its mass, the planet's mass, and the planet's radius.",
     Qt::AlignHCenter, TextSize::Small},
};

// System and Description are fixed pixel sizes. Small is 7 points at 96 dots per inch, scaled
// against the screen's logical DPI.
QFont fontOf(TextSize size)
{
    QFont font(QStringLiteral("DejaVu Sans"));
    switch (size) {
    case TextSize::System:
        font.setPixelSize(12);
        break;
    case TextSize::Description:
        font.setPixelSize(11);
        break;
    case TextSize::Small: {
        const QScreen* screen = QGuiApplication::primaryScreen();
        // On a 120 DPI screen this asks for 5.6 points, which is still 7 × 96 / 72 ≈ 9.3 pixels.
        // With no screen, 96 is assumed.
        font.setPointSizeF(7.0 * 96.0 / (screen ? screen->logicalDotsPerInchY() : 96.0));
        break;
    }
    }
    return font;
}

// chosen is a combo index in which separators count.
template <size_t N>
QComboBox* popup(QWidget* page, const char* const (&rows)[N], int chosen, const QRect& rect)
{
    auto* box = new QComboBox(page);
    for (const char* row : rows) {
        if (QLatin1String(row) == QLatin1String("-"))
            box->insertSeparator(box->count());
        else
            box->addItem(QString::fromLatin1(row));
    }
    box->setCurrentIndex(chosen);
    box->setGeometry(rect);
    return box;
}

// Fills the first page with the weight page's controls; a window point is
// moved by the page's offset in the window, as Orbivox places its controls.
void fillWeightPage(QWidget* page, QPoint offset)
{
    const QFont system = fontOf(TextSize::System);
    page->setFont(system);
    for (const Text& t : weightTexts) {
        auto* label = new QLabel(QString::fromUtf8(t.text), page);
        // The offset (-5, 32) moves window point (16, 47) to page point (21, 15).
        label->setGeometry(t.rect.translated(-offset));
        label->setAlignment(t.align | Qt::AlignTop);
        label->setWordWrap(true);
        // System-size labels keep the page font set above; the others get a font of their own.
        if (t.size != TextSize::System)
            label->setFont(fontOf(t.size));
    }
    auto* weight = new QLineEdit(page);
    weight->setGeometry(QRect(189, 44, 87, 22).translated(-offset));
    popup(page, units, 0, QRect(284, 44, 141, 20).translated(-offset));
    // Index 3 selects Mars, matching the description and the "on Mars." answer text.
    popup(page, worlds, 3, QRect(270, 72, 124, 20).translated(-offset));
    auto* answer = new QLineEdit(page);
    answer->setReadOnly(true);
    answer->setGeometry(QRect(142, 290, 97, 22).translated(-offset));
    popup(page, units, 0, QRect(247, 291, 141, 20).translated(-offset));
    // Horizontal rules at window y 103 and y 335: above the picture and below the answer row.
    for (int y : {103, 335}) {
        auto* line = new QFrame(page);
        line->setFrameShape(QFrame::HLine);
        line->setGeometry(QRect(13, y, 550, 4).translated(-offset));
    }
    auto* picture = new QLabel(page);
    picture->setGeometry(QRect(66, 118, 155, 155).translated(-offset));
    picture->setAlignment(Qt::AlignCenter);
    // Looked for in ../Resources beside the executable's directory. If the image does not load,
    // the null image goes unscaled and the label shows nothing.
    const QImage mars(QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("../Resources/MarsGlobe.png")));
    // Only an image wider or taller than 155 pixels is shrunk, keeping its aspect ratio.
    picture->setPixmap(QPixmap::fromImage(mars.width() > 155 || mars.height() > 155
                                              ? mars.scaled(155, 155, Qt::KeepAspectRatio, Qt::SmoothTransformation)
                                              : mars));
    auto* button = new QPushButton(QStringLiteral("Weight and Mass…"), page);
    button->setGeometry(QRect(50, 383, 210, 20).translated(-offset));
    weight->setFocus();
}

} // namespace

BareWindow::BareWindow(int page, bool weightContent)
{
    setWindowTitle(QStringLiteral("Bare"));
    QMenuBar* bar = menuBar();
    for (const char* title : {"File", "Edit", "Help"}) {
        QMenu* menu = bar->addMenu(QString::fromLatin1(title));
        for (int i = 0; i < 4; ++i)
            menu->addAction(QStringLiteral("Item %1").arg(i + 1));
    }
    auto* content = new QWidget;
    content->setFixedSize(575, 430);
    setCentralWidget(content);
    tabs_ = new QTabWidget(content);
    // The panel reaches past the 575 x 430 content: 7 pixels on the left, and out to x 583 and y
    // 463.
    tabs_->setGeometry(-7, 6, 590, 457);
    for (int i = 0; i < pageCount; ++i) {
        auto* p = new QWidget;
        // With the weight content, page 0 is left for fillWeightPage instead of the generic
        // labels.
        if (!(weightContent && i == 0))
            fillPage(p, i);
        tabs_->addTab(p, QStringLiteral("Page %1").arg(i + 1));
    }
    if (weightContent) {
        // About where the page lies in the window, below the tabs.
        fillWeightPage(tabs_->widget(0), QPoint(-5, 32));
    } else {
        // The line edit exists only without the weight content, so field() returns null otherwise.
        field_ = new QLineEdit(tabs_->widget(0));
        field_->setGeometry(189, 330, 87, 22);
    }
    picture_ = new QLabel(tabs_->widget(1));
    picture_->setGeometry(213, 220, 150, 150);
    caption_ = new QLabel(tabs_->widget(1));
    caption_->setGeometry(213, 374, 139, 50);
    // A page outside 0 to 3 opens on the first page.
    tabs_->setCurrentIndex(page >= 0 && page < pageCount ? page : 0);
}

void BareWindow::showDropped(int world)
{
    QImage image(155, 155, QImage::Format_ARGB32_Premultiplied);
    // The hue steps 37 degrees per world and wraps at 360: world 3 gives 111, world 10 gives 10.
    image.fill(QColor::fromHsv((world * 37) % 360, 200, 200));
    // The 155-pixel square is shrunk to fit the 150-pixel picture box.
    picture_->setPixmap(QPixmap::fromImage(image.scaled(150, 150, Qt::KeepAspectRatio, Qt::SmoothTransformation)));
    // The radius comes from the number alone: world 10 reads 1100 km.
    caption_->setText(QStringLiteral("World %1\nRadius: %2 km").arg(world).arg(1000 + world * 10));
}
