// TVXLBX's Delete: the current row (or the row of a key given) deleted from the list's table,
// after the user's yes, and the list read again with its totals.
//
// A row is deleted only by a condition that names it alone. When the list's key fields come from
// nowhere but its ORDER BY (or its first field), that condition may match several rows; it is
// then refused rather than let the server take any one of them. A delete that fails, or finds
// nothing to delete, answers false and leaves no audit entry and runs no post-delete script.
#include "core/conversions.h"
#include "core/upcalls.h"
#include "data/row_transaction.h"
#include "data/table.h"
#include "lists/key_rows.h"
#include "lists/list_browser.h"
#include "lists/list_module.h"
#include "lists/settings.h"
#include "platform/xbase/array.h"
#include "script/runner.h"
#include "ui/xbrowse.h"

#include <algorithm>

namespace lists {

using namespace xb;

namespace {

// The names of a comma list, trimmed and upper case, without " DESC" or " ASC".
std::vector<Text> fieldNames(const Text& list) {
    std::vector<Text> names;
    for (const Text& piece : core::splitPieces(list, ",")) {
        Text name = piece.trimmed().upper();
        for (std::string_view word : {" DESC", " ASC"})
            if (name.endsWith(word)) name = name.substr(0, name.size() - word.size()).trimmed();
        if (!name.empty()) names.push_back(name);
    }
    return names;
}

bool holdsOr(const Text& condition) {
    const Text up = " " + condition.upper() + " ";
    for (std::string_view sep : {" OR ", ")OR ", " OR(", ")OR("})
        if (up.find(sep) != Text::npos) return true;
    return false;
}

Text withoutWhere(const Text& condition) {
    Text t = condition.trimmed();
    const Text up = t.upper();
    if (up.startsWith("WHERE") && (up.size() == 5 || up[5] == ' ' || up[5] == '('))
        return t.substr(5).trimmed();
    return t;
}

void audit(const Value& list, const Value& table, const Text& key) {
    std::vector<Value> args{Value(Text("DELI")), Value(), table, Value(key), Value(), list};
    script::runInstallationScript("AUDITORIA", std::move(args));
}

} // namespace

bool TVxLbx::Delete(const Value& message, const Value& ask, const Value&, const Value& keyValue,
                    const Value& keyFields, const Value& sqlDelete, const Value& scriptName) {
    Ref<TVxLbx> self(this);
    Value me(this);
    data::TTable* t = objectAs<data::TTable>(oCursor());
    if (!t) return false;
    const Text table = textIn(cTable()).trimmed();

    // The key fields: the caller's, the list's, else its first field. Those the list took from its
    // ORDER BY, or its first field, are no promise that the key names one row.
    std::vector<Text> fields = fieldNames(textIn(keyFields));
    bool presumed = false;
    if (fields.empty()) {
        fields = fieldNames(textIn(cPrimary()));
        presumed = fields.empty() || fields == fieldNames(textIn(cOrderBy()));
    }
    if (fields.empty()) {
        const Value first = t->FieldName(1);
        if (first.isText() && !first.text().trimmed().empty())
            fields.push_back(first.text().trimmed().upper());
    }
    if (fields.empty()) return false;

    Text keyText, condition;
    if (keyValue.isNil()) {
        Text missing;
        for (const Text& f : fields)
            if (t->FieldPos(Value(f)) == 0) missing += (missing.empty() ? Text() : Text(",")) + f;
        if (!missing.empty()) {
            showError("Requiere campos "_t + missing);
            return false;
        }
        // The row the grid shows is the one deleted; an empty list has none.
        if (t->RecCount() == 0) return false;
        if (auto* g = dynamic_cast<ui::TXBrowse*>(oBrw().object()))
            if (long long at = numberOf(g->nArrayAt.value()); at >= 1 && at <= t->RecCount()) t->GoTo(at);
        for (const Text& f : fields) {
            const Value v = t->FieldGet(Value(f));
            keyText += (keyText.empty() ? Text() : Text(",")) + core::asText(v).trimmed();
            condition += (condition.empty() ? Text() : Text(" AND ")) + f +
                         textIn(data::call("GETWHERE", {Value(Text("=")), v}));
        }
    } else {
        keyText = core::asText(keyValue).trimmed();
        condition = fields.front() + textIn(data::call("GETWHERE", {Value(Text("=")), keyValue}));
    }

    if (truthOf(ask, true)) {
        const Text question = (message.isText() ? message.text() : "Clave "_t + keyText) + "\r\n" + "De " +
                              textIn(sendIf(oWnd(), "cTitle")).trimmed();
        if (!truthOf(data::call("MSGNOYES", {Value(question), Value(Text(" Borrar Registro "))})))
            return false;
    }

    // The list's scope narrows the rows too; a scope holding OR stays whole under the AND.
    if (Text scope = withoutWhere(textIn(cScope())); !scope.empty()) {
        if (holdsOr(scope)) scope = "(" + scope + ")";
        condition = condition.empty() ? scope : condition + " AND " + scope;
    }

    // How many rows the condition names: none is nothing to delete; several under a presumed key
    // is refused.
    const std::optional<long long> rows = rowsNamed(table, condition, oDb());
    if (rows == 0) return false;
    if (rows > 1 && presumed) {
        refuseSeveralRows(keyText, *rows, table, "borra", " Borrar Registro "_t);
        return false;
    }

    const bool mySql = textIn(vx::cTypeBD.get()).trimmed().upper() == "MYSQL";
    const Text limit = mySql ? Text(" LIMIT 1") : Text();
    Text shown;
    bool deleted = false;
    if (truthOf(sqlDelete, true)) {
        deleted =
            truthOf(data::call("SQLDELETE", {Value(table), Value(condition + limit), Value(false), oDb()}));
        shown = "DELETE FROM "_t + table + " WHERE " + condition + limit;
        data::call("VXWRITE", {Value("TEMP\\"_t + table + "_DELETE.SQL"), Value(shown)});
    } else {
        // The row itself, and what refers to it: dependants that block stop the delete, those
        // whose links cascade go with it.
        shown = "SELECT * FROM "_t + table + " WHERE " + condition + limit;
        Value row = data::call("OPENTABLE", {Value(shown), Value(true), oDb()});
        data::TTable* read = objectAs<data::TTable>(row);
        if (!read || read->RecCount() == 0) {
            if (read) read->End(true);
            return false;
        }
        read->GoTo(1);
        if (!truthOf(lDeleteRef()) && truthOf(data::call("ISINTREF", {Value(table)}))) {
            Value check = data::call("INTREF", {row});
            if (!truthOf(data::send(check, "IsDelete"))) {
                script::runInstallationScript(
                    "DELETEMSG", {Value(keyText), Value(), Value(table), memberOf(check, "aList")});
                read->End(true);
                return false;
            }
            // The cascade and the row go together: a row the server refuses keeps its dependants.
            data::RowTransaction together(oDb().isObject() ? oDb() : data::call("GETODBC", {Value(table)}));
            const bool cascaded = truthOf(data::send(check, "Delete"));
            read->End(true);
            deleted = cascaded && truthOf(data::call("SQLDELETE", {Value(table), Value(condition + limit),
                                                                   Value(false), oDb()}));
            together.end(deleted);
        } else {
            read->End(true);
            deleted = truthOf(
                data::call("SQLDELETE", {Value(table), Value(condition + limit), Value(false), oDb()}));
        }
    }
    if (!deleted) return false;
    audit(me, cTable(), keyText);
    if (table.upper() == "VXTABLAS") data::call("LOADTABLAS", {Value(true)});
    if (truthOf(vx::lTracerSql.get())) showInfo(shown, "Borrar Registro"_t);

    // The list read again, its totals with it; an empty list offers its NEW button, when the user
    // may include.
    Refresh(Value(false), Value());
    t = objectAs<data::TTable>(oCursor());
    if (t && t->RecCount() == 0) {
        if (auto* g = dynamic_cast<ui::TXBrowse*>(oBrw().object())) {
            g->nArrayAt = Value(0);
            g->Refresh(Value(true));
        }
        if (const long long button = buttonOfType("NEW"); button > 0 && buttonAllowed(button)) {
            const Value option = aBtns().array().at1(static_cast<std::size_t>(button)).array().at1(6);
            RunAction(Value(button), option, Value(true));
        }
    }

    script::runInstallationScript("LBXPOSTDELETE", {me});
    if (Text name = textIn(scriptName).trimmed(); !name.empty()) script::runInstallationScript(name, {me});
    return true;
}

} // namespace lists
