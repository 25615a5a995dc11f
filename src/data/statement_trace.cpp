#include "data/statement_trace.h"

#include "core/settings.h"
#include "data/settings.h"
#include "data/values.h"
#include "script/runner.h"

namespace data {

using namespace xb;

void traceStatement(std::vector<Value> arguments) {
    // While the trace script runs, what it sends is its own business, not the installation's.
    static bool tracing = false;
    if (tracing || !isTrue(core::lTracerSql.value())) return;
    struct Tracing {
        Value tracer = lTracer.value();
        Tracing() {
            tracing = true;
            lTracer.setValue(Value(false));
        }
        ~Tracing() {
            lTracer.setValue(tracer);
            tracing = false;
        }
    } resting;
    script::runInstallationScript("VXTRAZASQL", std::move(arguments));
}

} // namespace data
