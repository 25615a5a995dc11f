#include "data/statement_files.h"

#include "core/password_masking.h"
#include "core/upcalls.h"
#include "platform/host/path.h"

namespace data {

bool writeTempFile(const xb::Text& name, const xb::Text& text) {
    if (!host::folderExists("TEMP")) host::makeFolder("TEMP");
    return host::replaceFile(("TEMP\\" + name).view(), core::statementForLog(text).view()) == 0;
}

xb::Text secondsText() {
    xb::Value seconds = core::upcall::callByName("SECONDS", {});
    xb::Value text = core::upcall::callByName("STR", {seconds, xb::Value(10), xb::Value(2)});
    return text.isText() ? text.text().trimmed() : xb::Text("0");
}

} // namespace data
