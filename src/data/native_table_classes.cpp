// Table classes of the native road made at run time: TMYTABLE(name) defines a class of that name
// derived from TMSTable, and TMSDataBase:CreateTable makes a table through the table class.
#include "core/messages.h"
#include "core/upcalls.h"
#include "data/ms_database.h"
#include "data/ms_table.h"

namespace data {

using namespace xb;

namespace {

// The C++ type of every class TMYTABLE defines; each object carries its own class.
class NamedMsTable final : public TMSTable {};

// A new object of the class of that name, which is defined, derived from TMSTable, on first use.
Value tMyTable(Text name) {
    name = name.trimmed().upper();
    if (name.empty()) return Value();
    Runtime& rt = runtime();
    Class* made = rt.findClass(name.view());
    if (!made) made = rt.defineClass<NamedMsTable>(name.str().c_str(), "TMSTABLE").get();
    if (!made->create) return Value();
    return Value(made->create().get());
}

} // namespace

bool TMSDataBase::CreateTable(Text table, const Array& structure, const Value&) {
    table = table.trimmed();
    if (table.empty()) {
        core::upcall::showError(core::translate("Debe entrar un nombre de tabla correcto"_t, 1029), cName());
        return false;
    }
    if (structure.size() == 0) {
        core::upcall::showError(core::translate("Debe entrar la estructura de tabla"_t, 1030), cName());
        return false;
    }
    if (ExistTable(table)) {
        core::upcall::showError(
            core::translate("La tabla "_t, 1031) + table + core::translate(" ya existe..."_t, 1032), cName());
        return false;
    }
    Ref<TMSTable> made = make<TMSTable>();
    made->Create(Value(this), table, structure, Text());
    return ExistTable(table);
}

void bindNativeTableClasses(Runtime& rt) {
    rt.function("TMYTABLE", &tMyTable);
}

} // namespace data
