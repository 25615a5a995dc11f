#include "core/call_stack.h"

namespace core {

using namespace xb;

Text callStackLines(std::size_t first, std::size_t last, std::string_view prefix) {
    Runtime& rt = runtime();
    Text out;
    for (std::size_t level = first; level < last; ++level) {
        const Frame* f = rt.frameAt(level);
        if (!f) break;
        if (!f->name || f->name->name.empty()) continue;
        if (!out.empty()) out += "\r\n";
        out += Text(prefix) + f->name->name + "(" + Text(std::to_string(f->line)) + ")";
    }
    return out;
}

// Level 1 is the caller of the function asking, as ProcName(1) counts: from C++ code running
// inside a native function, that function itself.
Text callStackText(long long levels) {
    if (levels < 2) return Text();
    return callStackLines(1, static_cast<std::size_t>(levels), "   Called from ");
}

void bindCallStack(Runtime& rt) {
    rt.function(
        "GETPROCE", [](long long levels) { return callStackText(levels); }, defaults(74));
}

} // namespace core
