// The tools window: shortcuts to outside programs in a list, each started by a double click or
// Enter. NEWGROUP starts the utilities program.
#include "platform/host/process.h"
#include "platform/kit/list_controls.h"
#include "platform/kit/messages.h"
#include "platform/kit/window.h"
#include "platform/xbase/block.h"
#include "ui/control.h"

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

// Starts a program by its name, with no shell; false when it cannot be started.
// Starts a program by its name without a shell and without waiting; false when it cannot start.
bool startProgram(const std::string& program) {
    return host::startDetached({program}) == 0;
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
        const kit::Rect client = kit::clientRect(w->handle());
        Value list = xb::runtime().call("TCONTROL", xb::Args());
        auto* l = dynamic_cast<TControl*>(list.object());
        l->nTop = 0;
        l->nLeft = 0;
        l->nBottom = client.bottom - 38;
        l->nRight = client.right - 1;
        l->place(window, "LISTBOX", kit::ws::Child | kit::ws::Visible | kit::ws::TabStop | kit::ws::Border);
        for (const Tool& t : kTools)
            kit::insertItem(l->handle(), Text(t.title));
        kit::selectItem(l->handle(), 0);
        l->bLDblClick = Value(xb::Block::native(
            [l](Args) {
                const int at = kit::selectedItem(l->handle());
                if (at >= 0 && at < int(std::size(kTools))) startProgram(kTools[at].program);
                return Value(0LL);
            },
            "{|| RunTool() }", {list}));
        Value bar = xb::runtime().call("TSAY", xb::Args());
        sendTo(*bar.object(), "New",
               {Value(static_cast<long long>(client.bottom - 36)), Value(2LL),
                Value(static_cast<long long>(client.right - 4)), Value(34LL),
                Value(Text("Testing the Icon Group controls")), window});
        sendTo(*window.object(), "Activate", {});
        return window;
    });
}

} // namespace ui
