// How the designed windows look on the user's desktop: their texts keep the
// design's sizes and fit their frames whatever the desktop font, they keep the
// design's colours under a light and a dark desktop scheme, each design shares
// one palette, and the controls are made with their font.
#include "infowindows/AboutDialog.h"
#include "infowindows/BuildInformation.h"
#include "infowindows/TextWindows.h"
#include "mainwindow/MainWindow.h"
#include "mainwindow/selectEditField.h"
#include "comparison/compareCanvas.h"
#include "comparison/dragPlanetCanvas.h"
#include "program/Startup.h"
#include "support/AppFixture.h"
#include "support/Contrast.h"
#include "support/PopupRows.h"
#include "support/DesktopSchemes.h"
#include "toolkit/Controls.h"
#include "platform/SystemServices.h"
#include "toolkit/TabPanel.h"
#include "toolkit/TextField.h"

#include <QMenuBar>
#include <QMimeData>
#include <QScopeGuard>
#include <QStyleOptionButton>
#include <QStyleOptionComboBox>
#include <QStyleOptionFrame>
#include <QTabBar>
#include <QToolButton>
#include <QtTest>
#include <cmath>
#include <functional>

namespace {

// ---- fitting ------------------------------------------------------------------

QString describe(const QWidget* control, const QString& text)
{
    return control->objectName() + QStringLiteral(": \"") + text.left(40) + QStringLiteral("\"");
}

// A label's text, wrapped as the label wraps it, lies inside its frame.
bool labelFits(const QLabel* label)
{
    const QRect frame = label->contentsRect();
    const int flags = int(label->alignment()) | (label->wordWrap() ? int(Qt::TextWordWrap) : 0);
    return frame.contains(label->fontMetrics().boundingRect(frame, flags, label->text()));
}

// Every row of a pop-up menu fits the space where the chosen row is drawn.
QStringList popupMisfits(const tk::PopupMenu* popup)
{
    QStyleOptionComboBox option;
    option.initFrom(popup);
    option.editable = false;
    option.frame = true;
    const QRect edit = popup->style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, popup)
                           .adjusted(1, 0, -1, 0);
    QStringList misfits;
    for (int row = 0; row < popup->ListCount(); ++row) {
        const QString text = popup->List(row);
        if (!isSeparatorRow(popup, row)
            && (popup->fontMetrics().horizontalAdvance(text) > edit.width() || popup->fontMetrics().height() > edit.height()))
            misfits << describe(popup, text);
    }
    return misfits;
}

bool buttonFits(const QPushButton* button)
{
    QStyleOptionButton option;
    option.initFrom(button);
    option.text = button->text();
    const QRect contents = button->style()->subElementRect(QStyle::SE_PushButtonContents, &option, button);
    return button->fontMetrics().horizontalAdvance(button->text()) <= contents.width()
        && button->fontMetrics().height() <= contents.height();
}

// A line of text fits the field's height (long answers scroll sideways).
bool fieldFits(const QLineEdit* field)
{
    QStyleOptionFrame option;
    option.initFrom(field);
    option.lineWidth = field->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, field);
    const QRect contents = field->style()->subElementRect(QStyle::SE_LineEditContents, &option, field);
    return field->fontMetrics().height() <= contents.height() - 2; // a one-pixel margin above and below
}

// The tabs show whole, without scroll arrows.
QStringList tabMisfits(const tk::TabPanel* tabs)
{
    const QTabBar* bar = tabs->tabBar();
    QStringList misfits;
    for (const QToolButton* arrow : bar->findChildren<QToolButton*>())
        if (arrow->isVisible())
            misfits << describe(tabs, QStringLiteral("scroll arrows"));
    for (int i = 0; i < bar->count(); ++i) {
        const QRect tab = bar->tabRect(i);
        if (!bar->rect().contains(tab) || bar->fontMetrics().horizontalAdvance(bar->tabText(i)) > tab.width()
            || bar->fontMetrics().height() > tab.height())
            misfits << describe(tabs, bar->tabText(i));
    }
    return misfits;
}

// Every text of the window that does not fit its frame.
QStringList misfitsIn(const QWidget* content)
{
    QStringList misfits;
    for (const QWidget* w : content->findChildren<QWidget*>()) {
        if (const auto* label = qobject_cast<const QLabel*>(w)) {
            if (!label->text().isEmpty() && !labelFits(label))
                misfits << describe(label, label->text());
        } else if (const auto* popup = qobject_cast<const tk::PopupMenu*>(w)) {
            misfits << popupMisfits(popup);
        } else if (const auto* button = qobject_cast<const QPushButton*>(w)) {
            if (!buttonFits(button))
                misfits << describe(button, button->text());
        } else if (const auto* field = qobject_cast<const tk::TextField*>(w)) {
            if (!fieldFits(field))
                misfits << describe(field, field->text());
        } else if (const auto* tabs = qobject_cast<const tk::TabPanel*>(w)) {
            misfits << tabMisfits(tabs);
        }
    }
    return misfits;
}

// Each row of a pop-up menu chosen in turn, with the misfits it brings.
QStringList misfitsForEachRow(tk::PopupMenu* popup, const QWidget* content)
{
    QStringList misfits;
    const int chosen = popup->ListIndex();
    for (int row = 0; row < popup->ListCount(); ++row) {
        if (isSeparatorRow(popup, row))
            continue;
        popup->setListIndex(row);
        for (const QString& m : misfitsIn(content))
            misfits << popup->List(row) + QStringLiteral(" → ") + m;
    }
    popup->setListIndex(chosen);
    return misfits;
}

// ---- colours --------------------------------------------------------------------

// The colour pairs a control draws its text with: text and background roles.
std::pair<QPalette::ColorRole, QPalette::ColorRole> textRoles(const QWidget* w)
{
    if (qobject_cast<const QLineEdit*>(w) || qobject_cast<const QPlainTextEdit*>(w))
        return {QPalette::Text, QPalette::Base};
    if (qobject_cast<const QComboBox*>(w) || qobject_cast<const QPushButton*>(w))
        return {QPalette::ButtonText, QPalette::Button};
    return {QPalette::WindowText, QPalette::Window};
}

// Every control with text whose contrast is under 4.5:1.
QStringList lowContrastIn(const QWidget* content)
{
    QStringList low;
    for (const QWidget* w : content->findChildren<QWidget*>()) {
        if (!(qobject_cast<const QLabel*>(w) || qobject_cast<const QLineEdit*>(w) || qobject_cast<const QPlainTextEdit*>(w)
              || qobject_cast<const QComboBox*>(w) || qobject_cast<const QPushButton*>(w) || qobject_cast<const QTabBar*>(w)))
            continue;
        const auto [text, background] = textRoles(w);
        const double ratio = contrast(w->palette().color(text), w->palette().color(background));
        if (ratio < 4.5)
            low << QStringLiteral("%1 %2:1").arg(w->objectName().isEmpty() ? QString::fromLatin1(w->metaObject()->className()) : w->objectName())
                       .arg(ratio, 0, 'f', 1);
    }
    return low;
}

// ---- the windows ------------------------------------------------------------------

// A designed window opened as the user would find it, with its content.
tk::Window* openWindow(const QString& which)
{
    if (which.startsWith(QLatin1String("page "))) {
        MainWindow* w = instance::MainWindow();
        w->runOpenStep();
        w->EditField1()->setText(QStringLiteral("70"));
        w->inputYearsField()->setText(QStringLiteral("30"));
        w->MainTabs()->setValue(which.mid(5).toInt());
        return w;
    }
    if (which == QLatin1String("about box"))
        return instance::AboutDialog();
    if (which == QLatin1String("credits"))
        return instance::CreditsWindow();
    if (which == QLatin1String("read me"))
        return instance::ReadMeWindow();
    return instance::WeightMassDialog();
}

void addWindows()
{
    QTest::addColumn<QString>("window");
    for (const char* w : {"page 0", "page 1", "page 2", "page 3", "about box", "credits", "read me", "weight and mass"})
        QTest::newRow(w) << QString::fromLatin1(w);
}

QImage shown(tk::Window* window)
{
    window->Show();
    QCoreApplication::processEvents();
    return window->content()->grab().toImage();
}

QSet<qint64> paletteKeys(const QWidget* content)
{
    QSet<qint64> keys{content->palette().cacheKey()};
    for (const QWidget* w : content->findChildren<QWidget*>())
        keys.insert(w->palette().cacheKey());
    return keys;
}

} // namespace

class TestAppearance : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        platform::system::setResourcesFolderOverride(QStringLiteral(ORBIVOX_PICTURES_DIR));
        desktopFont_ = QApplication::font();
        QApplication::setCursorFlashTime(0); // a steady text cursor, for comparing pictures
    }
    void init()
    {
        fixture = std::make_unique<AppFixture>();
        bindMenuHandlers();
        fixture->app->loadArrays();
    }
    void cleanup()
    {
        fixture.reset();
        QApplication::setFont(desktopFont_);
        QApplication::setPalette(lightDesktopPalette());
    }

    void textsFitTheirFrames_data();
    void textsFitTheirFrames();
    void designColoursUnderAnyScheme_data();
    void designColoursUnderAnyScheme();
    void onePalettePerDesign_data();
    void onePalettePerDesign();
    void popupMenusAreMadeWithTheirFont();
    void worldListSeparatorStandsOut_data();
    void worldListSeparatorStandsOut();

private:
    std::unique_ptr<AppFixture> fixture;
    QFont desktopFont_;
};

void TestAppearance::textsFitTheirFrames_data()
{
    QTest::addColumn<QFont>("desktopFont");
    for (int points : {8, 9, 10, 11, 12, 13, 14})
        QTest::addRow("Sans %d pt", points) << QFont(QStringLiteral("Sans Serif"), points);
    QTest::newRow("Sans 11 pt bold") << QFont(QStringLiteral("Sans Serif"), 11, QFont::Bold);
    QTest::newRow("Serif 12 pt") << QFont(QStringLiteral("DejaVu Serif"), 12);
    QTest::newRow("Mono 14 pt") << QFont(QStringLiteral("DejaVu Sans Mono"), 14);
}

// Every text of the four pages and the about box, in every state the pop-up
// menus and drops can give it, fits its frame whatever the desktop font.
void TestAppearance::textsFitTheirFrames()
{
    QFETCH(QFont, desktopFont);
    QApplication::setFont(desktopFont);

    MainWindow* w = static_cast<MainWindow*>(openWindow(QStringLiteral("page 0")));
    w->Show();
    QCoreApplication::processEvents();
    const QWidget* content = w->content();
    // Only the menus follow the desktop.
    QCOMPARE(w->menuBar()->font(), QApplication::font());
    QCOMPARE(content->font(), tk::systemFont());
    QStringList misfits = misfitsIn(content);
    misfits << misfitsForEachRow(w->PlanetPopup(), content);
    misfits << misfitsForEachRow(w->PopupAdjectives(), content);
    misfits << misfitsForEachRow(w->PopupCraft(), content);
    for (int unit = 0; unit < w->PopupDistanceDestination()->ListCount(); ++unit) {
        if (isSeparatorRow(w->PopupDistanceDestination(), unit))
            continue;
        w->PopupDistanceDestination()->setListIndex(unit);
        misfits << misfitsForEachRow(w->PopupDestination(), content);
    }
    // The size page with each world dropped on a box.
    for (const dragPlanetCanvas* icon : content->findChildren<dragPlanetCanvas*>()) {
        QMimeData data;
        data.setData(dragPlanetCanvas::planMimeType(), icon->toolTip().toUtf8());
        w->dropCanvas1()->Event_DropObject(&data, Qt::CopyAction);
        for (const QString& m : misfitsIn(content))
            misfits << icon->toolTip() + QStringLiteral(" → ") + m;
    }

    AboutDialog* about = instance::AboutDialog();
    QCoreApplication::processEvents();
    misfits << misfitsIn(about->content());
    about->StaticText2()->setText(buildInformationText());
    misfits << misfitsIn(about->content());

    misfits.removeDuplicates();
    QVERIFY2(misfits.isEmpty(), qPrintable(misfits.join(QLatin1Char('\n'))));
}

void TestAppearance::designColoursUnderAnyScheme_data()
{
    addWindows();
}

// A designed window looks the same under a light and a dark desktop scheme,
// also when the scheme changes while it is open, and every text keeps a
// contrast of at least 4.5:1.
void TestAppearance::designColoursUnderAnyScheme()
{
    QFETCH(QString, window);
    QApplication::setPalette(lightDesktopPalette());
    const QImage light = shown(openWindow(window));
    QVERIFY(lowContrastIn(tk::WindowAt(0)->content()).isEmpty());

    QApplication::setPalette(darkDesktopPalette());
    QCOMPARE(shown(tk::WindowAt(0)), light);
    AppFixture::closeAllWindows();

    tk::Window* dark = openWindow(window);
    QCOMPARE(shown(dark), light);
    const QStringList low = lowContrastIn(dark->content());
    QVERIFY2(low.isEmpty(), qPrintable(low.join(QLatin1Char('\n'))));
}

void TestAppearance::worldListSeparatorStandsOut_data()
{
    QTest::addColumn<bool>("dark");
    QTest::newRow("light scheme") << false;
    QTest::newRow("dark scheme") << true;
}

// The separator between Eris and Moon in the dropped world list stands out
// from the list at 3:1 or better under either scheme.
void TestAppearance::worldListSeparatorStandsOut()
{
    QFETCH(bool, dark);
    QApplication::setPalette(dark ? darkDesktopPalette() : lightDesktopPalette());
    MainWindow* w = static_cast<MainWindow*>(openWindow(QStringLiteral("page 0")));
    w->Show();
    QVERIFY(QTest::qWaitForWindowExposed(w));
    tk::PopupMenu* worlds = w->PlanetPopup();
    QCOMPARE(worlds->List(12), QStringLiteral("Eris"));
    QVERIFY(isSeparatorRow(worlds, 13));
    const double strongest = droppedSeparatorContrast(worlds, 13);
    QVERIFY2(strongest >= 3.0, qPrintable(QString::number(strongest)));
}

void TestAppearance::onePalettePerDesign_data()
{
    addWindows();
}

// Every widget of a designed window holds its design's one palette, the same
// each time the window opens, so the style's pixmap cache serves them all.
void TestAppearance::onePalettePerDesign()
{
    QFETCH(QString, window);
    const QSet<qint64> first = paletteKeys(openWindow(window)->content());
    QCOMPARE(first.size(), 1);
    AppFixture::closeAllWindows();
    QCOMPARE(paletteKeys(openWindow(window)->content()), first);
}

// A font change makes a pop-up menu build its list at once: the main window's
// pop-up menus are made with their font and have not built one.
void TestAppearance::popupMenusAreMadeWithTheirFont()
{
    MainWindow* w = static_cast<MainWindow*>(openWindow(QStringLiteral("page 0")));
    const QList<tk::PopupMenu*> popups = w->findChildren<tk::PopupMenu*>();
    QCOMPARE(popups.size(), 8);
    for (const tk::PopupMenu* popup : popups) {
        QCOMPARE(popup->font(), tk::systemFont());
        for (const QObject* child : popup->children())
            QVERIFY2(!child->inherits("QComboBoxPrivateContainer"), qPrintable(popup->objectName()));
    }
}

QTEST_MAIN(TestAppearance)
#include "tst_appearance.moc"
