// The installation's file table: layouts, list files and other texts kept in the configuration
// database (VXFILES), one row for each file name, for installations that hand out no files.
#include "core/conversions.h"
#include "core/settings.h"
#include "core/sql_literals.h"
#include "data/connection_registry.h"
#include "data/dictionary.h"
#include "data/values.h"

namespace data {

using namespace xb;

Text fileTableText(const Text& name) {
    Value config = openDataSource(core::asText(core::cDsnConfig.value()));
    if (!config.isObject() || !isTrue(send(config, "File", {Value(Text("VXFILES"))}))) return Text();
    auto read = namedRowsOf(config, "SELECT FIL_TEXTO FROM VXFILES WHERE FIL_FILE" +
                                        core::comparison("=", Value(name)));
    if (!read || read->rows.empty() || !read->rows[0].isArray()) return Text();
    return core::asText(read->get(read->rows[0].array(), "FIL_TEXTO"));
}

} // namespace data
