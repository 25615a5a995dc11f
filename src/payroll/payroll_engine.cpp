// PENDING: New, End, Set, the period readers, GetRepProc and the message fallback are not built yet; each
// fails as a script error until they are.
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

Value TNomina::New(Value, Value) {
    notBuilt("New");
}

Value TNomina::Inspect() {
    notBuilt("Inspect");
}

void TNomina::Set(Value, Value) {
    notBuilt("Set");
}

Value TNomina::HASTAN() {
    notBuilt("HASTAN");
}

Value TNomina::GetRepProc() {
    notBuilt("GetRepProc");
}

void TNomina::End() {
    notBuilt("End");
}

Value TNomina::otherMessage(xb::Symbol*, xb::Args) {
    notBuilt("otherMessage");
}

} // namespace payroll
