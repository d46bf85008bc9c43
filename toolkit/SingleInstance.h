// One running program per user. The first launch takes a lock and listens on
// a local socket in a private folder of the user's; a later launch finds the
// lock taken, asks the running one to reopen, and ends.
//
// The folder is $XDG_RUNTIME_DIR where that is a folder of this user's that
// no one else can enter; otherwise a private folder under the user's cache
// folder, made and checked here, so that no other local user can switch the
// check off by making the folder first.
//
// The lock is a kernel lock on the lock file, which ends with the process
// that holds it: a lock file left by a run that is gone never locks anyone
// out, whatever it holds. Anything at the lock's place that is not a plain
// file (a pipe, a device, a link) is a lock that cannot be taken: the run goes
// on alone instead of waiting for it. The channel serves a few connections at
// once, closes one that stays silent, listens again when it breaks or when its
// socket file is removed or replaced, so no number of idle connections and no
// cleaner of the folder can wear it down.
#pragma once

#include <QByteArray>
#include <QObject>
#include <QString>
#include <functional>
#include <memory>
#include <optional>
#include <sys/types.h>
#include <vector>

class QSocketNotifier;
class QTimer;

namespace tk {

class SingleInstance : public QObject {
    Q_OBJECT
public:
    // key names the lock and the socket (e.g. "orbivox"); folder defaults to
    // privateRuntimeFolder().
    explicit SingleInstance(const QString& key, const QString& folder = QString());
    ~SingleInstance() override;
    SingleInstance(const SingleInstance&) = delete;
    SingleInstance& operator=(const SingleInstance&) = delete;

    // Takes the lock and starts listening; false only when another run holds the
    // lock (a lock that cannot be made or taken lets this run go on alone).
    bool becomeRunningInstance();
    // Sends the reopen request, with the launch's activation token where it
    // has a valid one, to the running instance; true when it was delivered.
    bool askRunningInstanceToReopen(const QByteArray& token = QByteArray(), int timeoutMs = 1000);

    // Called in the running instance for each well-formed reopen request, with
    // its token (empty when the request carried none).
    std::function<void(const QByteArray& token)> onReopen;

    QString folder() const { return folder_; }
    QString socketPath() const;

    // The requests that the running instance acts on: "rapp\n", or
    // "rapp <token>\n" with a token of 1 to maxTokenBytes printable ASCII
    // characters other than the space. An invalid token is left out.
    static QByteArray reopenRequest(const QByteArray& token = QByteArray());
    // The token of a well-formed request (empty for "rapp\n"); nothing for anything else.
    static std::optional<QByteArray> parseRequest(const QByteArray& request);
    static bool isValidToken(const QByteArray& token);
    static constexpr int maxTokenBytes = 255;

    // The folder for the lock and the socket: $XDG_RUNTIME_DIR where it is
    // usable, else <cache folder>/orbivox/runtime, made with mode 0700. Empty
    // when neither is usable.
    static QString privateRuntimeFolder();
    // Whether path is a folder (not a link to one) of the user's, closed to
    // everyone else.
    static bool isPrivateFolder(const QString& path);

    // Connections served at once; more wait in the system's queue.
    static constexpr int maxConnections = 4;
    // A connection that has not sent its request by then is closed.
    static constexpr int requestTimeoutMs = 2000;
    // The pause before listening again after the channel broke or could not be made.
    static constexpr int relistenDelayMs = 250;
    // How often the running instance checks that its socket file is still its own.
    static constexpr int socketCheckIntervalMs = 3000;
    void setSocketCheckInterval(int ms);

    bool isListening() const { return listenFd_ >= 0; }

private:
    struct Connection;

    bool listen();
    void stopListening();
    void listenLater();
    void checkSocketFile();
    void acceptConnections();
    void serve(int fd);
    void readRequest(const std::shared_ptr<Connection>& connection, bool last);
    void finish(const std::shared_ptr<Connection>& connection);
    void updateAccepting();

    QString key_;
    QString folder_;
    int lockFd_ = -1;
    int listenFd_ = -1;
    // The socket file that this run made, to notice when it is gone or replaced.
    dev_t socketDevice_ = 0;
    ino_t socketInode_ = 0;
    QSocketNotifier* acceptNotifier_ = nullptr;
    QTimer* relistenTimer_ = nullptr;
    QTimer* resumeTimer_ = nullptr;
    QTimer* socketCheckTimer_ = nullptr;
    std::vector<std::shared_ptr<Connection>> open_;
};

} // namespace tk
