// The Travel Times page: the chosen destination's picture and distance from
// the Earth in the chosen unit, and how long the chosen traveller would take
// to get there in the chosen time unit. The page has no entry field: its four
// pop-ups drive everything.

#include "mainwindow/MainWindow.h"

#include "app/Variables.h"
#include "app/orbivox.h"
#include "conversions/NumberMasks.h"
#include "conversions/TravelConversion.h"
#include "mainwindow/selectEditField.h"
#include "toolkit/Controls.h"
#include "toolkit/TextServices.h"

#include <optional>

double MainWindow::getDistance(const QString& destinationName)
{
    return conv::distanceFromEarth(App()->getEnglishName(destinationName));
}

void MainWindow::DisplayplanetandDistance(const QString& englishName)
{
    const conv::Destination& target = conv::destinationToShow(englishName);
    showPicture(travelImagewell(), target.pictureName.toString());
    // Named by the world it shows (a name without an entry shows the Earth);
    // the stars, which the local names leave out, keep their own.
    const QString shown = target.name.toString();
    const QString localName = App()->getLocalName(shown);
    travelImagewell()->setAccessibleName(localName.isEmpty() ? shown : localName);
    planetDistanceFromEarthStatic()->setText(distanceConversion(target.kilometres));
}

QString MainWindow::distanceConversion(double kilometres)
{
    return specialFormat(conv::distanceInUnit(kilometres, PopupDistanceDestination()->ListIndex()));
}

void MainWindow::calculateTravelTime()
{
    const std::optional<double> time = conv::travelTime(
        getDistance(PopupDestination()->Text()), PopupCraft()->Text(), PopupTime()->Text());
    // Without a traveller or a time unit there is no speed or no hours to
    // divide by: the field is left empty rather than showing such a quotient.
    outputTravelTimeField()->setText(time ? specialFormat(*time) : QString());
}

QString MainWindow::specialFormat(double value)
{
    return tk::formatNumber(value, conv::specialFormatMask(value));
}

void MainWindow::PopupCraft_Change(tk::PopupMenu*)
{
    // Row r of the pop-up is description r + 1; with no row chosen (-1) that is
    // entry 0, the empty text. An index beyond the list also gives the empty text.
    craftDescriptionField()->setText(spacecraftDescription.value(PopupCraft()->ListIndex() + 1));
    calculateTravelTime();
}

void MainWindow::PopupDistanceDestination_Change(tk::PopupMenu*)
{
    // Only the distance changes; the travel time keeps its text.
    DisplayplanetandDistance(App()->getEnglishName(PopupDestination()->Text()));
}

void MainWindow::PopupDestination_Change(tk::PopupMenu*)
{
    DisplayplanetandDistance(App()->getEnglishName(PopupDestination()->Text()));
    calculateTravelTime();
}

void MainWindow::PopupTime_Change(tk::PopupMenu*)
{
    calculateTravelTime();
}
