// The picture on the weight, year and travel pages: a catalogue picture,
// decoded only when its page is first shown, so that the pages not shown at
// start cost no decoding. Clicked, it opens the image credits: its well asks
// for the mouse-up, and the mouse-up shows the credits window. The three wells
// behave alike.
#include "mainwindow/MainWindow.h"

#include "app/Pictures.h"
#include "infowindows/TextWindows.h"
#include "toolkit/Controls.h"

namespace {

bool askForMouseUp()
{
    return true;
}

void showImageCredits()
{
    instance::CreditsWindow()->Show();
}

} // namespace

void MainWindow::showPicture(tk::PictureWell* well, const QString& pictureName)
{
    well->setImageSource([pictureName] { return pictureNamed(pictureName); });
}

bool MainWindow::ImageWell1_MouseDown(tk::PictureWell*, int, int) { return askForMouseUp(); }
void MainWindow::ImageWell1_MouseUp(tk::PictureWell*, int, int) { showImageCredits(); }

bool MainWindow::yearImagewell_MouseDown(tk::PictureWell*, int, int) { return askForMouseUp(); }
void MainWindow::yearImagewell_MouseUp(tk::PictureWell*, int, int) { showImageCredits(); }

bool MainWindow::travelImagewell_MouseDown(tk::PictureWell*, int, int) { return askForMouseUp(); }
void MainWindow::travelImagewell_MouseUp(tk::PictureWell*, int, int) { showImageCredits(); }
