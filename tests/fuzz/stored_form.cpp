// The reader of stored scripts: the text form that compiled scripts are kept and downloaded in, and
// its compressed twin (a zlib stream closed by "x"), loaded as the runner and the download check
// load them. Nothing is run.
#include "script/stored_file.h"
#include "script_common.h"

#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size > 65536) return -1;
    fuzz::Scratch::folder();
    xb::Runtime rt;
    fuzz::bindScripts(rt);
    std::string bytes(fuzz::bytesOf(data, size));
    xb::Ref<script::TScript> form = script::newScript(xb::Text("FUZZFORM"));
    xb::recover([&] { form->loadText(bytes, false); });
    if (!bytes.empty() && bytes.back() == 'x') {
        bytes.pop_back();
        if (auto text = script::unpack(bytes)) {
            xb::Ref<script::TScript> twin = script::newScript(xb::Text("FUZZTWIN"));
            xb::recover([&] { twin->loadText(*text, false); });
        }
    }
    // As a file of the text-form folder, through the runner's loader.
    fuzz::put("VXXBASE/FUZZFILE.ZXB", fuzz::bytesOf(data, size));
    xb::Ref<script::TScript> file = script::newScript(xb::Text("FUZZFILE"));
    xb::recover([&] { file->LoadPCode(xb::Text("VXXBASE\\FUZZFILE.ZXB"), true, false); });
    return 0;
}
