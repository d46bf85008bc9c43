// The application object: the application-level events, the nine menu
// handlers, list loading, name mapping, preferences and the version check.
//
// The application core sits below the windows, so the members that reach a
// window are not defined here: the nine menu handlers are compiled in the
// program layer (program/MenuCommands.cpp), and the two events that ask about
// the main window do so through MainWindowAccess, which the program layer
// supplies.
#pragma once

#include "toolkit/Application.h"

#include <QString>
#include <memory>

// What the application's own events need of the main window, which lives in a
// layer above the application core.
class MainWindowAccess {
public:
    virtual ~MainWindowAccess() = default;
    // The page on show in the main window when that window is in front; -1 otherwise.
    virtual int pageOnShowInFront() const = 0;
    // Shows the main window unless it is visible, creating it when none is open.
    virtual void reopen() = 0;
};

class orbivox : public tk::Application {
public:
    orbivox();

    void Event_Open() override;
    void Event_EnableMenuItems() override;
    bool Event_HandleAppleEvent(const tk::AppleEvent& event, const QString& eventClass, const QString& eventID) override;
    void Event_Close() override;

    bool _Appleaboutmenu_Action();
    bool _ConnectVisit_Action();
    bool _HelpCheckForUpdates_Action();
    bool _FileSizeComparisons_Action();
    bool _FileWeightConversions_Action();
    bool _FileClose_Action();
    bool _FileYearConversions_Action();
    bool _FileTravelTimes_Action();
    bool _MenuHelpOrbivoxHelp_Action();

    QString getEnglishName(const QString& name) const;
    void loadArrays();
    QString getLocalName(const QString& englishName) const;
    QString getEnglishUnit(const QString& unit) const;
    void checkOSVersion();
    double returnOSVersion() const;
    void savePreferences();
    void loadPreferences();
    // The save of the close step; skipped when the file could not be read at
    // start-up, so that a file this launch could not read is never replaced
    // by the defaults.
    void savePreferencesAtQuit();
    void setDefaultPreferences();

    // The name of the preferences file in the user's preferences folder.
    static QString preferencesFileName();

    // How the enable step and the reopen event reach the main window; until one
    // is given, they leave the windows alone.
    void setMainWindowAccess(std::unique_ptr<MainWindowAccess> access);

private:
    std::unique_ptr<MainWindowAccess> mainWindow_;
    // Whether loading the preferences ended in the read error.
    bool preferencesUnread_ = false;
};

// The one application object.
orbivox* App();
