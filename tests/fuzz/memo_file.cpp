// The FPT reader: a memo file as it may come, beside a sound table whose records point into it.
#include "dbf_common.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size > 65536) return -1;
    const fuzz::TableFiles& sound = fuzz::soundTable();
    fuzz::put("T.DBF", sound.dbf);
    fuzz::put("T.FPT", fuzz::bytesOf(data, size));
    fuzz::put("T.CDX", sound.cdx);
    xb::Runtime rt;
    fuzz::bindTables(rt);
    fuzz::walkTable(false);
    return 0;
}
