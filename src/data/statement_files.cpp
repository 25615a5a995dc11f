#include "data/statement_files.h"

#include "core/password_masking.h"
#include "core/upcalls.h"
#include "platform/host/file.h"
#include "platform/host/path.h"

namespace data {

// A statement file is a record of the last statement of its kind, written on every commit: it is
// overwritten in place, without the flush to disk and the new file that a data file's safe
// replacement costs.
bool writeTempFile(const xb::Text& name, const xb::Text& text, const xb::Value& connection) {
    if (!host::folderExists("TEMP")) host::makeFolder("TEMP");
    const xb::Text path = "TEMP\\" + name, logged = core::statementForLog(text, connection);
    // One written before is overwritten and then cut to the new length: emptying it first would
    // make the file system write it out when it is closed.
    host::IoResult result;
    host::File file = host::File::open(path.view(), host::Access::ReadWrite, host::Share::DenyNone, &result);
    if (!file.isOpen()) file = host::File::create(path.view(), host::Share::DenyNone, &result);
    if (!result) return false;
    if (!file.writeAt(0, logged.view())) return false;
    const auto size = file.size();
    return (size && *size <= logged.size()) || static_cast<bool>(file.truncate(logged.size()));
}

xb::Text secondsText() {
    xb::Value seconds = core::upcall::callByName("SECONDS", {});
    xb::Value text = core::upcall::callByName("STR", {seconds, xb::Value(10), xb::Value(2)});
    return text.isText() ? text.text().trimmed() : xb::Text("0");
}

} // namespace data
