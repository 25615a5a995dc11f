// What the output benchmarks share: an installation with the window and output classes bound,
// off screen, the sales rows they write (a code, a name and an amount, then columns of each
// benchmark's own), made once for each count, and their script compiled once.
#pragma once

#include "installation.h"
#include "output/output.h"
#include "platform/host/environment.h"
#include "ui/ui.h"

#include <benchmark/benchmark.h>
#include <functional>
#include <map>
#include <string>

namespace bench {

inline Installation& outputInstallation(const char* name) {
    static std::map<std::string, Installation*> made;
    Installation*& at = made[name];
    if (!at) {
        host::setEnvironmentVariable("QT_QPA_PLATFORM", "offscreen");
        at = new Installation(name);
        ui::bindUi(at->runtime());
        output::bindOutput(at->runtime());
    }
    return *at;
}

// Rows 1 to count of {code, "Cliente", amount, more(i)...}; `made` keeps them for the next run.
inline xb::Value salesRows(std::map<long long, xb::Value>& made, long long count,
                           const std::function<xb::Array(long long)>& more) {
    xb::Value& v = made[count];
    if (v.isNil()) {
        xb::Array a;
        for (long long i = 1; i <= count; ++i) {
            xb::Array row{xb::Value(xb::Text(std::to_string(100000 + i))), xb::Value(xb::Text("Cliente")),
                          xb::Value::number(double(i % 1000) + 0.25, 10, 2)};
            for (const xb::Value& extra : more(i))
                row.append(extra);
            a.append(xb::Value(row));
        }
        v = xb::Value(a);
    }
    return v;
}

// The benchmark's script, compiled; nothing (and the benchmark skipped) when it does not compile.
inline xb::Ref<script::TScript> compiledScript(benchmark::State& state, const char* text) {
    xb::Ref<script::TScript> s = xb::make<script::TScript>();
    s->New(xb::Text(text));
    s->cProgram = "BENCH";
    if (s->Compile(std::nullopt, false)) return s;
    state.SkipWithError("the benchmark's script does not compile");
    return {};
}

} // namespace bench
