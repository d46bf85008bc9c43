// The toolkit's control classes: labels, pop-up menus, picture wells,
// canvases, push buttons, text areas, text fields' drawing, fonts and edge
// locking.
#include "support/DesktopSchemes.h"
#include "support/PopupRows.h"
#include "toolkit/Controls.h"
#include "toolkit/FieldStyle.h"
#include "toolkit/MessageBox.h"
#include "toolkit/PopupSeparators.h"
#include "toolkit/TextField.h"

#include <QAbstractItemView>
#include <QRawFont>
#include <QScopeGuard>
#include <algorithm>
#include <QScreen>
#include <QtTest>
#include <stdexcept>

namespace {

QImage solid(int width, int height, const QColor& colour)
{
    QImage image(width, height, QImage::Format_ARGB32);
    image.fill(colour);
    return image;
}

const QRgb red = qRgb(255, 0, 0);

} // namespace

class TestControls : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void labelShowsCarriageReturnsAsBreaks_data();
    void labelShowsCarriageReturnsAsBreaks();
    void labelIsPlainTextAndLetsClicksThrough();
    void labelFonts();

    void popupAddingChoosesNothing();
    void popupChangeFollowsTheChosenRow();
    void popupSeparatorsKeepTheirIndex();
    void popupInitialRows();
    void popupKeysPassOverSeparators_data();
    void popupKeysPassOverSeparators();
    void separatorColourStandsOut_data();
    void separatorColourStandsOut();
    void droppedListSeparatorStandsOut_data();
    void droppedListSeparatorStandsOut();

    void pictureWellPlacesItsPicture_data();
    void pictureWellPlacesItsPicture();
    void pictureWellLoadsItsSourceWhenFirstNeeded_data();
    void pictureWellLoadsItsSourceWhenFirstNeeded();
    void pictureWellAsksAgainWhenItsSourceGaveNothing_data();
    void pictureWellAsksAgainWhenItsSourceGaveNothing();
    void mouseUpFollowsOnlyAClaimedMouseDown_data();
    void mouseUpFollowsOnlyAClaimedMouseDown();
    void escapingErrorIsReportedAndClaimsNothing();

    void canvasDrawsItsBackdropAtTheCorner();
    void canvasSubclassReceivesTheMouse();
    void canvasTakesNoFocus();

    void pushButtonRaisesAction();
    void textAreaKeepsItsText();
    void textFieldDrawsAsTheStyleDoes_data();
    void textFieldDrawsAsTheStyleDoes();
    void textFieldKeepsNoFrameUnderOtherStyles();
    void textFieldFollowsTheApplicationsStyle_data();
    void textFieldFollowsTheApplicationsStyle();
    void designFontsIgnoreTheDesktopFont_data();
    void designFontsIgnoreTheDesktopFont();
    void designTextSharesTheDesktopFontsEngine_data();
    void designTextSharesTheDesktopFontsEngine();
    void lockEdgesKeepsMargins_data();
    void lockEdgesKeepsMargins();

private:
    QStringList messages;
};

void TestControls::init()
{
    messages.clear();
    tk::setMessageResponder([this](const QString& text) { messages.append(text); });
}

void TestControls::cleanup()
{
    tk::setMessageResponder({});
}

// ---- Label ----------------------------------------------------------------------

void TestControls::labelShowsCarriageReturnsAsBreaks_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("shown");
    QTest::newRow("plain") << "Earth" << "Earth";
    QTest::newRow("CR") << "Earth\rRadius: 6378 km" << "Earth\nRadius: 6378 km";
    QTest::newRow("three lines") << "Io\rRadius: 1821 km\rmoon of Jupiter" << "Io\nRadius: 1821 km\nmoon of Jupiter";
    QTest::newRow("CR LF") << "a\r\nb" << "a\nb";
    QTest::newRow("LF") << "a\nb" << "a\nb";
    QTest::newRow("empty") << "" << "";
}

void TestControls::labelShowsCarriageReturnsAsBreaks()
{
    QFETCH(QString, text);
    QFETCH(QString, shown);
    tk::Label label;
    label.setText(text);
    QCOMPARE(label.Text(), text);
    QCOMPARE(label.text(), shown);
}

void TestControls::labelIsPlainTextAndLetsClicksThrough()
{
    QWidget area;
    area.resize(200, 100);
    tk::PushButton button(&area);
    button.setGeometry(10, 40, 100, 20);
    tk::Label label(&area); // made later, so it lies on top of the button
    label.setGeometry(0, 0, 200, 49);
    label.setText(QStringLiteral("<b>not bold</b>"));
    QCOMPARE(label.text(), QStringLiteral("<b>not bold</b>"));
    QCOMPARE(label.textFormat(), Qt::PlainText);
    QCOMPARE(label.textInteractionFlags(), Qt::NoTextInteraction);
    // Where the label's frame covers the button, the button gets the click.
    QCOMPARE(area.childAt(20, 45), static_cast<QWidget*>(&button));
    QCOMPARE(area.childAt(20, 20), nullptr);
}

void TestControls::labelFonts()
{
    tk::Label label;
    QCOMPARE(label.font(), tk::systemFont());
    label.setFontName(QStringLiteral("SmallSystem"));
    QCOMPARE(label.font(), tk::smallSystemFont());
    label.setTextSize(12);
    QCOMPARE(label.font().pixelSize(), 12);
    // The size stays when the font changes, and 0 gives the font's own size back.
    label.setFontName(QStringLiteral("System"));
    QCOMPARE(label.font().pixelSize(), 12);
    label.setFontName(QStringLiteral("SmallSystem"));
    QCOMPARE(label.font().pixelSize(), 12);
    label.setTextSize(0);
    QCOMPARE(label.font(), tk::smallSystemFont());
    label.setFontName(QStringLiteral("System"));
    QCOMPARE(label.font(), tk::systemFont());
}

// ---- PopupMenu ------------------------------------------------------------------

void TestControls::popupAddingChoosesNothing()
{
    tk::PopupMenu menu;
    int changes = 0;
    menu.onChange = [&] { ++changes; };
    menu.AddRow(QStringLiteral("kilometers"));
    menu.AddRow(QStringLiteral("miles"));
    menu.AddSeparator();
    QCOMPARE(menu.ListCount(), 3);
    QCOMPARE(menu.ListIndex(), -1);
    QCOMPARE(menu.Text(), QString());
    QCOMPARE(changes, 0);

    // With a row chosen, adding keeps it; removing all rows raises nothing.
    menu.setListIndex(1);
    QCOMPARE(changes, 1);
    menu.AddRow(QStringLiteral("parsecs"));
    QCOMPARE(menu.ListIndex(), 1);
    QCOMPARE(menu.Text(), QStringLiteral("miles"));
    menu.DeleteAllRows();
    QCOMPARE(menu.ListCount(), 0);
    QCOMPARE(menu.ListIndex(), -1);
    QCOMPARE(changes, 1);

    // Rows added in one step are added as one by one: after the rows there,
    // in order, an empty one included, choosing nothing.
    menu.AddRow(QStringLiteral("meters"));
    menu.AddRows({QStringLiteral("feet"), QString(), QStringLiteral("-")});
    QCOMPARE(menu.ListCount(), 4);
    QCOMPARE(menu.List(1), QStringLiteral("feet"));
    QCOMPARE(menu.List(2), QString());
    QCOMPARE(menu.List(3), QStringLiteral("-"));
    QCOMPARE(menu.ListIndex(), -1);
    menu.setListIndex(3);
    menu.AddRows({QStringLiteral("yards")});
    QCOMPARE(menu.Text(), QStringLiteral("-"));
    menu.AddRows({});
    QCOMPARE(menu.ListCount(), 5);
    QCOMPARE(changes, 2);
}

void TestControls::popupChangeFollowsTheChosenRow()
{
    tk::PopupMenu menu;
    QList<int> seen;
    menu.onChange = [&] { seen.append(menu.ListIndex()); };
    for (const char* row : {"hours", "days", "years"})
        menu.AddRow(QString::fromLatin1(row));

    menu.setListIndex(0);
    menu.setListIndex(0); // the same row again: no change
    menu.setListIndex(2);
    menu.setCurrentIndex(1); // as a user's choice ends
    QCOMPARE(seen, (QList<int>{0, 2, 1}));
    QCOMPARE(menu.Text(), QStringLiteral("days"));

    // After the rows were replaced, choosing row 0 is a change again.
    menu.DeleteAllRows();
    menu.AddRow(QStringLiteral("human"));
    menu.setListIndex(0);
    QCOMPARE(seen, (QList<int>{0, 2, 1, 0}));
    QCOMPARE(menu.Text(), QStringLiteral("human"));

    // An error escaping the handler is reported and the menu goes on.
    menu.onChange = [] { throw std::runtime_error("broken handler"); };
    menu.AddRow(QStringLiteral("cheetah"));
    menu.setListIndex(1);
    QCOMPARE(menu.ListIndex(), 1);
    QCOMPARE(messages.size(), 1);
    QVERIFY(messages.first().contains(QStringLiteral("broken handler")));
}

void TestControls::popupSeparatorsKeepTheirIndex()
{
    tk::PopupMenu menu;
    menu.AddRow(QStringLiteral("pounds (lbs)"));
    menu.AddSeparator();
    menu.AddRow(QStringLiteral("newtons"));
    menu.AddRow(QStringLiteral("-")); // an ordinary row whose text is "-"
    QCOMPARE(menu.ListCount(), 4);
    QVERIFY(!isSeparatorRow(&menu, 0));
    QVERIFY(isSeparatorRow(&menu, 1));
    QVERIFY(!isSeparatorRow(&menu, 3));
    QCOMPARE(menu.List(2), QStringLiteral("newtons"));
    QCOMPARE(menu.List(3), QStringLiteral("-"));
    menu.setListIndex(3);
    QCOMPARE(menu.Text(), QStringLiteral("-"));
    QCOMPARE(menu.List(-1), QString());
    QCOMPARE(menu.List(4), QString());
    QVERIFY(!isSeparatorRow(&menu, 7));
}

void TestControls::popupInitialRows()
{
    tk::PopupMenu menu;
    int changes = 0;
    menu.onChange = [&] { ++changes; };
    menu.setInitialRows(QStringLiteral("kilometers\rmiles\r-\rastronomical units\rlight years\rparsecs"));
    QCOMPARE(menu.ListCount(), 6);
    QCOMPARE(menu.List(2), QStringLiteral("-"));
    QVERIFY(!isSeparatorRow(&menu, 2));
    QCOMPARE(menu.List(5), QStringLiteral("parsecs"));
    QCOMPARE(menu.ListIndex(), -1);
    QCOMPARE(changes, 0);

    tk::PopupMenu empty;
    empty.setInitialRows(QString());
    QCOMPARE(empty.ListCount(), 0);
}

// ---- PictureWell ------------------------------------------------------------------

void TestControls::popupKeysPassOverSeparators_data()
{
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("to");
    // Rows: 0 pounds, 1 separator, 2 newtons, 3 "-".
    QTest::newRow("down over the separator") << 0 << int(Qt::Key_Down) << 2;
    QTest::newRow("up over the separator") << 2 << int(Qt::Key_Up) << 0;
    QTest::newRow("down onto a \"-\" row") << 2 << int(Qt::Key_Down) << 3;
    QTest::newRow("home") << 3 << int(Qt::Key_Home) << 0;
}

// A separator row can never be chosen from the keyboard; a row whose text is "-" can.
void TestControls::popupKeysPassOverSeparators()
{
    QFETCH(int, from);
    QFETCH(int, key);
    QFETCH(int, to);
    tk::PopupMenu menu;
    menu.AddRow(QStringLiteral("pounds (lbs)"));
    menu.AddSeparator();
    menu.AddRow(QStringLiteral("newtons"));
    menu.AddRow(QStringLiteral("-"));
    menu.setListIndex(from);
    QTest::keyClick(&menu, Qt::Key(key));
    QCOMPARE(menu.ListIndex(), to);
    QVERIFY(!isSeparatorRow(&menu, menu.ListIndex()));
}

void TestControls::separatorColourStandsOut_data()
{
    QTest::addColumn<QColor>("text");
    QTest::addColumn<QColor>("background");
    QTest::newRow("light list") << QColor(Qt::black) << QColor(Qt::white);
    QTest::newRow("light grey list") << QColor(Qt::black) << QColor(239, 239, 239);
    QTest::newRow("dark list") << QColor(230, 230, 230) << QColor(53, 53, 53);
    QTest::newRow("black list") << QColor(Qt::white) << QColor(Qt::black);
    QTest::newRow("blue list") << QColor(255, 255, 200) << QColor(20, 30, 90);
}

// The line is the text colour at reduced strength: at least 3:1 against the
// list, and short of the text's own contrast.
void TestControls::separatorColourStandsOut()
{
    QFETCH(QColor, text);
    QFETCH(QColor, background);
    const QColor line = tk::separatorColour(text, background);
    QVERIFY2(contrast(line, background) >= 3.0, qPrintable(line.name()));
    QVERIFY2(contrast(line, background) < contrast(text, background), qPrintable(line.name()));
    QCOMPARE(line.alpha(), 255);
}

void TestControls::droppedListSeparatorStandsOut_data()
{
    QTest::addColumn<bool>("dark");
    QTest::newRow("light scheme") << false;
    QTest::newRow("dark scheme") << true;
}

// The separator drawn in a dropped list stands out from the list at 3:1 under
// any scheme; under the light one it stays near the faint line of old.
void TestControls::droppedListSeparatorStandsOut()
{
    QFETCH(bool, dark);
    QApplication::setPalette(dark ? darkDesktopPalette() : lightDesktopPalette());
    const auto restore = qScopeGuard([] { QApplication::setPalette(lightDesktopPalette()); });
    tk::PopupMenu menu;
    menu.AddRow(QStringLiteral("Eris"));
    menu.AddSeparator();
    menu.AddRow(QStringLiteral("Moon"));
    menu.setListIndex(0);
    menu.resize(200, 24);
    menu.show();
    QVERIFY(QTest::qWaitForWindowExposed(&menu));
    const double strongest = droppedSeparatorContrast(&menu, 1);
    QVERIFY2(strongest >= 3.0, qPrintable(QString::number(strongest)));
    if (!dark)
        QVERIFY2(strongest < 3.5, qPrintable(QString::number(strongest)));
}

void TestControls::pictureWellPlacesItsPicture_data()
{
    QTest::addColumn<QSize>("picture");
    QTest::addColumn<QRect>("shown"); // where the picture shows in a 155 x 155 well
    QTest::newRow("same size") << QSize(155, 155) << QRect(0, 0, 155, 155);
    QTest::newRow("smaller: centred, not enlarged") << QSize(10, 10) << QRect(72, 72, 10, 10);
    QTest::newRow("wide and small") << QSize(100, 50) << QRect(27, 52, 100, 50);
    QTest::newRow("larger: scaled down") << QSize(310, 310) << QRect(0, 0, 155, 155);
    QTest::newRow("larger and wide: aspect kept") << QSize(310, 155) << QRect(0, 38, 155, 78);
}

void TestControls::pictureWellPlacesItsPicture()
{
    QFETCH(QSize, picture);
    QFETCH(QRect, shown);
    tk::PictureWell well;
    well.resize(155, 155);
    well.setImage(solid(picture.width(), picture.height(), Qt::red));
    QCOMPARE(well.Image().size(), picture);
    const QImage drawn = well.grab().toImage().convertToFormat(QImage::Format_ARGB32);
    // Inside the picture's place it is red; just outside each edge it is not.
    QCOMPARE(drawn.pixel(shown.center()), red);
    QCOMPARE(drawn.pixel(shown.topLeft() + QPoint(1, 1)), red);
    QCOMPARE(drawn.pixel(shown.bottomRight() - QPoint(1, 1)), red);
    if (shown.left() > 0)
        QVERIFY(drawn.pixel(shown.left() - 1, shown.center().y()) != red);
    if (shown.top() > 0)
        QVERIFY(drawn.pixel(shown.center().x(), shown.top() - 1) != red);
    if (shown.bottom() < 154)
        QVERIFY(drawn.pixel(shown.center().x(), shown.bottom() + 2) != red);
}

// A picture given by its source is loaded once, when the well is first drawn
// or asked for it, and not while the well stays hidden; a picture set later
// replaces a source not loaded yet.
void TestControls::pictureWellLoadsItsSourceWhenFirstNeeded_data()
{
    QTest::addColumn<QString>("firstNeed");
    QTest::newRow("drawn") << "drawn";
    QTest::newRow("asked for") << "asked";
    QTest::newRow("replaced before use") << "replaced";
}

void TestControls::pictureWellLoadsItsSourceWhenFirstNeeded()
{
    QFETCH(QString, firstNeed);
    // a window showing one page, the well on another page, hidden as a tab is
    QWidget window;
    window.resize(200, 200);
    new QLabel(QStringLiteral("the page shown"), &window);
    auto* hiddenPage = new QWidget(&window);
    hiddenPage->resize(200, 200);
    hiddenPage->hide();
    auto* well = new tk::PictureWell(hiddenPage);
    well->resize(155, 155);
    int loads = 0;
    well->setImageSource([&loads] {
        ++loads;
        return solid(40, 30, Qt::red);
    });
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QCoreApplication::processEvents();
    QCOMPARE(loads, 0);

    QImage expected = solid(40, 30, Qt::red);
    if (firstNeed == u"drawn") {
        const QImage drawn = well->grab().toImage().convertToFormat(QImage::Format_ARGB32);
        QCOMPARE(drawn.pixel(77, 77), red);
    } else if (firstNeed == u"replaced") {
        expected = solid(20, 10, Qt::blue);
        well->setImage(expected);
    }
    QCOMPARE(well->Image(), expected);
    QCOMPARE(well->Image(), expected);
    QCOMPARE(loads, firstNeed == u"replaced" ? 0 : 1);
}

// A source that gives no picture (its file missing or unreadable for now) is
// asked again the next time the well is drawn or asked for its picture, and
// once it gives one, no more.
void TestControls::pictureWellAsksAgainWhenItsSourceGaveNothing_data()
{
    QTest::addColumn<QString>("need");
    QTest::newRow("drawn") << "drawn";
    QTest::newRow("asked for") << "asked";
}

void TestControls::pictureWellAsksAgainWhenItsSourceGaveNothing()
{
    QFETCH(QString, need);
    tk::PictureWell well;
    well.resize(155, 155);
    bool available = false;
    int loads = 0;
    well.setImageSource([&] {
        ++loads;
        return available ? solid(40, 30, Qt::red) : QImage();
    });
    const auto shown = [&] {
        if (need == u"drawn")
            return well.grab().toImage().convertToFormat(QImage::Format_ARGB32).pixel(77, 77) == red;
        return well.Image() == solid(40, 30, Qt::red);
    };
    QVERIFY(!shown());
    QVERIFY(!shown());
    QCOMPARE(loads, 2);
    available = true;
    QVERIFY(shown());
    QVERIFY(shown());
    QCOMPARE(loads, 3);
}

void TestControls::mouseUpFollowsOnlyAClaimedMouseDown_data()
{
    QTest::addColumn<bool>("claim");
    QTest::newRow("claimed") << true;
    QTest::newRow("not claimed") << false;
}

void TestControls::mouseUpFollowsOnlyAClaimedMouseDown()
{
    QFETCH(bool, claim);
    QStringList calls;
    tk::PictureWell well;
    well.resize(155, 155);
    well.onMouseDown = [&](int x, int y) {
        calls.append(QStringLiteral("down %1,%2").arg(x).arg(y));
        return claim;
    };
    well.onMouseUp = [&](int x, int y) { calls.append(QStringLiteral("up %1,%2").arg(x).arg(y)); };
    tk::Canvas canvas;
    canvas.resize(38, 38);
    canvas.onMouseDown = well.onMouseDown;
    canvas.onMouseUp = well.onMouseUp;

    QStringList expected{QStringLiteral("down 20,30")};
    if (claim)
        expected.append(QStringLiteral("up 21,31"));
    for (QWidget* control : {static_cast<QWidget*>(&well), static_cast<QWidget*>(&canvas)}) {
        calls.clear();
        QTest::mousePress(control, Qt::LeftButton, {}, QPoint(20, 30));
        QTest::mouseRelease(control, Qt::LeftButton, {}, QPoint(21, 31));
        QCOMPARE(calls, expected);
    }
}

void TestControls::escapingErrorIsReportedAndClaimsNothing()
{
    tk::PictureWell well;
    well.resize(155, 155);
    int ups = 0;
    well.onMouseDown = [](int, int) -> bool { throw std::runtime_error("no credits"); };
    well.onMouseUp = [&](int, int) { ++ups; };
    QTest::mouseClick(&well, Qt::LeftButton, {}, QPoint(5, 5));
    QCOMPARE(ups, 0);
    QCOMPARE(messages.size(), 1);
    QVERIFY(messages.first().contains(QStringLiteral("no credits")));
}

// ---- Canvas ---------------------------------------------------------------------------

void TestControls::canvasDrawsItsBackdropAtTheCorner()
{
    tk::Canvas canvas;
    canvas.resize(38, 38);
    // A backdrop larger than the canvas, every pixel different: drawn at its own
    // size from the corner, so canvas pixel (x, y) is backdrop pixel (x, y).
    QImage backdrop(60, 50, QImage::Format_ARGB32);
    for (int y = 0; y < backdrop.height(); ++y)
        for (int x = 0; x < backdrop.width(); ++x)
            backdrop.setPixel(x, y, qRgb(x * 4, y * 5, 100));
    canvas.setBackdrop(backdrop);
    QCOMPARE(canvas.Backdrop(), backdrop);
    QImage drawn = canvas.grab().toImage().convertToFormat(QImage::Format_ARGB32);
    QCOMPARE(drawn.size(), QSize(38, 38));
    for (const QPoint p : {QPoint(0, 0), QPoint(37, 0), QPoint(0, 37), QPoint(37, 37), QPoint(12, 25)})
        QCOMPARE(drawn.pixel(p), backdrop.pixel(p));

    // A smaller one is not stretched.
    canvas.setBackdrop(solid(20, 20, Qt::red));
    drawn = canvas.grab().toImage().convertToFormat(QImage::Format_ARGB32);
    QCOMPARE(drawn.pixel(0, 0), red);
    QCOMPARE(drawn.pixel(19, 19), red);
    QVERIFY(drawn.pixel(20, 20) != red);
    QVERIFY(drawn.pixel(30, 5) != red);
}

namespace {
class RecordingCanvas : public tk::Canvas {
public:
    bool Event_MouseDown(int x, int y) override
    {
        calls.append(QStringLiteral("down %1,%2").arg(x).arg(y));
        return true;
    }
    void Event_MouseUp(int x, int y) override { calls.append(QStringLiteral("up %1,%2").arg(x).arg(y)); }
    QStringList calls;
};
} // namespace

void TestControls::canvasSubclassReceivesTheMouse()
{
    RecordingCanvas canvas;
    canvas.resize(150, 150);
    QTest::mousePress(&canvas, Qt::LeftButton, {}, QPoint(3, 4));
    QTest::mouseRelease(&canvas, Qt::LeftButton, {}, QPoint(5, 6));
    QCOMPARE(canvas.calls, (QStringList{QStringLiteral("down 3,4"), QStringLiteral("up 5,6")}));
}

void TestControls::canvasTakesNoFocus()
{
    tk::Canvas canvas;
    QCOMPARE(canvas.focusPolicy(), Qt::NoFocus);
    tk::Label label;
    QCOMPARE(label.focusPolicy(), Qt::NoFocus);
    tk::Separator separator;
    QCOMPARE(separator.frameShape(), QFrame::HLine);
}

// ---- the others -------------------------------------------------------------------------

void TestControls::pushButtonRaisesAction()
{
    tk::PushButton button;
    button.setCaption(QStringLiteral("Weight and Mass…"));
    QCOMPARE(button.Caption(), QStringLiteral("Weight and Mass…"));
    QVERIFY(!button.autoDefault() && !button.isDefault());
    int actions = 0;
    button.onAction = [&] { ++actions; };
    button.resize(210, 20);
    QTest::mouseClick(&button, Qt::LeftButton);
    QCOMPARE(actions, 1);
}

void TestControls::textAreaKeepsItsText()
{
    tk::TextArea area;
    const QString text = QStringLiteral("First paragraph.\r\rSecond one.");
    area.setText(text);
    QCOMPARE(area.Text(), text);
    QCOMPARE(area.toPlainText(), QStringLiteral("First paragraph.\n\nSecond one."));

    // A typed change makes the shown text the area's text.
    area.moveCursor(QTextCursor::End);
    area.insertPlainText(QStringLiteral("!"));
    QCOMPARE(area.Text(), QStringLiteral("First paragraph.\n\nSecond one.!"));

    area.setTextSize(14);
    QCOMPARE(area.font().pixelSize(), 14);
}

namespace {

// A line of text as a font draws it.
QImage sample(const QFont& font)
{
    QImage image(240, 24, QImage::Format_ARGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setFont(font);
    painter.setPen(Qt::black);
    painter.drawText(2, 17, QStringLiteral("Weight on Mars: 37.9 kg, Ceres"));
    return image;
}

// The size in pixels that a font is drawn at on the screen.
double drawnPixels(const QFont& font)
{
    if (font.pixelSize() > 0)
        return font.pixelSize();
    return font.pointSizeF() * QGuiApplication::primaryScreen()->logicalDotsPerInchY() / 72.0;
}

} // namespace

void TestControls::designFontsIgnoreTheDesktopFont_data()
{
    QTest::addColumn<QFont>("desktopFont");
    for (int points : {8, 9, 10, 11, 12, 14})
        QTest::addRow("Sans %d pt", points) << QFont(QStringLiteral("Sans Serif"), points);
    QTest::newRow("bold italic") << QFont(QStringLiteral("Sans Serif"), 11, QFont::Bold, true);
    QTest::newRow("monospace 13 px") << [] {
        QFont f(QStringLiteral("DejaVu Sans Mono"));
        f.setPixelSize(13);
        return f;
    }();
    QTest::newRow("fixed pitch, typewriter hint") << [] {
        QFont f(QStringLiteral("DejaVu Sans Mono"), 10);
        f.setFixedPitch(true);
        f.setStyleHint(QFont::TypeWriter);
        return f;
    }();
}

// "System" is 12 px and "SmallSystem" 9 1/3 px, the sizes of the window
// design, in the design's face, whatever the desktop's font.
void TestControls::designFontsIgnoreTheDesktopFont()
{
    QFETCH(QFont, desktopFont);
    const QImage system = sample(tk::systemFont());
    const QImage small = sample(tk::smallSystemFont());
    const QFont before = QApplication::font();
    QApplication::setFont(desktopFont);
    const auto restore = qScopeGuard([&] { QApplication::setFont(before); });

    QCOMPARE(drawnPixels(tk::systemFont()), 12.0);
    QVERIFY(qAbs(drawnPixels(tk::smallSystemFont()) - 28.0 / 3.0) < 1e-9);
    for (const QFont& f : {tk::systemFont(), tk::smallSystemFont()}) {
        const QFontInfo info(f);
        QCOMPARE(info.family(), QStringLiteral("DejaVu Sans"));
        QVERIFY(!info.bold() && !info.italic() && !info.fixedPitch());
    }
    QCOMPARE(tk::namedFont(QStringLiteral("SmallSystem")), tk::smallSystemFont());
    QCOMPARE(tk::namedFont(QStringLiteral("smallsystem")), tk::smallSystemFont());
    QCOMPARE(tk::namedFont(QStringLiteral("System")), tk::systemFont());
    QCOMPARE(tk::namedFont(QStringLiteral("System"), 12).pixelSize(), 12);
    QCOMPARE(tk::namedFont(QStringLiteral("SmallSystem"), 11).pixelSize(), 11);

    // Every control draws in the design's font, as it draws under the platform's own font.
    tk::Label label;
    tk::PopupMenu popup;
    tk::PushButton button;
    tk::TextArea area;
    for (const QWidget* control : std::initializer_list<const QWidget*>{&label, &popup, &button, &area})
        QCOMPARE(sample(control->font()), system);
    label.setFontName(QStringLiteral("SmallSystem"));
    QCOMPARE(sample(label.font()), small);
}

void TestControls::designTextSharesTheDesktopFontsEngine_data()
{
    QTest::addColumn<QFont>("desktopFont");
    QTest::addColumn<bool>("shared");
    const auto pixels = [](const QString& family, int size, QFont::Weight weight = QFont::Normal) {
        QFont f(family);
        f.setPixelSize(size);
        f.setWeight(weight);
        return f;
    };
    // 9 points are 12 pixels on the 96 dpi test screen, and "Sans Serif" is the design's face here.
    QTest::newRow("the platform's Sans Serif 9 pt") << QFont(QStringLiteral("Sans Serif"), 9) << true;
    QTest::newRow("the design's face at 12 px") << pixels(QStringLiteral("DejaVu Sans"), 12) << true;
    QTest::newRow("another size") << pixels(QStringLiteral("DejaVu Sans"), 13) << false;
    QTest::newRow("bold") << pixels(QStringLiteral("DejaVu Sans"), 12, QFont::Bold) << false;
    QTest::newRow("another face") << pixels(QStringLiteral("DejaVu Serif"), 12) << false;
}

// The menus draw in the desktop's font and the windows in the design's 12 px
// text. When the two are the same face at the same size they draw with one
// font engine: a second engine would cost start-up another fontconfig match
// and every glyph rendered again.
void TestControls::designTextSharesTheDesktopFontsEngine()
{
    QFETCH(QFont, desktopFont);
    QFETCH(bool, shared);
    QVERIFY(QGuiApplication::primaryScreen());
    QCOMPARE(QGuiApplication::primaryScreen()->logicalDotsPerInchY(), 96.0);
    const QFont before = QApplication::font();
    QApplication::setFont(desktopFont);
    const auto restore = qScopeGuard([&] { QApplication::setFont(before); });

    const QRawFont menus = QRawFont::fromFont(QApplication::font());
    const QRawFont design = QRawFont::fromFont(tk::systemFont());
    QVERIFY(menus.isValid() && design.isValid());
    QCOMPARE(design.familyName(), QStringLiteral("DejaVu Sans"));
    QCOMPARE(design.pixelSize(), 12.0);
    QCOMPARE(menus == design, shared);
}

void TestControls::lockEdgesKeepsMargins_data()
{
    QTest::addColumn<bool>("left");
    QTest::addColumn<bool>("top");
    QTest::addColumn<bool>("right");
    QTest::addColumn<bool>("bottom");
    QTest::addColumn<QRect>("after");
    // A 50 x 20 control at (10, 10) in a 200 x 100 parent that grows to 300 x 160.
    QTest::newRow("none") << false << false << false << false << QRect(10, 10, 50, 20);
    QTest::newRow("left top") << true << true << false << false << QRect(10, 10, 50, 20);
    QTest::newRow("right") << false << false << true << false << QRect(110, 10, 50, 20);
    QTest::newRow("bottom") << false << false << false << true << QRect(10, 70, 50, 20);
    QTest::newRow("left right") << true << false << true << false << QRect(10, 10, 150, 20);
    QTest::newRow("all") << true << true << true << true << QRect(10, 10, 150, 80);
}

void TestControls::lockEdgesKeepsMargins()
{
    QFETCH(bool, left);
    QFETCH(bool, top);
    QFETCH(bool, right);
    QFETCH(bool, bottom);
    QFETCH(QRect, after);
    QWidget parent;
    parent.resize(200, 100);
    QWidget control(&parent);
    control.setGeometry(10, 10, 50, 20);
    tk::lockEdges(&control, left, top, right, bottom);
    parent.show();
    QVERIFY(QTest::qWaitForWindowExposed(&parent));
    parent.resize(300, 160);
    QCOMPARE(control.geometry(), after);
}

// ---- TextField drawing ----------------------------------------------------------

namespace {

// What a field's looks depend on, as words: "focus", "readonly", "disabled",
// "dark", "wide", and "x" with a scale ("x2": drawn at twice the pixels).
QImage drawnField(QLineEdit* field, QWidget* elsewhere, const QStringList& look)
{
    field->setReadOnly(look.contains(u"readonly"));
    field->setEnabled(!look.contains(u"disabled"));
    QPalette palette = QApplication::palette();
    if (look.contains(u"dark")) {
        palette.setColor(QPalette::Base, QColor(30, 30, 36));
        palette.setColor(QPalette::Text, QColor(230, 230, 230));
        palette.setColor(QPalette::Window, QColor(50, 50, 56));
        palette.setColor(QPalette::Highlight, QColor(200, 120, 40));
    }
    field->setPalette(palette);
    field->resize(look.contains(u"wide") ? QSize(141, 26) : QSize(97, 22));
    if (look.contains(u"focus"))
        field->setFocus();
    else
        elsewhere->setFocus();
    qreal ratio = 1.0;
    for (const QString& word : look)
        if (word.startsWith(u'x'))
            ratio = word.mid(1).toDouble();
    QPixmap picture(field->size() * ratio);
    picture.setDevicePixelRatio(ratio);
    picture.fill(Qt::white);
    field->render(&picture);
    return picture.toImage();
}

} // namespace

// A field keeps the picture of its frame between drawings; what it shows must
// be what the style draws afresh, whatever state it was drawn in before.
void TestControls::textFieldDrawsAsTheStyleDoes_data()
{
    QTest::addColumn<QString>("before");
    QTest::addColumn<QString>("now");
    QTest::newRow("plain") << "" << "";
    QTest::newRow("focus taken") << "" << "focus";
    QTest::newRow("focus lost") << "focus" << "";
    QTest::newRow("read-only") << "focus" << "focus readonly";
    QTest::newRow("disabled") << "" << "disabled";
    QTest::newRow("dark palette") << "" << "dark";
    QTest::newRow("dark, focused") << "dark" << "dark focus";
    QTest::newRow("resized") << "" << "wide";
    QTest::newRow("twice the pixels") << "" << "x2";
    QTest::newRow("back from twice the pixels") << "x2 focus" << "focus";
    QTest::newRow("between pixels") << "" << "x1.5";
}

void TestControls::textFieldDrawsAsTheStyleDoes()
{
    QFETCH(QString, before);
    QFETCH(QString, now);
    QWidget window;
    auto* field = new tk::TextField(&window);
    auto* plain = new QLineEdit(&window);
    auto* elsewhere = new QPushButton(QStringLiteral("Elsewhere"), &window);
    elsewhere->move(0, 60);
    for (QLineEdit* f : {static_cast<QLineEdit*>(field), plain}) {
        f->setFont(tk::systemFont());
        f->setText(QStringLiteral("1234.5678"));
    }
    window.show();
    window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&window));

    const QStringList earlier = before.split(u' ', Qt::SkipEmptyParts);
    const QStringList look = now.split(u' ', Qt::SkipEmptyParts);
    drawnField(field, elsewhere, earlier);
    QCOMPARE(drawnField(field, elsewhere, look), drawnField(plain, elsewhere, look));
}

// Under a style other than Fusion (which may animate a field's frame), a
// field is drawn by the application's style itself.
void TestControls::textFieldKeepsNoFrameUnderOtherStyles()
{
    tk::TextField fusionField;
    QVERIFY(fusionField.style() != QApplication::style());

    const QString before = QApplication::style()->name();
    QApplication::setStyle(QStringLiteral("Windows"));
    const auto restore = qScopeGuard([&] { QApplication::setStyle(before); });
    tk::TextField field;
    QCOMPARE(field.style(), QApplication::style());
}

// A field made under one style draws as the application's style does after
// the application changes its style, as desktops do when the user picks
// another style: it keeps its frame only under Fusion.
void TestControls::textFieldFollowsTheApplicationsStyle_data()
{
    QTest::addColumn<QString>("madeUnder");
    QTest::addColumn<QString>("changedTo");
    QTest::newRow("Fusion, then Windows") << "Fusion" << "Windows";
    QTest::newRow("Windows, then Fusion") << "Windows" << "Fusion";
    QTest::newRow("Fusion, then Windows, then Fusion") << "Fusion" << "Windows Fusion";
}

void TestControls::textFieldFollowsTheApplicationsStyle()
{
    QFETCH(QString, madeUnder);
    QFETCH(QString, changedTo);
    const QString before = QApplication::style()->name();
    const auto restore = qScopeGuard([&] { QApplication::setStyle(before); });
    QApplication::setStyle(madeUnder);
    QWidget window;
    auto* field = new tk::TextField(&window);
    auto* elsewhere = new QPushButton(QStringLiteral("Elsewhere"), &window);
    elsewhere->move(0, 60);
    field->setFont(tk::systemFont());
    field->setText(QStringLiteral("1234.5678"));
    window.show();
    window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    drawnField(field, elsewhere, {});

    for (const QString& style : changedTo.split(u' '))
        QApplication::setStyle(style);
    auto* plain = new QLineEdit(&window);
    plain->setFont(tk::systemFont());
    plain->setText(QStringLiteral("1234.5678"));
    plain->show();
    QCOMPARE(field->style() == QApplication::style(), !tk::FieldStyle::keepsFramesOf(QApplication::style()));
    for (const QStringList& look : {QStringList(), QStringList{QStringLiteral("focus")}})
        QCOMPARE(drawnField(field, elsewhere, look), drawnField(plain, elsewhere, look));
}

QTEST_MAIN(TestControls)
#include "tst_controls.moc"
