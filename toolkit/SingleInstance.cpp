#include "toolkit/SingleInstance.h"
#include "toolkit/Guard.h"

#include <QDir>
#include <QElapsedTimer>
#include <QLocalServer>
#include <QLocalSocket>
#include <QLockFile>
#include <QPointer>
#include <QStandardPaths>
#include <QThread>

namespace tk {

namespace {
constexpr qint64 maxRequestBytes = 16;
}

SingleInstance::SingleInstance(const QString& key, const QString& folder)
    : key_(key)
    , folder_(folder.isEmpty() ? QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation) : folder)
{
}

SingleInstance::~SingleInstance() = default;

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
    lock_ = std::make_unique<QLockFile>(QDir(folder_).absoluteFilePath(key_ + QStringLiteral(".lock")));
    // Only a lock whose process is gone counts as stale, however old it is.
    lock_->setStaleLockTime(0);
    if (!lock_->tryLock(0)) {
        // Only a lock held by another run means that the program runs already;
        // a lock that cannot be made at all leaves this run alone, without a channel.
        const bool heldElsewhere = lock_->error() == QLockFile::LockFailedError;
        lock_.reset();
        return !heldElsewhere;
    }
    // Holding the lock, any socket left at the path is stale.
    QLocalServer::removeServer(socketPath());
    server_ = new QLocalServer(this);
    server_->setSocketOptions(QLocalServer::UserAccessOption);
    server_->setMaxPendingConnections(4);
    connect(server_, &QLocalServer::newConnection, this, &SingleInstance::readRequest);
    server_->listen(socketPath());
    return true;
}

void SingleInstance::readRequest()
{
    while (QLocalSocket* socket = server_->nextPendingConnection()) {
        connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
        auto buffer = std::make_shared<QByteArray>();
        QPointer<QLocalSocket> guard(socket);
        connect(socket, &QLocalSocket::readyRead, this, [this, guard, buffer] {
            if (!guard)
                return;
            buffer->append(guard->read(maxRequestBytes + 1 - buffer->size()));
            if (buffer->size() > maxRequestBytes) {
                guard->abort(); // not a request of ours
                return;
            }
            if (buffer->endsWith('\n')) {
                const bool exact = *buffer == reopenRequest();
                guard->disconnectFromServer();
                if (exact && onReopen)
                    guarded(onReopen);
            }
        });
    }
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
