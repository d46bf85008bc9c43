// The size page's world icons, drawn afresh each time the page comes into
// view, the reset of the three comparison boxes to the Earth, and the boxes
// with their labels as a drop sees them.
#include "app/Pictures.h"
#include "app/Variables.h"
#include "comparison/compareCanvas.h"
#include "comparison/dragPlanetCanvas.h"
#include "mainwindow/MainWindow.h"
#include "toolkit/Controls.h"

#include <QPainter>
#include <array>

namespace {

struct IconPicture {
    dragPlanetCanvas* (MainWindow::*icon)() const;
    QImage (*picture)();
};

// The icons in drawing order, each with the catalogue picture drawn into it.
const std::array<IconPicture, 32> iconPictures{{
    {&MainWindow::SunCanvas, &SunGlobe},
    {&MainWindow::MercuryCanvas, &MercuryGlobe},
    {&MainWindow::VenusCanvas, &VenusGlobe},
    {&MainWindow::EarthCanvas, &EarthGlobe},
    {&MainWindow::MarsCanvas, &MarsGlobe},
    {&MainWindow::CeresCanvas, &ceresGlobe},
    {&MainWindow::JupiterCanvas, &JupiterGlobe},
    {&MainWindow::SaturnCanvas, &SaturnGlobe},
    {&MainWindow::UranusCanvas, &UranusGlobe},
    {&MainWindow::NeptuneCanvas, &NeptuneGlobe},
    {&MainWindow::PlutoCanvas, &PlutoGlobe},
    {&MainWindow::HaumeaCanvas, &haumeaGlobe},
    {&MainWindow::MakemakeCanvas, &makemakeGlobe},
    {&MainWindow::ErisCanvas, &erisGlobe},
    {&MainWindow::MoonCanvas, &MoonGlobe},
    {&MainWindow::ioCanvas, &IoGlobe},
    {&MainWindow::europaCanvas, &EuropaGlobe},
    {&MainWindow::ganymedeCanvas, &GanymedeGlobe},
    {&MainWindow::callistoCanvas, &CallistoGlobe},
    {&MainWindow::MimasCanvas, &MimasGlobe},
    {&MainWindow::EnceladusCanvas, &EnceladusGlobe},
    {&MainWindow::TethysCanvas, &TethysGlobe},
    {&MainWindow::DioneCanvas, &DioneGlobe},
    {&MainWindow::RheaCanvas, &RheaGlobe},
    {&MainWindow::TitanCanvas, &TitanGlobe},
    {&MainWindow::IapetusCanvas, &IapetusGlobe},
    {&MainWindow::MirandaCanvas, &MirandaGlobe},
    {&MainWindow::ArielCanvas, &ArielGlobe},
    {&MainWindow::UmbrielCanvas, &UmbrielGlobe},
    {&MainWindow::TitaniaCanvas, &TitaniaGlobe},
    {&MainWindow::OberonCanvas, &OberonGlobe},
    {&MainWindow::TritonCanvas, &TritonGlobe},
}};

// The part of a catalogue picture that an icon shows, scaled to the icon.
constexpr QRectF iconSourceRect(0, 0, 155, 155);

// A new transparent picture with the world drawn one pixel right of and below
// its corner at the full icon size, so its last row and column fall outside.
QImage iconPicture(const QImage& world, int width, int height)
{
    QImage picture(width, height, QImage::Format_ARGB32);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(QRectF(1, 1, width, height), world, iconSourceRect);
    return picture;
}

} // namespace

void MainWindow::showSmallPlanets()
{
    const int h = MercuryCanvas()->height();
    const int w = MercuryCanvas()->width();
    for (const IconPicture& entry : iconPictures)
        (this->*entry.icon)()->setBackdrop(iconPicture(entry.picture(), w, h));

    const QString earth = planetList.at(3) + QLatin1Char('\r') + QStringLiteral("Radius:") + QStringLiteral(" 6378 km");
    for (std::size_t k = 0; k < 3; ++k) {
        comparisonBox(k)->setBackdrop(EarthGlobe());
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
