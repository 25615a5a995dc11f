// The DBF reader of the work areas: a table file as it may come, beside a sound memo file, read and
// written through the work-area functions.
#include "dbf_common.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size > 65536) return -1;
    const fuzz::TableFiles& sound = fuzz::soundTable();
    fuzz::put("T.DBF", fuzz::bytesOf(data, size));
    fuzz::put("T.FPT", sound.fpt);
    fuzz::put("T.CDX", sound.cdx);
    xb::Runtime rt;
    fuzz::bindTables(rt);
    fuzz::walkTable(false);
    return 0;
}
