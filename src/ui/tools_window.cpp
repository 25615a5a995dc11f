// The tools window: shortcuts to outside programs in an icon group, each started by a double
// click or Enter. NEWGROUP starts the utilities program.
#include "platform/host/process.h"
#include "platform/kit/messages.h"
#include "platform/kit/window.h"
#include "platform/xbase/block.h"
#include "ui/icon_group.h"
#include "ui/values.h"

#include <string>
#include <vector>

namespace ui {

namespace {

struct Tool {
    const char* title;
    const char* program;
};
constexpr Tool kTools[] = {{"Calculadora de Windows", "calc.exe"},
                           {"Bloc de Notas", "NOTEPAD.EXE"},
                           {"Otras utilidades", "vxnmwin.exe"}};

// Starts a program by its name without a shell and without waiting; false when it cannot start.
bool startProgram(const std::string& program) {
    return host::startDetached({program}) == 0;
}

TWindow* windowArg(const Value& v) {
    return v.isObject() ? dynamic_cast<TWindow*>(v.object()) : nullptr;
}

} // namespace

void bindToolsWindow(xb::Runtime& rt) {
    rt.function("NEWGROUP", [] { return startProgram("vxnmwin.exe"); });
    rt.function("WNDTOOLS", [] {
        Value window = xb::runtime().call("TWINDOW", xb::Args());
        sendTo(*window.object(), "New",
               {Value(80LL),
                Value(80LL),
                Value(80LL + 400 - 1),
                Value(80LL + 150 - 1),
                Value(Text("Lista de Herramientas")),
                Value(),
                Value(),
                Value(),
                Value(),
                Value(),
                Value(false),
                Value(false),
                Value(),
                Value(),
                Value(),
                Value(Text("SINGLE")),
                Value(true),
                Value(true),
                Value(false),
                Value(false),
                Value(true)});
        auto* w = dynamic_cast<TWindow*>(window.object());
        // The message bar first, so that the group takes the room above it.
        Value bar = xb::runtime().call("TMSGBAR", xb::Args());
        sendTo(*bar.object(), "New", {window, Value(Text("Testing the Icon Group controls"))});
        const kit::Rect client = kit::clientRect(w->handle());
        const long long barTop = windowArg(bar) ? windowArg(bar)->nTop() : client.bottom;
        Value font = xb::runtime().call("TFONT", xb::Args());
        sendTo(*font.object(), "New", {Value(Text("MS Sans Serif")), Value(0LL), Value(-8LL)});
        Value group = xb::runtime().call("TICONGROUP", xb::Args());
        sendTo(*group.object(), "New",
               {Value(0LL), Value(0LL), Value(static_cast<long long>(client.right)), Value(barTop), window,
                font});
        auto* icons = dynamic_cast<TIconGroup*>(group.object());
        icons->lEditable = true;
        w->oClient = group; // the window keeps it in the room the bar leaves
        for (const Tool& t : kTools) {
            const std::string program = t.program;
            icons->Add(Value(), Value(Text(t.title)),
                       Value(xb::Block::native([program](Args) { return Value(startProgram(program)); },
                                               "{|oGroup, nItem| RunTool( nItem ) }", {})));
        }
        sendTo(*window.object(), "Activate", {});
        return window;
    });
}

} // namespace ui
