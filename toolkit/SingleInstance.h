// One running program per user. The first launch takes a lock file and
// listens on a local socket in the user's runtime folder; a later launch finds
// the lock taken, asks the running one to reopen, and ends.
#pragma once

#include <QObject>
#include <QString>
#include <functional>
#include <memory>

class QLocalServer;
class QLockFile;

namespace tk {

class SingleInstance : public QObject {
    Q_OBJECT
public:
    // key names the lock and the socket (e.g. "orbivox"); folder defaults to the
    // user's runtime folder ($XDG_RUNTIME_DIR).
    explicit SingleInstance(const QString& key, const QString& folder = QString());
    ~SingleInstance() override;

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

private:
    void readRequest();

    QString key_;
    QString folder_;
    std::unique_ptr<QLockFile> lock_;
    QLocalServer* server_ = nullptr;
};

} // namespace tk
