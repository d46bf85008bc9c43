// The picture on the weight, year and travel pages: a catalogue picture,
// decoded when its page is first shown or, before that, in the idle time after
// the first frame, so that the pages not shown at start cost no decoding before
// the window is on the screen. Clicked, it opens the image credits: its well
// asks for the mouse-up, and the mouse-up shows the credits window. The three
// wells behave alike.
#include "mainwindow/MainWindow.h"

#include "app/Pictures.h"
#include "comparison/ComparisonTable.h"
#include "infowindows/TextWindows.h"
#include "toolkit/Controls.h"
#include "toolkit/IdleWork.h"
#include "toolkit/TabPanel.h"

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

void MainWindow::prepareAhead()
{
    auto* steps = new tk::IdleSteps(this);
    // The size page: its controls, its icons and the Earth in its three boxes.
    steps->add([this] { makeLaterControls(); });
    steps->add([] { worldIcons(); });
    steps->add([] { EarthGlobe(); });
    // The size page drawn once off the screen while another page is on show,
    // so that the glyphs of its texts are ready for its first showing.
    steps->add([this] {
        QWidget* page = MainTabs()->widget(1);
        if (!page || MainTabs()->Value() == 1)
            return;
        QImage scratch(page->size(), QImage::Format_ARGB32_Premultiplied);
        page->render(&scratch);
    });
    // The pictures the other pages show when they come into view.
    for (tk::PictureWell* (MainWindow::*well)() const : {&MainWindow::yearImagewell, &MainWindow::travelImagewell, &MainWindow::ImageWell1})
        steps->add([this, well] {
            if (tk::PictureWell* w = (this->*well)())
                w->Image();
        });
    // What a drop can show: every world's globe.
    for (const cmp::WorldEntry& world : cmp::comparisonTable())
        steps->add([name = world.pictureName.toString()] { pictureNamed(name); });
}

bool MainWindow::ImageWell1_MouseDown(tk::PictureWell*, int, int) { return askForMouseUp(); }
void MainWindow::ImageWell1_MouseUp(tk::PictureWell*, int, int) { showImageCredits(); }

bool MainWindow::yearImagewell_MouseDown(tk::PictureWell*, int, int) { return askForMouseUp(); }
void MainWindow::yearImagewell_MouseUp(tk::PictureWell*, int, int) { showImageCredits(); }

bool MainWindow::travelImagewell_MouseDown(tk::PictureWell*, int, int) { return askForMouseUp(); }
void MainWindow::travelImagewell_MouseUp(tk::PictureWell*, int, int) { showImageCredits(); }
