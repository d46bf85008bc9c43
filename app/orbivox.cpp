#include "app/orbivox.h"
#include "app/Menu.h"
#include "toolkit/Window.h"

orbivox::orbivox() = default;

void orbivox::setMainWindowAccess(std::unique_ptr<MainWindowAccess> access)
{
    mainWindow_ = std::move(access);
}

orbivox* App()
{
    return dynamic_cast<orbivox*>(tk::Application::current());
}

void orbivox::Event_Open()
{
    // A quit asked for by the version check still lets the preferences load, so
    // the save at quit writes what the file held rather than empty values.
    checkOSVersion();
    loadPreferences();
    loadArrays();
}

void orbivox::Event_EnableMenuItems()
{
    Appleaboutmenu()->setEnabled(true);

    // The page on show in a front main window is the one page item disabled.
    const int pageOnShow = mainWindow_ ? mainWindow_->pageOnShowInFront() : -1;
    tk::MenuItem* const pageItems[] = {FileWeightConversions(), FileSizeComparisons(), FileYearConversions(), FileTravelTimes()};
    for (int page = 0; page < 4; ++page)
        pageItems[page]->setEnabled(page != pageOnShow);

    ConnectVisit()->setEnabled(true);
    HelpCheckForUpdates()->setEnabled(true);
    if (tk::WindowCount() >= 1)
        FileClose()->setEnabled(true);
}

bool orbivox::Event_HandleAppleEvent(const tk::AppleEvent&, const QString&, const QString& eventID)
{
    if (eventID == QLatin1String("rapp") && mainWindow_)
        mainWindow_->reopen();
    return false;
}

void orbivox::Event_Close()
{
    savePreferencesAtQuit();
}
