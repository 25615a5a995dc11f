// Timers over a stand-in of the kit's timer that records its interval and action: registration,
// removal, the tick, and the switches that keep the actions idle.
#include "platform/xbase/block.h"
#include "scratch_core.h"

using namespace xb;

namespace {

class KitTimer final : public Object {
public:
    Value interval, action;
    bool active = false;
};

class Window final : public Object {
public:
    Text title;
};

struct Timers : coretest::ScratchCore {
    Ref<KitTimer> kit;
    // The class is defined before TTIMER can answer with an object of it, so the core can send New
    // and Activate to that object. New ignores its third argument.
    Timers() {
        core.runtime.defineClass<KitTimer>("TSTANDINTIMER")
            .method(
                "New",
                +[](KitTimer& self, Value interval, Value action, Value) {
                    self.interval = interval;
                    self.action = action;
                    return Value(&self);
                })
            .method(
                "Activate", +[](KitTimer& self) { self.active = true; });
        standIn("TTIMER", [this](Args) {
            kit = make<KitTimer>();
            return Value(kit.get());
        });
        run("oVx:nRuns := 0");
        run("oVx:cOrden := ''");
    }
    // Needs a registration before it, since kit is null until TTIMER has been called.
    void tick() { kit->action.block()(); }
    long long runs() { return run("oVx:nRuns").integer(); }
};

TEST_F(Timers, FirstRegistrationStartsTheKitTimerWithItsPeriodInMilliseconds) {
    EXPECT_TRUE(run("VXSETTIMER({|| oVx:nRuns++}, 'RELOJ', 30)").logical());
    ASSERT_TRUE(kit);
    EXPECT_EQ(kit->interval.integer(), 30);
    EXPECT_TRUE(kit->active);
    EXPECT_EQ(run("oVx:nTimerSeconds").integer(), 300) << "the seconds setting is given its default";
    run("oVx:nTimerSeconds := 20");
    run("VXSETTIMER({|| NIL}, 'TERCERO', 10)");
    EXPECT_EQ(run("oVx:nTimerSeconds").integer(), 20) << "and a value set is kept";
    run("VXKILLTIMER('TERCERO')");
    // An action may also be given as text; each run adds one "b", so the length of cOrden counts
    // its runs.
    run("VXSETTIMER('oVx:cOrden += \"b\"', 'OTRO', 5000)");
    EXPECT_EQ(callsOf("TTIMER").size(), 1u) << "one kit timer for all";
    EXPECT_EQ(kit->interval.integer(), 30);

    tick();
    EXPECT_EQ(runs(), 1) << "every entry runs on the first tick";
    EXPECT_EQ(run("oVx:cOrden").text(), "b");
    tick();
    EXPECT_EQ(runs(), 1) << "and then once its period has passed";

    // A last run "later" than now (the clock went past midnight) runs again once it lies a period
    // away; within the last period before midnight no such time is left, and one a period earlier
    // stands in for it.
    run("oVx:nLast := IIf(Seconds() + 5001 < 86400, Int(Seconds()) + 5001, Int(Seconds()) - 5001)");
    // Element 4 is the entry's last run, in seconds of the day. 5001 is one more than the longer
    // period, 5000: at 43200 the time set is 48201, at 85000 it is 79999, so both entries are due.
    run("oVx:aTimers[1][4] := oVx:nLast");
    run("oVx:aTimers[2][4] := oVx:nLast");
    tick();
    EXPECT_EQ(runs(), 2);
    EXPECT_EQ(run("oVx:cOrden").text(), "bb");
}

TEST_F(Timers, ANameRegisteredTwiceKeepsOneEntryAndRemovalLeavesTheKitTimer) {
    run("VXSETTIMER({|| oVx:nRuns += 1}, 'RELOJ', 60)");
    // The second registration replaces both action and period, so the tick adds 10 and not 1 or
    // 11.
    run("VXSETTIMER({|| oVx:nRuns += 10}, 'RELOJ', 120)");
    EXPECT_EQ(run("LEN(oVx:aTimers)").integer(), 1);
    EXPECT_EQ(run("oVx:aTimers[1][3]").integer(), 120);
    tick();
    EXPECT_EQ(runs(), 10);
    run("VXSETTIMER({|| NIL})");
    EXPECT_EQ(run("oVx:aTimers[2][1]").text(), "2") << "the default name is the next position";
    EXPECT_TRUE(run("VXKILLTIMER()").logical());
    EXPECT_TRUE(run("VXKILLTIMER('REL')").logical()) << "a name matches an entry that begins with it";
    EXPECT_EQ(run("LEN(oVx:aTimers)").integer(), 0);
    EXPECT_TRUE(run("oVx:oTimer").isObject()) << "the kit timer keeps ticking with an empty list";
    tick();
}

TEST_F(Timers, SuspendedOrTracingTicksRunNothing) {
    // With a period of 0 the entry is always due, so a count of 0 can only come from the switches.
    run("VXSETTIMER({|| oVx:nRuns++}, 'RELOJ', 0)");
    run("SETTIMEROFF()");
    tick();
    EXPECT_EQ(runs(), 0);
    run("SETTIMERON()");
    run("oVx:cFileToScr := 'TRAZA.TXT'");
    tick();
    EXPECT_EQ(runs(), 0);
    run("oVx:cFileToScr := ''");
    tick();
    tick();
    EXPECT_EQ(runs(), 2) << "a period of 0 runs on every tick";

    // A message box suspends the actions while it is open.
    standIn("MSGINFO", [this](Args) {
        // Ticks while MENSAJEERR is still waiting for its box. RELOJ would be due, so the count
        // staying at 2 shows the pause.
        tick();
        return Value(true);
    });
    run("MENSAJEERR('abierto')");
    EXPECT_EQ(runs(), 2);
}

TEST_F(Timers, TheTickShowsInTheTitleWhenAsked) {
    core.runtime.defineClass<Window>("TSTANDINWINDOW")
        .method(
            "SetText", +[](Window& w, Text t) { w.title = t; });
    Ref<Window> window = make<Window>();
    // The tick reaches the window through this setting and writes its state with SetText, even
    // while the timers are switched off.
    Setting<Value>("oWnd").setValue(Value(window.get()));
    run("VXSETTIMER({|| NIL}, 'RELOJ', 0)");
    run("oVx:lSayTimer := .T.");
    run("SETTIMEROFF()");
    tick();
    EXPECT_TRUE(window->title.endsWith(" #1 Desactivado")) << window->title.str();
    run("SETTIMERON()");
    tick();
    EXPECT_NE(window->title.find(" #1 / RunTimer RELOJ / "), Text::npos) << window->title.str();
}

} // namespace
