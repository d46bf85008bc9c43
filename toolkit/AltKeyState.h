// Whether the user holds Alt, followed from the key events the program already
// receives, so that nothing asks the window system for the keyboard's state.
// Alt counts as let go when the application loses the keyboard (the user
// switched away with Alt held, and its release went to another program).
#pragma once

#include <QObject>

class QKeyEvent;

namespace tk {

class AltKeyState : public QObject {
    Q_OBJECT
public:
    // Watches every key event of the application.
    explicit AltKeyState(QObject* parent = nullptr);

    bool held() const { return held_; }

signals:
    void changed(bool held);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void follow(const QKeyEvent* key);
    void set(bool held);

    bool held_ = false;
};

} // namespace tk
