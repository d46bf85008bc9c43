// Turns of the event loop until the work the program leaves for after its
// first frame is done; counted turns, no clock. False when work was left
// after many more turns than it has steps.
#pragma once

#include "toolkit/IdleWork.h"

#include <QCoreApplication>

inline bool finishIdleWork(int turns = 1000)
{
    for (int turn = 0; turn < turns && tk::idleWorkPending(); ++turn)
        QCoreApplication::processEvents();
    return !tk::idleWorkPending();
}
