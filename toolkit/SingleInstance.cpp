#include "toolkit/SingleInstance.h"
#include "toolkit/Guard.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSocketNotifier>
#include <QTimer>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <poll.h>
#include <sys/file.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

namespace tk {

namespace {

constexpr qsizetype maxRequestBytes = 5 + SingleInstance::maxTokenBytes + 1; // "rapp " token "\n"
// Connections that the system queues while the running instance serves others.
constexpr int listenQueue = 16;
// The pause between two tries of a launch whose running instance is not listening yet.
constexpr int retryPauseMs = 20;

// Whether the native path fits in a Unix socket address, with its final NUL.
bool fitsSocketAddress(const QByteArray& path, sockaddr_un& address)
{
    address = sockaddr_un{};
    address.sun_family = AF_UNIX;
    if (path.isEmpty() || size_t(path.size()) >= sizeof address.sun_path)
        return false;
    std::memcpy(address.sun_path, path.constData(), size_t(path.size()));
    return true;
}

// Makes the folder (mode 0700) where it is missing and checks that it is a
// folder of the user's, not a link; a folder of the user's that others may
// enter is closed to them.
bool makePrivateFolder(const QString& path)
{
    const QByteArray native = QFile::encodeName(path);
    if (!QDir().mkpath(QFileInfo(path).absolutePath()))
        return false;
    if (::mkdir(native.constData(), 0700) != 0 && errno != EEXIST)
        return false;
    const int fd = ::open(native.constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0)
        return false;
    struct stat info {};
    bool ok = ::fstat(fd, &info) == 0 && S_ISDIR(info.st_mode) && info.st_uid == ::geteuid();
    if (ok && (info.st_mode & 077) != 0)
        ok = ::fchmod(fd, info.st_mode & 0700) == 0;
    ::close(fd);
    return ok;
}

// Waits until fd is ready for events or the deadline passes.
bool waitFor(int fd, short events, const QDeadlineTimer& deadline)
{
    for (;;) {
        pollfd entry{fd, events, 0};
        const int ready = ::poll(&entry, 1, int(std::max<qint64>(0, deadline.remainingTime())));
        if (ready > 0)
            return true;
        if (ready == 0 || errno != EINTR)
            return false;
    }
}

// Sends the whole of data on the non-blocking socket fd by the deadline.
bool sendAll(int fd, const QByteArray& data, const QDeadlineTimer& deadline)
{
    qsizetype sent = 0;
    while (sent < data.size()) {
        const ssize_t n = ::send(fd, data.constData() + sent, size_t(data.size() - sent), MSG_NOSIGNAL);
        if (n > 0) {
            sent += n;
        } else if (n < 0 && errno == EINTR) {
            continue;
        } else if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) {
            if (!waitFor(fd, POLLOUT, deadline))
                return false;
        } else {
            return false;
        }
    }
    return true;
}

} // namespace

struct SingleInstance::Connection {
    int fd = -1;
    QSocketNotifier* notifier = nullptr;
    QTimer* deadline = nullptr;
    QByteArray request;
};

SingleInstance::SingleInstance(const QString& key, const QString& folder)
    : key_(key)
    , folder_(folder.isEmpty() ? privateRuntimeFolder() : folder)
    , relistenTimer_(new QTimer(this))
    , resumeTimer_(new QTimer(this))
    , socketCheckTimer_(new QTimer(this))
{
    relistenTimer_->setSingleShot(true);
    connect(relistenTimer_, &QTimer::timeout, this, [this] {
        if (!listen())
            listenLater();
    });
    resumeTimer_->setSingleShot(true);
    connect(resumeTimer_, &QTimer::timeout, this, &SingleInstance::updateAccepting);
    socketCheckTimer_->setInterval(socketCheckIntervalMs);
    connect(socketCheckTimer_, &QTimer::timeout, this, &SingleInstance::checkSocketFile);
}

SingleInstance::~SingleInstance()
{
    for (const std::shared_ptr<Connection>& connection : std::vector(open_))
        finish(connection);
    if (isListening()) {
        stopListening();
        // Only the socket file that this run made: one put there since is not ours.
        struct stat info {};
        const QByteArray path = QFile::encodeName(socketPath());
        if (::lstat(path.constData(), &info) == 0 && info.st_dev == socketDevice_ && info.st_ino == socketInode_)
            ::unlink(path.constData());
    }
    // The lock file stays: removing it would let a launch that opened it
    // just now lock a file that no later launch can see.
    if (lockFd_ >= 0)
        ::close(lockFd_);
}

bool SingleInstance::isValidToken(const QByteArray& token)
{
    return !token.isEmpty() && token.size() <= maxTokenBytes
        && std::all_of(token.begin(), token.end(), [](char c) { return c > ' ' && c < 0x7f; });
}

QByteArray SingleInstance::reopenRequest(const QByteArray& token)
{
    if (!isValidToken(token))
        return QByteArrayLiteral("rapp\n");
    return QByteArrayLiteral("rapp ") + token + '\n';
}

std::optional<QByteArray> SingleInstance::parseRequest(const QByteArray& request)
{
    if (request == "rapp\n")
        return QByteArray();
    if (!request.startsWith("rapp ") || !request.endsWith('\n'))
        return std::nullopt;
    const QByteArray token = request.mid(5, request.size() - 6);
    if (!isValidToken(token))
        return std::nullopt;
    return token;
}

bool SingleInstance::isPrivateFolder(const QString& path)
{
    struct stat info {};
    return !path.isEmpty() && ::lstat(QFile::encodeName(path).constData(), &info) == 0 && S_ISDIR(info.st_mode)
        && info.st_uid == ::geteuid() && (info.st_mode & 077) == 0;
}

QString SingleInstance::privateRuntimeFolder()
{
    // The system's runtime folder, where it is really the user's own. Qt's
    // stand-in for a missing one lies in the shared temporary folder, where
    // another user can make it first.
    const QString runtime = QFile::decodeName(qgetenv("XDG_RUNTIME_DIR"));
    if (QDir::isAbsolutePath(runtime) && isPrivateFolder(runtime))
        return QDir::cleanPath(runtime);
    QString cache = QFile::decodeName(qgetenv("XDG_CACHE_HOME"));
    if (!QDir::isAbsolutePath(cache))
        cache = QDir::home().filePath(QStringLiteral(".cache"));
    const QString folder = QDir::cleanPath(cache + QStringLiteral("/orbivox/runtime"));
    if (!makePrivateFolder(QFileInfo(folder).absolutePath()) || !makePrivateFolder(folder))
        return QString();
    return folder;
}

QString SingleInstance::socketPath() const
{
    return QDir(folder_).absoluteFilePath(key_ + QStringLiteral(".socket"));
}

void SingleInstance::setSocketCheckInterval(int ms)
{
    socketCheckTimer_->setInterval(ms);
}

bool SingleInstance::becomeRunningInstance()
{
    // No private folder: nothing to share, run alone.
    if (folder_.isEmpty() || !makePrivateFolder(folder_))
        return true;
    const QByteArray lockPath = QFile::encodeName(QDir(folder_).absoluteFilePath(key_ + QStringLiteral(".lock")));
    // Never waits: a pipe in the lock's place would hold the open for good.
    lockFd_ = ::open(lockPath.constData(), O_RDONLY | O_CREAT | O_CLOEXEC | O_NONBLOCK | O_NOCTTY | O_NOFOLLOW, 0600);
    if (lockFd_ < 0)
        return true; // a lock that cannot be made leaves this run alone, without a channel
    struct stat info {};
    if (::fstat(lockFd_, &info) != 0 || !S_ISREG(info.st_mode)) {
        // Not a file of ours: a lock that cannot be taken, and no other run holds it.
        ::close(lockFd_);
        lockFd_ = -1;
        return true;
    }
    int locked = 0;
    do {
        locked = ::flock(lockFd_, LOCK_EX | LOCK_NB);
    } while (locked != 0 && errno == EINTR);
    if (locked != 0) {
        // Only a lock held by another run means that the program runs already.
        const bool heldElsewhere = errno == EWOULDBLOCK;
        ::close(lockFd_);
        lockFd_ = -1;
        return !heldElsewhere;
    }
    // A socket path too long for a socket address can never be listened on.
    sockaddr_un address;
    if (!fitsSocketAddress(QFile::encodeName(socketPath()), address))
        return true;
    if (!listen())
        listenLater();
    return true;
}

bool SingleInstance::listen()
{
    const QByteArray path = QFile::encodeName(socketPath());
    sockaddr_un address;
    if (!fitsSocketAddress(path, address))
        return false;
    // Holding the lock, anything left at the path is stale. The folder is the
    // user's alone, so the socket is reachable by no one else from the start.
    ::unlink(path.constData());
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    if (fd < 0)
        return false;
    struct stat info {};
    const bool ok = ::bind(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0
        && ::chmod(path.constData(), 0600) == 0 && ::listen(fd, listenQueue) == 0
        && ::lstat(path.constData(), &info) == 0;
    if (!ok) {
        ::close(fd);
        return false;
    }
    listenFd_ = fd;
    socketDevice_ = info.st_dev;
    socketInode_ = info.st_ino;
    acceptNotifier_ = new QSocketNotifier(qintptr(fd), QSocketNotifier::Read, this);
    connect(acceptNotifier_, &QSocketNotifier::activated, this, &SingleInstance::acceptConnections);
    socketCheckTimer_->start();
    updateAccepting();
    return true;
}

void SingleInstance::stopListening()
{
    socketCheckTimer_->stop();
    delete acceptNotifier_;
    acceptNotifier_ = nullptr;
    if (listenFd_ >= 0)
        ::close(listenFd_);
    listenFd_ = -1;
}

void SingleInstance::listenLater()
{
    relistenTimer_->start(relistenDelayMs);
}

void SingleInstance::checkSocketFile()
{
    if (!isListening())
        return;
    // A cleaner of the folder removed the socket file, or something else took
    // its place: later launches could not reach this run any more.
    struct stat info {};
    if (::lstat(QFile::encodeName(socketPath()).constData(), &info) == 0 && info.st_dev == socketDevice_
        && info.st_ino == socketInode_)
        return;
    stopListening();
    if (!listen())
        listenLater();
}

void SingleInstance::updateAccepting()
{
    if (acceptNotifier_)
        acceptNotifier_->setEnabled(int(open_.size()) < maxConnections && !resumeTimer_->isActive());
}

void SingleInstance::acceptConnections()
{
    while (listenFd_ >= 0 && int(open_.size()) < maxConnections) {
        const int fd = ::accept4(listenFd_, nullptr, nullptr, SOCK_NONBLOCK | SOCK_CLOEXEC);
        if (fd >= 0) {
            serve(fd);
            continue;
        }
        if (errno == EINTR || errno == ECONNABORTED)
            continue;
        if (errno == EAGAIN || errno == EWOULDBLOCK)
            break;
        if (errno == EMFILE || errno == ENFILE || errno == ENOBUFS || errno == ENOMEM) {
            // Out of room for now: the waiting connection stays queued until later.
            resumeTimer_->start(relistenDelayMs);
            break;
        }
        // The channel itself is broken: make it anew.
        stopListening();
        listenLater();
        return;
    }
    updateAccepting();
}

void SingleInstance::serve(int fd)
{
    auto connection = std::make_shared<Connection>();
    connection->fd = fd;
    connection->notifier = new QSocketNotifier(qintptr(fd), QSocketNotifier::Read, this);
    connection->deadline = new QTimer(this);
    connection->deadline->setSingleShot(true);
    open_.push_back(connection);
    connect(connection->notifier, &QSocketNotifier::activated, this, [this, connection] { readRequest(connection, false); });
    // A request that waited behind a busy moment still counts.
    connect(connection->deadline, &QTimer::timeout, this, [this, connection] { readRequest(connection, true); });
    connection->deadline->start(requestTimeoutMs);
    readRequest(connection, false);
}

void SingleInstance::readRequest(const std::shared_ptr<Connection>& connection, bool last)
{
    if (connection->fd < 0)
        return;
    // Done with once a whole line came, the sender is gone, or more came than
    // a request can be.
    QByteArray& request = connection->request;
    bool ended = last;
    while (!request.contains('\n') && request.size() <= maxRequestBytes) {
        char buffer[maxRequestBytes + 1];
        const ssize_t n = ::recv(connection->fd, buffer, size_t(maxRequestBytes + 1 - request.size()), 0);
        if (n > 0) {
            request.append(buffer, n);
            continue;
        }
        if (n < 0 && errno == EINTR)
            continue;
        if (n == 0 || (errno != EAGAIN && errno != EWOULDBLOCK))
            ended = true;
        break;
    }
    if (request.size() > maxRequestBytes) {
        finish(connection); // not a request of ours
        return;
    }
    if (!request.contains('\n') && !ended)
        return;
    const std::optional<QByteArray> token = parseRequest(request);
    finish(connection);
    if (token && onReopen)
        guarded([&] { onReopen(*token); });
}

void SingleInstance::finish(const std::shared_ptr<Connection>& connection)
{
    if (connection->fd < 0)
        return;
    connection->notifier->setEnabled(false);
    connection->notifier->deleteLater();
    connection->deadline->stop();
    connection->deadline->deleteLater();
    ::close(connection->fd);
    connection->fd = -1;
    open_.erase(std::remove(open_.begin(), open_.end(), connection), open_.end());
    updateAccepting();
}

bool SingleInstance::askRunningInstanceToReopen(const QByteArray& token, int timeoutMs)
{
    sockaddr_un address;
    if (folder_.isEmpty() || !fitsSocketAddress(QFile::encodeName(socketPath()), address))
        return false;
    const QByteArray request = reopenRequest(token);
    const QDeadlineTimer deadline(timeoutMs);
    // The running instance may still be starting, or its queue full: try
    // until the time is up.
    for (;;) {
        const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
        if (fd < 0)
            return false;
        int connected = 0;
        do {
            connected = ::connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address);
        } while (connected != 0 && errno == EINTR);
        if (connected != 0 && errno == EINPROGRESS && waitFor(fd, POLLOUT, deadline)) {
            int error = 0;
            socklen_t size = sizeof error;
            connected = ::getsockopt(fd, SOL_SOCKET, SO_ERROR, &error, &size) == 0 && error == 0 ? 0 : -1;
        }
        if (connected == 0) {
            const bool sent = sendAll(fd, request, deadline);
            ::close(fd);
            return sent;
        }
        ::close(fd);
        if (deadline.hasExpired())
            return false;
        ::poll(nullptr, 0, int(std::min<qint64>(retryPauseMs, deadline.remainingTime())));
    }
}

} // namespace tk
