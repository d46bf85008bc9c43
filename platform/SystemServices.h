// System queries that the program makes, each replaceable by tests.
#pragma once

#include <QString>
#include <QUrl>
#include <functional>
#include <optional>

namespace platform::system {

// The system version code in the form 0xMMmb (0x1040 for 10.4); empty when the
// query fails. On Linux every supported system reports 0x1040.
std::optional<qint32> versionCode();
void setVersionCodeOverride(std::function<std::optional<qint32>()> query);

// The user's preferences folder: $XDG_CONFIG_HOME, by default ~/.config.
// Created (mode 0700) when missing. Empty when it cannot be found or made.
QString preferencesFolder();

// The folder of the program's pictures, found from the folder of the running
// executable (see resourcesFolderOf). Empty when there is none. Tests may point
// it elsewhere.
QString resourcesFolder();
void setResourcesFolderOverride(const QString& folder);
// The folder of the pictures for an executable in programFolder: in the build
// tree "Resources" beside it (bin/orbivox and Resources/), installed the
// "share/orbivox" folder of its prefix (<prefix>/lib/orbivox/orbivox and
// <prefix>/share/orbivox/). Relative, so a tree unpacked or moved elsewhere
// finds its pictures too. Empty when there is neither.
QString resourcesFolderOf(const QString& programFolder);

// The local address of a new, unconnected TCP socket: the first address of a
// network interface that is up, running, neither loopback nor link-local, else
// "0.0.0.0".
QString localAddressOfNewSocket();
void setLocalAddressOverride(std::function<QString()> query);

// Opens a web address in the default browser.
bool openUrl(const QUrl& url);

} // namespace platform::system
