// The macro compiler: any text compiles or is a syntax error, and what compiles evaluates, and is
// assigned through when it names a place, to a value or a script error. The runtime has no standard
// functions, so a call reaches nothing outside (an undefined function is a script error too), and
// each input has a runtime of its own, so names interned by one do not pile up.
#include "platform/xbase/macro.h"

#include "fuzz_support.h"
#include "platform/xbase/error.h"
#include "platform/xbase/runtime.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size > 4096) return -1;
    xb::Runtime rt;
    const xb::Text source(fuzz::bytesOf(data, size));
    xb::Ref<xb::CompiledExpression> compiled;
    if (!xb::recover([&] { compiled = xb::compileExpression(source); })) return 0;
    xb::recover([&] { compiled->evaluate(); });
    if (compiled->assignable()) xb::recover([&] { compiled->assign(xb::Value(1LL)); });
    xb::recover([&] { xb::macroType(source); });
    return 0;
}
