#include "toolkit/SingleInstance.h"
#include "toolkit/Guard.h"
#include "toolkit/SafeFile.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLocalSocket>
#include <QSocketNotifier>
#include <QStandardPaths>
#include <QThread>
#include <QTimer>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

namespace tk {

namespace {
constexpr qint64 maxRequestBytes = 16;
// Connections that the system queues while the running instance serves others.
constexpr int listenQueue = 16;
} // namespace

struct SingleInstance::Connection {
    QLocalSocket* socket = nullptr;
    QByteArray request;
    bool open = true;
};

SingleInstance::SingleInstance(const QString& key, const QString& folder)
    : key_(key)
    , folder_(folder.isEmpty() ? QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation) : folder)
    , relistenTimer_(new QTimer(this))
    , resumeTimer_(new QTimer(this))
{
    relistenTimer_->setSingleShot(true);
    connect(relistenTimer_, &QTimer::timeout, this, [this] {
        if (!listen())
            listenLater();
    });
    resumeTimer_->setSingleShot(true);
    connect(resumeTimer_, &QTimer::timeout, this, &SingleInstance::updateAccepting);
}

SingleInstance::~SingleInstance()
{
    if (isListening()) {
        stopListening();
        ::unlink(QFile::encodeName(socketPath()).constData());
    }
    // The lock file stays: removing it would let a launch that opened it
    // just now lock a file that no later launch can see.
    if (lockFd_ >= 0)
        ::close(lockFd_);
}

QByteArray SingleInstance::reopenRequest()
{
    return QByteArrayLiteral("rapp\n");
}

QString SingleInstance::socketPath() const
{
    return QDir(folder_).absoluteFilePath(key_ + QStringLiteral(".socket"));
}

bool SingleInstance::becomeRunningInstance()
{
    if (folder_.isEmpty())
        return true; // no runtime folder: nothing to share, run alone
    QDir().mkpath(folder_);
    const QByteArray lockPath = QFile::encodeName(QDir(folder_).absoluteFilePath(key_ + QStringLiteral(".lock")));
    lockFd_ = ::open(lockPath.constData(), O_RDONLY | O_CREAT | O_CLOEXEC, 0600);
    if (lockFd_ < 0)
        return true; // a lock that cannot be made leaves this run alone, without a channel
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
    // Holding the lock, the temporary folders of a channel that a kill cut
    // short are stale.
    removeLeftovers(folder_, key_ + QStringLiteral(".socket"), LeftoverKind::Folder);
    if (!listen())
        listenLater();
    return true;
}

bool SingleInstance::listen()
{
    const QByteArray finalPath = QFile::encodeName(socketPath());
    // Holding the lock, anything left at the path is stale.
    ::unlink(finalPath.constData());

    // The socket is made in a private folder and moved into place only once
    // it is reachable by this user alone.
    QByteArray privateFolder;
    for (int attempt = 0; attempt < 100 && privateFolder.isEmpty(); ++attempt) {
        const QByteArray candidate = QFile::encodeName(QDir(folder_).filePath(temporaryName(key_ + QStringLiteral(".socket"))));
        if (::mkdir(candidate.constData(), 0700) == 0)
            privateFolder = candidate;
        else if (errno != EEXIST)
            return false;
    }
    if (privateFolder.isEmpty())
        return false;
    const QByteArray inner = privateFolder + "/s";

    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    bool ok = fd >= 0 && size_t(inner.size()) < sizeof address.sun_path;
    if (ok) {
        std::memcpy(address.sun_path, inner.constData(), size_t(inner.size()));
        ok = ::bind(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0
            && ::chmod(inner.constData(), 0600) == 0 && ::listen(fd, listenQueue) == 0
            && ::rename(inner.constData(), finalPath.constData()) == 0;
    }
    if (!ok) {
        if (fd >= 0)
            ::close(fd);
        ::unlink(inner.constData());
    }
    ::rmdir(privateFolder.constData());
    if (!ok)
        return false;

    listenFd_ = fd;
    acceptNotifier_ = new QSocketNotifier(qintptr(fd), QSocketNotifier::Read, this);
    connect(acceptNotifier_, &QSocketNotifier::activated, this, &SingleInstance::acceptConnections);
    updateAccepting();
    return true;
}

void SingleInstance::stopListening()
{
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

void SingleInstance::updateAccepting()
{
    if (acceptNotifier_)
        acceptNotifier_->setEnabled(connections_ < maxConnections && !resumeTimer_->isActive());
}

void SingleInstance::acceptConnections()
{
    while (listenFd_ >= 0 && connections_ < maxConnections) {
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
    auto* socket = new QLocalSocket(this);
    if (!socket->setSocketDescriptor(qintptr(fd), QLocalSocket::ConnectedState, QIODevice::ReadWrite)) {
        ::close(fd);
        delete socket;
        return;
    }
    ++connections_;
    auto connection = std::make_shared<Connection>();
    connection->socket = socket;

    // Done with once a whole line came, or more than a request can be.
    auto readRequest = [this, connection] {
        if (!connection->open)
            return;
        QByteArray& request = connection->request;
        request.append(connection->socket->read(maxRequestBytes + 1 - request.size()));
        if (request.size() > maxRequestBytes) {
            finish(connection); // not a request of ours
        } else if (request.endsWith('\n')) {
            const bool exact = request == reopenRequest();
            finish(connection);
            if (exact && onReopen)
                guarded(onReopen);
        }
    };
    auto* deadline = new QTimer(socket);
    deadline->setSingleShot(true);
    connect(socket, &QLocalSocket::readyRead, this, readRequest);
    connect(socket, &QLocalSocket::disconnected, this, [this, connection, readRequest] {
        readRequest();
        finish(connection);
    });
    connect(deadline, &QTimer::timeout, this, [this, connection, readRequest] {
        readRequest(); // a request that waited behind a busy moment still counts
        finish(connection);
    });
    deadline->start(requestTimeoutMs);
    if (socket->bytesAvailable() > 0)
        readRequest();
}

void SingleInstance::finish(const std::shared_ptr<Connection>& connection)
{
    if (!connection->open)
        return;
    connection->open = false;
    QLocalSocket* socket = connection->socket;
    socket->disconnect(this);
    socket->abort();
    socket->deleteLater();
    --connections_;
    updateAccepting();
}

bool SingleInstance::askRunningInstanceToReopen(int timeoutMs)
{
    QElapsedTimer clock;
    clock.start();
    // The running instance may still be starting: try until the time is up.
    while (clock.elapsed() < timeoutMs) {
        QLocalSocket socket;
        socket.connectToServer(socketPath());
        if (socket.waitForConnected(std::max(1, int(timeoutMs - clock.elapsed())))) {
            socket.write(reopenRequest());
            const bool sent = socket.waitForBytesWritten(std::max(1, int(timeoutMs - clock.elapsed())));
            socket.disconnectFromServer();
            return sent;
        }
        QThread::msleep(20); // a short pause before the next try
    }
    return false;
}

} // namespace tk
