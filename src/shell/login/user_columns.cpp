// The columns of a user's row. A row whose OPE_ENCRIP holds true keeps its name, position and
// password scrambled (ENCRIPT); these functions give them back as they were typed.
#include "core/sql_literals.h"
#include "core/upcalls.h"
#include "data/open_table.h"
#include "data/table.h"
#include "platform/xbase/setting.h"
#include "shell/login/login.h"
#include "shell/start_up.h"

namespace shell::login {

using namespace xb;

namespace {

// A column name as a statement may hold it: letters, digits and the underscore.
bool plainName(const Text& name) {
    if (name.empty()) return false;
    for (char c : name.view())
        if (!(std::isalnum(static_cast<unsigned char>(c)) || c == '_')) return false;
    return true;
}

// What a stored flag says: a logical, a number other than zero, or a text such as "1", "T", "S".
bool flagOn(const Value& v) {
    if (v.isLogical()) return v.logical();
    if (v.isNumber()) return v.number() != 0;
    if (v.isText()) {
        const Text t = v.text().trimmed().upper();
        return t == "1" || t == "T" || t == ".T." || t == "S" || t == "Y";
    }
    return false;
}

} // namespace

Value userColumn(const Value& user, const Text& column) {
    const Text name = column.trimmed().upper();
    if (!plainName(name)) return Value();
    const Value number = user.isNil() ? member("cUsuario") : user;
    const Text sql = "SELECT " + name + ",OPE_ENCRIP FROM VXUSUARIOS WHERE OPE_NUMERO" +
                     core::comparison("=", number) + " LIMIT 1";
    Value opened =
        data::openTable(Value(sql), Value(true), Value(), Value(), Value(), Value(), Value(), Value());
    auto* table = dynamic_cast<data::TTable*>(opened.object());
    if (!table) return Value();
    Ref<data::TTable> hold(table);
    Value result;
    if (table->RecCount() > 0) {
        const Array row = table->rows()[0].array();
        result = row.at1(1);
        if (result.isText() && flagOn(row.at1(2)))
            result = core::upcall::callByName("ENCRIPT", {result, Value(false)});
    }
    table->End(true);
    return result;
}

void bindUserColumns(Runtime& rt) {
    rt.function("OPE_NOMBRE", [](const Value& user, const Value& column) {
        return userColumn(user, column.isText() && !column.text().trimmed().empty() ? column.text()
                                                                                    : Text("OPE_NOMBRE"));
    });
    rt.function("OPE_CARGO", [](const Value& user) { return userColumn(user, "OPE_CARGO"); });
    rt.function("OPE_CLAVE", [](const Value& user) { return userColumn(user, "OPE_CLAVE"); });
}

} // namespace shell::login
