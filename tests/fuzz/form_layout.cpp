// The reader of form layout files: rows of "|" fields, FONT and FILERTF rows, numbers read as
// VAL reads them, with and without the padding that the design code asks for.
#include "forms/form_layout.h"

#include "script_common.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size > 65536) return -1;
    xb::Runtime rt;
    fuzz::bindScripts(rt);
    const xb::Text text(fuzz::bytesOf(data, size));
    for (bool pad : {false, true}) {
        xb::Text help;
        xb::recover([&] { forms::layoutRowsOf(text, help, pad); });
    }
    return 0;
}
