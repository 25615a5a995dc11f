#include "data/statement_files.h"

#include "core/password_masking.h"
#include "core/upcalls.h"
#include "platform/host/file.h"
#include "platform/host/path.h"

namespace data {

// A statement file is a record of the last statement of its kind, written on every commit: it is
// overwritten in place, without the flush to disk and the new file that a data file's safe
// replacement costs.
bool writeTempFile(const xb::Text& name, const xb::Text& text) {
    if (!host::folderExists("TEMP")) host::makeFolder("TEMP");
    host::IoResult result;
    host::File file = host::File::create(("TEMP\\" + name).view(), host::Share::DenyNone, &result);
    if (!result) return false;
    const xb::Text logged = core::statementForLog(text);
    return static_cast<bool>(file.writeAt(0, logged.view()));
}

xb::Text secondsText() {
    xb::Value seconds = core::upcall::callByName("SECONDS", {});
    xb::Value text = core::upcall::callByName("STR", {seconds, xb::Value(10), xb::Value(2)});
    return text.isText() ? text.text().trimmed() : xb::Text("0");
}

} // namespace data
