#include "platform/ApplicationBus.h"

#include <QDBusConnectionInterface>
#include <QDBusContext>
#include <QDBusMessage>
#include <QDBusServiceWatcher>
#include <QDeadlineTimer>
#include <QEventLoop>
#include <QFile>
#include <QThread>
#include <QTimer>

#include <atomic>
#include <sys/stat.h>

namespace platform {

namespace {

const QString startupIdKey = QStringLiteral("desktop-startup-id");
const QString activationTokenKey = QStringLiteral("activation-token");
const char interfaceName[] = "org.freedesktop.Application";

// How long a launch waits for the running program's answer: long enough for a
// program still starting (its answer waits for its event loop), short enough
// for a person who clicked.
constexpr int answerTimeoutMs = 5000;
// How long a launch waits for a quitting program to give the name up: its
// close step saves the preferences, which may wait for a full disk's error box
// to be answered.
constexpr int quitWaitMs = 10000;

QString objectPath(const QString& applicationId)
{
    QString path = QLatin1Char('/') + applicationId;
    path.replace(QLatin1Char('.'), QLatin1Char('/')).replace(QLatin1Char('-'), QLatin1Char('_'));
    return path;
}

// The platform data of a launch: its tokens, which are valid ones or empty.
QVariantMap platformData(const activation::LaunchToken& token)
{
    QVariantMap data;
    if (!token.startupId.isEmpty())
        data.insert(startupIdKey, QString::fromLatin1(token.startupId));
    if (!token.activationToken.isEmpty())
        data.insert(activationTokenKey, QString::fromLatin1(token.activationToken));
    return data;
}

// The desktop session's bus; nothing when there is none or it cannot be
// reached, and problem then says why.
std::optional<QDBusConnection> sessionBus(QString* problem)
{
    if (qEnvironmentVariableIsEmpty("DBUS_SESSION_BUS_ADDRESS")) {
        const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
        struct stat info {};
        const QByteArray userBus = QFile::encodeName(runtime + QStringLiteral("/bus"));
        if (runtime.isEmpty() || ::stat(userBus.constData(), &info) != 0 || !S_ISSOCK(info.st_mode)) {
            *problem = QStringLiteral("DBUS_SESSION_BUS_ADDRESS is not set");
            return std::nullopt;
        }
    }
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected()) {
        *problem = bus.lastError().message();
        return std::nullopt;
    }
    return bus;
}

} // namespace

// The object that the bus calls. It lives on the event loop's thread until the
// quit begins, then on a thread of its own, where it only refuses.
class ApplicationInterface : public QObject, protected QDBusContext {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.Application")
public:
    std::function<bool(const activation::LaunchToken&)> onActivate;
    std::atomic<bool> quitting = false;
    QString quittingError;

public slots:
    Q_SCRIPTABLE void Activate(const QVariantMap& platform_data)
    {
        // Refused once the quit has begun: a launch answered now would be lost.
        if (quitting || (onActivate && !onActivate(ApplicationBus::tokenOf(platform_data))))
            sendErrorReply(quittingError, QStringLiteral("The program is quitting; try again once it has ended."));
    }
    Q_SCRIPTABLE void Open(const QStringList& uris, const QVariantMap& platform_data)
    {
        Q_UNUSED(uris);
        Q_UNUSED(platform_data);
        sendErrorReply(QDBusError::NotSupported, QStringLiteral("This program opens no documents."));
    }
    Q_SCRIPTABLE void ActivateAction(const QString& action_name, const QVariantList& parameter, const QVariantMap& platform_data)
    {
        Q_UNUSED(parameter);
        Q_UNUSED(platform_data);
        sendErrorReply(QDBusError::NotSupported, QStringLiteral("This program has no action \"%1\".").arg(action_name));
    }
};

ApplicationBus::ApplicationBus(const QString& applicationId)
    : id_(applicationId)
    , path_(objectPath(applicationId))
    , connection_(sessionBus(&problem_))
    , interface_(std::make_unique<ApplicationInterface>())
{
    interface_->quittingError = quittingError();
}

ApplicationBus::~ApplicationBus()
{
    release();
}

QString ApplicationBus::quittingError() const
{
    return id_ + QStringLiteral(".Error.Quitting");
}

activation::LaunchToken ApplicationBus::tokenOf(const QVariantMap& platformData)
{
    const auto tokenAt = [&](const QString& key) {
        const QVariant value = platformData.value(key);
        return activation::validToken(value.typeId() == QMetaType::QString ? value.toString().toUtf8() : QByteArray());
    };
    return {tokenAt(startupIdKey), tokenAt(activationTokenKey)};
}

void ApplicationBus::setActivateHandler(std::function<bool(const activation::LaunchToken&)> handler)
{
    interface_->onActivate = std::move(handler);
}

ApplicationBus::Claim ApplicationBus::claim(const activation::LaunchToken& token)
{
    if (!connection_)
        return Claim::Alone; // problem_ says why
    QDBusConnection& bus = *connection_;
    // The object is there before the name, so that a launch that finds the
    // name finds the object too. Calls wait for the event loop.
    if (!bus.registerObject(path_, interface_.get(), QDBusConnection::ExportScriptableSlots)) {
        problem_ = QStringLiteral("the object path %1 is taken").arg(path_);
        return Claim::Alone;
    }
    registered_ = true;
    QDeadlineTimer quitDeadline;
    bool waited = false;
    for (;;) {
        const QDBusReply<QDBusConnectionInterface::RegisterServiceReply> reply = bus.interface()->registerService(
            id_, QDBusConnectionInterface::DontQueueService, QDBusConnectionInterface::DontAllowReplacement);
        if (!reply.isValid()) {
            problem_ = reply.error().message();
            release();
            return Claim::Alone;
        }
        if (reply.value() == QDBusConnectionInterface::ServiceRegistered) {
            owned_ = true;
            return Claim::Running;
        }
        if (waited && quitDeadline.hasExpired()) {
            problem_ = QStringLiteral("it was still quitting after %1 s").arg(quitWaitMs / 1000);
            release();
            return Claim::NoAnswer;
        }
        // The program that owns the name now; the call goes to it alone.
        const QString owner = bus.interface()->serviceOwner(id_).value();
        if (!owner.isEmpty()) {
            QDBusMessage call = QDBusMessage::createMethodCall(owner, path_, QLatin1String(interfaceName), QStringLiteral("Activate"));
            call << platformData(token);
            const QDBusMessage answer = bus.call(call, QDBus::Block, answerTimeoutMs);
            if (answer.type() == QDBusMessage::ReplyMessage) {
                release();
                return Claim::HandedOver;
            }
            // Neither quitting nor gone: a program that is frozen, too busy, or not ours.
            const bool refused = answer.errorName() == quittingError();
            if (!refused && bus.interface()->serviceOwner(id_).value() == owner) {
                problem_ = answer.errorName() == QLatin1String("org.freedesktop.DBus.Error.NoReply")
                    ? QStringLiteral("no answer within %1 s").arg(answerTimeoutMs / 1000)
                    : answer.errorMessage();
                release();
                return Claim::NoAnswer;
            }
        }
        if (!waited) {
            quitDeadline.setRemainingTime(quitWaitMs);
            waited = true;
        }
        waitUntilFree(quitDeadline);
    }
}

void ApplicationBus::waitUntilFree(const QDeadlineTimer& deadline)
{
    QDBusServiceWatcher watcher(id_, *connection_, QDBusServiceWatcher::WatchForUnregistration);
    QEventLoop loop;
    QObject::connect(&watcher, &QDBusServiceWatcher::serviceUnregistered, &loop, &QEventLoop::quit);
    QTimer timeUp;
    timeUp.setSingleShot(true);
    QObject::connect(&timeUp, &QTimer::timeout, &loop, &QEventLoop::quit);
    // The watch is in place before this question reaches the bus, so a
    // release in between is not missed.
    if (!connection_->interface()->isServiceRegistered(id_).value())
        return;
    timeUp.start(std::chrono::milliseconds(deadline.remainingTime()));
    loop.exec();
}

void ApplicationBus::beginQuit()
{
    if (!owned_ || interface_->quitting)
        return;
    interface_->quitting = true;
    // The close step may keep this thread busy (a slow save, an error box):
    // a launch meanwhile still hears at once that it has to wait.
    quitThread_ = std::make_unique<QThread>();
    interface_->moveToThread(quitThread_.get());
    quitThread_->start();
}

void ApplicationBus::release()
{
    if (!connection_)
        return;
    // The name first: a launch that calls the object meanwhile is refused, or
    // finds it gone, and in both cases asks for the name again.
    if (owned_)
        connection_->interface()->unregisterService(id_);
    owned_ = false;
    if (registered_)
        connection_->unregisterObject(path_);
    registered_ = false;
    if (quitThread_) {
        quitThread_->quit();
        quitThread_->wait();
        quitThread_.reset();
    }
}

} // namespace platform

#include "ApplicationBus.moc"
