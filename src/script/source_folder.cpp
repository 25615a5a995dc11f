// Files that the installation lacks but its source folder (oVx:cFileSource) holds: a list file, a
// form's layout. The copy lands where the installation looks for the file, its folders made as
// needed, and the installation's import script hears of it.
#include "platform/host/file.h"
#include "platform/host/path.h"
#include "script/runner.h"
#include "script/settings.h"

namespace script {

namespace {

bool fileThere(const Text& path) {
    return !path.empty() && host::fileExists(path.view());
}

// Every folder on the way to the file, outermost first.
void makeFoldersFor(const Text& file) {
    const std::string_view path = file.view();
    for (std::size_t cut = path.find_first_of("\\/"); cut != std::string_view::npos;
         cut = path.find_first_of("\\/", cut + 1)) {
        const std::string_view folder = path.substr(0, cut);
        if (!folder.empty() && !host::folderExists(folder)) host::makeFolder(folder);
    }
}

} // namespace

bool copyFromSourceFolder(const Text& fileArg) {
    const Text file = fileArg.trimmed();
    const Text source = settings::textOf(settings::cFileSource);
    if (file.empty() || source.empty() || fileThere(file) || !fileThere(source + file)) return false;
    const auto bytes = host::readWholeFile((source + file).view());
    if (!bytes) return false;
    makeFoldersFor(file);
    if (host::replaceFile(file.view(), *bytes) != 0) return false;
    runInstallationScript("VXSCRIMPORT", {Value(file)});
    return true;
}

} // namespace script
