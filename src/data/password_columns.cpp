// Whether a table holds a password column, as the server says: the statement logs ask it for an
// INSERT that gives no column list, whose words cannot show which literal is a password. The
// answer is kept for each table while the runtime lives; a table the server cannot describe is
// asked again next time.
#include "core/password_masking.h"
#include "data/connection_rows.h"
#include "data/dictionary.h"
#include "data/statement_files.h"

#include <map>

namespace data {

using namespace xb;

namespace {

struct PasswordTables {
    std::map<std::string, bool, std::less<>> known; // upper-case table name -> holds a password
    bool asking = false;                            // a lookup is running (its own logs ask nothing)
};

bool tableHasPassword(Text table) {
    table = table.trimmed().upper();
    if (table.empty()) return false;
    PasswordTables& state = runtimeState<PasswordTables>();
    if (auto found = state.known.find(table.view()); found != state.known.end()) return found->second;
    if (state.asking) return false;
    state.asking = true;
    struct Done {
        bool& flag;
        ~Done() { flag = false; }
    } done{state.asking};
    const Value connection = connectionOfTable(table);
    if (!connection.isObject()) return false;
    std::optional<Array> rows = rowsOf(connection, "SHOW COLUMNS FROM " + table);
    if (!rows) return false;
    bool holds = false;
    for (const Value& row : *rows)
        if (row.isArray() && !row.array().empty() && row.array().at1(1).isText() &&
            core::namesPassword(row.array().at1(1).text().trimmed().view()))
            holds = true;
    state.known.emplace(std::string(table.view()), holds);
    return holds;
}

} // namespace

void bindPasswordColumns(Runtime& rt) {
    rt.function("TABLEHASPASSWORD", &tableHasPassword);
}

} // namespace data
