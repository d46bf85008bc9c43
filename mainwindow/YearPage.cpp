// The Year Conversions page: a span of Earth years shown in years of the
// planet chosen by its adjective, beside the planet's picture and data sheet.
// The planet goes by the pop-up's row, not by its text.

#include "mainwindow/MainWindow.h"

#include "app/orbivox.h"
#include "conversions/NumberMasks.h"
#include "conversions/YearConversion.h"
#include "mainwindow/selectEditField.h"
#include "toolkit/Controls.h"
#include "toolkit/TextServices.h"

void MainWindow::showYearPanePlanet()
{
    // With no row chosen the picture and the data sheet keep what they show.
    if (const conv::YearPlanet* planet = conv::yearPlanet(PopupAdjectives()->ListIndex())) {
        showPicture(yearImagewell(), planet->pictureName.toString());
        yearImagewell()->setAccessibleName(App()->getLocalName(planet->planet.toString()));
        yearDataField()->setText(planet->dataSheet.toString());
    }
    yearUnitField()->setText(conv::yearUnitLabel(PopupAdjectives()->Text()));
    convertYears();
}

void MainWindow::convertYears()
{
    const conv::YearState next = conv::convertYears(
        {internalTimeYears, calcTime}, tk::typedToNumber(inputYearsField()->Text()),
        PopupAdjectives()->ListIndex());
    internalTimeYears = next.internalTimeYears;
    calcTime = next.calcTime;
    timeHolder = tk::formatNumber(calcTime, conv::answerMask());
    outputYearsField()->setText(timeHolder);
}

void MainWindow::inputYearsField_TextChange(selectEditField*)
{
    convertYears();
}

void MainWindow::PopupAdjectives_Change(tk::PopupMenu*)
{
    showYearPanePlanet();
}
