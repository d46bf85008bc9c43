// A session bus of the test's own: a dbus-daemon started for it, so that no
// test ever meets the desktop's bus or another test's program.
#pragma once

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QProcess>
#include <QString>

class PrivateBus {
public:
    PrivateBus()
    {
        daemon_.setStandardErrorFile(QProcess::nullDevice());
        daemon_.start(QStringLiteral("dbus-daemon"), {QStringLiteral("--session"), QStringLiteral("--nofork"), QStringLiteral("--print-address")});
        // The daemon prints its address once it listens.
        if (daemon_.waitForStarted(10000) && daemon_.waitForReadyRead(10000))
            address_ = QString::fromUtf8(daemon_.readLine().trimmed());
    }
    ~PrivateBus()
    {
        for (const QString& name : connections_)
            QDBusConnection::disconnectFromBus(name);
        daemon_.kill();
        daemon_.waitForFinished(10000);
    }
    PrivateBus(const PrivateBus&) = delete;
    PrivateBus& operator=(const PrivateBus&) = delete;

    QString address() const { return address_; }

    // A connection of the test's own to this bus, under a name of its choosing.
    QDBusConnection connect(const QString& name)
    {
        connections_.append(name);
        return QDBusConnection::connectToBus(address_, name);
    }

    // The process that owns name on this bus; 0 when no one does.
    static qint64 ownerProcess(const QDBusConnection& bus, const QString& name)
    {
        const QDBusReply<uint> pid = bus.interface()->servicePid(name);
        return pid.isValid() ? qint64(pid.value()) : 0;
    }

private:
    QProcess daemon_;
    QString address_;
    QStringList connections_;
};
