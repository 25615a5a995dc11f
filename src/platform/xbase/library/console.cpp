// The console: QOut and QQOut (the ? and ?? commands) and OutStd and OutErr, on the standard
// streams. Values are separated by one blank and shown as ? shows them: numbers as Str() does,
// dates as DToC() does. Text leaves as UTF-8, as the terminal reads it. QOut and QQOut write
// to the console unless SET CONSOLE is off, and also to the SET ALTERNATE file while that is on
// (there in Windows-1252 with CR LF, as every text file).
#include "platform/host/text_file.h"
#include "platform/xbase/library/library.h"

#include <cstdio>

namespace xb {

namespace {

Text joined(Args args) {
    Text out;
    for (std::size_t i = 0; i < args.count(); ++i) {
        if (i) out += ' ';
        out += displayText(args[i]);
    }
    return out;
}

void write(std::FILE* stream, Args args, bool newLine) {
    const std::string out = (newLine ? "\n" : "") + joined(args).toUtf8();
    std::fwrite(out.data(), 1, out.size(), stream);
    std::fflush(stream);
}

bool setOn(int id) {
    const Value& v = runtime().sets[id];
    return v.isLogical() && v.logical();
}

void show(Args args, bool newLine) {
    if (setOn(SET_CONSOLE)) write(stdout, args, newLine);
    const Value& alternate = runtime().sets[SET_ALTFILE];
    if (!setOn(SET_ALTERNATE) || !alternate.isText() || alternate.text().empty()) return;
    host::IoResult result;
    host::TextWriter file = host::TextWriter::appendTo(alternate.text().view(), &result);
    if (!file.isOpen()) return;
    file.write(((newLine ? "\n" : "") + joined(args)).view());
    file.close();
}

} // namespace

void bindConsole(Runtime& rt) {
    rt.function("QOUT", [](Args args) { show(args, true); });
    rt.function("QQOUT", [](Args args) { show(args, false); });
    rt.function("OUTSTD", [](Args args) { write(stdout, args, false); });
    rt.function("OUTERR", [](Args args) { write(stderr, args, false); });
}

} // namespace xb
