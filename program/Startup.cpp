#include "program/Startup.h"
#include "app/Menu.h"
#include "app/orbivox.h"
#include "mainwindow/MainWindow.h"
#include "orbivox_config.h"
#include "platform/ApplicationBus.h"
#include "platform/SystemServices.h"
#include "platform/WindowActivation.h"
#include "toolkit/Guard.h"
#include "toolkit/IdleWork.h"
#include "toolkit/Runtime.h"
#include "toolkit/TabPanel.h"
#include "toolkit/Window.h"

#include <QApplication>
#include <QDir>
#include <QIcon>

#include <array>
#include <cstdio>
#include <memory>

namespace {

struct Binding {
    const char* itemName;
    bool (orbivox::*handler)();
};

constexpr std::array<Binding, 9> bindings{{
    {"Appleaboutmenu", &orbivox::_Appleaboutmenu_Action},
    {"ConnectVisit", &orbivox::_ConnectVisit_Action},
    {"HelpCheckForUpdates", &orbivox::_HelpCheckForUpdates_Action},
    {"FileSizeComparisons", &orbivox::_FileSizeComparisons_Action},
    {"FileWeightConversions", &orbivox::_FileWeightConversions_Action},
    {"FileClose", &orbivox::_FileClose_Action},
    {"FileYearConversions", &orbivox::_FileYearConversions_Action},
    {"FileTravelTimes", &orbivox::_FileTravelTimes_Action},
    {"MenuHelpOrbivoxHelp", &orbivox::_MenuHelpOrbivoxHelp_Action},
}};

// The main window as the application's enable step and reopen event see it.
class ProgramMainWindow : public MainWindowAccess {
public:
    int pageOnShowInFront() const override
    {
        if (tk::WindowCount() > 0 && qobject_cast<MainWindow*>(tk::WindowAt(0)))
            return instance::MainWindow()->MainTabs()->Value();
        return -1;
    }
    void reopen() override
    {
        MainWindow* w = instance::MainWindow();
        // A minimised window is not on show either.
        if (!w->isVisible() || w->isMinimized())
            w->Show();
    }
};

// The same icon as the launcher's, from the bundle's copies. Windows show
// their icon small, and X11 copies every size given into a property of each
// window, so only the sizes up to 64 px are read.
void setWindowIcons()
{
    constexpr int largestWindowIcon = 64;
    const QDir resources(platform::system::resourcesFolder());
    QIcon icon;
    for (const int size : {ORBIVOX_ICON_SIZES})
        if (size <= largestWindowIcon)
            icon.addFile(resources.filePath(QStringLiteral("orbivox-%1.png").arg(size)), QSize(size, size));
    QApplication::setWindowIcon(icon);
}

} // namespace

void bindMenuHandlers()
{
    for (const Binding& b : bindings)
        App()->addMenuHandler(QString::fromLatin1(b.itemName), [handler = b.handler] { return (App()->*handler)(); });
    App()->setMainWindowAccess(std::make_unique<ProgramMainWindow>());
}

void setDesktopIdentity()
{
    QGuiApplication::setDesktopFileName(QStringLiteral("com.tamsora.orbivox"));
    // Reading and converting the icons is no part of the first frame: the
    // windows take their icon right after it.
    tk::afterFirstFrame(setWindowIcons);
}

orbivox* createApplication()
{
    auto* app = new orbivox;
    app->setMenuBar(instance::Menu());
    app->registerAsApplication();
    bindMenuHandlers();
    instance::MainWindow();
    return app;
}

void answerReopenRequest(const platform::activation::LaunchToken& token)
{
    if (!App())
        return;
    App()->deliverAppleEvent(QStringLiteral("aevt"), QStringLiteral("rapp"));
    // The front window comes forward with the launch's token, which also ends
    // the launcher's busy cursor.
    tk::Window* front = tk::WindowCount() > 0 ? tk::WindowAt(0) : nullptr;
    platform::activation::bringForward(front ? front->window()->windowHandle() : nullptr, token);
}

int runOrbivox(int argc, char** argv)
{
    // Read before the application object exists, which takes the X11 startup
    // id out of the environment.
    const platform::activation::LaunchToken launchToken = platform::activation::launchToken();
    tk::Runtime runtime(argc, argv, QStringLiteral("Orbivox"), QStringLiteral(ORBIVOX_VERSION));
    // One running program per session: a later launch asks the running one to
    // reopen, passing its token on, and ends before it creates anything of its
    // own, so it never runs an open or close step.
    platform::ApplicationBus bus(QStringLiteral("com.tamsora.orbivox"));
    switch (bus.claim(launchToken)) {
    case platform::ApplicationBus::Claim::HandedOver:
        return 0;
    case platform::ApplicationBus::Claim::NoAnswer:
        std::fprintf(stderr, "Orbivox: the running Orbivox did not answer (%s).\n", qPrintable(bus.problem()));
        return 1;
    case platform::ApplicationBus::Claim::Alone:
        std::fprintf(stderr, "Orbivox: running alone, without the session bus (%s).\n",
                     qPrintable(bus.problem()));
        break;
    case platform::ApplicationBus::Claim::Running:
        break;
    }
    runtime.catchQuitSignals();
    setDesktopIdentity();
    std::unique_ptr<orbivox> app(createApplication());
    bus.setActivateHandler([](const platform::activation::LaunchToken& token) {
        // Asked to quit, the program ends once its event loop does.
        if (App()->quitRequested())
            return false;
        tk::guarded([&] { answerReopenRequest(token); });
        return true;
    });
    // The name stays this program's until its close step has saved: a launch
    // meanwhile waits, and then reads what was saved.
    const int status = runtime.exec(app.get(), [&bus] { bus.beginQuit(); });
    bus.release();
    return status;
}
