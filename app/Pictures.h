// The picture catalogue: 40 named pictures, each loaded from the resources
// folder on first use and kept for the life of the program. A picture that
// cannot be loaded is a null QImage, without a message; the next call tries again.
//
// Where a screen's device pixel ratio is above 1, the catalogue reads only the
// pictures at twice the size ("EarthGlobe@2x.png") and gives them a device pixel
// ratio of 2, so that they keep their design size in layout and drawing.
#pragma once

#include <QImage>
#include <QString>

// A picture of the catalogue by its name ("EarthGlobe", "CharonGlobe" ...);
// null for an unknown name or a picture that cannot be loaded.
QImage pictureNamed(const QString& name);
// The file that a catalogue picture is read from ("Pluto-Charon.png" for "CharonGlobe").
QString pictureFileName(const QString& name);
// Every picture name of the catalogue, in catalogue order.
QStringList pictureNames();
// 2 where a screen's device pixel ratio is above 1, else 1: the scale of the
// pictures the catalogue gives.
int pictureScale();

// The size page's 32 world icons side by side, each as tall as the picture, in
// the order of the size comparisons (the Sun first); loaded and kept as the
// catalogue pictures are.
QImage worldIcons();

QImage smallblacklogo();
QImage ArielGlobe();
QImage CallistoGlobe();
QImage ceresGlobe();
QImage DioneGlobe();
QImage EarthGlobe();
QImage EnceladusGlobe();
QImage erisGlobe();
QImage ErisSystem();
QImage EuropaGlobe();
QImage GanymedeGlobe();
QImage haumeaGlobe();
QImage HaumeaSystem();
QImage IapetusGlobe();
QImage IoGlobe();
QImage JupiterGlobe();
QImage makemakeGlobe();
QImage MakemakeSystem();
QImage MarsGlobe();
QImage MercuryGlobe();
QImage MimasGlobe();
QImage MirandaGlobe();
QImage MoonGlobe();
QImage NeptuneGlobe();
QImage OberonGlobe();
QImage CharonGlobe();
QImage PlutoGlobe();
QImage PlutoSystem();
QImage ProximaGlobe();
QImage RheaGlobe();
QImage SaturnGlobe();
QImage SiriusGlobe();
QImage SunGlobe();
QImage TethysGlobe();
QImage TitanGlobe();
QImage TitaniaGlobe();
QImage TritonGlobe();
QImage UmbrielGlobe();
QImage UranusGlobe();
QImage VenusGlobe();
