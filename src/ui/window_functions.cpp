// VXWNDMAIN: the window that the program's own windows open in.
#include "ui/window_functions.h"

#include "core/upcalls.h"
#include "ui/window.h"
#include "ui/window_table.h"

namespace ui {

namespace {

Value named(const char* name) {
    return core::upcall::callByName("VP", {Value(Text(name))});
}

} // namespace

Value mainWindow() {
    const Value useMain = named("lWndMain");
    if (!useMain.isLogical() || useMain.logical()) {
        TWindow* w = windowOf(applicationWindow());
        return w ? Value(xb::Ref<xb::Object>(w)) : Value();
    }
    return named("oWndDefault");
}

void bindMainWindowFunction(xb::Runtime& rt) {
    rt.function("VXWNDMAIN", &mainWindow);
}

} // namespace ui
