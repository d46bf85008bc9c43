#include "toolkit/TextField.h"
#include "toolkit/Controls.h"
#include "toolkit/FieldStyle.h"
#include "toolkit/Guard.h"

namespace tk {

TextField::TextField(QWidget* parent)
    : QLineEdit(parent)
{
    giveFont(this, systemFont());
    if (FieldStyle::keepsFramesOf(style()))
        setStyle(new FieldStyle(this));
    connect(this, &QLineEdit::textChanged, this, [this] {
        if (showsStart_)
            setCursorPosition(0); // the view follows the cursor
        if (onTextChange)
            guarded(onTextChange);
    });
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
