// The main window: a fixed 575 x 430 document window whose content is the tab
// panel MainTabs with the weight, size, year and travel pages.
//
// Its members are defined in several files: MainWindow.cpp (design, menu items,
// accessor), MainWindowControls.cpp (controls, accessors, wiring), OpenStep.cpp
// (open step and page switching), WeightPage.cpp, YearPage.cpp, TravelPage.cpp
// (the computing pages), PictureWells.cpp (their pictures, what is prepared
// ahead of need, and their clicks), ExplanationPlacing.cpp (the
// explanation windows), and SmallPlanets.cpp (the size page's icons and boxes).
#pragma once

#include "comparison/ComparisonPage.h"
#include "toolkit/Window.h"

#include <QString>

namespace tk {
class Label;
class MenuItem;
class PictureWell;
class PopupMenu;
class PushButton;
class Separator;
class TabPanel;
} // namespace tk
class compareCanvas;
class dragPlanetCanvas;
class selectEditField;

class MainWindow : public tk::Window, public ComparisonPage {
    Q_OBJECT
    Q_INTERFACES(ComparisonPage)
public:
    MainWindow();

    // Properties of the weight page.
    double calcValue = 0;
    QString holder;
    double internalMassKg = 0;

    void Layout() override;
    void CreateControls() override;

    // Controls, in creation order.
    tk::TabPanel* MainTabs() const;
    tk::Label* StaticText1() const;
    selectEditField* EditField1() const;
    tk::PopupMenu* PopupMenu1() const;
    tk::Label* StaticText4() const;
    tk::Label* StaticText2() const;
    tk::PopupMenu* PlanetPopup() const;
    tk::Label* StaticText6() const;
    tk::Separator* Separator2() const;
    tk::PictureWell* ImageWell1() const;
    tk::Label* planetDescriptionStatic() const;
    tk::Label* StaticText3() const;
    selectEditField* EditField2() const;
    tk::PopupMenu* PopupMenu3() const;
    tk::Label* StaticText7() const;
    tk::Separator* Separator1() const;
    tk::Label* StaticText8() const;
    tk::PushButton* PushButton2() const;
    dragPlanetCanvas* MercuryCanvas() const;
    dragPlanetCanvas* VenusCanvas() const;
    dragPlanetCanvas* EarthCanvas() const;
    dragPlanetCanvas* MarsCanvas() const;
    dragPlanetCanvas* JupiterCanvas() const;
    dragPlanetCanvas* SaturnCanvas() const;
    dragPlanetCanvas* UranusCanvas() const;
    dragPlanetCanvas* NeptuneCanvas() const;
    dragPlanetCanvas* MoonCanvas() const;
    dragPlanetCanvas* ioCanvas() const;
    dragPlanetCanvas* europaCanvas() const;
    dragPlanetCanvas* ganymedeCanvas() const;
    dragPlanetCanvas* callistoCanvas() const;
    dragPlanetCanvas* MimasCanvas() const;
    dragPlanetCanvas* EnceladusCanvas() const;
    dragPlanetCanvas* TethysCanvas() const;
    dragPlanetCanvas* DioneCanvas() const;
    dragPlanetCanvas* RheaCanvas() const;
    dragPlanetCanvas* TitanCanvas() const;
    dragPlanetCanvas* IapetusCanvas() const;
    dragPlanetCanvas* MirandaCanvas() const;
    dragPlanetCanvas* UmbrielCanvas() const;
    dragPlanetCanvas* TitaniaCanvas() const;
    dragPlanetCanvas* OberonCanvas() const;
    dragPlanetCanvas* TritonCanvas() const;
    tk::Label* instructionsText() const;
    compareCanvas* dropCanvas1() const;
    compareCanvas* dropCanvas2() const;
    compareCanvas* dropCanvas3() const;
    tk::Label* description1() const;
    tk::Label* description2() const;
    tk::Label* description3() const;
    tk::PushButton* PushButton4() const;
    selectEditField* inputYearsField() const;
    selectEditField* outputYearsField() const;
    tk::Label* StaticText9() const;
    tk::PopupMenu* PopupAdjectives() const;
    tk::Label* StaticText10() const;
    tk::Label* StaticText11() const;
    tk::PictureWell* yearImagewell() const;
    tk::Label* StaticText12() const;
    dragPlanetCanvas* SunCanvas() const;
    tk::Label* yearUnitField() const;
    tk::Label* StaticText13() const;
    tk::Separator* Separator3() const;
    tk::Separator* Separator4() const;
    tk::Label* yearDataField() const;
    tk::PushButton* PushButton1() const;
    tk::Label* StaticText15() const;
    tk::PopupMenu* PopupCraft() const;
    tk::Separator* Separator5() const;
    tk::Label* StaticText17() const;
    tk::PopupMenu* PopupDistanceDestination() const;
    tk::Separator* Separator6() const;
    tk::Label* StaticText18() const;
    tk::Label* yearUnitField1() const;
    tk::PictureWell* travelImagewell() const;
    dragPlanetCanvas* MakemakeCanvas() const;
    dragPlanetCanvas* CeresCanvas() const;
    dragPlanetCanvas* PlutoCanvas() const;
    dragPlanetCanvas* HaumeaCanvas() const;
    dragPlanetCanvas* ErisCanvas() const;
    dragPlanetCanvas* ArielCanvas() const;
    tk::Label* StaticText14() const;
    tk::Label* StaticText20() const;
    selectEditField* outputTravelTimeField() const;
    tk::Label* craftDescriptionField() const;
    tk::PopupMenu* PopupDestination() const;
    tk::Label* StaticText21() const;
    tk::Label* planetDistanceFromEarthStatic() const;
    tk::PopupMenu* PopupTime() const;

    // Handlers of the controls' events.
    void MainTabs_Change(tk::TabPanel* control);
    void EditField1_LostFocus(selectEditField* control);
    void EditField1_GotFocus(selectEditField* control);
    void EditField1_TextChange(selectEditField* control);
    void PopupMenu1_Change(tk::PopupMenu* control);
    void PlanetPopup_Change(tk::PopupMenu* control);
    bool ImageWell1_MouseDown(tk::PictureWell* control, int x, int y);
    void ImageWell1_MouseUp(tk::PictureWell* control, int x, int y);
    void PopupMenu3_Change(tk::PopupMenu* control);
    void PushButton2_Action(tk::PushButton* control);
    void PushButton4_Action(tk::PushButton* control);
    void inputYearsField_TextChange(selectEditField* control);
    void PopupAdjectives_Change(tk::PopupMenu* control);
    bool yearImagewell_MouseDown(tk::PictureWell* control, int x, int y);
    void yearImagewell_MouseUp(tk::PictureWell* control, int x, int y);
    void PushButton1_Action(tk::PushButton* control);
    void PopupCraft_Change(tk::PopupMenu* control);
    void PopupDistanceDestination_Change(tk::PopupMenu* control);
    bool travelImagewell_MouseDown(tk::PictureWell* control, int x, int y);
    void travelImagewell_MouseUp(tk::PictureWell* control, int x, int y);
    void PopupDestination_Change(tk::PopupMenu* control);
    void PopupTime_Change(tk::PopupMenu* control);

    // Menu items below the window's menu bar, by name.
    tk::MenuItem* Help() const;
    tk::MenuItem* Appleaboutmenu() const;
    tk::MenuItem* HelpCheckForUpdates() const;
    tk::MenuItem* ConnectVisit() const;
    tk::MenuItem* MenuHelpOrbivoxHelp() const;
    tk::MenuItem* UntitledMenu0() const;
    tk::MenuItem* EditSelectAll() const;
    tk::MenuItem* EditClear() const;
    tk::MenuItem* EditPaste() const;
    tk::MenuItem* EditCopy() const;
    tk::MenuItem* EditCut() const;
    tk::MenuItem* UntitledMenu1() const;
    tk::MenuItem* EditUndo() const;
    tk::MenuItem* UntitledMenu2() const;
    tk::MenuItem* FileQuit() const;
    tk::MenuItem* FileClose() const;
    tk::MenuItem* UntitledMenu3() const;
    tk::MenuItem* FileTravelTimes() const;
    tk::MenuItem* FileYearConversions() const;
    tk::MenuItem* FileSizeComparisons() const;
    tk::MenuItem* FileWeightConversions() const;

    void Event_Open() override;

    // Methods.
    void convertGravity();
    void showPlanetDescription();
    void showSmallPlanets();
    compareCanvas* comparisonBox(std::size_t k) const override;
    tk::Label* comparisonLabel(std::size_t k) const override;
    void showYearPanePlanet();
    void convertYears();
    void OSXsetMainTabPosSize();
    void positionYearDialog();
    void positionWeightMassDialog();
    void positionGlossaryDialog();
    QString distanceConversion(double kilometres);
    void DisplayplanetandDistance(const QString& englishName);
    void calculateTravelTime();
    double getDistance(const QString& destinationName);
    QString specialFormat(double value);

protected:
    // Properties of the year page.
    double internalTimeYears = 0;
    double calcTime = 0;
    QString timeHolder;

private:
    tk::MenuItem* menuItem(const char* name) const;
    // Shows a catalogue picture in a page's well, decoded when first drawn.
    static void showPicture(tk::PictureWell* well, const QString& pictureName);
    // Does, one step per turn of the event loop after the first frame, what a
    // first page switch or drop would otherwise do first: decodes the pictures
    // it shows and draws the size page's texts once.
    void prepareAhead();
};

namespace instance {
// The open main window (also while it is being built), or a new one.
::MainWindow* MainWindow();
} // namespace instance
