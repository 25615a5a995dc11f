// Functions whose work the installation does in scripts of its own: each runs its script by name
// with the arguments it was given (by reference where they came so) and answers its result. A
// script the installation lacks is reported as any missing script is.
#include "core/core.h"
#include "core/settings.h"
#include "core/stored_reports.h"
#include "core/upcalls.h"

#include <utility>

namespace core {

using namespace xb;

namespace {

std::vector<Value> passedOn(Args args, std::size_t most) {
    std::vector<Value> out;
    for (std::size_t i = 0; i < args.count() && i < most; ++i)
        out.push_back(args.raw(i));
    return out;
}

// DELETECONFIG(oOdbc, cName, lFlag, x4, x5): the script VXUPDATETAB brings the tables up to date
// with the last two values; .T. unless it answered .F.
bool deleteConfig(Args args) {
    const Value done = upcall::runScript("VXUPDATETAB", {args[3], args[4]});
    return !(done.isLogical() && !done.logical());
}

} // namespace

void bindInstallationScriptCalls(Runtime& rt) {
    // {function, the script it runs}
    static const struct {
        const char *function, *script;
    } scripts[] = {{"IMPORTDBF32", "IMPORTDBF32"},     {"DSNCHECKTABLE", "DsnCheckTable"},
                   {"CREATEHEAD", "CREATEHEAD"},       {"IMPORTVXTABLAS", "IMPORTVXTABLAS"},
                   {"VXAPTGETLOCAL", "VXAPTGETLOCAL"}, {"BDSELECT", "REPBDSELECT"},
                   {"REPFECHA", "REPRGOFECHA"},        {"BDLIST", "REPBDLIST"}};
    for (const auto& s : scripts) {
        const char* script = s.script;
        rt.function(s.function,
                    [script](Args args) { return upcall::runScript(script, passedOn(args, 25)); });
    }
    rt.function("AUDITAR", [](Args args) { return upcall::runScript("AUDITORIA", passedOn(args, 11)); });

    // CREATERECORD(cTable, aFields, aValues): a row written by the script INSERTRECORD, run afresh
    // outside the script cache.
    rt.function("CREATERECORD", [](Value table, Value fields, Value values) {
        if (table.isNil()) table = Value("VXINV"_t);
        if (fields.isNil()) fields = Value(Array{Value("INV_CODIGO"_t)});
        if (values.isNil()) values = Value(Array{Value("INDEFINIDO"_t)});
        return upcall::callByName("RUNNEW", {Value("INSERTRECORD"_t), table, fields, values});
    });
    rt.function("DELETECONFIG", &deleteConfig);
    // EXPORTVXXBASE(cName): DELETECONFIG on the configuration data source.
    rt.function("EXPORTVXXBASE", [](Value name) {
        std::vector<Value> args{configurationConnection(), std::move(name)};
        return deleteConfig(Args(args));
    });
    rt.function("ISVERSION4", [] {
        const Value version = nVersion.value();
        return version.isNumber() && version.number() >= 4;
    });
}

} // namespace core
