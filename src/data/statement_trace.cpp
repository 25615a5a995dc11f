/*
 * Sends a statement's arguments to an installation script when tracing is on, and offers the same
 * call to scripts by name through the runtime.
 */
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
    // The member initialiser reads the old tracer before the constructor body turns it off, and
    // the destructor puts it back even when the script leaves by an exception.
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

void bindStatementTrace(Runtime& rt) {
    rt.function("TRACESTATEMENT", [](Args a) {
        std::vector<Value> arguments;
        arguments.reserve(a.count());
        for (std::size_t i = 0; i < a.count(); ++i)
            arguments.push_back(a[i]);
        traceStatement(std::move(arguments));
    });
}

} // namespace data
