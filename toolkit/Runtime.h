// The process around the application object: the Qt application, the event
// loop with its start routine, and the normal shut-down on Quit, on the end of
// the desktop session and on SIGTERM, SIGINT or SIGHUP.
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
