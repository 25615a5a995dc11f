// The company data sources: one entry for each row of the company table VXEMPRESA, a copy of the
// first data source on the company's own database, user and password.
#include "core/core.h"
#include "core/upcalls.h"
#include "data/connection_registry.h"
#include "data/connection_rows.h"
#include "data/server_setup.h"

namespace data {

using namespace xb;

namespace {

enum Column : std::size_t { database, dataSource, companyName, password, login };
enum EntryField : std::size_t { eName = 0, eUser = 1, ePassword = 2, eDatabase = 6, eDescription = 8 };

Text upperTrimmed(const Value& v) {
    return textOf(v).trimmed().upper();
}

} // namespace

// DSNADDEMP(): the data-source list read again, with one entry for each company row.
Array dsnAddEmp() {
    core::upcall::callByName("LOADDSN", {});
    Array list = core::dataSources();
    if (list.size() == 0 || !list[0].isArray()) return list;
    const Array first = list[0].array();
    const Value connection = openDataSource(Text("."));
    const auto rows =
        rowsOf(connection, "SELECT EMP_BD,EMP_DSN,EMP_NOMBRE,EMP_CLAVE,EMP_LOGIN FROM VXEMPRESA");
    if (!rows) return list;
    for (const Value& v : *rows) {
        if (!v.isArray() || v.array().size() <= login) continue;
        const Array row = v.array();
        Array entry = first.shallowCopy();
        entry[eName] = Value(upperTrimmed(row[dataSource]));
        if (!upperTrimmed(row[login]).empty()) entry[eUser] = Value(upperTrimmed(row[login]));
        if (!upperTrimmed(row[password]).empty()) entry[ePassword] = Value(upperTrimmed(row[password]));
        entry[eDatabase] = Value(upperTrimmed(row[database]));
        entry[eDescription] = Value(upperTrimmed(row[companyName]));
        list.append(Value(entry));
    }
    core::setDataSources(list);
    return core::dataSources();
}

void bindCompanySources(Runtime& rt) {
    rt.function("DSNADDEMP", &dsnAddEmp);
}

} // namespace data
