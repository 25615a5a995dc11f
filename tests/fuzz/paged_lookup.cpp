// The paged lookup's BRW file, read as TVXBRWPAG:New reads it: its title, table, query parts, joins
// and up to thirty columns, each made a TBRWCOL. The installation has no data dictionary here
// (oVx:lCgi), so the joins it names find no links and nothing asks a server.
#include "data/bind.h"
#include "forms/forms.h"
#include "lists/lists.h"
#include "platform/sql/bind.h"
#include "platform/xbase/macro.h"
#include "script_common.h"
#include "ui/ui.h"

#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size > 65536) return -1;
    fuzz::Scratch::folder();
    fuzz::put("LOOKUP.BRW", fuzz::bytesOf(data, size));
    xb::Runtime rt;
    xb::bindStandardLibrary(rt);
    dbf::bindDbf(rt);
    core::bindCore(rt);
    script::bindScript(rt);
    sql::bindSql(rt);
    data::bindData(rt);
    ui::bindUi(rt);
    forms::bindForms(rt);
    lists::bindLists(rt);
    core::installSettingsObject(rt);
    xb::recover([] { xb::evaluateMacro(xb::Text("oVx:lCgi := .T.")); });
    const xb::Value lookup = fuzz::call("TVXBRWPAG");
    std::vector<xb::Value> file{xb::Value(xb::Text("LOOKUP.BRW"))};
    if (lookup.isObject()) xb::recover([&] { rt.send(lookup, "New", xb::Args(file)); });
    return 0;
}
