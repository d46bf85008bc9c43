// One running program per user. The first launch takes a lock and listens on
// a local socket in the user's runtime folder; a later launch finds the lock
// taken, asks the running one to reopen, and ends.
//
// The lock is a kernel lock on the lock file, which ends with the process
// that holds it: a lock file left by a run that is gone never locks anyone
// out, whatever it holds. The channel serves a few connections at once,
// closes one that stays silent, and listens again when it breaks, so no
// number of idle connections can wear it down.
#pragma once

#include <QObject>
#include <QString>
#include <functional>
#include <memory>

class QLocalSocket;
class QSocketNotifier;
class QTimer;

namespace tk {

class SingleInstance : public QObject {
    Q_OBJECT
public:
    // key names the lock and the socket (e.g. "orbivox"); folder defaults to the
    // user's runtime folder ($XDG_RUNTIME_DIR).
    explicit SingleInstance(const QString& key, const QString& folder = QString());
    ~SingleInstance() override;
    SingleInstance(const SingleInstance&) = delete;
    SingleInstance& operator=(const SingleInstance&) = delete;

    // Takes the lock and starts listening; false only when another run holds the
    // lock (a lock that cannot be made lets this run go on alone).
    bool becomeRunningInstance();
    // Sends the reopen request to the running instance; true when it was delivered.
    bool askRunningInstanceToReopen(int timeoutMs = 1000);

    // Called in the running instance for each exact reopen request.
    std::function<void()> onReopen;

    QString socketPath() const;
    // The one request that the running instance acts on.
    static QByteArray reopenRequest();

    // Connections served at once; more wait in the system's queue.
    static constexpr int maxConnections = 4;
    // A connection that has not sent its request by then is closed.
    static constexpr int requestTimeoutMs = 2000;
    // The pause before listening again after the channel broke or could not be made.
    static constexpr int relistenDelayMs = 250;

    bool isListening() const { return listenFd_ >= 0; }

private:
    struct Connection;

    bool listen();
    void stopListening();
    void listenLater();
    void acceptConnections();
    void serve(int fd);
    void finish(const std::shared_ptr<Connection>& connection);
    void updateAccepting();

    QString key_;
    QString folder_;
    int lockFd_ = -1;
    int listenFd_ = -1;
    QSocketNotifier* acceptNotifier_ = nullptr;
    QTimer* relistenTimer_ = nullptr;
    QTimer* resumeTimer_ = nullptr;
    int connections_ = 0;
};

} // namespace tk
