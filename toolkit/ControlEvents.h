// A control's own Open event, run after all controls of its window exist and
// before the window's open step.
#pragma once

namespace tk {

class ControlEvents {
public:
    virtual ~ControlEvents() = default;
    virtual void Event_Open() {}
};

} // namespace tk
