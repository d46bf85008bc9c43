// Start-up: the application object with its menu bar and handlers, the
// default main window, and the event loop.
#pragma once

#include "platform/WindowActivation.h"

class orbivox;

// Creates and registers the application object, installs the menu bar, binds
// the nine menu handlers and creates the default main window.
orbivox* createApplication();

// Binds the application object's handlers that reach windows: the nine menu
// handlers by item name, and the main window that its enable step and reopen
// event ask about.
void bindMenuHandlers();

// The name under which the desktop matches the windows to the launcher, and
// the windows' icon, which they take once the first frame is painted.
void setDesktopIdentity();

// Answers a later launch's request: the reopen event, then the front window
// brought forward with the launch's token (empty when it had none).
void answerReopenRequest(const platform::activation::LaunchToken& token);

// The whole life of the program.
int runOrbivox(int argc, char** argv);
