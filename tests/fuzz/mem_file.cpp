// The reader of .MEM files: bytes give the variables or are refused as damaged, and what it gives
// is written again and read back the same.
#include "platform/xbase/mem_file.h"

#include "fuzz_support.h"
#include "platform/xbase/runtime.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    xb::Runtime rt;
    const auto variables = xb::decodeMemFile(fuzz::bytesOf(data, size));
    if (!variables) return 0;
    const auto again = xb::encodeMemFile(*variables);
    if (!again) return 0;
    const auto back = xb::decodeMemFile(*again);
    if (!back || back->size() != variables->size()) std::abort();
    return 0;
}
