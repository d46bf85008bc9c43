// A plain Unix socket client for the tests of the reopen channel: connects,
// sends, and tells without waiting whether the other side has closed.
#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>

#include <cerrno>
#include <cstring>
#include <poll.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

class UnixClient {
public:
    explicit UnixClient(const QString& path)
    {
        const QByteArray native = QFile::encodeName(path);
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        if (size_t(native.size()) >= sizeof address.sun_path)
            return;
        std::memcpy(address.sun_path, native.constData(), size_t(native.size()));
        fd_ = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
        if (fd_ >= 0 && ::connect(fd_, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0) {
            ::close(fd_);
            fd_ = -1;
        }
    }
    ~UnixClient()
    {
        if (fd_ >= 0)
            ::close(fd_);
    }
    UnixClient(const UnixClient&) = delete;
    UnixClient& operator=(const UnixClient&) = delete;

    bool isConnected() const { return fd_ >= 0; }
    bool send(const QByteArray& data) const
    {
        return fd_ >= 0 && ::send(fd_, data.constData(), size_t(data.size()), MSG_NOSIGNAL) == data.size();
    }
    // Says that nothing more will come.
    void shutdownWrite() const
    {
        if (fd_ >= 0)
            ::shutdown(fd_, SHUT_WR);
    }
    // Whether the other side has closed the connection (end of data or reset).
    bool peerClosed() const
    {
        pollfd entry{fd_, POLLIN, 0};
        if (fd_ < 0 || ::poll(&entry, 1, 0) <= 0)
            return false;
        char byte = 0;
        const ssize_t n = ::recv(fd_, &byte, 1, MSG_DONTWAIT | MSG_PEEK);
        return n == 0 || (n < 0 && errno != EAGAIN && errno != EWOULDBLOCK);
    }

private:
    int fd_ = -1;
};

// Makes a socket file at path that no one listens on, as a run that ended
// abruptly leaves behind.
inline bool makeSocketFile(const QString& path)
{
    const QByteArray native = QFile::encodeName(path);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    if (size_t(native.size()) >= sizeof address.sun_path)
        return false;
    std::memcpy(address.sun_path, native.constData(), size_t(native.size()));
    const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    const bool made = fd >= 0 && ::bind(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
    if (fd >= 0)
        ::close(fd);
    return made;
}

// Whether a socket lies at the path.
inline bool isSocketFile(const QString& path)
{
    struct stat info {};
    return ::lstat(QFile::encodeName(path).constData(), &info) == 0 && S_ISSOCK(info.st_mode);
}
