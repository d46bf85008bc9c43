#include "Catalogue.h"

#include "Scenes.h"

namespace render {

namespace {

// A lone globe, centred in a black 150 x 150 picture, whose disc is exactly
// `diameter` pixels across: the size comparisons divide by these widths.
PictureRecipe globe(const char *file, int diameter, GlobeSpec (*make)(double))
{
    return {QString::fromLatin1(file), 150, 150, [diameter, make](Canvas &canvas, const SurfaceMaps &) {
                drawGlobe(canvas, make(diameter));
            }};
}

PictureRecipe mappedGlobe(const char *file, int diameter, GlobeSpec (*make)(double, const SurfaceMaps &))
{
    return {QString::fromLatin1(file), 150, 150, [diameter, make](Canvas &canvas, const SurfaceMaps &maps) {
                drawGlobe(canvas, make(diameter, maps));
            }};
}

PictureRecipe scene(const char *file, int width, int height, void (*draw)(Canvas &))
{
    return {QString::fromLatin1(file), width, height, [draw](Canvas &canvas, const SurfaceMaps &) { draw(canvas); }};
}

} // namespace

const std::vector<PictureRecipe> &pictureRecipes()
{
    static const std::vector<PictureRecipe> recipes = {
        scene("smallblacklogo.png", 78, 68, drawLogo),
        globe("ArielGlobe.png", 138, arielGlobe),
        globe("CallistoGlobe.png", 135, callistoGlobe),
        globe("ceresGlobe.png", 138, ceresGlobe),
        globe("DioneGlobe.png", 135, dioneGlobe),
        mappedGlobe("EarthGlobe.png", 138, earthGlobe),
        {QStringLiteral("EnceladusGlobe.png"), 150, 150,
         [](Canvas &canvas, const SurfaceMaps &) {
             const GlobeSpec g = enceladusGlobe(121);
             drawGlobe(canvas, g);
             drawEnceladusPlumes(canvas, g);
         }},
        globe("erisGlobe.png", 146, erisGlobe),
        scene("ErisSystem.png", 150, 150, drawErisSystem),
        globe("EuropaGlobe.png", 142, europaGlobe),
        globe("GanymedeGlobe.png", 142, ganymedeGlobe),
        globe("haumeaGlobe.png", 143, haumeaGlobe),
        scene("HaumeaSystem.png", 150, 150, drawHaumeaSystem),
        globe("IapetusGlobe.png", 139, iapetusGlobe),
        globe("IoGlobe.png", 139, ioGlobe),
        globe("JupiterGlobe.png", 148, jupiterGlobe),
        globe("makemakeGlobe.png", 144, makemakeGlobe),
        scene("MakemakeSystem.png", 150, 150, drawMakemakeSystem),
        mappedGlobe("MarsGlobe.png", 138, marsGlobe),
        globe("MercuryGlobe.png", 149, mercuryGlobe),
        globe("MimasGlobe.png", 130, mimasGlobe),
        globe("MirandaGlobe.png", 137, mirandaGlobe),
        mappedGlobe("MoonGlobe.png", 141, moonGlobe),
        globe("NeptuneGlobe.png", 135, neptuneGlobe),
        globe("OberonGlobe.png", 146, oberonGlobe),
        scene("Pluto-Charon.png", 150, 150, drawPlutoCharon),
        globe("PlutoGlobe.png", 146, plutoGlobe),
        scene("PlutoSystem.png", 150, 150, drawPlutoSystem),
        scene("ProximaGlobe.png", 150, 150, drawProxima),
        globe("RheaGlobe.png", 147, rheaGlobe),
        {QStringLiteral("SaturnGlobe.png"), 150, 150,
         [](Canvas &canvas, const SurfaceMaps &) {
             // the rings are drawn a little narrower than they are (the outer edge of
             // the A ring would lie 84 pixels from the centre) so that they fit
             const double diameter = 74.0;
             const double centre = centredPosition(150, diameter);
             drawSaturn(canvas, diameter, centre, centre, 73.5 / (diameter / 2.0) / 2.267);
         }},
        scene("SiriusGlobe.png", 150, 150, drawSirius),
        {QStringLiteral("SunGlobe.png"), 150, 150,
         [](Canvas &canvas, const SurfaceMaps &) { drawStar(canvas, sunStar(148)); }},
        globe("TethysGlobe.png", 143, tethysGlobe),
        globe("TitanGlobe.png", 134, titanGlobe),
        globe("TitaniaGlobe.png", 138, titaniaGlobe),
        globe("TritonGlobe.png", 136, tritonGlobe),
        globe("UmbrielGlobe.png", 141, umbrielGlobe),
        globe("UranusGlobe.png", 137, uranusGlobe),
        globe("VenusGlobe.png", 141, venusGlobe),
    };
    return recipes;
}

QString fileAtScale(const QString &file, int scale)
{
    return scale == 1 ? file : file.chopped(4) + QStringLiteral("@%1x.png").arg(scale);
}

} // namespace render
