#include "platform/SafeFile.h"

#include <QDir>
#include <QFile>
#include <QRandomGenerator>

#include <algorithm>
#include <array>
#include <cerrno>
#include <climits>
#include <iterator>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {

namespace {

constexpr int temporarySuffixLength = 6;
// Put between the base and the random letters of a temporary's name.
constexpr QLatin1StringView temporaryMarker("~tmp-");
// As many links as the system itself follows before it gives up.
constexpr int maxLinkHops = 40;

// What every temporary's name of base begins with.
QString temporaryPrefix(const QString& base)
{
    return QLatin1Char('.') + base + temporaryMarker;
}

bool isLetterOrDigit(QChar c)
{
    return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') || (c >= u'0' && c <= u'9');
}

// Follows links from path to the node that a replacement takes the place of.
// False for a loop of links or a link that cannot be read.
bool followLinks(QByteArray& path)
{
    for (int hop = 0; hop < maxLinkHops; ++hop) {
        struct stat st {};
        if (::lstat(path.constData(), &st) != 0 || !S_ISLNK(st.st_mode))
            return true;
        std::array<char, PATH_MAX> target{};
        const ssize_t n = ::readlink(path.constData(), target.data(), target.size());
        if (n <= 0 || n >= ssize_t(target.size()))
            return false;
        QByteArray next(target.data(), qsizetype(n));
        if (!next.startsWith('/')) {
            const qsizetype slash = path.lastIndexOf('/');
            next.prepend(slash >= 0 ? path.left(slash + 1) : QByteArray());
        }
        path = next;
    }
    return false;
}

int& readFault()
{
    static int fault = 0;
    return fault;
}

ssize_t readSome(int fd, char* buffer, size_t size)
{
    if (readFault() != 0) {
        errno = readFault();
        return -1;
    }
    return ::read(fd, buffer, size);
}

bool writeAll(int fd, const QByteArray& bytes)
{
    const char* data = bytes.constData();
    qsizetype left = bytes.size();
    while (left > 0) {
        const ssize_t n = ::write(fd, data, size_t(left));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false; // a full disk, a file-size limit, an input/output error
        data += n;
        left -= n;
    }
    return true;
}

} // namespace

FilePresence filePresence(const QString& path)
{
    struct stat st {};
    if (::stat(QFile::encodeName(path).constData(), &st) == 0)
        return S_ISREG(st.st_mode) ? FilePresence::RegularFile : FilePresence::SomethingElse;
    // Only "no such entry" means that nothing is there; a folder that cannot
    // be searched or a loop of links says nothing about the file.
    return errno == ENOENT ? FilePresence::Missing : FilePresence::CannotTell;
}

bool readRegularFile(const QString& path, qint64 limit, QByteArray& bytes)
{
    bytes.clear();
    // Not blocking: opening a pipe would otherwise wait for a writer forever.
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0)
        return false;
    struct stat st {};
    bool read = ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode);
    if (read) {
        std::array<char, 4096> buffer{};
        while (bytes.size() < limit) {
            const qint64 want = std::min<qint64>(qint64(buffer.size()), limit - bytes.size());
            const ssize_t n = readSome(fd, buffer.data(), size_t(want));
            if (n < 0 && errno == EINTR)
                continue;
            if (n < 0) {
                read = false;
                break;
            }
            if (n == 0)
                break;
            bytes.append(buffer.data(), qsizetype(n));
        }
    }
    ::close(fd);
    if (!read)
        bytes.clear();
    return read;
}

void setReadFault(int errorNumber)
{
    readFault() = errorNumber;
}

bool replaceRegularFile(const QString& path, const QByteArray& bytes)
{
    QByteArray target = QFile::encodeName(path);
    if (!followLinks(target))
        return false;
    struct stat st {};
    bool keepMode = false;
    if (::lstat(target.constData(), &st) == 0) {
        if (!S_ISREG(st.st_mode))
            return false; // a folder, pipe or device stays as it is
        keepMode = true;
    } else if (errno != ENOENT) {
        return false;
    }

    // The temporary goes beside the file, so that the rename stays within one file system.
    const qsizetype slash = target.lastIndexOf('/');
    const QByteArray targetFolder = target.left(slash + 1);
    const QString targetName = QFile::decodeName(target.mid(slash + 1));
    QByteArray temporary;
    int fd = -1;
    for (int attempt = 0; attempt < 100 && fd < 0; ++attempt) {
        temporary = targetFolder + QFile::encodeName(temporaryName(targetName));
        fd = ::open(temporary.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
        if (fd < 0 && errno != EEXIST)
            return false;
    }
    if (fd < 0)
        return false;

    bool ok = (!keepMode || ::fchmod(fd, st.st_mode & 0777) == 0) && writeAll(fd, bytes) && ::fsync(fd) == 0;
    ok = ::close(fd) == 0 && ok;
    ok = ok && ::rename(temporary.constData(), target.constData()) == 0;
    if (!ok)
        ::unlink(temporary.constData());
    return ok;
}

QString temporaryName(const QString& base)
{
    static constexpr char16_t letters[] = u"abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    constexpr int letterCount = int(std::size(letters)) - 1;
    QString name = temporaryPrefix(base);
    for (int i = 0; i < temporarySuffixLength; ++i)
        name += QChar(letters[QRandomGenerator::global()->bounded(letterCount)]);
    return name;
}

bool isTemporaryName(const QString& name, const QString& base)
{
    const QString prefix = temporaryPrefix(base);
    if (name.size() != prefix.size() + temporarySuffixLength || !name.startsWith(prefix))
        return false;
    for (qsizetype i = prefix.size(); i < name.size(); ++i) {
        if (!isLetterOrDigit(name.at(i)))
            return false;
    }
    return true;
}

void removeLeftovers(const QString& folder, const QString& base)
{
    const QDir dir(folder);
    const QStringList names = dir.entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    for (const QString& name : names) {
        if (!isTemporaryName(name, base))
            continue;
        const QByteArray path = QFile::encodeName(dir.filePath(name));
        struct stat st {};
        if (::lstat(path.constData(), &st) != 0 || st.st_uid != ::geteuid())
            continue;
        if (S_ISREG(st.st_mode))
            ::unlink(path.constData());
    }
}

} // namespace platform
