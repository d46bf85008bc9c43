#include "platform/SystemServices.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QStandardPaths>

#include <arpa/inet.h>
#include <ifaddrs.h>
#include <net/if.h>
#include <netinet/in.h>

namespace platform::system {

namespace {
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
    if (folder.isEmpty())
        return {};
    QDir dir(folder);
    if (!dir.exists()) {
        if (!QDir().mkpath(folder))
            return {};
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

namespace {

// The text of an interface address that a socket could have: neither
// loopback, link-local nor unspecified; empty otherwise.
QString usableAddress(const sockaddr* address)
{
    char text[INET6_ADDRSTRLEN] = {};
    if (address->sa_family == AF_INET) {
        const in_addr ip = reinterpret_cast<const sockaddr_in*>(address)->sin_addr;
        const quint32 host = ntohl(ip.s_addr);
        if (host == 0 || (host >> 24) == 127 || (host >> 16) == 0xa9fe) // 0.0.0.0, 127/8, 169.254/16
            return {};
        return QString::fromLatin1(::inet_ntop(AF_INET, &ip, text, sizeof text));
    }
    if (address->sa_family == AF_INET6) {
        const in6_addr& ip = reinterpret_cast<const sockaddr_in6*>(address)->sin6_addr;
        if (IN6_IS_ADDR_UNSPECIFIED(&ip) || IN6_IS_ADDR_LOOPBACK(&ip) || IN6_IS_ADDR_LINKLOCAL(&ip))
            return {};
        return QString::fromLatin1(::inet_ntop(AF_INET6, &ip, text, sizeof text));
    }
    return {};
}

} // namespace

QString localAddressOfNewSocket()
{
    if (addressQuery())
        return addressQuery()();
    ifaddrs* interfaces = nullptr;
    if (::getifaddrs(&interfaces) != 0)
        return QStringLiteral("0.0.0.0");
    QString found;
    for (const ifaddrs* i = interfaces; i && found.isEmpty(); i = i->ifa_next) {
        const unsigned flags = i->ifa_flags;
        if (i->ifa_addr && (flags & IFF_UP) && (flags & IFF_RUNNING) && !(flags & IFF_LOOPBACK))
            found = usableAddress(i->ifa_addr);
    }
    ::freeifaddrs(interfaces);
    return found.isEmpty() ? QStringLiteral("0.0.0.0") : found;
}

void setLocalAddressOverride(std::function<QString()> query)
{
    addressQuery() = std::move(query);
}

bool openUrl(const QUrl& url)
{
    return QDesktopServices::openUrl(url);
}

} // namespace platform::system
