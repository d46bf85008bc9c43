// The picture on the weight, year and travel pages opens the image credits
// when clicked: its well asks for the mouse-up, and the mouse-up shows the
// credits window. The three wells behave alike.
#include "mainwindow/MainWindow.h"

#include "infowindows/TextWindows.h"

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

bool MainWindow::ImageWell1_MouseDown(tk::PictureWell*, int, int) { return askForMouseUp(); }
void MainWindow::ImageWell1_MouseUp(tk::PictureWell*, int, int) { showImageCredits(); }

bool MainWindow::yearImagewell_MouseDown(tk::PictureWell*, int, int) { return askForMouseUp(); }
void MainWindow::yearImagewell_MouseUp(tk::PictureWell*, int, int) { showImageCredits(); }

bool MainWindow::travelImagewell_MouseDown(tk::PictureWell*, int, int) { return askForMouseUp(); }
void MainWindow::travelImagewell_MouseUp(tk::PictureWell*, int, int) { showImageCredits(); }
