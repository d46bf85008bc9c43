// Refuses to run on a system older than the program supports.
#include "app/orbivox.h"
#include "orbivox_config.h"
#include "toolkit/MessageBox.h"
#include "platform/SystemServices.h"

#include <QUrl>
#include <array>

namespace {

struct VersionStep {
    qint32 threshold;
    double version;
};

// The version number of a system code: the highest threshold it reaches.
constexpr std::array<VersionStep, 9> versionSteps{{
    {0x0800, 8.0},
    {0x0850, 8.5},
    {0x0900, 9.0},
    {0x0920, 9.2},
    {0x1000, 10.0},
    {0x1010, 10.1},
    {0x1020, 10.2},
    {0x1030, 10.3},
    {0x1040, 10.4},
}};

constexpr double oldestVersion = 7.0;
constexpr double minimumVersion = 10.4;

} // namespace

double orbivox::returnOSVersion() const
{
    // Stays 7.0 when the system gives no code, or gives a code below every threshold.
    double v = oldestVersion;
    // The steps rise in threshold, so the last one reached wins. For example, code 0x1035 reaches
    // 0x1030 but not 0x1040, which gives 10.3.
    for (const VersionStep& step : versionSteps) {
        const std::optional<qint32> code = platform::system::versionCode();
        if (code && *code >= step.threshold)
            v = step.version;
    }
    return v;
}

void orbivox::checkOSVersion()
{
    // Only a code reaching the 0x1040 step passes, since both sides are the same literal 10.4.
    if (returnOSVersion() >= minimumVersion)
        return;
    // The message shows only the host part of the configured site address.
    const QString host = QUrl(QStringLiteral(ORBIVOX_SITE_ADDRESS)).host();
    tk::MsgBox(QStringLiteral("This version of Orbivox requires at least Mac OS X 10.4.") + QStringLiteral("\r\r")
               + QStringLiteral("Please visit ") + host + QStringLiteral(" to download a version compatible with your Mac OS."));
    Quit(0);
}
