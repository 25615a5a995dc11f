// The tools window: shortcuts to outside programs in an icon group, each started by a double
// click or Enter. NEWGROUP starts the utilities program.
#include "platform/host/process.h"
#include "platform/kit/fonts.h"
#include "platform/kit/messages.h"
#include "platform/kit/window.h"
#include "platform/xbase/block.h"
#include "ui/icon_group.h"
#include "ui/mdi.h"
#include "ui/message_bar.h"
#include "ui/message_boxes.h"
#include "ui/values.h"
#include "ui/window_functions.h"

#include <algorithm>
#include <string>
#include <vector>

namespace ui {

namespace {

struct Tool {
    const char* title;
    const char* program;
};
constexpr int kMessageMargins = 12; // the bar's gaps, the message's sunken edge and its padding
constexpr long long kTop = 80, kLeft = 80, kWidth = 150, kHeight = 400;
constexpr Tool kTools[] = {{"Calculadora de Windows", "calc.exe"},
                           {"Bloc de Notas", "NOTEPAD.EXE"},
                           {"Otras utilidades", "vxnmwin.exe"}};

// Starts a program by its name without a shell and without waiting; false when it cannot start.
bool startProgram(const std::string& program) {
    return host::startDetached({program}) == 0;
}

Value makeFont(long long height) {
    Value font = xb::runtime().call("TFONT", xb::Args());
    // The pool may answer a font it already holds.
    return sendTo(*font.object(), "New", {Value(Text("MS Sans Serif")), Value(0LL), Value(-height)});
}

long long handleOf(const Value& font) {
    return font.isObject() ? number(font.object()->get(xb::runtime().symbol("hFont"))) : 0;
}

// The message's font: the group's face, as large as lets the whole message fit the width.
Value fittingFont(const Text& message, int width) {
    for (long long height = 12;; --height) {
        Value font = makeFont(height);
        if (height <= 7 || kit::textWidth(handleOf(font), message) <= width) return font;
        sendTo(*font.object(), "End", {});
    }
}

TWindow* windowArg(const Value& v) {
    return v.isObject() ? dynamic_cast<TWindow*>(v.object()) : nullptr;
}

} // namespace

void bindToolsWindow(xb::Runtime& rt) {
    rt.function("NEWGROUP", [] { return startProgram("vxnmwin.exe"); });
    rt.function("WNDTOOLS", [] {
        const Text title("Lista de Herramientas");
        const Value main = mainWindow();
        const Value icon = newObject("TICON", {Value(), Value(Text("ICON"))});
        Value window;
        if (main.isObject() && dynamic_cast<TMdiFrame*>(main.object())) {
            // Inside the main window when that is an MDI frame.
            window = xb::runtime().call("TMDICHILD", xb::Args());
            sendTo(*window.object(), "New",
                   {Value(kTop), Value(kLeft), Value(kTop + kHeight - 1), Value(kLeft + kWidth - 1),
                    Value(title), main, icon, Value(), Value(), Value(), Value(), Value(true)});
        } else {
            window = xb::runtime().call("TWINDOW", xb::Args());
            sendTo(*window.object(), "New",
                   {Value(kTop),
                    Value(kLeft),
                    Value(kTop + kHeight - 1),
                    Value(kLeft + kWidth - 1),
                    Value(title),
                    Value(),
                    Value(),
                    Value(),
                    icon,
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
        }
        auto* w = dynamic_cast<TWindow*>(window.object());
        // The message bar first, so that the group takes the room above it.
        Value bar = xb::runtime().call("TMSGBAR", xb::Args());
        const Text message("Testing the Icon Group controls");
        sendTo(*bar.object(), "New", {window, Value(message)});
        const kit::Rect client = kit::clientRect(w->handle());
        const long long barTop = windowArg(bar) ? windowArg(bar)->nTop() : client.bottom;
        Value font = makeFont(8);
        Value group = xb::runtime().call("TICONGROUP", xb::Args());
        sendTo(*group.object(), "New",
               {Value(0LL), Value(0LL), Value(static_cast<long long>(client.right)), Value(barTop), window,
                font});
        sendTo(*font.object(), "End", {}); // the group counted its own use of it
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
        // The whole message shows in the narrow window: its font is made to fit.
        auto* messages = dynamic_cast<TMsgBar*>(bar.object());
        if (TWindow* label = messages ? windowArg(messages->oMsg.value()) : nullptr) {
            // The room that shows: the label, within the window's client area.
            const int room =
                std::min(kit::clientRect(label->handle()).width(), kit::clientRect(w->handle()).width() - 4);
            messages->oFont = fittingFont(message, room - kMessageMargins);
            kit::setWindowFont(label->handle(), handleOf(messages->oFont.value()));
        }
        return window;
    });
}

} // namespace ui
