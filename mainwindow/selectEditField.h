// The number field of the main window: a single-line text field that offers
// Select All while it has the focus and holds text. Alt with a key never types
// into it.
#pragma once

#include "toolkit/TextField.h"

class selectEditField : public tk::TextField {
    Q_OBJECT
public:
    explicit selectEditField(QWidget* parent = nullptr);

    // Enables Select All while the field holds text; never disables it.
    void Event_EnableMenuItems() override;
    // Selects the whole text; always false.
    bool _EditSelectAll_Action();
    // Registers _EditSelectAll_Action as this field's handler of "EditSelectAll".
    void bindSelectAll();

protected:
    // Alt with a letter, digit or sign types nothing: it is left to the menus' mnemonics.
    void keyPressEvent(QKeyEvent* event) override;
};
