// Single-line text field with the program's events: TextChange (every change,
// typed or set by code), GotFocus and LostFocus.
#pragma once

#include "toolkit/ControlEvents.h"
#include "toolkit/ControlMenuHooks.h"

#include <QLineEdit>
#include <QPointer>
#include <functional>

namespace tk {

class TextField : public QLineEdit, public ControlEvents, public ControlMenuHooks {
    Q_OBJECT
public:
    explicit TextField(QWidget* parent = nullptr);

    QString Text() const { return text(); }
    void setText(const QString& text) { QLineEdit::setText(text); }
    bool ReadOnly() const { return isReadOnly(); }
    void setReadOnly(bool on) { QLineEdit::setReadOnly(on); }

    int SelStart() const;
    int SelLength() const { return int(selectedText().size()); }
    void setSelStart(int start);
    void setSelLength(int length);

    // A field that shows the start of its text after every change, as an
    // answer field must (its leading digits matter most); off by default.
    void setShowsStart(bool on) { showsStart_ = on; }
    bool showsStart() const { return showsStart_; }

    std::function<void()> onTextChange;
    std::function<void()> onGotFocus;
    std::function<void()> onLostFocus;

protected:
    void changeEvent(QEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    // Keeps the field's frame under a style that allows it (see FieldStyle),
    // for the application's style of the moment.
    void followApplicationStyle();

    bool showsStart_ = false;
    QPointer<QStyle> followed_;   // the application's style the field was set up for
    QPointer<QStyle> keptFrame_;  // the field's own style while it keeps its frame
};

} // namespace tk
