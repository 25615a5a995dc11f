// PENDING: LoadTrabajador, Link and CargaVariac are not built yet; each fails as a script error until they
// are.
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

void TNomina::LoadTrabajador() {
    notBuilt("LoadTrabajador");
}

void TNomina::Link() {
    notBuilt("Link");
}

Value TNomina::CargaVariac() {
    notBuilt("CargaVariac");
}

} // namespace payroll
