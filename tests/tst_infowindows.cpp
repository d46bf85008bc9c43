// The about box and the five text windows: one window per class, their
// designs, read-only text areas that follow the window's size, the about box's
// buttons, background click and hidden build-information spot.
#include "app/Pictures.h"
#include "infowindows/AboutDialog.h"
#include "infowindows/BuildInformation.h"
#include "infowindows/InfoTexts.h"
#include "infowindows/TextWindows.h"
#include "support/AppFixture.h"
#include "toolkit/Controls.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QPointer>
#include <QRegularExpression>
#include <QScreen>
#include <QSysInfo>
#include <QtTest>
#include <array>

namespace {

// The design of one text window as the program's users see it.
struct TextWindowCase {
    // Row tag for the data-driven tests; addTextWindowRows and resizeLimitsAndMargins_data pass it
    // to newRow and addRow.
    const char* name;
    // Calls the window's accessor and returns what it gives, upcast to tk::Window so that all five
    // cases share one signature.
    tk::Window* (*open)();
    // Object name of the text area, looked up by areaOf. Two windows share "EditField11" and two
    // share "EditField1", so the name is unique only within one window.
    const char* areaName;
    // Returns the text the area is expected to hold. textWindowDesign and accessorKeepsOneWindow
    // compare it with the area's Text().
    QString (*text)();
    QString title;
    QSize openSize;   // the content size when it opens
    QSize minSize;
    // Largest content size. The read-me's 32000 height is far above the 40000 request in the "too
    // large" row after boundedTo, so that row expects 860 by 32000.
    QSize maxSize;
    // When false, as for credits, the "larger" row expects the open size back, and
    // accessorKeepsOneWindow skips its resize.
    bool resizable;
    bool zoomButton;
    // A negative side moves the area past that edge. With the -1 top of credits and read me, the
    // area starts one pixel above the content and is one pixel taller.
    QMargins margins; // the text area's distances to the window's edges
    QColor textColour;
    QColor backgroundColour;
    // Compared with area->frameShape() != QFrame::NoFrame, so true means that some frame shape is
    // set.
    bool border;
};

// Colours shared by the three explanation windows, for their text and their base.
const QColor black(0, 0, 0);
const QColor white(255, 255, 255);

// The explanation windows are designed 420 wide with a minimum of 425: they open at 425.
const std::array<TextWindowCase, 5> textWindows{{
    {"year lengths", [] { return static_cast<tk::Window*>(instance::YearLengthDialog()); }, "EditField11",
     &infotexts::yearLengthText, QStringLiteral("The Lengths of Years…"), QSize(425, 305), QSize(425, 300),
     QSize(1020, 740), true, true, QMargins(13, 14, 12, 20), black, white, true},
    {"glossary", [] { return static_cast<tk::Window*>(instance::DatasetDefinitionsDialog()); }, "EditField1111",
     &infotexts::glossaryText, QStringLiteral("Property Glossary…"), QSize(425, 305), QSize(425, 300),
     QSize(1020, 740), true, true, QMargins(13, 14, 12, 20), black, white, true},
    {"weight and mass", [] { return static_cast<tk::Window*>(instance::WeightMassDialog()); }, "EditField11",
     &infotexts::weightMassText, QStringLiteral("Weight and Mass…"), QSize(425, 305), QSize(425, 300),
     QSize(1020, 740), true, true, QMargins(13, 14, 12, 20), black, white, true},
    {"credits", [] { return static_cast<tk::Window*>(instance::CreditsWindow()); }, "EditField1",
     &infotexts::creditsText, QStringLiteral("Image Credits"), QSize(500, 500), QSize(500, 500), QSize(500, 500),
     false, false, QMargins(0, -1, 0, 0), QColor(223, 223, 223), QColor(28, 25, 38), false},
    {"read me", [] { return static_cast<tk::Window*>(instance::ReadMeWindow()); }, "EditField1",
     &infotexts::readMeText, QStringLiteral("Orbivox Read Me"), QSize(650, 400), QSize(650, 300),
     QSize(860, 32000), true, false, QMargins(0, -1, 0, 15), black, white, false},
}};

// Builds a single int column holding the index into textWindows, one row per window, tagged with
// its name. Each test then looks its case up by that index.
void addTextWindowRows()
{
    QTest::addColumn<int>("index");
    for (int i = 0; i < int(textWindows.size()); ++i)
        QTest::newRow(textWindows[size_t(i)].name) << i;
}

// Looks the text area up by the name the case gives. Callers that need the area to exist check it
// themselves, as textWindowDesign does with QVERIFY(area).
tk::TextArea* areaOf(const TextWindowCase& c, tk::Window* w)
{
    return w->control<tk::TextArea>(QString::fromLatin1(c.areaName));
}

// The area's expected frame inside content of the given size.
QRect expectedArea(const QMargins& m, const QSize& content)
{
    // Example: content 425 by 305 with margins (13, 14, 12, 20) gives a rectangle at (13, 14) that
    // is 400 by 271 (425−13−12 and 305−14−20).
    return QRect(QPoint(0, 0), content).marginsRemoved(m);
}

// Counts the toolkit's windows whose metaObject is exactly the given one, so a subclass of that
// type does not count.
int countOpen(const QMetaObject& meta)
{
    int n = 0;
    for (int i = 0; i < tk::WindowCount(); ++i)
        if (tk::WindowAt(i)->metaObject() == &meta)
            ++n;
    return n;
}

// Delivers pending DeferredDelete events at once, so that any deleteLater caused by closing takes
// effect before the caller checks its QPointer for null.
void closeAndDispose(tk::Window* w)
{
    w->Close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// While it lives, tells of every key pressed at a widget itself, after the
// widget's children have let it pass.
class KeyWatch : public QObject {
public:
    // Installs itself as an event filter on the widget. Qt drops the filter when this object is
    // destroyed, so the watch ends with its scope.
    KeyWatch(QWidget* widget, std::function<void(int)> seen) : seen_(std::move(seen)) { widget->installEventFilter(this); }

protected:
    // Only reports the key. The base class returns false, so the event still reaches the widget as
    // usual.
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::KeyPress)
            seen_(static_cast<QKeyEvent*>(event)->key());
        return QObject::eventFilter(watched, event);
    }

private:
    std::function<void(int)> seen_;
};

} // namespace

class TestInfoWindows : public QObject {
    Q_OBJECT
private slots:
    // A fresh fixture for every test function and row. allWindowsOpenAtOnce expects exactly five
    // windows, and okayCloses expects none left, which relies on each test starting with no
    // windows open.
    void init() { fixture = std::make_unique<AppFixture>(false); }
    void cleanup() { fixture.reset(); }

    void textWindowDesign_data() { addTextWindowRows(); }
    void textWindowDesign();
    void accessorKeepsOneWindow_data() { addTextWindowRows(); }
    void accessorKeepsOneWindow();
    void allWindowsOpenAtOnce();
    void textAreaIsReadOnlyButSelectable_data() { addTextWindowRows(); }
    void textAreaIsReadOnlyButSelectable();
    void resizeLimitsAndMargins_data();
    void resizeLimitsAndMargins();

    void aboutBoxDesign();
    void aboutBoxControls_data();
    void aboutBoxControls();
    void aboutAccessorKeepsTheBox();
    void spotShowsBuildInformation_data();
    void spotShowsBuildInformation();
    void spotLiesInTheLowerLeftCorner();
    void okayCloses();
    void aboutBoxKeys_data();
    void aboutBoxKeys();
    void aboutBoxShowsWhereTheFocusIs();
    void backgroundClickCloses_data();
    void backgroundClickCloses();
    void imageCreditsLeavesOneCreditsWindow_data();
    void imageCreditsLeavesOneCreditsWindow();

    void buildInformationLines();

private:
    std::unique_ptr<AppFixture> fixture;
};

void TestInfoWindows::textWindowDesign()
{
    QFETCH(int, index);
    const TextWindowCase& c = textWindows[size_t(index)];
    tk::Window* w = c.open();
    QVERIFY(w->isVisible());
    QCOMPARE(w->windowTitle(), c.title);
    QCOMPARE(w->content()->size(), c.openSize);
    // The zoom button is checked through the maximize hint. Minimize and close must be present on
    // every window.
    QCOMPARE(bool(w->windowFlags() & Qt::WindowMaximizeButtonHint), c.zoomButton);
    QVERIFY(w->windowFlags() & Qt::WindowMinimizeButtonHint);
    QVERIFY(w->windowFlags() & Qt::WindowCloseButtonHint);

    // One control: the text area, named as designed, holding the window's text.
    const auto controls = w->content()->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly);
    // Only direct children of the content count, so widgets inside the text area, such as its
    // scroll bars and viewport, are not included.
    QCOMPARE(controls.size(), 1);
    tk::TextArea* area = areaOf(c, w);
    QVERIFY(area);
    QCOMPARE(controls.first(), area);
    QCOMPARE(area->Text(), c.text());
    QVERIFY(!area->Text().isEmpty());
    // For read me: margins (0, −1, 0, 15) on 650 by 400 give (0, −1) at 650 by 386.
    QCOMPARE(area->geometry(), expectedArea(c.margins, c.openSize));
    QCOMPARE(area->palette().color(QPalette::Active, QPalette::Text), c.textColour);
    QCOMPARE(area->palette().color(QPalette::Active, QPalette::Base), c.backgroundColour);
    QCOMPARE(area->frameShape() != QFrame::NoFrame, c.border);
    QCOMPARE(area->lineWrapMode(), QPlainTextEdit::WidgetWidth);
    QCOMPARE(area->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    QVERIFY(area->verticalScrollBarPolicy() != Qt::ScrollBarAlwaysOff);
    QVERIFY(area->tabChangesFocus());
    // Only the point size is compared with the toolkit's small system font; the style must be
    // plain.
    QCOMPARE(area->font().pointSizeF(), tk::smallSystemFont().pointSizeF());
    QVERIFY(!area->font().bold() && !area->font().italic() && !area->font().underline());
}

// The accessor must hand back the same live window while it is open, and a new, unaltered one
// after it has been disposed.
void TestInfoWindows::accessorKeepsOneWindow()
{
    QFETCH(int, index);
    const TextWindowCase& c = textWindows[size_t(index)];
    QPointer<tk::Window> first = c.open();
    const QMetaObject& meta = *first->metaObject();
    QCOMPARE(c.open(), first.data());
    QCOMPARE(countOpen(meta), 1);

    // What the user did to it does not carry over to the next window.
    tk::TextArea* area = areaOf(c, first);
    area->selectAll();
    // A fixed window ignores resizing, so only resizable ones get a change that the reopened
    // window must not inherit.
    if (c.resizable)
        first->resize(first->width() + 20, first->height() + 30);
    closeAndDispose(first);
    QVERIFY(first.isNull());
    QCOMPARE(countOpen(meta), 0);

    tk::Window* second = c.open();
    QVERIFY(second->isOpen());
    QCOMPARE(c.open(), second);
    // The reopened window is back at its open size, with no selection, which shows that neither
    // state is carried over.
    QCOMPARE(second->content()->size(), c.openSize);
    QVERIFY(!areaOf(c, second)->textCursor().hasSelection());
    QCOMPARE(areaOf(c, second)->Text(), c.text());
}

void TestInfoWindows::allWindowsOpenAtOnce()
{
    // Each accessor is called twice while all are open; the second round must add no windows.
    std::vector<tk::Window*> opened;
    for (const TextWindowCase& c : textWindows)
        opened.push_back(c.open());
    for (const TextWindowCase& c : textWindows)
        c.open();
    // Exactly five windows at once, one per class, each the same object as the first call
    // returned.
    QCOMPARE(tk::WindowCount(), int(textWindows.size()));
    for (size_t i = 0; i < textWindows.size(); ++i) {
        QCOMPARE(textWindows[i].open(), opened[i]);
        QCOMPARE(countOpen(*opened[i]->metaObject()), 1);
    }
}

void TestInfoWindows::textAreaIsReadOnlyButSelectable()
{
    QFETCH(int, index);
    const TextWindowCase& c = textWindows[size_t(index)];
    tk::Window* w = c.open();
    tk::TextArea* area = areaOf(c, w);
    const QString text = area->Text();
    const QString shown = area->toPlainText();

    // A known clipboard text, so that any paste that got through would change the shown text.
    QGuiApplication::clipboard()->setText(QStringLiteral("pasted"));
    area->setFocus();
    QTest::keyClicks(area, QStringLiteral("typed"));
    QTest::keyClick(area, Qt::Key_Return);
    QTest::keyClick(area, Qt::Key_Delete);
    QTest::keyClick(area, Qt::Key_Backspace);
    QTest::keyClick(area, Qt::Key_V, Qt::ControlModifier);
    area->paste();
    // Typing, Return, Delete, Backspace, Ctrl+V and paste() together must leave the shown text
    // unchanged.
    QCOMPARE(area->toPlainText(), shown);

    // Selecting works; cutting or deleting the selection does not.
    area->selectAll();
    QVERIFY(area->textCursor().hasSelection());
    QTest::keyClick(area, Qt::Key_X, Qt::ControlModifier);
    QTest::keyClick(area, Qt::Key_Delete);
    area->cut();
    area->paste();
    // Both the widget's plain text and the toolkit's Text() are checked, so neither the display
    // nor the stored value may change.
    QCOMPARE(area->toPlainText(), shown);
    QCOMPARE(area->Text(), text);
    QVERIFY(area->textInteractionFlags() & Qt::TextSelectableByMouse);
    QVERIFY(area->textInteractionFlags() & Qt::TextSelectableByKeyboard);
    QVERIFY(!(area->textInteractionFlags() & Qt::TextEditable));
    QVERIFY(area->isReadOnly());
}

void TestInfoWindows::resizeLimitsAndMargins_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<QSize>("asked");
    QTest::addColumn<QSize>("expected");
    for (int i = 0; i < int(textWindows.size()); ++i) {
        const TextWindowCase& c = textWindows[size_t(i)];
        // Three rows per window plus one for read me: 16 rows in all. A fixed window asked for 700
        // by 600 stays at its open size.
        QTest::addRow("%s, larger", c.name) << i << QSize(700, 600) << (c.resizable ? QSize(700, 600) : c.openSize);
        QTest::addRow("%s, too small", c.name) << i << QSize(100, 50) << c.minSize;
        // The request is capped by the maximum. Example: the explanation windows give 1020 by 740,
        // credits 500 by 500, read me 860 by 32000.
        QTest::addRow("%s, too large", c.name) << i << QSize(5000, 40000) << c.maxSize.boundedTo(QSize(5000, 40000));
    }
    // The read-me is at least 650 wide and at most 860.
    QTest::newRow("read me, at its limits") << 4 << QSize(860, 300) << QSize(860, 300);
}

void TestInfoWindows::resizeLimitsAndMargins()
{
    QFETCH(int, index);
    QFETCH(QSize, asked);
    QFETCH(QSize, expected);
    const TextWindowCase& c = textWindows[size_t(index)];
    tk::Window* w = c.open();
    QCOMPARE(w->content()->minimumSize(), c.minSize);
    QCOMPARE(w->content()->maximumSize(), c.maxSize);
    w->resize(asked);
    // QTRY_COMPARE polls until the size matches or the timeout runs out, because the window system
    // may apply the resize later.
    QTRY_COMPARE(w->content()->size(), expected);
    QCOMPARE(areaOf(c, w)->geometry(), expectedArea(c.margins, expected));
}

// ---- the about box -----------------------------------------------------------

void TestInfoWindows::aboutBoxDesign()
{
    // The accessor opens the box as well, since it must already be visible.
    AboutDialog* box = instance::AboutDialog();
    QVERIFY(box->isVisible());
    QCOMPARE(box->windowTitle(), QStringLiteral("About Orbivox…"));
    QCOMPARE(box->content()->size(), QSize(470, 340));
    // Equal minimum and maximum sizes make the box fixed in size.
    QCOMPARE(box->minimumSize(), box->maximumSize());
    QVERIFY(!(box->windowFlags() & Qt::WindowMaximizeButtonHint));
    QVERIFY(box->windowFlags() & Qt::WindowMinimizeButtonHint);
    QCOMPARE(box->content()->palette().color(QPalette::Window), QColor(Qt::black));
    QVERIFY(box->content()->autoFillBackground());
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    const QRect frame(box->Left(), box->Top(), box->Width(), box->Height());
    // A tolerance of one pixel allows for integer rounding of the centres.
    QVERIFY2(qAbs(frame.center().x() - screen.center().x()) <= 1, "centred across");
    QVERIFY2(qAbs(frame.center().y() - screen.center().y()) <= 1, "centred down");
    QCOMPARE(box->StaticText1()->Text(), QStringLiteral("Orbivox™"));
    QCOMPARE(box->Canvas1()->Backdrop(), smallblacklogo());
    QCOMPARE(box->Canvas3()->Backdrop(), SiriusGlobe());
    // The spot has no picture, which keeps it hidden on the black background.
    QVERIFY(box->Canvas2()->Backdrop().isNull());
    // One default button: "Okay".
    QVERIFY(box->PushButton1()->isDefault());
    QVERIFY(!box->PushButton2()->isDefault());
}

void TestInfoWindows::aboutBoxControls_data()
{
    QTest::addColumn<int>("order");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QRect>("frame");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("points"); // 0: the toolkit's default size
    QTest::addColumn<bool>("bold");
    // order is the index among the content's direct children in creation order. points is compared
    // with the font's pixel size.
    QTest::newRow("about text") << 0 << "StaticText2" << "label" << QRect(18, 39, 415, 220) << infotexts::aboutText() << 12 << false;
    QTest::newRow("okay") << 1 << "PushButton1" << "button" << QRect(370, 300, 80, 20) << "Okay" << 0 << false;
    QTest::newRow("product") << 2 << "StaticText1" << "label" << QRect(8, 4, 323, 34) << "Orbivox™" << 24 << true;
    QTest::newRow("logo") << 3 << "Canvas1" << "canvas" << QRect(395, 10, 78, 68) << "" << 0 << false;
    QTest::newRow("trademark") << 4 << "StaticText3" << "label" << QRect(437, 56, 60, 16) << "™" << 0 << false;
    QTest::newRow("notice") << 5 << "StaticText4" << "label" << QRect(18, 230, 376, 64) << infotexts::imageNoticeText() << 10 << false;
    QTest::newRow("image credits") << 6 << "PushButton2" << "button" << QRect(20, 300, 139, 20) << "Image Credits" << 0 << false;
    // Mostly off the content: at −75 on a 470 by 340 content, only x 0..24 and y 314..339 of it
    // fall inside.
    QTest::newRow("spot") << 7 << "Canvas2" << "canvas" << QRect(-75, 314, 100, 100) << "" << 0 << false;
    QTest::newRow("sirius") << 8 << "Canvas3" << "canvas" << QRect(189, 282, 142, 68) << "" << 0 << false;
}

void TestInfoWindows::aboutBoxControls()
{
    QFETCH(int, order);
    QFETCH(QString, name);
    QFETCH(QString, kind);
    QFETCH(QRect, frame);
    QFETCH(QString, text);
    QFETCH(int, points);
    QFETCH(bool, bold);
    AboutDialog* box = instance::AboutDialog();
    const auto controls = box->content()->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly);
    QCOMPARE(controls.size(), 9);
    QWidget* w = controls.at(order); // creation order
    QCOMPARE(w->objectName(), name);
    QCOMPARE(w->geometry(), frame);
    QVERIFY(w->isVisible());
    if (kind == QLatin1String("label")) {
        auto* label = qobject_cast<tk::Label*>(w);
        QVERIFY(label);
        QCOMPARE(label->Text(), text);
        // A zero in the data means the label keeps the toolkit's system font size.
        if (points)
            QCOMPARE(label->font().pixelSize(), points);
        else
            QCOMPARE(label->font().pixelSize(), tk::systemFont().pixelSize());
        QCOMPARE(label->font().bold(), bold);
        QVERIFY(!label->font().italic() && !label->font().underline());
        QCOMPARE(label->palette().color(QPalette::WindowText), QColor(Qt::white));
        QCOMPARE(label->palette().color(QPalette::Window), QColor(Qt::black));
        QVERIFY(label->autoFillBackground());
    } else if (kind == QLatin1String("button")) {
        auto* button = qobject_cast<tk::PushButton*>(w);
        QVERIFY(button);
        QCOMPARE(button->Caption(), text);
    } else {
        // Canvases never take focus, so Tab moves only between the two buttons.
        QVERIFY(qobject_cast<tk::Canvas*>(w));
        QCOMPARE(w->focusPolicy(), Qt::NoFocus);
    }
}

void TestInfoWindows::aboutAccessorKeepsTheBox()
{
    QPointer<AboutDialog> box = instance::AboutDialog();
    QCOMPARE(instance::AboutDialog(), box.data());
    // The mouse-up handler is called directly to switch the text. A later Show() must neither make
    // a new box nor restore the about text.
    box->Canvas2_MouseUp(box->Canvas2(), 0, 0);
    box->Show();
    QCOMPARE(instance::AboutDialog(), box.data());
    QCOMPARE(box->StaticText2()->Text(), buildInformationText());
    closeAndDispose(box);
    QVERIFY(box.isNull());
    // After disposal the accessor makes a new box, which starts with the about text again.
    AboutDialog* next = instance::AboutDialog();
    QCOMPARE(next->StaticText2()->Text(), infotexts::aboutText());
    QCOMPARE(countOpen(AboutDialog::staticMetaObject), 1);
}

void TestInfoWindows::spotShowsBuildInformation_data()
{
    // Where the mouse goes down and up, in the spot's own coordinates; the
    // visible part of the spot is x 75..99, y 0..25.
    QTest::addColumn<QPoint>("down");
    QTest::addColumn<QPoint>("up");
    // Every press is inside the visible part of the spot. The release points show that releasing
    // anywhere, even outside the box, still counts.
    QTest::newRow("click inside") << QPoint(80, 10) << QPoint(80, 10);
    QTest::newRow("released on the background") << QPoint(76, 2) << QPoint(300, -150);
    QTest::newRow("released outside the box") << QPoint(99, 25) << QPoint(-400, 900);
}

void TestInfoWindows::spotShowsBuildInformation()
{
    QFETCH(QPoint, down);
    QFETCH(QPoint, up);
    QPointer<AboutDialog> box = instance::AboutDialog();
    QCOMPARE(box->StaticText2()->Text(), infotexts::aboutText());
    QTest::mousePress(box->Canvas2(), Qt::LeftButton, {}, down);
    // The press alone changes nothing.
    QCOMPARE(box->StaticText2()->Text(), infotexts::aboutText()); // nothing happens before release
    QTest::mouseRelease(box->Canvas2(), Qt::LeftButton, {}, up);
    QVERIFY(box && box->isOpen());
    QCOMPARE(box->StaticText2()->Text(), buildInformationText());
    // Again: the same text.
    QTest::mouseClick(box->Canvas2(), Qt::LeftButton, {}, down);
    QCOMPARE(box->StaticText2()->Text(), buildInformationText());
    QCOMPARE(box->StaticText1()->Text(), QStringLiteral("Orbivox™"));
}

void TestInfoWindows::spotLiesInTheLowerLeftCorner()
{
    AboutDialog* box = instance::AboutDialog();
    QWidget* content = box->content();
    // The four corners and the middle of the visible square, in content coordinates.
    for (const QPoint p : {QPoint(0, 314), QPoint(24, 314), QPoint(0, 339), QPoint(24, 339), QPoint(12, 326)})
        QCOMPARE(content->childAt(p), box->Canvas2());
    // A click delivered to the window at the corner reaches the spot, not the background.
    const QPoint corner = content->mapTo(box, QPoint(10, 330));
    QTest::mouseClick(box->windowHandle(), Qt::LeftButton, {}, corner);
    QVERIFY(box->isOpen());
    QCOMPARE(box->StaticText2()->Text(), buildInformationText());
}

void TestInfoWindows::okayCloses()
{
    QPointer<AboutDialog> box = instance::AboutDialog();
    QTest::mouseClick(box->PushButton1(), Qt::LeftButton);
    // Either the box was deleted or it is still alive but closed; both count as closed.
    QVERIFY(!box || !box->isOpen());
    QCOMPARE(tk::WindowCount(), 0);
}

void TestInfoWindows::aboutBoxKeys_data()
{
    QTest::addColumn<QList<int>>("keys");
    QTest::addColumn<bool>("closes");
    QTest::addColumn<bool>("credits");
    // Focus starts on Okay. One Tab moves it to Image Credits and a second Tab back to Okay, so
    // "Tab, Tab, Return" closes without credits.
    const int tab = Qt::Key_Tab, ret = Qt::Key_Return, space = Qt::Key_Space, esc = Qt::Key_Escape;
    QTest::newRow("Return") << QList<int>{ret} << true << false;
    QTest::newRow("Enter") << QList<int>{int(Qt::Key_Enter)} << true << false;
    QTest::newRow("Space") << QList<int>{space} << true << false;
    QTest::newRow("Escape") << QList<int>{esc} << true << false;
    // Return on Image Credits both closes the box and opens the credits window.
    QTest::newRow("Tab, Return") << QList<int>{tab, ret} << true << true;
    QTest::newRow("Tab, Space") << QList<int>{tab, space} << true << true;
    QTest::newRow("Tab, Escape") << QList<int>{tab, esc} << true << false;
    QTest::newRow("Tab, Tab, Return") << QList<int>{tab, tab, ret} << true << false;
    QTest::newRow("a letter") << QList<int>{int(Qt::Key_A)} << false << false;
    QTest::newRow("Tab") << QList<int>{tab} << false << false;
}

// The box from the keyboard: Return and Enter press the button drawn as the
// default, which is the focused one, Space the focused one, Escape closes the
// box as its close box does. Return and Enter never reach the box itself.
void TestInfoWindows::aboutBoxKeys()
{
    QFETCH(QList<int>, keys);
    QFETCH(bool, closes);
    QFETCH(bool, credits);
    QPointer<AboutDialog> box = instance::AboutDialog();
    // The box must be active with Okay focused before any key is sent; otherwise the keys would go
    // elsewhere.
    box->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(box));
    QCOMPARE(QApplication::focusWidget(), box->PushButton1());
    int returnsAtTheBox = 0;
    // Adds one for each Return or Enter that reaches the box itself; the test expects zero.
    KeyWatch watch(box, [&returnsAtTheBox](int key) {
        returnsAtTheBox += key == Qt::Key_Return || key == Qt::Key_Enter;
    });
    for (const int key : keys) {
        QVERIFY(box && box->isOpen());
        // A keypad Enter normally arrives with the keypad modifier, so the test sends it the same
        // way.
        const Qt::KeyboardModifiers modifiers = key == Qt::Key_Enter ? Qt::KeypadModifier : Qt::NoModifier;
        // Sent to whatever has the focus now, because a Tab moves it between keys.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key(key), modifiers);
    }
    // countOpen checks by exact class, so the credits window counts only if one of the keys opened
    // it.
    QCOMPARE(!box || !box->isOpen(), closes);
    QCOMPARE(countOpen(CreditsWindow::staticMetaObject), credits ? 1 : 0);
    QCOMPARE(returnsAtTheBox, 0);
}

// Exactly one button is drawn as the default, the focused one, and moving the
// focus from one button to the other shows on both.
void TestInfoWindows::aboutBoxShowsWhereTheFocusIs()
{
    AboutDialog* box = instance::AboutDialog();
    box->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(box));
    tk::PushButton* okay = box->PushButton1();
    tk::PushButton* credits = box->PushButton2();
    // Pictures taken before any change, to show that the look follows the default flag, not just
    // the flag itself.
    const QImage okayBefore = okay->grab().toImage(), creditsBefore = credits->grab().toImage();
    QVERIFY(okay->hasFocus() && okay->isDefault() && !credits->isDefault());

    QTest::keyClick(okay, Qt::Key_Tab);
    QVERIFY(credits->hasFocus());
    QVERIFY(credits->isDefault() && !okay->isDefault());
    QVERIFY(okay->grab().toImage() != okayBefore);
    QVERIFY(credits->grab().toImage() != creditsBefore);

    QTest::keyClick(credits, Qt::Key_Tab);
    QVERIFY(okay->hasFocus() && okay->isDefault() && !credits->isDefault());
    // Back on Okay, its picture matches the first one exactly.
    QCOMPARE(okay->grab().toImage(), okayBefore);
}

void TestInfoWindows::backgroundClickCloses_data()
{
    QTest::addColumn<QPoint>("down"); // in the box's content
    QTest::addColumn<QPoint>("up");
    // Each press lies on the background or on a label, never on a button or canvas. Example: (165,
    // 330) is right of Image Credits (which ends at x 158), below y 319 and left of Canvas3 (from
    // x 189).
    QTest::newRow("empty background") << QPoint(455, 150) << QPoint(455, 150);
    QTest::newRow("on the about text") << QPoint(100, 100) << QPoint(100, 100);
    QTest::newRow("on the product name, released outside") << QPoint(50, 20) << QPoint(900, 700);
    // (10, 10) is inside the product name's frame (8, 4, 323, 34), so a release over a label still
    // closes the box.
    QTest::newRow("below the notice") << QPoint(165, 330) << QPoint(10, 10);
}

void TestInfoWindows::backgroundClickCloses()
{
    QFETCH(QPoint, down);
    QFETCH(QPoint, up);
    QPointer<AboutDialog> box = instance::AboutDialog();
    const QString before = box->StaticText2()->Text();
    // Sent through the window handle, with content points mapped to window coordinates, so the
    // box's own hit testing decides.
    QTest::mousePress(box->windowHandle(), Qt::LeftButton, {}, box->content()->mapTo(box, down));
    QVERIFY(box && box->isOpen()); // it closes on release
    QTest::mouseRelease(box->windowHandle(), Qt::LeftButton, {}, box->content()->mapTo(box, up));
    QVERIFY(!box || !box->isOpen());
    QCOMPARE(tk::WindowCount(), 0);
}

void TestInfoWindows::imageCreditsLeavesOneCreditsWindow_data()
{
    QTest::addColumn<bool>("creditsOpenBefore");
    QTest::newRow("credits closed") << false;
    QTest::newRow("credits already open") << true;
}

void TestInfoWindows::imageCreditsLeavesOneCreditsWindow()
{
    QFETCH(bool, creditsOpenBefore);
    // A credits window opened before the about box; QPointer turns null if that window is deleted.
    QPointer<CreditsWindow> before = creditsOpenBefore ? instance::CreditsWindow() : nullptr;
    QPointer<AboutDialog> box = instance::AboutDialog();
    // The about box, opened last, is window 0 in the toolkit's list.
    QCOMPARE(tk::WindowAt(0), box.data());
    QTest::mouseClick(box->PushButton2(), Qt::LeftButton);
    QVERIFY(!box || !box->isOpen());
    // Image Credits leaves only the credits window; if one was open already, it is the same
    // object, not a second one.
    QCOMPARE(tk::WindowCount(), 1);
    auto* credits = qobject_cast<CreditsWindow*>(tk::WindowAt(0));
    QVERIFY(credits);
    QVERIFY(credits->isVisible());
    if (creditsOpenBefore)
        QCOMPARE(credits, before.data());
}

void TestInfoWindows::buildInformationLines()
{
    const QString text = buildInformationText();
    // Lines are separated by '\r' only, with none at the end, so split gives exactly five parts,
    // the second empty.
    QVERIFY(!text.endsWith(QLatin1Char('\r')));
    QVERIFY(!text.contains(QLatin1Char('\n')));
    const QStringList lines = text.split(QLatin1Char('\r'));
    QCOMPARE(lines.size(), 5);
    QCOMPARE(lines[0], QStringLiteral("Orbivox™ 2.0.2"));
    QCOMPARE(lines[1], QString());
    QVERIFY2(QRegularExpression(QStringLiteral("^Compiler: (GCC|Clang) \\d+\\.\\d+\\.\\d+$")).match(lines[2]).hasMatch(),
             qPrintable(lines[2]));
#if defined(__clang__)
    QVERIFY(lines[2].startsWith(QStringLiteral("Compiler: Clang ") + QString::number(__clang_major__) + QLatin1Char('.')));
#elif defined(__GNUC__)
    QVERIFY(lines[2].startsWith(QStringLiteral("Compiler: GCC ") + QString::number(__GNUC__) + QLatin1Char('.')));
#endif
    QCOMPARE(lines[3], QStringLiteral("Binary: Linux/Qt ") + QLatin1String(QT_VERSION_STR) + QLatin1Char('/')
                           + QSysInfo::buildCpuArchitecture());
    const QString arch = QSysInfo::buildCpuArchitecture();
    // Any of these three build architecture names is reported as "x86"; every other name is shown
    // as it is.
    const bool x86 = arch == QLatin1String("x86_64") || arch == QLatin1String("i386") || arch == QLatin1String("x86");
    QCOMPARE(lines[4], QStringLiteral("Running: ") + (x86 ? QStringLiteral("x86") : arch));
}

QTEST_MAIN(TestInfoWindows)
#include "tst_infowindows.moc"
