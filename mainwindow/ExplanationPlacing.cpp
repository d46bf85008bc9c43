// The explanation windows open just right of the main window when its screen
// has room for them; a window that is already open is only brought to
// the front, wherever it stands.
#include "mainwindow/MainWindow.h"

#include "infowindows/TextWindows.h"
#include "toolkit/Window.h"

#include <QtGlobal>

namespace {

// Gap between the main window and the explanation window, and the room that
// must be left at the screen's right edge for the window to be placed there.
constexpr int kGap = 10;
constexpr int kMargin = 15;

// Places the window of class C (reached through its accessor) beside the main
// window, moved down by verticalOffset from its default top, and shows it.
template <class C>
void placeBesideMainWindow(C* (*accessor)(), int verticalOffset)
{
    if (tk::openWindowOf<C>()) {
        accessor()->Show();
        return;
    }
    // The screen of the main window, whose right edge is the limit (its width
    // when it is the leftmost screen).
    const QRect area = tk::mainScreenAvailableArea();
    const qint64 right = qint64(area.x()) + area.width();
    const qint64 left = instance::MainWindow()->Left();
    const qint64 width = instance::MainWindow()->Width();
    const qint64 ownWidth = accessor()->Width(); // creates the window at its default place
    // Computed in 64 bits, so that no sum can overflow.
    if (left + width + ownWidth + kMargin > right) {
        accessor()->Show();
        return;
    }
    accessor()->setLeft(instance::MainWindow()->Left() + instance::MainWindow()->Width() + kGap);
    accessor()->setTop(accessor()->Top() + verticalOffset);
    accessor()->Show();
}

} // namespace

void MainWindow::positionWeightMassDialog()
{
    placeBesideMainWindow<::WeightMassDialog>(&instance::WeightMassDialog, 0);
}

void MainWindow::positionYearDialog()
{
    placeBesideMainWindow<::YearLengthDialog>(&instance::YearLengthDialog, 30);
}

void MainWindow::positionGlossaryDialog()
{
    placeBesideMainWindow<::DatasetDefinitionsDialog>(&instance::DatasetDefinitionsDialog, 60);
}

void MainWindow::PushButton2_Action(tk::PushButton*)
{
    positionWeightMassDialog();
    instance::WeightMassDialog()->Show();
}

void MainWindow::PushButton4_Action(tk::PushButton*)
{
    positionYearDialog();
    instance::YearLengthDialog()->Show();
}

void MainWindow::PushButton1_Action(tk::PushButton*)
{
    positionGlossaryDialog();
    instance::DatasetDefinitionsDialog()->Show();
}
