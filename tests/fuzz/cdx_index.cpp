// The CDX reader: a compound index as it may come, opened over a sound table, walked and seeked
// through each of its tags, and kept up to date by an append and a change.
#include "dbf_common.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size > 262144) return -1;
    const fuzz::TableFiles& sound = fuzz::soundTable();
    fuzz::put("T.DBF", sound.dbf);
    fuzz::put("T.FPT", sound.fpt);
    fuzz::put("T.CDX", fuzz::bytesOf(data, size));
    xb::Runtime rt;
    fuzz::bindTables(rt);
    fuzz::walkTable(true);
    return 0;
}
