// Turns of the event loop until the work the program leaves for after its
// first frame is done; counted turns, no clock. False when work was left
// after many more turns than it has steps.
#pragma once

#include "toolkit/IdleWork.h"

#include <QCoreApplication>
#include <QTimer>

inline bool finishIdleWork(int turns = 1000)
{
    for (int turn = 0; turn < turns && tk::idleWorkPending(); ++turn)
        QCoreApplication::processEvents();
    return !tk::idleWorkPending();
}

// Whether the timers of the idle work are all gone from owner, once the
// deletions they asked for are done.
inline bool noTimerRuns(const QObject* owner)
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return owner->findChildren<QTimer*>().isEmpty();
}
