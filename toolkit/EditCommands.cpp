#include "toolkit/EditCommands.h"

#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QTextEdit>

namespace tk {

namespace {

// Whether the clipboard holds text, kept beside the clipboard. Under X11 a
// look at the clipboard's data is a round trip to the program that owns it,
// which may be slow or hung, so the answer is looked up at most once for each
// change of the clipboard and remembered until the next change.
class ClipboardTextState : public QObject {
    Q_OBJECT
public:
    explicit ClipboardTextState(QClipboard* clipboard)
        : QObject(clipboard)
        , clipboard_(clipboard)
    {
        connect(clipboard, &QClipboard::dataChanged, this, [this] { known_ = false; });
    }

    static ClipboardTextState* of(QClipboard* clipboard)
    {
        auto* state = clipboard->findChild<ClipboardTextState*>(QString(), Qt::FindDirectChildrenOnly);
        return state ? state : new ClipboardTextState(clipboard);
    }

    bool hasText()
    {
        if (!known_) {
            const QMimeData* data = clipboard_->mimeData();
            hasText_ = data && data->hasText() && !data->text().isEmpty();
            known_ = true;
        }
        return hasText_;
    }

private:
    QClipboard* clipboard_;
    bool known_ = false;
    bool hasText_ = false;
};

bool clipboardHasText()
{
    QClipboard* clipboard = QApplication::clipboard();
    return clipboard && ClipboardTextState::of(clipboard)->hasText();
}

// One view over the three kinds of text widgets.
struct TextTarget {
    QLineEdit* line = nullptr;
    QPlainTextEdit* plain = nullptr;
    QTextEdit* rich = nullptr;

    explicit TextTarget(QWidget* w)
        : line(qobject_cast<QLineEdit*>(w))
        , plain(qobject_cast<QPlainTextEdit*>(w))
        , rich(qobject_cast<QTextEdit*>(w))
    {
    }
    bool valid() const { return line || plain || rich; }
    bool readOnly() const { return line ? line->isReadOnly() : plain ? plain->isReadOnly() : rich->isReadOnly(); }
    bool hasSelection() const
    {
        return line ? line->hasSelectedText() : plain ? plain->textCursor().hasSelection() : rich->textCursor().hasSelection();
    }
    bool canUndo() const
    {
        if (readOnly())
            return false;
        return line ? line->isUndoAvailable() : plain ? plain->document()->isUndoAvailable() : rich->document()->isUndoAvailable();
    }
};

} // namespace

bool isEditCommand(MenuItemKind kind)
{
    switch (kind) {
    case MenuItemKind::EditUndo:
    case MenuItemKind::EditCut:
    case MenuItemKind::EditCopy:
    case MenuItemKind::EditPaste:
    case MenuItemKind::EditClear:
        return true;
    default:
        return false;
    }
}

bool canPerformEdit(MenuItemKind kind, QWidget* widget)
{
    const TextTarget t(widget);
    if (!t.valid())
        return false;
    switch (kind) {
    case MenuItemKind::EditUndo:
        return t.canUndo();
    case MenuItemKind::EditCut:
    case MenuItemKind::EditClear:
        return t.hasSelection() && !t.readOnly();
    case MenuItemKind::EditCopy:
        return t.hasSelection();
    case MenuItemKind::EditPaste:
        return !t.readOnly() && clipboardHasText();
    default:
        return false;
    }
}

bool performEdit(MenuItemKind kind, QWidget* widget)
{
    if (!canPerformEdit(kind, widget))
        return false;
    const TextTarget t(widget);
    switch (kind) {
    case MenuItemKind::EditUndo:
        t.line ? t.line->undo() : t.plain ? t.plain->undo() : t.rich->undo();
        break;
    case MenuItemKind::EditCut:
        t.line ? t.line->cut() : t.plain ? t.plain->cut() : t.rich->cut();
        break;
    case MenuItemKind::EditCopy:
        t.line ? t.line->copy() : t.plain ? t.plain->copy() : t.rich->copy();
        break;
    case MenuItemKind::EditPaste:
        t.line ? t.line->paste() : t.plain ? t.plain->paste() : t.rich->paste();
        break;
    case MenuItemKind::EditClear:
        if (t.line)
            t.line->del();
        else if (t.plain)
            t.plain->textCursor().removeSelectedText();
        else
            t.rich->textCursor().removeSelectedText();
        break;
    default:
        return false;
    }
    return true;
}

} // namespace tk

#include "EditCommands.moc"
