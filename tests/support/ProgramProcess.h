// The built program as a child process with folders of its own: a private
// preferences folder and runtime folder, no session bus (so it runs alone and
// never meets the desktop's bus), the offscreen platform, and a wait until it
// handles a signal itself.
#pragma once

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <functional>
#include <memory>

// Whether a process's signal mask of the given kind ("SigCgt", "SigIgn") holds a signal.
inline bool signalMaskHas(qint64 pid, const QByteArray& kind, int signal)
{
    QFile status(QStringLiteral("/proc/%1/status").arg(pid));
    if (!status.open(QIODevice::ReadOnly))
        return false;
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith(kind + ':'))
            return (line.mid(kind.size() + 1).trimmed().toULongLong(nullptr, 16) >> (signal - 1)) & 1;
    return false;
}

// Whether a process has a handler of its own for a signal.
inline bool catchesSignal(qint64 pid, int signal)
{
    return signalMaskHas(pid, "SigCgt", signal);
}

// Whether a process ignores a signal.
inline bool ignoresSignal(qint64 pid, int signal)
{
    return signalMaskHas(pid, "SigIgn", signal);
}

// The folders of the built program's launches: a private preferences folder
// and runtime folder, and the environment that gives them to a launch on the
// offscreen platform, without a session bus.
class ProgramFolders {
public:
    ProgramFolders() { QFile::setPermissions(runtimeDir_.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner); }

    QProcessEnvironment environment() const
    {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        env.insert(QStringLiteral("XDG_CONFIG_HOME"), configDir_.path());
        env.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtimeDir_.path());
        env.remove(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"));
        return env;
    }

    QDir configDir() const { return QDir(configDir_.path()); }
    QDir runtimeDir() const { return QDir(runtimeDir_.path()); }
    QString preferencesPath() const { return configDir().filePath(QStringLiteral("com.tamsora.orbivox.preferences")); }

    QByteArray readPreferences() const
    {
        QFile f(preferencesPath());
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    bool writePreferences(const QByteArray& bytes) const
    {
        QFile f(preferencesPath());
        return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
    }
    // Everything in the preferences folder, hidden entries included.
    QStringList configEntries() const { return entries(configDir()); }
    // Everything in the runtime folder, hidden entries included.
    QStringList runtimeEntries() const { return entries(runtimeDir()); }

private:
    static QStringList entries(const QDir& dir) { return dir.entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden); }

    QTemporaryDir configDir_;
    QTemporaryDir runtimeDir_;
};

class ProgramProcess : public ProgramFolders {
public:
    ProgramProcess() { process_.setProcessEnvironment(environment()); }
    ~ProgramProcess()
    {
        if (process_.state() != QProcess::NotRunning) {
            process_.kill();
            process_.waitForFinished(5000);
        }
    }
    ProgramProcess(const ProgramProcess&) = delete;
    ProgramProcess& operator=(const ProgramProcess&) = delete;

    // Runs in the child between fork and the program's start, e.g. to set a limit.
    void setChildSetup(const std::function<void()>& setup) { process_.setChildProcessModifier(setup); }

    void start(const QString& program) { process_.start(program, QStringList()); }

    QProcess& process() { return process_; }

private:
    QProcess process_;
};
