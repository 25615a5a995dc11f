// The reader of saved object records (windows, fonts and menus saved by Save, SaveFile and ASAVE):
// OREAD, AREAD, and the record bodies that menus and LoadFile read. The window classes are not
// bound here, so a record naming a class is read up to that class and refused there; no window is
// made.
#include "script_common.h"
#include "ui/saved_records.h"

namespace ui {
void bindWindowSaving(xb::Runtime& rt);
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size > 65536) return -1;
    xb::Runtime rt;
    fuzz::bindScripts(rt);
    ui::bindWindowSaving(rt);
    const xb::Text record(fuzz::bytesOf(data, size));
    using xb::Value;
    fuzz::call("OREAD", {Value(record)});
    fuzz::call("AREAD", {Value(record)});
    xb::recover([&] { ui::readSavedEntries(record, "LOAD"); });
    xb::recover([&] { ui::savedBody(record, "TWINDOW", "LOADFILE"); });
    return 0;
}
