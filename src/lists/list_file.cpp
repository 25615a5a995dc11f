// Finding and loading a list file. A name without an extension takes ".lbx"; a name without a
// folder is looked for in the list folder (oVx:cPathLbx). A missing file is copied from the
// installation's source folder, fetched from the service server, reported, and finally stood in
// for by the placeholder definition "FORMS\LBXNOEXISTE.LBX", itself written from the file table
// when it is missing too.
#include "core/upcalls.h"
#include "lists/list_definition.h"
#include "lists/list_module.h"
#include "lists/settings.h"
#include "platform/host/path.h"
#include "script/runner.h"

namespace lists {

using namespace xb;

namespace {

bool fileThere(const Text& path) {
    return !path.trimmed().empty() && host::fileExists(path.trimmed().view());
}

Text folderOf(const Text& file) {
    std::size_t cut = file.view().find_last_of("\\/");
    return cut == std::string_view::npos ? Text() : file.substr(0, cut + 1);
}

// The list file's path: the name as given when it names a folder, else in the list folder.
Text pathOf(Text name) {
    name = name.trimmed();
    if (name.find(".") == Text::npos) name += ".lbx";
    if (name.find("\\") != Text::npos) return name;
    return textIn(vx::cPathLbx.get()) + name;
}

// A missing file: from the source folder, else from the service server, else reported.
void fetchMissing(const Text& file) {
    script::copyFromSourceFolder(file);
    if (script::packedStoreOn() || fileThere(file)) return;
    script::runInstallationScript(
        "VXDIRAPLDOWN", {Value(withoutFolder(file)), Value(folderOf(file)), Value(false), Value(true)});
    if (fileThere(file)) return;
    script::runInstallationScript("VXREGSOPORTEAUTO", {Value(Text("EDT")), Value(file),
                                                       Value("Archivo "_t + baseName(file) + " no Existe")});
}

} // namespace

Text loadListFile(const Text& name) {
    Text file = pathOf(name);
    if (!fileThere(file)) fetchMissing(file);
    const bool packed = script::packedStoreOn();
    if (!packed && !fileThere(file)) {
        showError("Archivo "_t + file + " no Existe");
        file = "FORMS\\LBXNOEXISTE.LBX"_t;
    }
    Text text;
    if (packed) {
        text = textIn(data::call("GETFILESTD", {Value(file)}));
    } else {
        if (!fileThere(file) && !truthOf(data::call("BUILDLBX", {Value(file)})))
            core::upcall::callByName("MSGALERT", {Value("Archivo "_t + file + " no Existe"), Value()});
        text = textIn(data::call("MEMOREAD", {Value(file)}));
    }
    useDefinition(text, file);
    return file;
}

} // namespace lists
