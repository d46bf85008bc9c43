// The control classes of the toolkit. Every control is created without
// arguments, named with setObjectName (its name in the program), placed in
// window coordinates, and raises its events through std::function slots that
// the toolkit calls guarded (see Guard.h). Carriage returns in texts show as
// line breaks, and Text() gives back exactly what was set.
#pragma once

#include "toolkit/ControlEvents.h"
#include "toolkit/MouseUpGate.h"

#include <QComboBox>
#include <QFont>
#include <QFrame>
#include <QImage>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QWidget>
#include <functional>

namespace tk {

// The fonts of the designed windows. The windows were laid out in pixels, so
// their texts keep the design's pixel sizes and face whatever the desktop's
// font is; only the menus follow the desktop.
// "System": 12 px; "SmallSystem": two points under a 9-point "System" on the
// 96 dpi screen of the design, 9 1/3 px.
QFont systemFont();
QFont smallSystemFont();
// The named font at a size in pixels (0: the font's own size). Sizes count in
// pixels of the window design, so texts fit their frames.
QFont namedFont(const QString& name, int size = 0);
// Gives a control a font only when it has not got it already (from its
// parent, say): a font change makes a pop-up menu build its list at once.
void giveFont(QWidget* control, const QFont& font);

// Keeps a control's distances to the chosen edges of its parent as the parent resizes.
void lockEdges(QWidget* control, bool left, bool top, bool right, bool bottom);

class Label : public QLabel, public ControlEvents {
    Q_OBJECT
public:
    explicit Label(QWidget* parent = nullptr);
    QString Text() const { return text_; }
    void setText(const QString& text);
    // Plain text only; never takes mouse clicks.
    // A size in the toolkit's text unit (see namedFont); 0: the font's own size.
    void setTextSize(int size);
    void setFontName(const QString& name); // "System" or "SmallSystem"

private:
    void applyFont();

    QString text_;
    QString fontName_ = QStringLiteral("System");
    int textSize_ = 0;
};

class PopupMenu : public QComboBox, public ControlEvents {
    Q_OBJECT
public:
    explicit PopupMenu(QWidget* parent = nullptr);
    // Adding rows chooses nothing and raises no Change; the chosen row stays -1.
    void AddRow(const QString& text);
    // Adds rows at the end in one step, as AddRow would one by one.
    void AddRows(const QStringList& texts);
    void AddSeparator();
    void DeleteAllRows();
    // Adds the rows of a text whose rows are separated by carriage returns,
    // each as an ordinary row (a "-" row too); chooses nothing.
    void setInitialRows(const QString& rowsSeparatedByCR);
    int ListCount() const { return count(); }
    QString List(int row) const;
    int ListIndex() const { return currentIndex(); }
    // Chooses a row; Change is raised as for a user's choice when the row changes.
    void setListIndex(int row);
    // The text of the chosen row; empty when none is chosen.
    QString Text() const;
    std::function<void()> onChange;

    void showPopup() override;
};

class PictureWell : public QWidget, public ControlEvents {
    Q_OBJECT
public:
    explicit PictureWell(QWidget* parent = nullptr);
    // Shown centred, scaled down only when larger than the well.
    void setImage(const QImage& image);
    // A picture given by the means of loading it, which runs when the well is
    // first drawn or asked for its picture: a well on a page not shown yet
    // costs no decoding. A source that gives no picture is asked again the
    // next time, until it gives one.
    void setImageSource(std::function<QImage()> source);
    QImage Image() const;
    // A true result of onMouseDown asks for the matching onMouseUp.
    std::function<bool(int x, int y)> onMouseDown;
    std::function<void(int x, int y)> onMouseUp;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    mutable QImage image_;
    mutable std::function<QImage()> source_;
    MouseUpGate mouseGate_;
};

class Canvas : public QWidget, public ControlEvents {
    Q_OBJECT
public:
    explicit Canvas(QWidget* parent = nullptr);
    // Drawn at the top-left corner at its own size, clipped to the canvas.
    void setBackdrop(const QImage& picture);
    QImage Backdrop() const { return backdrop_; }
    // Mouse events: subclasses override, or a window connects the slots.
    virtual bool Event_MouseDown(int x, int y);
    virtual void Event_MouseUp(int x, int y);
    std::function<bool(int x, int y)> onMouseDown;
    std::function<void(int x, int y)> onMouseUp;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    QImage backdrop_;
    MouseUpGate mouseGate_;
};

class PushButton : public QPushButton, public ControlEvents {
    Q_OBJECT
public:
    explicit PushButton(QWidget* parent = nullptr);
    QString Caption() const { return text(); }
    void setCaption(const QString& caption) { setText(caption); }
    std::function<void()> onAction;
};

class Separator : public QFrame, public ControlEvents {
    Q_OBJECT
public:
    explicit Separator(QWidget* parent = nullptr);
};

// A multi-line text area; read-only areas stay selectable.
class TextArea : public QPlainTextEdit, public ControlEvents {
    Q_OBJECT
public:
    explicit TextArea(QWidget* parent = nullptr);
    QString Text() const { return text_; }
    void setText(const QString& text);
    void setTextSize(int size);
    void setFontName(const QString& name);

private:
    void applyFont();

    QString text_;
    QString fontName_ = QStringLiteral("System");
    int textSize_ = 0;
};

} // namespace tk
