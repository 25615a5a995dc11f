#include "platform/dbf/work_areas.h"

#include "platform/dbf/dbf_error.h"
#include "platform/xbase/runtime.h"

namespace dbf {

DbfWorkAreas::~DbfWorkAreas() = default;

WorkArea* DbfWorkAreas::area(int n) {
    auto it = areas_.find(n);
    return it == areas_.end() ? nullptr : it->second.get();
}

WorkArea& DbfWorkAreas::require(std::string_view operation) {
    WorkArea* a = current();
    if (!a) tableError(xb::EG_NOTABLE, operation);
    return *a;
}

int DbfWorkAreas::freeArea() const {
    for (int n = 1; n <= maxAreas; ++n)
        if (!areas_.count(n)) return n;
    return 0;
}

WorkArea& DbfWorkAreas::openArea(int n) {
    closeArea(n);
    auto& slot = areas_[n];
    slot = std::make_unique<WorkArea>(*this, n);
    return *slot;
}

void DbfWorkAreas::closeArea(int n) {
    auto it = areas_.find(n);
    if (it == areas_.end()) return;
    // Relations of other areas into this one end with it.
    for (auto& [number, a] : areas_)
        std::erase_if(a->relations, [&](const Relation& r) { return r.child == n; });
    std::unique_ptr<WorkArea> gone = std::move(it->second);
    areas_.erase(it);
}

void DbfWorkAreas::closeAll() {
    while (!areas_.empty())
        closeArea(areas_.begin()->first);
    selected_ = 1;
}

int DbfWorkAreas::areaOf(const xb::Value& value) {
    const xb::Value& v = value.deref();
    if (v.isNumber()) {
        long long n = v.integer();
        return n >= 1 && n <= maxAreas ? static_cast<int>(n) : 0;
    }
    if (!v.isText()) return 0;
    xb::Text name = v.text().trimmed();
    for (auto& [n, a] : areas_)
        if (xb::sameName(a->alias.view(), name.view())) return n;
    if (name.size() == 1) {
        char c = xb::upperChar(name[0]);
        if (c >= 'A' && c <= 'L') return c - 'A' + 1;
    }
    return 0;
}

void DbfWorkAreas::select(int area) {
    if (area >= 1 && area <= maxAreas) selected_ = area;
}

bool DbfWorkAreas::getField(int n, xb::Symbol* field, xb::Value& out) {
    WorkArea* a = area(n);
    if (!a) return false;
    int i = a->table->fieldIndex(field->name.view());
    if (i < 0) return false;
    out = a->get(i);
    return true;
}

bool DbfWorkAreas::putField(int n, xb::Symbol* field, const xb::Value& value) {
    WorkArea* a = area(n);
    if (!a) return false;
    int i = a->table->fieldIndex(field->name.view());
    if (i < 0) return false;
    a->put(i, value);
    return true;
}

DbfWorkAreas& workAreas(xb::Runtime& runtime) {
    if (auto* areas = dynamic_cast<DbfWorkAreas*>(runtime.workAreas)) return *areas;
    // One set of areas per runtime. A runtime made where an ended one stood replaces its areas.
    static std::map<xb::Runtime*, std::unique_ptr<DbfWorkAreas>> store;
    auto& slot = store[&runtime];
    slot.reset();
    slot = std::make_unique<DbfWorkAreas>(runtime);
    runtime.workAreas = slot.get();
    return *slot;
}

} // namespace dbf
