// VXBMP(file): a bitmap's path in the installation's bitmap folder (oVx:cPathBitmaps). While an
// execution trace file is active (oVx:cFileToScr) each path asked for is also added to
// "temp\filebmp.txt", so that an installer can see which bitmaps a screen needs.
#include "lists/lists.h"
#include "lists/settings.h"
#include "platform/host/text_file.h"
#include "platform/xbase/setting.h"

namespace lists {

using namespace xb;

namespace {

Text bitmapPath(Value file) {
    Text path = textOf(vx::cPathBitmaps.get()) + textOf(file.deref());
    Value trace = vx::cFileToScr.get();
    if (trace.isText() && !trace.text().trimmed().empty()) {
        host::TextWriter log = host::TextWriter::appendTo("temp\\filebmp.txt");
        if (log.isOpen()) log.writeLine(path.view());
    }
    return path;
}

} // namespace

void bindBitmapPaths(Runtime& rt) {
    rt.function("VXBMP", &bitmapPath);
}

} // namespace lists
