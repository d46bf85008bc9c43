// The application object: the application-level events, the nine menu
// handlers, list loading, name mapping, preferences and the version check.
#pragma once

#include "toolkit/Application.h"

#include <QString>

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
    void setDefaultPreferences();

    // The name of the preferences file in the user's preferences folder.
    static QString preferencesFileName();
};

// The one application object.
orbivox* App();
