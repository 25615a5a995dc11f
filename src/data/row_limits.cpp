// Row limits by table: a table registered here gets " LIMIT " + n on every table object whose
// statement has none, so that large tables stay cheap to browse. The list is oVx:aLimit, rows
// {TABLE, n}.
#include "data/row_limits.h"

#include "data/query_text.h"
#include "platform/xbase/setting.h"

namespace data {

using namespace xb;

namespace {

inline Setting<Value> aLimit{"aLimit"};

Array limitList() {
    Value v = aLimit.value();
    if (v.isArray()) return v.array();
    Array list;
    aLimit.setValue(Value(list));
    return list;
}

bool setLimitRec(const Text& table, long long rows) {
    Text name = table.trimmed().upper();
    if (name.empty()) return false;
    Array list = limitList();
    for (Value& row : list)
        if (row.isArray() && textOf(row.array().at1(1)) == name) {
            row.array()[1] = Value(rows);
            return true;
        }
    list.append(Value(Array{Value(name), Value(rows)}));
    return true;
}

long long getLimitRec(const Text& sql) {
    return rowLimit(sql);
}

} // namespace

long long rowLimit(const Text& sqlOrTable) {
    Text name =
        (findOutsideQuotes(sqlOrTable, " FROM ") == Text::npos ? sqlOrTable : statementTable(sqlOrTable))
            .trimmed()
            .upper();
    Value v = aLimit.value();
    if (!v.isArray() || name.empty()) return 0;
    for (const Value& row : v.array())
        if (row.isArray() && textOf(row.array().at1(1)).trimmed().upper() == name) {
            Value n = row.array().at1(2);
            return n.isNumber() ? n.integer() : 0;
        }
    return 0;
}

void bindRowLimits(Runtime& rt) {
    rt.function("SETLIMITREC", &setLimitRec);
    rt.function("GETLIMITREC", &getLimitRec);
}

} // namespace data
