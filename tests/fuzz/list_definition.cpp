// The reader of the key/value definitions of list browsers (LBX), paged lookups (BRW) and quick
// editors: every key it finds read back as text, number, switch and through GETLBX, and the keys
// the paged lookup reads.
#include "lists/list_definition.h"

#include "script_common.h"

#include <cstdlib>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size > 65536) return -1;
    xb::Runtime rt;
    fuzz::bindScripts(rt);
    lists::bindListDefinition(rt);
    lists::useDefinition(xb::Text(fuzz::bytesOf(data, size)));
    using xb::Value;
    xb::Array rows;
    xb::recover([&] { rows = lists::definitionRows(); });
    for (std::size_t i = 0; i < rows.size() && i < 256; ++i) {
        const xb::Value& row = rows[i];
        if (!row.isArray() || row.array().size() < 1 || !row.array()[0].isText()) std::abort();
        const std::string key(row.array()[0].text().view());
        xb::recover([&] { lists::definitionNumber(key); });
        lists::definitionSwitch(key);
        for (const char* type : {"C", "N", "L"})
            fuzz::call("GETLBX", {Value(xb::Text(key)), Value(false), Value(xb::Text(type))});
    }
    for (const char* key : {"TABLE", "SELECT", "ORDER BY", "LIMIT", "WIDTH", "COL01_HEADER", "COL01_FIELD",
                            "COL01_WIDTH", "JOIN01", "[FIELDS]"})
        xb::recover([&] { lists::definitionNumber(key); });
    lists::useDefinition(xb::Text());
    return 0;
}
