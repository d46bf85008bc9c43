// The main window's controls: creation with their design values, accessors
// and the connections of their events to the window's handlers.
#include "comparison/compareCanvas.h"
#include "comparison/dragPlanetCanvas.h"
#include "mainwindow/MainWindow.h"
#include "mainwindow/selectEditField.h"
#include "toolkit/Controls.h"
#include "toolkit/TabPanel.h"

tk::TabPanel* MainWindow::MainTabs() const { return control<tk::TabPanel>(QStringLiteral("MainTabs")); }
tk::Label* MainWindow::StaticText1() const { return control<tk::Label>(QStringLiteral("StaticText1")); }
selectEditField* MainWindow::EditField1() const { return control<selectEditField>(QStringLiteral("EditField1")); }
tk::PopupMenu* MainWindow::PopupMenu1() const { return control<tk::PopupMenu>(QStringLiteral("PopupMenu1")); }
tk::Label* MainWindow::StaticText4() const { return control<tk::Label>(QStringLiteral("StaticText4")); }
tk::Label* MainWindow::StaticText2() const { return control<tk::Label>(QStringLiteral("StaticText2")); }
tk::PopupMenu* MainWindow::PlanetPopup() const { return control<tk::PopupMenu>(QStringLiteral("PlanetPopup")); }
tk::Label* MainWindow::StaticText6() const { return control<tk::Label>(QStringLiteral("StaticText6")); }
tk::Separator* MainWindow::Separator2() const { return control<tk::Separator>(QStringLiteral("Separator2")); }
tk::PictureWell* MainWindow::ImageWell1() const { return control<tk::PictureWell>(QStringLiteral("ImageWell1")); }
tk::Label* MainWindow::planetDescriptionStatic() const { return control<tk::Label>(QStringLiteral("planetDescriptionStatic")); }
tk::Label* MainWindow::StaticText3() const { return control<tk::Label>(QStringLiteral("StaticText3")); }
selectEditField* MainWindow::EditField2() const { return control<selectEditField>(QStringLiteral("EditField2")); }
tk::PopupMenu* MainWindow::PopupMenu3() const { return control<tk::PopupMenu>(QStringLiteral("PopupMenu3")); }
tk::Label* MainWindow::StaticText7() const { return control<tk::Label>(QStringLiteral("StaticText7")); }
tk::Separator* MainWindow::Separator1() const { return control<tk::Separator>(QStringLiteral("Separator1")); }
tk::Label* MainWindow::StaticText8() const { return control<tk::Label>(QStringLiteral("StaticText8")); }
tk::PushButton* MainWindow::PushButton2() const { return control<tk::PushButton>(QStringLiteral("PushButton2")); }
dragPlanetCanvas* MainWindow::MercuryCanvas() const { return control<dragPlanetCanvas>(QStringLiteral("MercuryCanvas")); }
dragPlanetCanvas* MainWindow::VenusCanvas() const { return control<dragPlanetCanvas>(QStringLiteral("VenusCanvas")); }
dragPlanetCanvas* MainWindow::EarthCanvas() const { return control<dragPlanetCanvas>(QStringLiteral("EarthCanvas")); }
dragPlanetCanvas* MainWindow::MarsCanvas() const { return control<dragPlanetCanvas>(QStringLiteral("MarsCanvas")); }
dragPlanetCanvas* MainWindow::JupiterCanvas() const { return control<dragPlanetCanvas>(QStringLiteral("JupiterCanvas")); }
dragPlanetCanvas* MainWindow::SaturnCanvas() const { return control<dragPlanetCanvas>(QStringLiteral("SaturnCanvas")); }
dragPlanetCanvas* MainWindow::UranusCanvas() const { return control<dragPlanetCanvas>(QStringLiteral("UranusCanvas")); }
dragPlanetCanvas* MainWindow::NeptuneCanvas() const { return control<dragPlanetCanvas>(QStringLiteral("NeptuneCanvas")); }
dragPlanetCanvas* MainWindow::MoonCanvas() const { return control<dragPlanetCanvas>(QStringLiteral("MoonCanvas")); }
dragPlanetCanvas* MainWindow::ioCanvas() const { return control<dragPlanetCanvas>(QStringLiteral("ioCanvas")); }
dragPlanetCanvas* MainWindow::europaCanvas() const { return control<dragPlanetCanvas>(QStringLiteral("europaCanvas")); }
dragPlanetCanvas* MainWindow::ganymedeCanvas() const { return control<dragPlanetCanvas>(QStringLiteral("ganymedeCanvas")); }
dragPlanetCanvas* MainWindow::callistoCanvas() const { return control<dragPlanetCanvas>(QStringLiteral("callistoCanvas")); }
dragPlanetCanvas* MainWindow::MimasCanvas() const { return control<dragPlanetCanvas>(QStringLiteral("MimasCanvas")); }
dragPlanetCanvas* MainWindow::EnceladusCanvas() const { return control<dragPlanetCanvas>(QStringLiteral("EnceladusCanvas")); }
dragPlanetCanvas* MainWindow::TethysCanvas() const { return control<dragPlanetCanvas>(QStringLiteral("TethysCanvas")); }
dragPlanetCanvas* MainWindow::DioneCanvas() const { return control<dragPlanetCanvas>(QStringLiteral("DioneCanvas")); }
dragPlanetCanvas* MainWindow::RheaCanvas() const { return control<dragPlanetCanvas>(QStringLiteral("RheaCanvas")); }
dragPlanetCanvas* MainWindow::TitanCanvas() const { return control<dragPlanetCanvas>(QStringLiteral("TitanCanvas")); }
dragPlanetCanvas* MainWindow::IapetusCanvas() const { return control<dragPlanetCanvas>(QStringLiteral("IapetusCanvas")); }
dragPlanetCanvas* MainWindow::MirandaCanvas() const { return control<dragPlanetCanvas>(QStringLiteral("MirandaCanvas")); }
dragPlanetCanvas* MainWindow::UmbrielCanvas() const { return control<dragPlanetCanvas>(QStringLiteral("UmbrielCanvas")); }
dragPlanetCanvas* MainWindow::TitaniaCanvas() const { return control<dragPlanetCanvas>(QStringLiteral("TitaniaCanvas")); }
dragPlanetCanvas* MainWindow::OberonCanvas() const { return control<dragPlanetCanvas>(QStringLiteral("OberonCanvas")); }
dragPlanetCanvas* MainWindow::TritonCanvas() const { return control<dragPlanetCanvas>(QStringLiteral("TritonCanvas")); }
tk::Label* MainWindow::instructionsText() const { return control<tk::Label>(QStringLiteral("instructionsText")); }
compareCanvas* MainWindow::dropCanvas1() const { return control<compareCanvas>(QStringLiteral("dropCanvas1")); }
compareCanvas* MainWindow::dropCanvas2() const { return control<compareCanvas>(QStringLiteral("dropCanvas2")); }
compareCanvas* MainWindow::dropCanvas3() const { return control<compareCanvas>(QStringLiteral("dropCanvas3")); }
tk::Label* MainWindow::description1() const { return control<tk::Label>(QStringLiteral("description1")); }
tk::Label* MainWindow::description2() const { return control<tk::Label>(QStringLiteral("description2")); }
tk::Label* MainWindow::description3() const { return control<tk::Label>(QStringLiteral("description3")); }
tk::PushButton* MainWindow::PushButton4() const { return control<tk::PushButton>(QStringLiteral("PushButton4")); }
selectEditField* MainWindow::inputYearsField() const { return control<selectEditField>(QStringLiteral("inputYearsField")); }
selectEditField* MainWindow::outputYearsField() const { return control<selectEditField>(QStringLiteral("outputYearsField")); }
tk::Label* MainWindow::StaticText9() const { return control<tk::Label>(QStringLiteral("StaticText9")); }
tk::PopupMenu* MainWindow::PopupAdjectives() const { return control<tk::PopupMenu>(QStringLiteral("PopupAdjectives")); }
tk::Label* MainWindow::StaticText10() const { return control<tk::Label>(QStringLiteral("StaticText10")); }
tk::Label* MainWindow::StaticText11() const { return control<tk::Label>(QStringLiteral("StaticText11")); }
tk::PictureWell* MainWindow::yearImagewell() const { return control<tk::PictureWell>(QStringLiteral("yearImagewell")); }
tk::Label* MainWindow::StaticText12() const { return control<tk::Label>(QStringLiteral("StaticText12")); }
dragPlanetCanvas* MainWindow::SunCanvas() const { return control<dragPlanetCanvas>(QStringLiteral("SunCanvas")); }
tk::Label* MainWindow::yearUnitField() const { return control<tk::Label>(QStringLiteral("yearUnitField")); }
tk::Label* MainWindow::StaticText13() const { return control<tk::Label>(QStringLiteral("StaticText13")); }
tk::Separator* MainWindow::Separator3() const { return control<tk::Separator>(QStringLiteral("Separator3")); }
tk::Separator* MainWindow::Separator4() const { return control<tk::Separator>(QStringLiteral("Separator4")); }
tk::Label* MainWindow::yearDataField() const { return control<tk::Label>(QStringLiteral("yearDataField")); }
tk::PushButton* MainWindow::PushButton1() const { return control<tk::PushButton>(QStringLiteral("PushButton1")); }
tk::Label* MainWindow::StaticText15() const { return control<tk::Label>(QStringLiteral("StaticText15")); }
tk::PopupMenu* MainWindow::PopupCraft() const { return control<tk::PopupMenu>(QStringLiteral("PopupCraft")); }
tk::Separator* MainWindow::Separator5() const { return control<tk::Separator>(QStringLiteral("Separator5")); }
tk::Label* MainWindow::StaticText17() const { return control<tk::Label>(QStringLiteral("StaticText17")); }
tk::PopupMenu* MainWindow::PopupDistanceDestination() const { return control<tk::PopupMenu>(QStringLiteral("PopupDistanceDestination")); }
tk::Separator* MainWindow::Separator6() const { return control<tk::Separator>(QStringLiteral("Separator6")); }
tk::Label* MainWindow::StaticText18() const { return control<tk::Label>(QStringLiteral("StaticText18")); }
tk::Label* MainWindow::yearUnitField1() const { return control<tk::Label>(QStringLiteral("yearUnitField1")); }
tk::PictureWell* MainWindow::travelImagewell() const { return control<tk::PictureWell>(QStringLiteral("travelImagewell")); }
dragPlanetCanvas* MainWindow::MakemakeCanvas() const { return control<dragPlanetCanvas>(QStringLiteral("MakemakeCanvas")); }
dragPlanetCanvas* MainWindow::CeresCanvas() const { return control<dragPlanetCanvas>(QStringLiteral("CeresCanvas")); }
dragPlanetCanvas* MainWindow::PlutoCanvas() const { return control<dragPlanetCanvas>(QStringLiteral("PlutoCanvas")); }
dragPlanetCanvas* MainWindow::HaumeaCanvas() const { return control<dragPlanetCanvas>(QStringLiteral("HaumeaCanvas")); }
dragPlanetCanvas* MainWindow::ErisCanvas() const { return control<dragPlanetCanvas>(QStringLiteral("ErisCanvas")); }
dragPlanetCanvas* MainWindow::ArielCanvas() const { return control<dragPlanetCanvas>(QStringLiteral("ArielCanvas")); }
tk::Label* MainWindow::StaticText14() const { return control<tk::Label>(QStringLiteral("StaticText14")); }
tk::Label* MainWindow::StaticText20() const { return control<tk::Label>(QStringLiteral("StaticText20")); }
selectEditField* MainWindow::outputTravelTimeField() const { return control<selectEditField>(QStringLiteral("outputTravelTimeField")); }
tk::Label* MainWindow::craftDescriptionField() const { return control<tk::Label>(QStringLiteral("craftDescriptionField")); }
tk::PopupMenu* MainWindow::PopupDestination() const { return control<tk::PopupMenu>(QStringLiteral("PopupDestination")); }
tk::Label* MainWindow::StaticText21() const { return control<tk::Label>(QStringLiteral("StaticText21")); }
tk::Label* MainWindow::planetDistanceFromEarthStatic() const { return control<tk::Label>(QStringLiteral("planetDistanceFromEarthStatic")); }
tk::PopupMenu* MainWindow::PopupTime() const { return control<tk::PopupMenu>(QStringLiteral("PopupTime")); }
