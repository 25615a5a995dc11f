// PENDING: Compila are not built yet; each fails as a script error until they are.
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

bool TNomina::Compila() {
    notBuilt("Compila");
}

} // namespace payroll
