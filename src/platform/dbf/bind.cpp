/*
 * Connects the work-area functions to the xBase runtime: bindDbf installs the key compiler before
 * it registers each family, and areas and current look the work areas up in the runtime at each
 * call instead of keeping a copy.
 */
#include "platform/dbf/bind.h"

#include "platform/dbf/dbf_error.h"
#include "platform/xbase/macro.h"

namespace dbf {

DbfWorkAreas& areas() {
    return workAreas(xb::runtime());
}

WorkArea& current(std::string_view operation) {
    return areas().require(operation);
}

std::string tablePath(const xb::Text& name, std::string_view extension) {
    std::string path = name.trimmed().str();
    std::size_t slash = path.find_last_of("/\\");
    std::size_t dot = path.rfind('.');
    // A dot inside a folder name is no extension: "DATA.OLD\CLIENTS" becomes
    // "DATA.OLD\CLIENTS.DBF".
    if (dot == std::string::npos || (slash != std::string::npos && dot < slash)) path += extension;
    xb::Text folder = xb::runtime().sets[xb::SET_DEFAULT].text().trimmed();
    // A colon also counts as a place, so "C:CLIENTS" isn't moved.
    if (slash == std::string::npos && !folder.empty() && path.find(':') == std::string::npos) {
        std::string f = folder.str();
        if (f.back() != '\\' && f.back() != '/') f += '\\';
        path = f + path;
    }
    return path;
}

void bindDbf(xb::Runtime& runtime, KeyCompiler compiler) {
    xb::StandardFunctions standard(runtime);
    workAreas(runtime).compiler = compiler ? std::move(compiler) : KeyCompiler(&xb::macroBlock);
    bindAreaFunctions(runtime);
    bindFieldFunctions(runtime);
    bindNavigationFunctions(runtime);
    bindLockFunctions(runtime);
    bindOrderFunctions(runtime);
    bindFilterFunctions(runtime);
    bindTransferFunctions(runtime);
}

} // namespace dbf
