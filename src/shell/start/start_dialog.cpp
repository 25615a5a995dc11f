// The start dialog: the engine's initialisation, then a modal dialog with the installation's
// picture, a progress text and a meter, whose on-init checks the connections and starts the
// running system.
#include "core/upcalls.h"
#include "platform/kit/window.h"
#include "platform/xbase/block.h"
#include "shell/start/start_parts.h"
#include "shell/start_up.h"
#include "ui/message_boxes.h"

namespace shell::start {

using namespace xb;

namespace {

constexpr long long kWidth = 690, kHeight = 400;

// The engine's own initialisation, run at once; a block it answers runs inside the dialog. An
// engine without one has nothing to initialise.
Value engineInitialisation() {
    const char* function = nullptr;
    if (textOf(member("cRdd")).trimmed().upper() == "ADS") function = "ADSINI";
    const Text engine = textOf(member("cTypeBD")).trimmed().upper();
    if (engine == "MSSQL") function = "MSSQLINI";
    if (engine == "MYSQL") function = "MYSQLINI";
    if (!function || !core::upcall::defined(function)) return Value();
    Value block = core::upcall::callByName("BLOQUECOD", {Value(Text(function) + "()")});
    Value result = block.isBlock() ? block.block()() : Value();
    return result.isBlock() ? result : Value();
}

struct Dialog {
    Value dialog, picture, font, say, meter;
};

Dialog makeDialog() {
    Dialog d;
    std::vector<Value> a(19);
    a[4] = Value(message("Iniciando", 129) + " " + textOf(member("cVxSys")) + " [" +
                 textOf(member("cCodApl")) + "]");
    a[9] = Value(0LL);
    a[10] = member("nGris2");
    a[13] = Value(true);
    a[17] = Value(kWidth);
    a[18] = Value(kHeight);
    d.dialog = ui::newObject("TDIALOG", std::move(a));
    d.picture = ui::newObject("TBITMAP", {Value(8LL), Value(8LL), Value(kWidth - 24), Value(160LL),
                                          Value("BITMAPS\\brivant.bmp"), d.dialog, Value(true)});
    std::vector<Value> f(17);
    f[0] = Value("Arial");
    f[1] = Value(6LL);
    f[2] = Value(-15LL);
    f[7] = Value(700LL);
    d.font = ui::newObject("TFONT", std::move(f));
    // Row 11 and 12.9 of the dialog's rows of 16 pixels.
    d.say = ui::newObject("TSAY", {Value(176LL), Value(24LL), Value(kWidth - 60), Value(22LL),
                                   Value(message("Procesando.......", 137)), d.dialog, Value(0LL), Value(0LL),
                                   member("nGris2")});
    sendIf(d.say, "SetFont", {d.font});
    d.meter = ui::newObject("TMETER", {Value(206LL), Value(24LL), Value(190LL), Value(17LL), d.dialog});
    sendIf(d.meter, "SetColor", {Value(0xFFFFFFLL), Value(0LL)});
    return d;
}

} // namespace

void progress(const Text& text) {
    Value say = member("oSay");
    if (!say.isObject()) return;
    sendIf(say, "SetText", {Value(text)});
    sendIf(say, "Refresh");
}

void runStartDialog(const Text& argument) {
    Value engineBlock = engineInitialisation();
    Dialog d = makeDialog();
    assign("oSay", d.say);
    assign("oMeter", d.meter);
    assign("oDlgIni", d.dialog);
    bool connected = false;
    Value whenClosing(Block::native(
        [d](Args) -> Value {
            sendIf(d.say, "SetText", {Value(message("Cargando, Por Favor Espere.... ", 100))});
            sendIf(d.picture, "End");
            sendIf(d.font, "End");
            return Value(true);
        },
        "{|| oSay:SetText(...), oBmp:End(), oFont:End(), .T. }"));
    ui::runDialog(
        d.dialog,
        [&] {
            for (const Value& painted : {d.dialog, member("oBar")})
                sendIf(painted, "SetColor", {Value(0LL), member("nGris2")});
            sendIf(member("oBar"), "Refresh");
            sendIf(d.dialog, "Show");
            kit::showWaitCursor();
            sendIf(d.meter, "Hide");
            if (engineBlock.isBlock()) engineBlock.block()();
            connected = checkConnections(argument);
            if (connected)
                runSystem(argument);
            else
                salir(false);
            return true;
        },
        whenClosing);
    if (!connected) salir(false);
    assign("oDlgIni", Value());
}

} // namespace shell::start
