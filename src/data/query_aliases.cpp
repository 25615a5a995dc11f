// Older names of the query library's functions, which scripts of earlier releases still call:
// each passes its arguments on unchanged and answers the same.
#include "data/values.h"

namespace data {

using namespace xb;

namespace {

Value passOn(std::string_view function, Args args) {
    std::vector<Value> values(args.begin(), args.end());
    return runtime().call(function, Args(values));
}

} // namespace

void bindQueryAliases(Runtime& rt) {
    static const struct {
        const char *alias, *function;
    } aliases[] = {{"VXSQLGETMAX", "SQLGETMAX"},
                   {"VXSQLINCREMENTAL", "SQLINCREMENTAL"},
                   {"VXINCREMENTAL32", "VXINCREMENTAL"},
                   {"DATACNF", "DATACONFIG"}};
    for (const auto& a : aliases) {
        const char* function = a.function;
        rt.function(a.alias, [function](Args args) { return passOn(function, args); });
    }
    // ISSQLFIND(cTable, cWhere, oDb): whether COUNT finds a row.
    rt.function("ISSQLFIND", [](Args args) {
        const Value n = passOn("COUNT", args);
        return n.isNumber() && n.number() > 0;
    });
}

} // namespace data
