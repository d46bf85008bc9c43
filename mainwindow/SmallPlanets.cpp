// The size page's world icons, set once from the icon picture made beside the
// globes, the reset of the three comparison boxes to the Earth each time the
// page comes into view, and the boxes with their labels as a drop sees them.
#include "app/Pictures.h"
#include "app/Variables.h"
#include "comparison/compareCanvas.h"
#include "comparison/dragPlanetCanvas.h"
#include "mainwindow/MainWindow.h"
#include "toolkit/Controls.h"

#include <array>

namespace {

// The icons in the order of the size comparisons, which is the order of the
// icons in the icon picture.
const std::array<dragPlanetCanvas* (MainWindow::*)() const, 32> iconsInOrder{{
    &MainWindow::SunCanvas,
    &MainWindow::MercuryCanvas,
    &MainWindow::VenusCanvas,
    &MainWindow::EarthCanvas,
    &MainWindow::MarsCanvas,
    &MainWindow::CeresCanvas,
    &MainWindow::JupiterCanvas,
    &MainWindow::SaturnCanvas,
    &MainWindow::UranusCanvas,
    &MainWindow::NeptuneCanvas,
    &MainWindow::PlutoCanvas,
    &MainWindow::HaumeaCanvas,
    &MainWindow::MakemakeCanvas,
    &MainWindow::ErisCanvas,
    &MainWindow::MoonCanvas,
    &MainWindow::ioCanvas,
    &MainWindow::europaCanvas,
    &MainWindow::ganymedeCanvas,
    &MainWindow::callistoCanvas,
    &MainWindow::MimasCanvas,
    &MainWindow::EnceladusCanvas,
    &MainWindow::TethysCanvas,
    &MainWindow::DioneCanvas,
    &MainWindow::RheaCanvas,
    &MainWindow::TitanCanvas,
    &MainWindow::IapetusCanvas,
    &MainWindow::MirandaCanvas,
    &MainWindow::ArielCanvas,
    &MainWindow::UmbrielCanvas,
    &MainWindow::TitaniaCanvas,
    &MainWindow::OberonCanvas,
    &MainWindow::TritonCanvas,
}};

// Icon k of the icon picture: square, as tall as the picture, at its device pixel ratio.
QImage iconAt(const QImage& icons, size_t k)
{
    const int side = icons.height();
    QImage icon = icons.copy(side * int(k), 0, side, side);
    icon.setDevicePixelRatio(icons.devicePixelRatio());
    return icon;
}

} // namespace

void MainWindow::showSmallPlanets()
{
    // An icon keeps its picture from one visit to the next; only an icon
    // without one (the first visit, or a picture that could not be read) gets it.
    QImage icons;
    bool read = false;
    for (size_t k = 0; k < iconsInOrder.size(); ++k) {
        dragPlanetCanvas* icon = (this->*iconsInOrder[k])();
        if (!icon->Backdrop().isNull())
            continue;
        if (!read) {
            icons = worldIcons();
            read = true;
        }
        if (icons.isNull())
            break;
        icon->setBackdrop(iconAt(icons, k));
    }

    const QString earth = planetList.at(3) + QLatin1Char('\r') + QStringLiteral("Radius:") + QStringLiteral(" 6378 km");
    for (std::size_t k = 0; k < 3; ++k) {
        comparisonBox(k)->setBackdrop(EarthGlobe());
        comparisonBox(k)->nameAfterLabel(earth);
        comparisonLabel(k)->setText(earth);
    }
}

compareCanvas* MainWindow::comparisonBox(std::size_t k) const
{
    constexpr std::array<compareCanvas* (MainWindow::*)() const, 3> boxes{
        &MainWindow::dropCanvas1, &MainWindow::dropCanvas2, &MainWindow::dropCanvas3};
    return k < boxes.size() ? (this->*boxes[k])() : nullptr;
}

tk::Label* MainWindow::comparisonLabel(std::size_t k) const
{
    constexpr std::array<tk::Label* (MainWindow::*)() const, 3> labels{
        &MainWindow::description1, &MainWindow::description2, &MainWindow::description3};
    return k < labels.size() ? (this->*labels[k])() : nullptr;
}
