#include "core/timers.h"

#include "core/settings.h"
#include "core/upcalls.h"
#include "core/value_text.h"
#include "platform/xbase/block.h"
#include "platform/xbase/calendar_names.h"
#include "platform/xbase/macro.h"
#include "platform/xbase/operators.h"
#include "platform/xbase/setting.h"

#include <cmath>

namespace core {

using namespace xb;

namespace {

Setting<Value> aTimers{"aTimers"};
Setting<Value> oTimer{"oTimer"};
Setting<Value> lSayTimer{"lSayTimer"};
Setting<Value> nTimerSeconds{"nTimerSeconds"}; // offered to scripts; the tick does not read it

// Positions in an entry of the list.
enum : std::size_t { timerName, timerAction, timerPeriod, timerLastRun, timerFields };

// The list {name, action, period in seconds, last run in seconds since midnight (0: never)}, for
// the life of the runtime, also published as oVx:aTimers.
struct Timers {
    Array list;
};

Array timerList() {
    return xb::runtimeState<Timers>().list;
}

void publish() {
    if (settingsObject()) aTimers.setValue(Value(timerList()));
}

bool isOn(const Value& v) {
    return v.isLogical() && v.logical();
}

// Leading-letter comparison: an entry matches a name its own name begins with.
std::size_t findTimer(const Array& list, const Text& name) {
    for (std::size_t i = 0; i < list.size(); ++i)
        if (equal(list[i].array()[timerName], Value(name))) return i + 1;
    return 0;
}

// A block, or the text of one ("{|| ...}") or of an expression, as a block.
Block actionBlock(const Value& action) {
    if (action.isBlock()) return action.block();
    if (action.isText()) return macroBlock(action.text().trimmed());
    Value given = action;
    argumentError("VXSETTIMER", 3012, Args(&given, 1));
}

void sayInTitle(const Text& title) {
    if (!isOn(lSayTimer.value())) return;
    Value window = oWnd.value();
    Value text(title);
    if (window.isObject()) runtime().send(window, "SetText", Args(&text, 1));
}

Text clock() {
    long long s = static_cast<long long>(secondsSinceMidnight());
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%02lld:%02lld:%02lld", s / 3600 % 24, s / 60 % 60, s % 60);
    return Text(buffer);
}

bool setTimerOn() {
    lRunTimer.setValue(Value(true));
    return true;
}
bool setTimerOff() {
    lRunTimer.setValue(Value(false));
    return true;
}

bool killTimer(const Value& name) {
    Array list = timerList();
    Text wanted = name.isNil() ? Text(std::to_string(list.size())) : valueText(name);
    if (std::size_t at = findTimer(list, wanted))
        list.items().erase(list.items().begin() + static_cast<std::ptrdiff_t>(at - 1));
    setTimerOn();
    publish();
    return true;
}

bool setTimer(const Value& action, const Value& name, const Value& period) {
    Array list = timerList();
    Text timer = name.isNil() ? Text(std::to_string(list.size() + 1)) : valueText(name);
    double seconds = period.isNumber() ? period.number() : 600;
    setTimerOn();
    killTimer(Value(timer));
    if (nTimerSeconds.value().isNil()) nTimerSeconds.setValue(Value(300));
    if (oTimer.value().isNil()) {
        // The first registration's period, read as milliseconds, is the tick of the kit timer.
        Block tick = Block::native([](Args) { return Value(runTimers()); }, "{|| RUNTIMER()}");
        oTimer.setValue(upcall::startKitTimer(static_cast<long long>(seconds), tick, oWnd.value()));
    }
    Block block = actionBlock(action);
    list = timerList();
    Array entry{Value(timer), Value(block), Value(seconds), Value(0)};
    if (std::size_t at = findTimer(list, timer))
        list[at - 1] = Value(entry);
    else
        list.append(Value(entry));
    setTimerOn();
    publish();
    return true;
}

} // namespace

bool runTimers() {
    Value trace = cFileToScr.value();
    if (trace.isText() && !trace.text().trimmed().empty()) return true;
    Array list = timerList();
    Text count = Text(std::to_string(list.size()));
    if (lRunTimer.value().isLogical() && !lRunTimer.value().logical()) {
        sayInTitle(clock() + " #" + count + " Desactivado");
        return true;
    }
    sayInTitle(clock() + " #" + count);
    // An action may register or remove timers: walk a copy and find each entry again to mark it.
    std::vector<Value> entries = list.items();
    for (const Value& e : entries) {
        Array entry = e.array();
        if (entry.size() < timerFields) continue;
        double now = std::floor(secondsSinceMidnight());
        double last = entry[timerLastRun].number();
        double period = entry[timerPeriod].number();
        sayInTitle(clock() + " #" + count + " / RunTimer " + valueText(entry[timerName]) + " / " +
                   numberText(now - last) + " >= " + numberText(period));
        if (last != 0 && std::fabs(now - last) < period) continue;
        Value action = entry[timerAction];
        if (action.isBlock()) action.block()();
        entry[timerLastRun] = Value(now);
    }
    return true;
}

TimersPaused::TimersPaused()
    : was_(lRunTimer.value()) {
    if (settingsObject()) lRunTimer.setValue(Value(false));
}
TimersPaused::~TimersPaused() {
    if (settingsObject()) lRunTimer.setValue(was_);
}

void bindTimers(Runtime& rt) {
    rt.function("VXSETTIMER", &setTimer);
    rt.function("VXKILLTIMER", &killTimer);
    rt.function("RUNTIMER", &runTimers);
    rt.function("SETTIMEROFF", &setTimerOff);
    rt.function("SETTIMERON", &setTimerOn);
}

} // namespace core
