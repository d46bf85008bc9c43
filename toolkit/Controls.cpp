#include "toolkit/Controls.h"
#include "toolkit/Guard.h"
#include "toolkit/PopupSeparators.h"
#include "toolkit/TextServices.h"

#include <QApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>
#include <QSignalBlocker>
#include <algorithm>
#include <utility>

namespace tk {

namespace {

// Carriage returns (alone or before a line feed) become the line feeds Qt shows as breaks.
QString displayed(const QString& text)
{
    QString shown = text;
    shown.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    shown.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return shown;
}

// Watches a parent's resizes and keeps the control's distances to the locked edges.
class EdgeLock : public QObject {
public:
    EdgeLock(QWidget* control, bool left, bool top, bool right, bool bottom)
        : QObject(control)
        , control_(control)
        , left_(left)
        , top_(top)
        , right_(right)
        , bottom_(bottom)
    {
        QWidget* parent = control->parentWidget();
        const QRect g = control->geometry();
        marginLeft_ = g.left();
        marginTop_ = g.top();
        marginRight_ = parent->width() - (g.x() + g.width());
        marginBottom_ = parent->height() - (g.y() + g.height());
        parent->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == control_->parentWidget() && event->type() == QEvent::Resize)
            follow(control_->parentWidget()->size());
        return false;
    }

private:
    // One axis: where the control starts and how long it is, given the parent's length.
    static std::pair<int, int> span(int start, int length, int parentLength, bool lockStart, bool lockEnd,
                                    int marginStart, int marginEnd)
    {
        if (lockStart && lockEnd)
            return {marginStart, std::max(0, parentLength - marginStart - marginEnd)};
        if (lockEnd)
            return {parentLength - marginEnd - length, length};
        return {start, length};
    }

    void follow(const QSize& parentSize)
    {
        const QRect g = control_->geometry();
        const auto [x, w] = span(g.x(), g.width(), parentSize.width(), left_, right_, marginLeft_, marginRight_);
        const auto [y, h] = span(g.y(), g.height(), parentSize.height(), top_, bottom_, marginTop_, marginBottom_);
        control_->setGeometry(x, y, w, h);
    }

    QWidget* control_;
    bool left_, top_, right_, bottom_;
    int marginLeft_ = 0, marginTop_ = 0, marginRight_ = 0, marginBottom_ = 0;
};

} // namespace

// ---- fonts and edges ----------------------------------------------------

namespace {

constexpr int systemPixels = 12;
// Two points under the 9-point "System" of the design's 96 dpi screen.
constexpr double smallSystemPointsAt96Dpi = 7.0;

// Every attribute that changes what is drawn is set, so that nothing is taken
// from the desktop's font. The style hint and the pitch are left alone: with
// the face named they change nothing drawn, and asking for them would give the
// 12 px text a font engine of its own even where the menus' font is the same
// face at the same size.
QFont designFont()
{
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setWeight(QFont::Normal);
    font.setStyle(QFont::StyleNormal);
    font.setUnderline(false);
    font.setOverline(false);
    font.setStrikeOut(false);
    font.setKerning(true);
    font.setStretch(QFont::AnyStretch);
    font.setCapitalization(QFont::MixedCase);
    font.setHintingPreference(QFont::PreferDefaultHinting);
    font.setStyleStrategy(QFont::PreferDefault);
    return font;
}

} // namespace

QFont systemFont()
{
    QFont font = designFont();
    font.setPixelSize(systemPixels);
    return font;
}

QFont smallSystemFont()
{
    // 9 1/3 px: not a whole pixel, so given in points at the screen's resolution.
    const QScreen* screen = QGuiApplication::primaryScreen();
    const double dpi = screen ? screen->logicalDotsPerInchY() : 96.0;
    QFont font = designFont();
    font.setPointSizeF(smallSystemPointsAt96Dpi * 96.0 / dpi);
    return font;
}

QFont namedFont(const QString& name, int size)
{
    QFont font = textEquals(name, u"SmallSystem") ? smallSystemFont() : systemFont();
    if (size > 0)
        font.setPixelSize(size);
    return font;
}

void giveFont(QWidget* control, const QFont& font)
{
    if (control->font() != font)
        control->setFont(font);
}

void lockEdges(QWidget* control, bool left, bool top, bool right, bool bottom)
{
    if (!control || !control->parentWidget() || !(left || top || right || bottom))
        return;
    new EdgeLock(control, left, top, right, bottom);
}

// ---- Label ----------------------------------------------------------------

Label::Label(QWidget* parent)
    : QLabel(parent)
{
    setTextFormat(Qt::PlainText);
    setTextInteractionFlags(Qt::NoTextInteraction);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
    setFocusPolicy(Qt::NoFocus);
    applyFont();
}

void Label::setText(const QString& text)
{
    text_ = text;
    const QString shown = displayed(text);
    QLabel::setText(shown);
    // Readers hear the words, without the blanks that end some labels.
    setAccessibleName(shown.trimmed());
}

void Label::setTextSize(int size)
{
    textSize_ = size;
    applyFont();
}

void Label::setFontName(const QString& name)
{
    fontName_ = name;
    applyFont();
}

void Label::applyFont()
{
    giveFont(this, namedFont(fontName_, textSize_));
}

// ---- PopupMenu ------------------------------------------------------------

PopupMenu::PopupMenu(QWidget* parent)
    : QComboBox(parent)
{
    giveFont(this, systemFont());
    connect(this, &QComboBox::currentIndexChanged, this, [this] {
        if (onChange)
            guarded(onChange);
    });
}

void PopupMenu::AddRow(const QString& text)
{
    AddRows({text});
}

void PopupMenu::AddRows(const QStringList& texts)
{
    const QSignalBlocker block(this);
    const int chosen = currentIndex();
    addItems(texts);
    setCurrentIndex(chosen); // a first row would otherwise become the chosen one
}

void PopupMenu::AddSeparator()
{
    const QSignalBlocker block(this);
    const int chosen = currentIndex();
    insertSeparator(count());
    setCurrentIndex(chosen);
}

void PopupMenu::DeleteAllRows()
{
    const QSignalBlocker block(this);
    clear();
}

void PopupMenu::setInitialRows(const QString& rowsSeparatedByCR)
{
    if (rowsSeparatedByCR.isEmpty())
        return;
    AddRows(displayed(rowsSeparatedByCR).split(QLatin1Char('\n')));
}

QString PopupMenu::List(int row) const
{
    return row >= 0 && row < count() ? itemText(row) : QString();
}

void PopupMenu::setListIndex(int row)
{
    setCurrentIndex(row);
}

QString PopupMenu::Text() const
{
    return currentIndex() < 0 ? QString() : itemText(currentIndex());
}

void PopupMenu::showPopup()
{
    // The list exists from the first drop on; a pop-up never dropped costs nothing.
    drawSeparatorsLegibly(this);
    QComboBox::showPopup();
}

// ---- PictureWell ----------------------------------------------------------

PictureWell::PictureWell(QWidget* parent)
    : QWidget(parent)
{
    setFocusPolicy(Qt::NoFocus);
}

void PictureWell::setImage(const QImage& image)
{
    source_ = {};
    image_ = image;
    update();
}

void PictureWell::setImageSource(std::function<QImage()> source)
{
    source_ = std::move(source);
    image_ = QImage();
    update();
}

QImage PictureWell::Image() const
{
    if (source_) {
        const std::function<QImage()> source = std::exchange(source_, {});
        image_ = source();
        // no picture yet (a file missing or unreadable): the next time asks again
        if (image_.isNull() && !source_)
            source_ = source;
    }
    return image_;
}

void PictureWell::paintEvent(QPaintEvent*)
{
    const QImage picture = Image();
    if (picture.isNull())
        return;
    // Sizes count in design pixels: a picture of device pixel ratio 2 is drawn
    // at half its pixel size, so on a screen of that ratio it shows pixel for pixel.
    QSize shown = picture.deviceIndependentSize().toSize();
    if (shown.width() > width() || shown.height() > height())
        shown.scale(size(), Qt::KeepAspectRatio);
    const QRect target(QPoint((width() - shown.width()) / 2, (height() - shown.height()) / 2), shown);
    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(target, picture);
}

void PictureWell::mousePressEvent(QMouseEvent* event)
{
    mouseGate_.press(event, [this](int x, int y) { return onMouseDown ? onMouseDown(x, y) : false; });
    event->accept();
}

void PictureWell::mouseReleaseEvent(QMouseEvent* event)
{
    event->accept();
    mouseGate_.release(event, [this](int x, int y) {
        if (onMouseUp)
            onMouseUp(x, y);
    });
}

// ---- Canvas -----------------------------------------------------------------

Canvas::Canvas(QWidget* parent)
    : QWidget(parent)
{
    setFocusPolicy(Qt::NoFocus);
}

void Canvas::setBackdrop(const QImage& picture)
{
    backdrop_ = picture;
    update();
}

bool Canvas::Event_MouseDown(int x, int y)
{
    return onMouseDown ? onMouseDown(x, y) : false;
}

void Canvas::Event_MouseUp(int x, int y)
{
    if (onMouseUp)
        onMouseUp(x, y);
}

void Canvas::paintEvent(QPaintEvent*)
{
    if (backdrop_.isNull())
        return;
    // At its own size in design pixels: a backdrop of the screen's device pixel
    // ratio shows pixel for pixel, one of another ratio is smoothed to its size.
    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(QPoint(0, 0), backdrop_);
}

void Canvas::mousePressEvent(QMouseEvent* event)
{
    event->accept();
    mouseGate_.press(event, [this](int x, int y) { return Event_MouseDown(x, y); });
}

void Canvas::mouseReleaseEvent(QMouseEvent* event)
{
    event->accept();
    mouseGate_.release(event, [this](int x, int y) { Event_MouseUp(x, y); });
}

// ---- PushButton, Separator ------------------------------------------------

PushButton::PushButton(QWidget* parent)
    : QPushButton(parent)
{
    setAutoDefault(false);
    setDefault(false);
    giveFont(this, systemFont());
    connect(this, &QPushButton::clicked, this, [this] {
        if (onAction)
            guarded(onAction);
    });
}

Separator::Separator(QWidget* parent)
    : QFrame(parent)
{
    setFrameShape(QFrame::HLine);
    setFrameShadow(QFrame::Sunken);
    setFocusPolicy(Qt::NoFocus);
}

// ---- TextArea ---------------------------------------------------------------

TextArea::TextArea(QWidget* parent)
    : QPlainTextEdit(parent)
{
    applyFont();
    // Text() keeps the carriage returns of the text that was set; a typed
    // change makes the shown text the area's text.
    connect(this, &QPlainTextEdit::textChanged, this, [this] {
        const QString shown = toPlainText();
        if (shown != displayed(text_))
            text_ = shown;
    });
}

void TextArea::setText(const QString& text)
{
    text_ = text;
    setPlainText(displayed(text));
}

void TextArea::setTextSize(int size)
{
    textSize_ = size;
    applyFont();
}

void TextArea::setFontName(const QString& name)
{
    fontName_ = name;
    applyFont();
}

void TextArea::applyFont()
{
    giveFont(this, namedFont(fontName_, textSize_));
}

} // namespace tk
