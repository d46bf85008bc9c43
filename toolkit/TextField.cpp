#include "toolkit/TextField.h"
#include "toolkit/Controls.h"
#include "toolkit/FieldStyle.h"
#include "toolkit/Guard.h"

#include <QApplication>
#include <QEvent>

namespace tk {

TextField::TextField(QWidget* parent)
    : QLineEdit(parent)
{
    giveFont(this, systemFont());
    followApplicationStyle();
    connect(this, &QLineEdit::textChanged, this, [this] {
        if (showsStart_)
            setCursorPosition(0); // the view follows the cursor
        if (onTextChange)
            guarded(onTextChange);
    });
}

void TextField::followApplicationStyle()
{
    QStyle* application = QApplication::style();
    if (application == followed_)
        return;
    followed_ = application;
    QStyle* earlier = keptFrame_;
    if (FieldStyle::keepsFramesOf(application)) {
        keptFrame_ = new FieldStyle(this);
        setStyle(keptFrame_);
        // Qt tells only the widgets without a style of their own that the
        // application's style changed: the field's kept frame is a copy of
        // that style, so the field must still hear of it.
        setAttribute(Qt::WA_SetStyle, false);
    } else if (earlier) {
        setStyle(nullptr); // the application's style itself
    }
    delete earlier;
}

void TextField::changeEvent(QEvent* event)
{
    QLineEdit::changeEvent(event);
    if (event->type() == QEvent::StyleChange)
        followApplicationStyle();
}

int TextField::SelStart() const
{
    return hasSelectedText() ? selectionStart() : cursorPosition();
}

void TextField::setSelStart(int start)
{
    deselect();
    setCursorPosition(start);
}

void TextField::setSelLength(int length)
{
    const int start = SelStart();
    if (length <= 0) {
        setCursorPosition(start);
        return;
    }
    setSelection(start, length);
}

void TextField::focusInEvent(QFocusEvent* event)
{
    QLineEdit::focusInEvent(event);
    if (onGotFocus)
        guarded(onGotFocus);
}

void TextField::focusOutEvent(QFocusEvent* event)
{
    QLineEdit::focusOutEvent(event);
    if (onLostFocus)
        guarded(onLostFocus);
}

} // namespace tk
