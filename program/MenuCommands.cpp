// The nine application-level menu commands.
#include "app/orbivox.h"
#include "infowindows/AboutDialog.h"
#include "infowindows/TextWindows.h"
#include "mainwindow/MainWindow.h"
#include "orbivox_config.h"
#include "toolkit/MessageBox.h"
#include "platform/SystemServices.h"
#include "toolkit/TabPanel.h"
#include "toolkit/Window.h"

#include <QUrl>
#include <stdexcept>

namespace {

bool showPage(int page)
{
    instance::MainWindow()->MainTabs()->setValue(page);
    instance::MainWindow()->Show();
    return false;
}

// Opens a page of the maker's site, or says that the machine is offline.
bool openSitePage(const QString& address, const QString& offlineMessage)
{
    if (platform::system::localAddressOfNewSocket() == QLatin1String("0.0.0.0")) {
        tk::MsgBox(offlineMessage);
        return false;
    }
    platform::system::openUrl(QUrl(address));
    return false;
}

} // namespace

bool orbivox::_FileWeightConversions_Action() { return showPage(0); }
bool orbivox::_FileSizeComparisons_Action() { return showPage(1); }
bool orbivox::_FileYearConversions_Action() { return showPage(2); }
bool orbivox::_FileTravelTimes_Action() { return showPage(3); }

bool orbivox::_FileClose_Action()
{
    try {
        tk::Window* front = tk::WindowAt(0);
        if (!front)
            throw std::runtime_error("no window to close");
        front->Close();
    } catch (const std::exception&) {
        tk::MsgBox(QStringLiteral("Window close error.  This should never happen…") + QStringLiteral("\r")
                   + QStringLiteral("Please report this error to Tamsora."));
    }
    return false;
}

bool orbivox::_Appleaboutmenu_Action()
{
    instance::AboutDialog()->Show();
    return false;
}

bool orbivox::_MenuHelpOrbivoxHelp_Action()
{
    instance::ReadMeWindow()->Show();
    return true;
}

bool orbivox::_ConnectVisit_Action()
{
    return openSitePage(QStringLiteral(ORBIVOX_SITE_ADDRESS),
                        QStringLiteral("You need to be connected to the internet to visit Tamsora' website."));
}

bool orbivox::_HelpCheckForUpdates_Action()
{
    return openSitePage(QStringLiteral(ORBIVOX_SITE_ADDRESS "/downloads.html"),
                        QStringLiteral("You need to be connected to the internet to check for updates."));
}
