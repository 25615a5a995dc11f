// The table of live windows and the routing of the kit's messages to the window objects.
#include "ui/window_table.h"

#include "platform/kit/message_loop.h"
#include "platform/kit/messages.h"
#include "platform/kit/window.h"
#include "platform/xbase/error.h"
#include "ui/kit_objects.h"

#include <unordered_map>

namespace ui {

namespace {

// Made on first use and kept for the process: windows can outlive the runtime's own statics.
struct State {
    xb::Array table;
    std::unordered_map<kit::Handle, std::size_t> slotOf; // handle to slot number
    Value defaultParent;
    kit::Handle appWindow = 0;
    Value resultPair;
};
State& state() {
    static State* s = new State();
    return *s;
}

// A message's answer as the kit takes it: NIL leaves the event to the widget.
std::optional<std::int64_t> answerOf(const Value& v) {
    if (v.isNil()) return std::nullopt;
    if (v.isLogical()) return v.logical() ? 1 : 0;
    if (v.isNumber()) return static_cast<std::int64_t>(v.integer());
    return 0;
}

std::optional<std::int64_t> route(kit::Handle h, unsigned message, std::uint64_t w, std::int64_t l) {
    if (h == 0 && message == kit::wm::Timer) {
        // A timer of no window: the program's own.
        xb::recover([&] { tickTimer(static_cast<long long>(w)); });
        return 0;
    }
    TWindow* window = windowOf(h);
    if (!window) return std::nullopt;
    xb::Ref<xb::Object> hold(window); // the handler may end the window
    Value answer;
    // A break out of an event's blocks ends that event, not the program.
    xb::recover([&] {
        answer = sendTo(*window, "HandleEvent",
                        {Value(static_cast<long long>(message)), Value(static_cast<long long>(w)),
                         Value(static_cast<long long>(l))});
    });
    return answerOf(answer);
}

} // namespace

std::size_t linkWindow(TWindow& window) {
    const kit::Handle h = window.handle();
    if (auto it = state().slotOf.find(h); it != state().slotOf.end()) return it->second;
    std::size_t slot = 0;
    for (std::size_t i = 0; i < state().table.size(); ++i) {
        const Value& v = state().table[i];
        if (v.isNumber() && v.integer() == 0) {
            slot = i + 1;
            break;
        }
    }
    if (slot == 0) {
        state().table.append(Value(0LL));
        slot = state().table.size();
    }
    state().table[slot - 1] = Value(xb::Ref<xb::Object>(&window));
    state().slotOf[h] = slot;
    window.nOldProc = Value(static_cast<long long>(slot));
    return slot;
}

void unlinkWindow(TWindow& window) {
    auto it = state().slotOf.find(window.handle());
    if (it == state().slotOf.end()) return;
    state().table[it->second - 1] = Value(0LL);
    state().slotOf.erase(it);
}

TWindow* windowOf(kit::Handle h) {
    auto it = state().slotOf.find(h);
    if (it == state().slotOf.end()) return nullptr;
    const Value& v = state().table[it->second - 1];
    return v.isObject() ? dynamic_cast<TWindow*>(v.object()) : nullptr;
}

Value sendTo(xb::Object& window, std::string_view message, std::initializer_list<Value> args) {
    std::vector<Value> a(args);
    return xb::runtime().send(Value(xb::Ref<xb::Object>(&window)), message, xb::Args(a));
}

void setDefaultWindow(const Value& window) {
    state().defaultParent = window;
}
Value defaultWindow() {
    return state().defaultParent;
}
// A main window that has closed is no longer the application's: the next one takes its place.
kit::Handle applicationWindow() {
    return kit::isWindow(state().appWindow) ? state().appWindow : 0;
}
void setApplicationWindow(kit::Handle h) {
    state().appWindow = h;
}

void installMessageRouting() {
    static bool done = false;
    if (done) return;
    done = true;
    kit::setMessageHandler(&route);
    // The collector also runs when the loop waits for the user, as it does between the statements
    // of a long script.
    kit::setIdleHandler([] {
        if (xb::Runtime* rt = xb::Runtime::active()) rt->collectWhenIdle();
    });
}

namespace {

TWindow* windowArgument(const Value& v) {
    if (v.isObject()) return dynamic_cast<TWindow*>(v.object());
    if (v.isNumber()) return windowOf(v.integer());
    return nullptr;
}

// The parent chain of a window: each parent's handle, stopping below a browse, after a top-level
// dialog, or after an MDI child or plain window.
xb::Array scanParents(const Value& of) {
    xb::Array chain;
    kit::Handle h = of.isObject() ? (windowArgument(of) ? windowArgument(of)->handle() : 0)
                                  : (of.isNumber() ? of.integer() : 0);
    for (kit::Handle p = kit::parentOf(h); p; p = kit::parentOf(p)) {
        Text cls = kit::className(p).upper();
        if (cls.view().find("BROWSE") != std::string_view::npos) break;
        chain.append(Value(static_cast<long long>(p)));
        if (cls == "#32770" && !(kit::windowStyle(p) & 0x40000000u)) break;
        if (!cls.empty() && Text("TMDICHILD;TWINDOW").view().find(cls.view()) != std::string_view::npos)
            break;
        if (!(kit::windowStyle(p) & 0x40000000u)) break; // a top-level window ends the chain
    }
    return chain;
}

} // namespace

void bindWindowFunctions(xb::Runtime& rt) {
    rt.function("NWINDOWS", [] { return static_cast<long long>(state().table.size()); });
    rt.function("GETALLWIN", [] { return Value(state().table); });
    rt.function({"SETWNDDEFAULT", "_SETWNDDEFAUL"}, [](const Value& w) { setDefaultWindow(w); });
    rt.function("GETWNDDEFAULT", [] { return state().defaultParent; });
    rt.function("WNDMAIN", []() -> Value {
        TWindow* w = windowOf(state().appWindow);
        return w ? Value(xb::Ref<xb::Object>(w)) : Value();
    });
    // The window object whose handle is the active window, NIL when none is.
    rt.function("CURWND", []() -> Value {
        TWindow* w = windowOf(kit::activeWindow());
        return w ? Value(xb::Ref<xb::Object>(w)) : Value();
    });
    rt.function("OWNDFROMHWND", [](long long h) -> Value {
        TWindow* w = windowOf(h);
        return w ? Value(xb::Ref<xb::Object>(w)) : Value();
    });
    rt.function("SCANPARENTS", [](const Value& of) { return Value(scanParents(of)); });
    rt.function("WNDPARENTS", [](const Value& a, const Value& b) {
        xb::Array first = scanParents(a);
        xb::Array second = scanParents(b);
        for (std::size_t i = 0; i < first.size(); ++i)
            for (std::size_t j = 0; j < second.size(); ++j)
                if (first[i].integer() == second[j].integer()) return true;
        return false;
    });
    rt.function("_FWH",
                [](long long h, long long message, long long w, long long l, long long slot) -> Value {
                    if (slot == 0) return Value();
                    if (slot > 0 && std::size_t(slot) <= state().table.size()) {
                        const Value& v = state().table[std::size_t(slot) - 1];
                        if (auto* window = v.isObject() ? dynamic_cast<TWindow*>(v.object()) : nullptr) {
                            (void)h;
                            Value answer = window->HandleEvent(message, w, l);
                            xb::Array pair;
                            pair.append(answer);
                            pair.append(window->nOldProc.value());
                            state().resultPair = Value(pair);
                        }
                    }
                    return state().resultPair;
                });
}

} // namespace ui
