// The process around the application object: the Qt application, the event
// loop with its start routine, and the normal shut-down on Quit, on the end of
// the desktop session and on SIGTERM, SIGINT or SIGHUP. A shut-down that a
// signal asked for waits on no message box: its messages go to standard
// error. SIGPIPE and SIGXFSZ are ignored, so that a closed output or a
// file-size limit makes a write fail instead of ending the program.
#pragma once

#include <QString>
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

    // Runs the event loop: first the application's open step and the waiting
    // window open steps, then events until a quit; then the close step once.
    int exec(Application* app);

private:
    struct Private;
    std::unique_ptr<Private> d;
};

} // namespace tk
