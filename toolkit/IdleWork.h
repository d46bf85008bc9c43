// Work kept out of the program's first frame: it waits until a window of the
// program has painted its content for the first time, and then runs on zero
// timers, which fire once the event loop has handled what was queued before
// them (the frame's painting, input), in small steps, one per turn, so that
// input waits at most for one step. Nothing runs on another thread, and once
// the steps are done no timer is left.
#pragma once

#include <QObject>

#include <deque>
#include <functional>

namespace tk {

// Runs work in a turn of the event loop after the first frame of the
// program's windows is painted; after that frame, in the next turn.
void afterFirstFrame(std::function<void()> work);
// Whether work given to afterFirstFrame, or a step of IdleSteps, has yet to run.
bool idleWorkPending();
// Whether a window of the program has painted its content yet.
bool firstFramePainted();
// Called by the windows when their content paints.
void noteFramePainted();

// Steps run one per turn of the event loop, in the order added, starting once
// the first frame is painted.
class IdleSteps : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;
    void add(std::function<void()> step);
    // Steps left to run.
    bool busy() const { return !steps_.empty(); }

private:
    void schedule();
    void runOne();

    std::deque<std::function<void()>> steps_;
    bool scheduled_ = false;
};

} // namespace tk
