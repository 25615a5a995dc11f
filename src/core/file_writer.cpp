// VXWRITE, the system's writer of whole files. The new text is written beside the old file and
// renamed over it, so a write that fails half-way leaves the old content whole; a file that
// another program holds open is left as it is.
#include "core/core.h"
#include "core/value_text.h"
#include "platform/host/path.h"

namespace core {

using namespace xb;

namespace {

// .T. when the file holds the text afterwards; .F. when the old file could not be replaced.
bool vxWrite(const Text& file, const Text& text) {
    std::string path(file.trimmed().view());
    return writeWholeFile(path, text.view()) && host::fileExists(path);
}

} // namespace

void bindFileWriter(Runtime& rt) {
    rt.function("VXWRITE", &vxWrite);
}

} // namespace core
