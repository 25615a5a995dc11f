// PENDING: the receipts, history lines, observations, memos and period rows are not built yet; each fails as
// a script error until they are.
#include "payroll/payroll_engine.h"
#include "platform/xbase/error.h"

namespace payroll {

using namespace xb;

namespace {
[[noreturn]] void notBuilt(const char* method) {
    ErrorInfo info;
    info.operation = Text(method);
    info.description = Text("TNOMINA: método no disponible");
    fail(info);
}
} // namespace

Value TNomina::GetRecibo() {
    notBuilt("GetRecibo");
}

bool TNomina::SaveRecibo() {
    notBuilt("SaveRecibo");
}

bool TNomina::SaveConcepto(Value, Value) {
    notBuilt("SaveConcepto");
}

Value TNomina::GetNumObs() {
    notBuilt("GetNumObs");
}

Value TNomina::SaveMemo(Value) {
    notBuilt("SaveMemo");
}

bool TNomina::UpDateFecha(bool) {
    notBuilt("UpDateFecha");
}

bool TNomina::UpDateRecibo() {
    notBuilt("UpDateRecibo");
}

} // namespace payroll
