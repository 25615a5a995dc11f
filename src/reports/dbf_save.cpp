// REPSAVEDBF(cSql, cFile, aRows): a query's rows saved as a DBF file that the user names. The
// file must be free before anything of it goes: a DBF still in use keeps its memo and index, and
// the answer is what the writing did.
#include "platform/host/path.h"
#include "platform/kit/pickers.h"
#include "reports/calls.h"
#include "reports/settings.h"

namespace reports {

using namespace xb;

namespace {

bool hasExtension(const Text& file) {
    const std::size_t dot = file.view().rfind('.');
    const std::size_t slash = file.view().find_last_of("\\/");
    return dot != std::string_view::npos && (slash == std::string_view::npos || dot > slash);
}

// The chosen name upper-cased in its own part (the folders are the file system's), with ".DBF"
// when it has no extension.
Text dbfName(const Text& chosen) {
    Text file = chosen;
    if (!hasExtension(file)) file += ".DBF";
    const std::size_t slash = file.view().find_last_of("\\/");
    if (slash == std::string_view::npos) return file.upper();
    return file.substr(0, slash + 1) + file.substr(slash + 1).upper();
}

Text companion(const Text& file, const char* extension) {
    return file.substr(0, file.view().rfind('.')) + extension;
}

} // namespace

bool saveRowsAsDbf(Value statement, const Value& fileValue, Value rows) {
    const std::vector<Text> filters{"Archivo DBF (*.dbf) |*.dbf", "Sólo formato DBF (*.dbf) |*.dbf"_t};
    const Text title = "["_t + textIn(vx::cVxSys.value()) + "] Guardar Como";
    const kit::FileChoice choice =
        kit::chooseFileWithFilter(0, title, textIn(fileValue).trimmed(), filters, true);
    if (choice.path.trimmed().empty()) return false;
    const Text file = dbfName(choice.path.trimmed());

    if (host::fileExists(file.view())) host::removeFile(file.view());
    if (host::fileExists(file.view())) {
        call("MENSAJEERR", {Value("Archivo "_t + file + " Posiblemente en Uso")});
        return false;
    }
    for (const char* extension : {".fpt", ".cdx"}) {
        const Text other = companion(file, extension);
        if (host::fileExists(other.view())) host::removeFile(other.view());
    }

    bool written = false;
    const Value action = actionBlock(
        [&](const Kept&) {
            const Value table = call("OPENTABLE", {statement, Value(false)});
            if (!table.isObject()) return;
            setMemberOf(table, "aDataFill", rows.isArray() ? rows : Value(Array{}));
            written = isTrue(call("COPYTODBF", {table, Value(file), Value(), Value("DBFCDX"_t)}));
            sendIf(table, "End");
        },
        "{|| oTable := OPENTABLE( cSql, .F. ), oTable:aDataFill := aRows, COPYTODBF( oTable, cFile ), "
        "oTable:End() }");
    call("MSGRUN", {Value("Grabando Archivo: "_t + file), Value("Por favor espere..."_t), action});
    return written;
}

} // namespace reports
