// The RTF reader of the rich-text fields: any bytes give a document (up to a fault), and what it
// gives is written as RTF and read back with the same paragraphs.
#include "platform/kit/rtf.h"

#include "fuzz_support.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size > 65536) return -1;
    xb::Runtime rt;
    const std::string_view bytes = fuzz::bytesOf(data, size);
    kit::rtf::isRtf(bytes);
    const kit::rtf::Document document = kit::rtf::read(bytes);
    document.text();
    const xb::Text written = kit::rtf::write(document);
    const kit::rtf::Document back = kit::rtf::read(written.view());
    if (back.paragraphs.size() != document.paragraphs.size() && !document.paragraphs.empty()) std::abort();
    return 0;
}
