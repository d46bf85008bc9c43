// The process around the application object: the Qt application, the event
// loop with its start routine, and the normal shut-down on Quit, on the end of
// the desktop session and on SIGTERM, SIGINT or SIGHUP (platform/QuitSignals.h:
// an ignored SIGINT or SIGHUP stays ignored). A shut-down that a signal asked
// for waits on no message box: its messages go to standard error. SIGPIPE and
// SIGXFSZ are ignored, so that a closed output or a file-size limit makes a
// write fail instead of ending the program. The signal actions found at start
// come back when the Runtime ends, after the application object is gone.
#pragma once

#include <QString>
#include <functional>
#include <memory>

class QApplication;

namespace tk {

class Application;

class Runtime {
public:
    Runtime(int& argc, char** argv, const QString& name, const QString& version);
    ~Runtime();
    Runtime(const Runtime&) = delete;
    Runtime& operator=(const Runtime&) = delete;

    // From here on a quit signal never ends the process on the spot: it quits
    // the normal way once the open step has begun (so the preferences are read
    // before the close step writes them). A launch that hands over to the
    // running program never calls this: a signal simply ends it.
    void catchQuitSignals();

    // Runs the event loop (catching the quit signals from here on at the
    // latest): first the application's open step and the waiting
    // window open steps, then events until a quit; then quitBegins (when
    // given), then the close step once.
    int exec(Application* app, const std::function<void()>& quitBegins = {});

private:
    struct Private;
    std::unique_ptr<Private> d;
};

} // namespace tk
