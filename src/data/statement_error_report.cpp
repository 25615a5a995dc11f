// MSGERRSQL: the report of a statement that failed. The statement goes to ERROR.SQL and the
// clipboard and the call stack to ERROR.TXT, and an error box shows it; a statement that names a
// password is masked everywhere it goes.
#include "core/password_masking.h"
#include "core/upcalls.h"
#include "data/server_setup.h"
#include "data/values.h"
#include "platform/host/path.h"
#include "platform/xbase/setting.h"

namespace data {

using namespace xb;

void copyToClipboard(const Text& text) {
    if (!core::upcall::defined("TCLIPBOARD")) return;
    Runtime& rt = runtime();
    Value clipboard = rt.call("TCLIPBOARD", Args());
    std::vector<Value> args{Value(1), Value()};
    clipboard = rt.send(clipboard, "New", Args(args));
    const Value opened = rt.send(clipboard, "Open");
    if (!opened.isLogical() || !opened.logical()) return;
    std::vector<Value> text1{Value(text)};
    rt.send(clipboard, "SetText", Args(text1));
    rt.send(clipboard, "Close");
}

bool msgErrSql(const Value& text, const Value& title) {
    const Text shown = core::statementForLog(textOf(text));
    const Text revision = textOf(Setting<Value>("cExeRev").value());
    const Text heading = (title.isText() ? title.text() : Text("Mensaje SQL")) + " Revisión["_t + revision;
    copyToClipboard(shown);
    host::replaceFile("ERROR.SQL", shown.view());
    host::replaceFile("ERROR.TXT", textOf(core::upcall::callStack()).view());
    core::upcall::showError(shown + "\r\nCopiado en ClipBoard", heading + " Error.SQL/Error.TXT");
    return true;
}

void bindStatementErrorReport(Runtime& rt) {
    rt.function("MSGERRSQL", &msgErrSql);
}

} // namespace data
