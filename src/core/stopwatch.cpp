// VXGETTIME(lShow): the seconds since the previous reading, for scripts that time their steps.
// Each reading leaves its clock time in oVx:cTimeOn and the one before it in oVx:cTimeOff; with
// lShow the main frame's title shows the three.
#include "core/core.h"
#include "core/settings.h"
#include "core/upcalls.h"
#include "platform/xbase/number_text.h"

#include <cmath>
#include <vector>

namespace core {

using namespace xb;

namespace {

constexpr double secondsADay = 86400.0;

double secondsAfterMidnight() {
    const Value now = upcall::callByName("SECONDS", {});
    return now.isNumber() ? now.number() : 0.0;
}

Text clockTime() {
    const Value now = upcall::callByName("TIME", {});
    return now.isText() ? now.text() : Text();
}

Value readStopwatch(bool show) {
    const double now = secondsAfterMidnight();
    const Value before = nTimeOn.value();
    double elapsed = 0.0;
    if (before.isNumber()) {
        elapsed = now - before.number();
        // A reading after midnight counts on from the one before it.
        if (elapsed < 0) elapsed += secondsADay;
    }
    elapsed = std::round(elapsed * 100.0) / 100.0;
    Value seconds = Value::number(elapsed, 10, 2);
    const Value previous = cTimeOn.value();
    const Text time = clockTime();
    nTimeOff.setValue(seconds);
    nTimeOn.setValue(Value::number(now, 10, 2));
    cTimeOff.setValue(previous.isText() ? previous : Value(time));
    cTimeOn.setValue(Value(time));
    if (show) {
        const Value frame = oFrameVx.value();
        if (frame.isObject()) {
            const Text title = "Segundos: " + Text(decimalDigits(elapsed, 2)) + "  " +
                               textOf(cTimeOff.value()) + " - " + time;
            std::vector<Value> args{Value(title)};
            runtime().send(frame, "SetText", Args(args));
        }
    }
    return seconds;
}

} // namespace

void bindStopwatch(Runtime& rt) {
    rt.function("VXGETTIME", &readStopwatch, defaults(false));
}

} // namespace core
