// The console: QOut and QQOut (the ? and ?? commands) and OutStd and OutErr, on the standard
// streams. Values are separated by one blank and shown as ? shows them: numbers as Str() does,
// dates as DToC() does. Text leaves as UTF-8, as the terminal reads it.
#include "platform/xbase/library/library.h"

#include <cstdio>

namespace xb {

namespace {

void write(std::FILE* stream, Args args, bool newLine) {
    std::string out = newLine ? "\n" : "";
    for (std::size_t i = 0; i < args.count(); ++i) {
        if (i) out += ' ';
        out += displayText(args[i]).toUtf8();
    }
    std::fwrite(out.data(), 1, out.size(), stream);
    std::fflush(stream);
}

} // namespace

void bindConsole(Runtime& rt) {
    rt.function("QOUT", [](Args args) { write(stdout, args, true); });
    rt.function("QQOUT", [](Args args) { write(stdout, args, false); });
    rt.function("OUTSTD", [](Args args) { write(stdout, args, false); });
    rt.function("OUTERR", [](Args args) { write(stderr, args, false); });
}

} // namespace xb
