// Opening, closing and selecting work areas; NETERR; creating tables.
#include "platform/dbf/bind.h"
#include "platform/dbf/dbf_error.h"
#include "platform/host/path.h"

#include <algorithm>
#include <utility>

namespace dbf {

namespace {

xb::Text aliasFromPath(const std::string& path) {
    std::size_t slash = path.find_last_of("/\\");
    std::string base = path.substr(slash == std::string::npos ? 0 : slash + 1);
    return xb::Text(base.substr(0, base.rfind('.'))).upper();
}

// DBUSEAREA(lNewArea, cDriver, cName, cAlias, lShared, lReadOnly). A table in use elsewhere in a
// way that excludes this use sets NETERR() and opens nothing.
bool useArea(bool newArea, const xb::Value&, const xb::Text& name, const xb::Text& alias,
             std::optional<bool> shared, bool readOnly) {
    DbfWorkAreas& all = areas();
    all.netErr = false;
    int n = newArea ? all.freeArea() : all.selected();
    if (n == 0) tableError(xb::EG_LIMIT, "DBUSEAREA");
    all.closeArea(n);
    std::string path = tablePath(name);
    xb::Text aliasName = alias.trimmed().empty() ? aliasFromPath(path) : alias.trimmed().upper();
    int taken = all.areaOf(xb::Value(aliasName));
    if (taken && all.area(taken) && taken != n)
        tableError(xb::EG_DUPALIAS, "DBUSEAREA", path, xb::Text(aliasName).toUtf8());
    bool isShared = shared.value_or(!xb::runtime().sets.exclusive());
    bool conflict = false;
    auto table = DbfTable::open(path, isShared, readOnly, &conflict);
    all.select(n);
    if (!table) {
        all.netErr = true;
        return false;
    }
    WorkArea& area = all.openArea(n);
    area.alias = aliasName;
    area.table = std::move(table);
    std::string index = indexPathFor(area.table->path());
    const xb::Value& autoOpen = xb::runtime().sets[xb::SET_AUTOPEN];
    // Only an index that the header claims: a table made again under an old name has none yet.
    if ((!autoOpen.isLogical() || autoOpen.logical()) && area.table->hasStructuralIndex() &&
        host::fileExists(index)) {
        try {
            area.addBag(index);
        } catch (...) {
            all.closeArea(n);
            throw;
        }
    }
    area.goTop();
    return true;
}

void closeArea() {
    areas().closeArea(areas().selected());
}
void closeAll() {
    areas().closeAll();
}

// DBSELECTAREA(n | alias): 0 selects the first free area.
void selectArea(xb::Value which) {
    DbfWorkAreas& all = areas();
    const xb::Value& v = which.deref();
    int n = v.isNumber() && v.integer() == 0 ? all.freeArea() : all.areaOf(v);
    if (n == 0)
        tableError(xb::EG_NOALIAS, "DBSELECTAREA", {}, v.isText() ? v.text().toUtf8() : std::string());
    all.select(n);
}

// SELECT([alias]): the number of the area an alias names (0 when none), or the current one.
int selectFunction(xb::Value which) {
    if (which.deref().isNil()) return areas().selected();
    return areas().areaOf(which);
}

xb::Text aliasOf(std::optional<int> n) {
    WorkArea* a = areas().area(n.value_or(areas().selected()));
    return a ? a->alias : xb::Text();
}

bool used() {
    return areas().current() != nullptr;
}

// RDDLIST(): the drivers the program has, DBF files with compound indexes alone; RDDNAME(): the
// driver of the current area, "" when none is open there.
xb::Array rddList() {
    return xb::Array{xb::Value(xb::Text("DBFCDX"))};
}
xb::Text rddName() {
    return areas().current() ? xb::Text("DBFCDX") : xb::Text();
}

// NETERR([lNew]): whether the last open or append failed for another process.
bool netErr(std::optional<bool> set) {
    bool previous = areas().netErr;
    if (set) areas().netErr = *set;
    return previous;
}

// DBCREATE(cFile, aStruct [, cDriver, lNew, cAlias]): aStruct holds {name, type, length, decimals}.
bool create(const xb::Text& name, const xb::Array& structure, const xb::Value&, std::optional<bool> open,
            const xb::Text& alias) {
    std::vector<FieldInfo> fields;
    for (const xb::Value& row : structure) {
        if (!row.deref().isArray() || row.deref().array().size() < 3)
            tableError(xb::EG_ARG, "DBCREATE", name.view(), "Estructura no válida");
        xb::Array r = row.deref().array();
        FieldInfo f;
        f.name = r[0].deref().text();
        f.type = r[1].deref().text().empty() ? 'C' : r[1].deref().text()[0];
        // Out of range stays out of range (never wraps into a valid width).
        auto bounded = [](long long v) { return static_cast<int>(std::clamp<long long>(v, -1, 65536)); };
        f.length = bounded(r[2].deref().integer());
        f.decimals = r.size() > 3 ? bounded(r[3].deref().integer()) : 0;
        fields.push_back(f);
    }
    std::string path = tablePath(name);
    DbfTable::create(path, fields);
    if (open) return useArea(*open, {}, name, alias, std::nullopt, false);
    return true;
}

} // namespace

void bindAreaFunctions(xb::Runtime& rt) {
    rt.function("DBUSEAREA", &useArea);
    rt.function("DBCLOSEAREA", &closeArea);
    rt.function("DBCLOSEALL", &closeAll);
    rt.function("DBSELECTAREA", &selectArea);
    rt.function("SELECT", &selectFunction);
    rt.function("ALIAS", &aliasOf);
    rt.function("USED", &used);
    rt.function("NETERR", &netErr);
    rt.function("RDDLIST", &rddList);
    rt.function("RDDNAME", &rddName);
    rt.function("DBCREATE", &create);
}

} // namespace dbf
