/*
 * Answers platform questions for the toolkit: a version code, the preferences folder, the
 * resources folder, the machine's local network address, and opening a URL. The version code, the
 * resources folder and the local address can each be replaced by an override, which is kept in a
 * function-local static. A set override is always used in place of the normal lookup. An empty
 * function, or an empty folder text, clears the override and brings the normal lookup back.
 */
#include "toolkit/SystemServices.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QNetworkInterface>
#include <QStandardPaths>

namespace tk::system {

namespace {
// Function-local statics are built on first use, so an override set from any other code before
// this file's globals exist still finds its storage.
std::function<std::optional<qint32>()>& versionQuery()
{
    static std::function<std::optional<qint32>()> q;
    return q;
}
QString& resourcesOverride()
{
    static QString s;
    return s;
}
std::function<QString()>& addressQuery()
{
    static std::function<QString()> q;
    return q;
}
} // namespace

std::optional<qint32> versionCode()
{
    // A set override's answer is returned unchanged, nullopt included; only without one is the
    // fixed default code given.
    if (versionQuery())
        return versionQuery()();
    return qint32(0x1040);
}

void setVersionCodeOverride(std::function<std::optional<qint32>()> query)
{
    versionQuery() = std::move(query);
}

QString preferencesFolder()
{
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
    // The platform may have no such location; callers then get an empty text.
    if (folder.isEmpty())
        return {};
    QDir dir(folder);
    if (!dir.exists()) {
        if (!QDir().mkpath(folder))
            return {};
        // Only a folder made here is limited to its owner; one that already existed keeps its
        // permissions. mkpath may also create parent folders, and those are left as made.
        QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }
    return dir.absolutePath();
}

QString resourcesFolder()
{
    if (!resourcesOverride().isEmpty())
        return QDir(resourcesOverride()).exists() ? resourcesOverride() : QString();
    return resourcesFolderOf(QCoreApplication::applicationDirPath());
}

QString resourcesFolderOf(const QString& programFolder)
{
    const QDir program(programFolder);
    // The first existing candidate wins: for a program folder /opt/app/bin, /opt/app/Resources is
    // tried before the share folder two levels up.
    for (const QString& relative : {QStringLiteral("../Resources"), QStringLiteral("../../share/orbivox")}) {
        const QDir folder(program.filePath(relative));
        if (folder.exists())
            return folder.absolutePath();
    }
    return {};
}

void setResourcesFolderOverride(const QString& folder)
{
    resourcesOverride() = folder;
}

QString localAddressOfNewSocket()
{
    if (addressQuery())
        return addressQuery()();
    for (const QNetworkInterface& iface : QNetworkInterface::allInterfaces()) {
        const auto flags = iface.flags();
        if (!(flags & QNetworkInterface::IsUp) || !(flags & QNetworkInterface::IsRunning) || (flags & QNetworkInterface::IsLoopBack))
            continue;
        for (const QNetworkAddressEntry& entry : iface.addressEntries()) {
            const QHostAddress a = entry.ip();
            if (a.isLoopback() || a.isLinkLocal() || a.isNull())
                continue;
            return a.toString();
        }
    }
    return QStringLiteral("0.0.0.0");
}

void setLocalAddressOverride(std::function<QString()> query)
{
    addressQuery() = std::move(query);
}

bool openUrl(const QUrl& url)
{
    return QDesktopServices::openUrl(url);
}

} // namespace tk::system
