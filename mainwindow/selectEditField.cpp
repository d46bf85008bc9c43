/*
 * Enables and performs Select All over the field's whole text, and passes Alt with a printable key
 * up to the parent instead of typing it.
 */
#include "mainwindow/selectEditField.h"
#include "app/Menu.h"

#include <QKeyEvent>

selectEditField::selectEditField(QWidget* parent)
    : tk::TextField(parent)
{
}

void selectEditField::Event_EnableMenuItems()
{
    if (Text().size() >= 1)
        if (tk::MenuItem* item = EditSelectAll())
            item->setEnabled(true);
}

bool selectEditField::_EditSelectAll_Action()
{
    setSelStart(0);
    setSelLength(int(Text().size()));
    return false;
}

void selectEditField::bindSelectAll()
{
    addMenuHandler(QStringLiteral("EditSelectAll"), [this] { return _EditSelectAll_Action(); });
}

void selectEditField::keyPressEvent(QKeyEvent* event)
{
    // An ignored key event goes on to the parent widget, where menu mnemonics can take it.
    if ((event->modifiers() & Qt::AltModifier) && !event->text().isEmpty() && event->text().front().isPrint()) {
        event->ignore();
        return;
    }
    tk::TextField::keyPressEvent(event);
}
