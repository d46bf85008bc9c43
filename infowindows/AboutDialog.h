// The about box: a small black window naming the product, its version and its
// maker, with a notice on the NASA images, an "Okay" and an "Image Credits"
// button, and a hidden spot in its lower left corner that shows the build
// information. A click on its background closes it.
#pragma once

#include "toolkit/Window.h"

namespace tk {
class Canvas;
class Label;
class PushButton;
} // namespace tk

class AboutDialog : public tk::Window {
    Q_OBJECT
public:
    AboutDialog();

    void Layout() override;
    void CreateControls() override;

    // The controls, in creation order.
    tk::Label* StaticText2() const;
    tk::PushButton* PushButton1() const;
    tk::Label* StaticText1() const;
    tk::Canvas* Canvas1() const;
    tk::Label* StaticText3() const;
    tk::Label* StaticText4() const;
    tk::PushButton* PushButton2() const;
    tk::Canvas* Canvas2() const;
    tk::Canvas* Canvas3() const;

    void PushButton1_Action(tk::PushButton* control);
    void PushButton2_Action(tk::PushButton* control);
    bool Canvas2_MouseDown(tk::Canvas* control, int x, int y);
    void Canvas2_MouseUp(tk::Canvas* control, int x, int y);

    bool Event_MouseDown(int x, int y) override;
    void Event_MouseUp(int x, int y) override;
    void Event_Open() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void _CreateControls0();
    void showDefaultButton();
};

namespace instance {
// The open about box, or a new one.
::AboutDialog* AboutDialog();
} // namespace instance
