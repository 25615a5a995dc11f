// The desktop as scripts reach it: the clipboard (CLPCOPY, COPYCLIPBOARD), the screen's size, the
// calculator and QR code pictures.
#include "core/upcalls.h"
#include "platform/host/process.h"
#include "platform/host/qr_code.h"
#include "platform/kit/system.h"
#include "platform/xbase/convert.h"
#include "shell/system/system.h"

namespace shell::system {

using namespace xb;

namespace {

// COPYCLIPBOARD(cText, oDlg) and CLPCOPY(cText, oWnd): the text, put on the clipboard.
Text copyToClipboard(const Value& given, const Value&) {
    Text text = textOf(given);
    kit::setClipboardText(text);
    if (kit::clipboardText() != text) core::upcall::alert("Clipboard no Está Disponible"_t, "Clipboard"_t);
    return text;
}

// The desktops' calculators, the first one installed is started.
constexpr const char* calculators[] = {"gnome-calculator", "kcalc",         "mate-calc",
                                       "galculator",       "qalculate-gtk", "xcalc"};

// The first top-level window titled "Calc", "Calculator" or "Calculadora" (in any letter case),
// mapped again when minimised and brought to the top, through the desktop's window tool when it
// is installed; whether there was one.
bool raiseCalculatorWindow() {
    std::string found;
    const host::RunResult r =
        host::runAndCapture({"xdotool", "search", "--name", "^(Calc|Calculator|Calculadora)$"}, &found);
    if (r.error != 0 || r.exitCode != 0) return false;
    const std::string window = found.substr(0, found.find('\n'));
    if (window.empty() || window.find_first_not_of("0123456789") != std::string::npos) return false;
    for (const char* step : {"windowmap", "windowraise", "windowactivate"})
        host::runAndWait({"xdotool", step, window});
    return true;
}

// CALCULADORA(): the calculator's window when one is open, else the desktop's calculator started.
void calculadora() {
    if (raiseCalculatorWindow()) return;
    for (const char* program : calculators)
        if (host::startDetached({program}) != 2) return;
    core::upcall::alert("No hay una calculadora instalada en este sistema"_t, "Calculadora"_t);
}

// QRCODE(cText, cFile): 1 when the QR code of the text was written to the file (a BMP picture), 0 when not.
long long qrCode(const Text& text, const Text& file) {
    if (file.trimmed().empty()) return 0;
    return host::writeQrCode(text.view(), file.trimmed().view()) == 0 ? 1 : 0;
}

} // namespace

void bindDesktop(Runtime& rt) {
    rt.function({"CLPCOPY", "COPYCLIPBOARD"}, &copyToClipboard);
    rt.function("SCREENWIDTH", [] { return static_cast<long long>(kit::systemMetric(0)); });
    rt.function("SCREENHEIGHT", [] { return static_cast<long long>(kit::systemMetric(1)); });
    rt.function("CALCULADORA", &calculadora);
    rt.function("QRCODE", &qrCode);
}

} // namespace shell::system
