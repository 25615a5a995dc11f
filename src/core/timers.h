// Timers: named periodic actions that share one kit timer on the main window. On each tick every
// action whose period has elapsed runs; the actions are suspended while a message box or the
// error report is open (oVx:lRunTimer) and while statement tracing to a file is on.
#pragma once

#include "platform/xbase/runtime.h"

namespace core {

// RUNTIMER(): one tick.
bool runTimers();

// Suspends the actions and restores oVx:lRunTimer as it was on every way out.
class TimersPaused {
public:
    TimersPaused();
    ~TimersPaused();
    TimersPaused(const TimersPaused&) = delete;
    TimersPaused& operator=(const TimersPaused&) = delete;

private:
    xb::Value was_;
};

void bindTimers(xb::Runtime& runtime);

} // namespace core
