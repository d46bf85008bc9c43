// The look of a text field, drawn once and kept: a field's frame and
// background are the same picture from one keystroke to the next, and drawing
// them (an antialiased rounded outline) costs more than the text. Each field
// owns one; every other element is drawn by the application's style as usual.
// Only styles that draw a field's frame the same for the same state are kept
// this way: several desktop styles animate the frame as a field takes the
// focus, and a kept picture would stop such an animation half-way. A
// FieldStyle copies the application's style of the moment; a field makes a new
// one, or none, when the application's style changes (TextField).
#pragma once

#include "toolkit/OwnStyle.h"

#include <QPixmap>

namespace tk {

class FieldStyle : public OwnStyle {
    Q_OBJECT
public:
    explicit FieldStyle(QObject* owner);

    // Whether fields drawn by this style can keep their frames: Qt's Fusion,
    // the style of desktops without a style of their own.
    static bool keepsFramesOf(const QStyle* style);

    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget = nullptr) const override;

private:
    // What the panel's picture depends on.
    struct Key {
        QSize size;
        qreal ratio = 0;
        int state = 0;
        int direction = 0;
        int lineWidth = 0;
        int midLineWidth = 0;
        int features = 0;
        qint64 palette = 0;
        bool operator==(const Key&) const = default;
    };

    mutable Key key_;
    mutable QPixmap panel_;
};

} // namespace tk
