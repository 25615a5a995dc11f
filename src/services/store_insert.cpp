// AADDSTD: one file into the packed standard-file store of its extension. The new copy is appended
// to the data file and the index entry of the same name (exactly that name) points at it; the
// index stays sorted. A compiled script put there leaves the script cache, and its compressed
// twin, which would be read before the store, is erased.
#include "core/upcalls.h"
#include "platform/host/path.h"
#include "platform/kit/window.h"
#include "platform/xbase/runtime.h"
#include "script/runner.h"
#include "services/component_fetch.h"

namespace services {

using namespace xb;

namespace {

Value aAddStd(const Value& given) {
    const Text file = given.isText() && !given.text().trimmed().empty() ? given.text().trimmed()
                                                                        : Text("vxxbase\\aaddstd.zxb");
    if (!host::fileExists(file.view())) {
        core::upcall::callByName("MSGMEMO", {Value("Archivo "_t + file + " no Existe")});
        return Value(false);
    }
    kit::showWaitCursor();
    // The reader's open data file and the members it keeps would hide the new copy.
    script::closeStandardStores();
    if (!host::folderExists("VXSTD")) host::makeFolder("VXSTD");
    if (!script::addToStore(Text(), file)) {
        core::upcall::callByName("MSGMEMO", {Value("Archivo "_t + file + " no fue agregado a VXSTD")});
        return Value(false);
    }
    // In the store, a compiled script is read as the compiled-script folder's file would be.
    installedScriptFile(file, script::compiledFolder());
    return Value();
}

} // namespace

void bindStoreInsert(Runtime& rt) {
    rt.function("AADDSTD", &aAddStd);
}

} // namespace services
