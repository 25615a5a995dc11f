// Functions that older scripts still call but that have no work to do in a windowed system:
// the text-mode screens, a fiscal printer on a serial port, the checks of older releases and
// the hooks their screens called. Each answers as the caller expects nothing happened.
#include "core/core.h"
#include "core/upcalls.h"

namespace core {

using namespace xb;

void bindWindowedStandIns(Runtime& rt) {
    // Text-mode screens: there is no text screen to draw on. MEMOEDIT hands its text back as it
    // came and ACHOICE answers 0, what a user who leaves without a change or a choice gives, so
    // that "cText := MemoEdit(cText)" keeps the text and "IF AChoice(...) > 0" stays a number.
    for (const char* name : {"__DIR", "__XHELP", "__NONOALERT", "TBROWSEDB", "DBEDIT"})
        rt.function(name, [](Args) { return Value(); });
    rt.function("MEMOEDIT", [](Args args) { return args[0].isText() ? args[0] : Value(); });
    rt.function("ACHOICE", [](Args) { return 0LL; });

    // A fiscal printer on a serial port: none is attached.
    for (const char* name : {"IF_OPEN", "IF_WRITE", "IF_READ", "IF_ERROR1", "IF_ERROR2", "IF_SERIAL",
                             "IF_TRACE", "IF_SETLOG", "IF_CLOSE"})
        rt.function(name, [](Args) { return Value(); });

    // Checks of older releases that always passed.
    for (const char* name : {"CLOSEALLWINDOWS", "CHECKACCESTABLE", "ISWINXP", "ISCHK", "ACTSLD", "MYPRG"})
        rt.function(name, [](Args) { return true; });
    rt.function("CHEKUSER", [](Args) {
        upcall::servePendingMessages();
        return true;
    });
    for (const char* name : {"GETFREESYSTEMRESOURCES", "NPTRWORD"})
        rt.function(name, [](Args) { return 0LL; });
    for (const char* name : {"DLGFINDTEXT", "TESTMYSQL", "TEST", "GRADIENTFILL", "HANDLEEVENT", "TESTFOTO",
                             "OPENDBF", "VXPUTFTP"})
        rt.function(name, [](Args) { return Value(); });
    rt.function("SAYLINE", [](Args) { return false; });
    rt.function("VXLEERMENU", [](Args) { return Value(Array{}); });
}

} // namespace core
