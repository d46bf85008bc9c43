// The Weight Conversions page: an amount weighed on the Earth in one unit,
// shown as its weight on the chosen world in another unit, beside the world's
// picture and description. Every change of the amount, a unit or the world
// recomputes the answer at once.

#include "mainwindow/MainWindow.h"

#include "app/orbivox.h"
#include "conversions/NumberMasks.h"
#include "conversions/WeightConversion.h"
#include "conversions/Worlds.h"
#include "mainwindow/selectEditField.h"
#include "toolkit/Controls.h"
#include "toolkit/TextServices.h"

void MainWindow::convertGravity()
{
    const QString amountUnit = App()->getEnglishUnit(PopupMenu1()->Text());
    const QString world = App()->getEnglishName(PlanetPopup()->Text());
    const QString answerUnit = App()->getEnglishUnit(PopupMenu3()->Text());
    const conv::WeightState next = conv::convertGravity(
        {internalMassKg, calcValue},
        {amountUnit, tk::typedToNumber(EditField1()->Text()), world, answerUnit});
    internalMassKg = next.internalMassKg;
    calcValue = next.calcValue;
    holder = tk::formatNumber(calcValue, conv::answerMask());
    EditField2()->setText(holder);
}

void MainWindow::showPlanetDescription()
{
    const QString shownName = PlanetPopup()->Text();
    const conv::WorldDisplay shown = conv::worldDisplay(App()->getEnglishName(shownName));
    showPicture(ImageWell1(), shown.pictureName.toString());
    // named by the world it shows: a name without an entry shows the Earth
    ImageWell1()->setAccessibleName(shown.description ? shownName : App()->getLocalName(QStringLiteral("Earth")));
    // A world without an entry leaves the earlier description standing.
    if (shown.description)
        planetDescriptionStatic()->setText(shown.description->toString());
    StaticText7()->setText(conv::answerWorldLabel(shownName));
    convertGravity();
}

// The answer field can be edited (selected, copied) only while the amount
// field has the focus.
void MainWindow::EditField1_GotFocus(selectEditField*)
{
    EditField2()->setReadOnly(false);
}

void MainWindow::EditField1_LostFocus(selectEditField*)
{
    EditField2()->setReadOnly(true);
}

void MainWindow::EditField1_TextChange(selectEditField*)
{
    convertGravity();
}

void MainWindow::PopupMenu1_Change(tk::PopupMenu*)
{
    convertGravity();
}

void MainWindow::PopupMenu3_Change(tk::PopupMenu*)
{
    convertGravity();
}

void MainWindow::PlanetPopup_Change(tk::PopupMenu*)
{
    showPlanetDescription();
}
