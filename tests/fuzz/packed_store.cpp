// The packed standard-file stores: an index ("NAME:offset:length:0;...") and the data file of
// zlib members it points into, read as GETFILESTD reads a member of each name the index gives; and
// a file written by VXWRITEX (its name, CHR(2), the packed content), read by MEMOREADX. The input is
// the index, a byte 0x1A, then the data file.
#include "script_common.h"

#include <string>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size > 65536) return -1;
    fuzz::Scratch::folder();
    const std::string_view input = fuzz::bytesOf(data, size);
    const std::size_t mark = input.find('\x1A');
    const std::string_view index = input.substr(0, mark);
    const std::string_view store =
        mark == std::string_view::npos ? std::string_view() : input.substr(mark + 1);
    fuzz::put("VXSTD/VXZXB.ZXBI", index);
    fuzz::put("VXSTD/VXZXB.ZXBX", store);
    fuzz::put("PACKED.TXT", store);
    xb::Runtime rt;
    fuzz::bindScripts(rt);
    using xb::Value;
    std::size_t start = 0;
    for (int n = 0; n < 16 && start < index.size(); ++n) {
        std::size_t end = index.find(';', start);
        const std::string_view item = index.substr(start, end == std::string_view::npos ? end : end - start);
        const std::string name(item.substr(0, item.find(':')));
        // Bounded by the index's own text, so only names the input gave are asked for.
        fuzz::call("GETFILESTD",
                   {Value(xb::Text("VXXBASE\\" + name + ".ZXB")), Value(false), Value(true), Value(n == 0)});
        if (end == std::string_view::npos) break;
        start = end + 1;
    }
    fuzz::call("ISFILESTD", {Value(xb::Text("VXXBASE\\NADA.ZXB")), Value(false), Value(true)});
    fuzz::call("MEMOREADX", {Value(xb::Text("PACKED.TXT"))});
    script::closeStandardStores();
    return 0;
}
