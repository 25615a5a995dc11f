// Appending to a text variable through compiled expressions, 10,000 and 1,000,000 times, side by
// side: the cost of one append (items per second) must not grow with the length of the text.
#include "platform/xbase/library/library.h"
#include "platform/xbase/macro.h"
#include "platform/xbase/runtime.h"

#include <benchmark/benchmark.h>

namespace {

void appendText(benchmark::State& state, const char* expression) {
    xb::Runtime rt;
    xb::bindStandardLibrary(rt);
    xb::Symbol* c = rt.symbol("c");
    xb::Ref<xb::CompiledExpression> append = xb::compileExpression(expression);
    const long long times = state.range(0);
    for (auto _ : state) {
        rt.assign(c, xb::Value(""));
        for (long long i = 0; i < times; ++i)
            append->evaluate();
        benchmark::DoNotOptimize(c->variable->value.bytes().size());
    }
    state.SetItemsProcessed(state.iterations() * times);
}

void compoundAppend(benchmark::State& state) {
    appendText(state, "c += 'x'");
}
void plainAppend(benchmark::State& state) {
    appendText(state, "c := c + 'x'");
}

} // namespace

BENCHMARK(compoundAppend)->Name("text_append/c+=x/10000")->Arg(10000)->Unit(benchmark::kMicrosecond);
BENCHMARK(compoundAppend)->Name("text_append/c+=x/1000000")->Arg(1000000)->Unit(benchmark::kMicrosecond);
BENCHMARK(plainAppend)->Name("text_append/c:=c+x/10000")->Arg(10000)->Unit(benchmark::kMicrosecond);
BENCHMARK(plainAppend)->Name("text_append/c:=c+x/1000000")->Arg(1000000)->Unit(benchmark::kMicrosecond);
