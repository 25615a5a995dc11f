// REGFISCAL: the seal text of a saved document, kept with its header row: the document's text
// compressed with zlib and written as base64 in lines of 76 characters, each ending in CR LF. The
// work files under TEMP are erased again; a folder that cannot be written gives an empty seal.
#include "core/core.h"
#include "core/value_text.h"
#include "platform/host/path.h"
#include "platform/xbase/setting.h"

#include <cmath>

namespace core {

using namespace xb;

namespace {

Setting<Value> cKeyEncrip{"cKeyEncrip"}; // the seal of the last document saved

Value call(std::string_view function, std::vector<Value> args) {
    return runtime().call(function, Args(args));
}

// The seconds since midnight as LSTR shows them: two decimals when there is a fraction.
Text stampNow() {
    const double seconds = secondsSinceMidnight();
    return numberText(seconds, seconds == std::trunc(seconds) ? 0 : 2);
}

Text regFiscal(const Text& text) {
    const Text packed = "temp\\regfiscal_" + stampNow() + ".txt";
    const Text encoded = packed + "m";
    Text seal;
    Value compressed = call("HB_COMPRESS", {Value(text)});
    if (compressed.isText() && writeWholeFile(packed.view(), compressed.text().view())) {
        Value ok = call("FMIMEENC", {Value(packed), Value(encoded)});
        if (ok.isLogical() && ok.logical())
            if (auto bytes = readWholeFile(encoded.view())) seal = Text(*bytes).trimmed();
    }
    host::removeFile(packed.view());
    host::removeFile(encoded.view());
    cKeyEncrip.setValue(Value(seal));
    return seal;
}

} // namespace

void bindDocumentSeal(Runtime& rt) {
    rt.function("REGFISCAL", &regFiscal, defaults(""));
}

} // namespace core
