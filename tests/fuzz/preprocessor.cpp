// The preprocessor over a whole source, with the standard commands and a header that every
// #include finds (the input's own text, once: an include of itself goes as deep as the limit
// allows), and over each of its lines as a command typed at run time.
#include "platform/xbase/preprocessor/preprocessor.h"

#include "fuzz_support.h"

#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size > 16384) return -1;
    const std::string source(fuzz::bytesOf(data, size));
    static const xb::pp::Preprocessor standard;
    xb::pp::Preprocessor pp = standard;
    pp.limits.stepsPerLine = 200'000; // a hang is a fault at any limit: keep each input quick
    pp.limits.outputSize = std::size_t{4} << 20;
    pp.limits.includeDepth = 4; // every include is the input again: each level repeats all its work
    auto loader = [&](std::string_view, bool, std::string_view) -> std::optional<xb::pp::IncludedFile> {
        return xb::pp::IncludedFile{source, "FUZZ.CH"};
    };
    pp.preprocess(source, "FUZZ.PRG", loader);
    std::size_t start = 0;
    for (int lines = 0; start < source.size() && lines < 64; ++lines) {
        std::size_t end = source.find('\n', start);
        if (end == std::string::npos) end = source.size();
        pp.processLine(std::string_view(source).substr(start, end - start));
        start = end + 1;
    }
    return 0;
}
