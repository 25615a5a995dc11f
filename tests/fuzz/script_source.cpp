// The script compiler: a script's source, preprocessed as a script's is, compiles into functions or
// is refused with its compile error; what compiled gives its stored text form, which loads again.
// Nothing is run.
#include "script_common.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size > 16384) return -1;
    fuzz::Scratch::folder();
    xb::Runtime rt;
    fuzz::bindScripts(rt);
    xb::Ref<script::TScript> program = xb::make<script::TScript>();
    program->New(xb::Text(fuzz::bytesOf(data, size)));
    program->cProgram = xb::Text("FUZZ");
    program->lPreprocess = true;
    bool compiled = false;
    xb::recover([&] { compiled = program->Compile(std::nullopt, false); });
    if (!compiled) return 0;
    const xb::Value stored = program->SavePCode(std::nullopt);
    if (!stored.isText()) return 0;
    xb::Ref<script::TScript> again = script::newScript(xb::Text("FUZZAGAIN"));
    // Our own writer's form must load back whole.
    if (!again->loadText(stored.text().view(), false)) std::abort();
    return 0;
}
