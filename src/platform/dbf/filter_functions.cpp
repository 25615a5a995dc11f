// Filters, relations, LOCATE/CONTINUE and DBEVAL: the ways scripts walk a table by a condition.
#include "platform/dbf/bind.h"
#include "platform/dbf/dbf_error.h"
#include "platform/dbf/record_scope.h"
#include "platform/xbase/operators.h"

#include <utility>

namespace dbf {

namespace {

void setFilter(xb::Block block, const xb::Text& text) {
    WorkArea& a = current("DBSETFILTER");
    if (!block && !text.empty() && areas().compiler) block = areas().compiler(text);
    a.filter = block;
    a.filterText = text;
}

void clearFilter() {
    if (WorkArea* a = areas().current()) {
        a->filter = xb::Block();
        a->filterText = {};
    }
}

xb::Text filterText() {
    WorkArea* a = areas().current();
    return a ? a->filterText : xb::Text();
}

// DBSETRELATION(alias | n, bExpr, cExpr): the child follows this area by key (when it has an
// order) or by record number.
void setRelation(const xb::Value& child, xb::Block block, const xb::Text& text) {
    WorkArea& a = current("DBSETRELATION");
    int n = areas().areaOf(child);
    if (!n || !areas().area(n)) tableError(xb::EG_NOALIAS, "DBSETRELATION");
    if (!block && areas().compiler) block = areas().compiler(text);
    if (!block) tableError(xb::EG_ARG, "DBSETRELATION");
    a.relations.push_back(Relation{n, block, text});
    // A relation that leads back to this area (or into itself) is refused.
    try {
        a.settle();
    } catch (...) {
        if (WorkArea* still = areas().area(areas().selected()); still == &a && !a.relations.empty())
            a.relations.pop_back();
        throw;
    }
}

void clearRelation() {
    if (WorkArea* a = areas().current()) a->relations.clear();
}

// DBRELATION(n) and DBRSELECT(n): the key text and the child area of this area's n-th relation;
// "" and 0 when it has none.
xb::Text relationText(long long n) {
    WorkArea* a = areas().current();
    if (!a || n < 1 || n > static_cast<long long>(a->relations.size())) return xb::Text();
    return a->relations[static_cast<std::size_t>(n - 1)].text;
}

long long relationArea(long long n) {
    WorkArea* a = areas().current();
    if (!a || n < 1 || n > static_cast<long long>(a->relations.size())) return 0;
    return a->relations[static_cast<std::size_t>(n - 1)].child;
}

// DBEVAL(bBlock, bFor, bWhile, nNext, nRecord, lRest).
void dbEval(xb::Block body, xb::Block forCondition, xb::Block whileCondition, std::optional<long long> next,
            std::optional<long long> record, bool rest) {
    WorkArea& a = current("DBEVAL");
    walk(a, RecordScope{std::move(forCondition), std::move(whileCondition), next, record, rest}, [&] {
        body();
        return true;
    });
}

// __DBLOCATE(bFor, bWhile, nNext, nRecord, lRest): stops on the first record that satisfies FOR.
void locate(const xb::Block& forCondition, const xb::Block& whileCondition, std::optional<long long> next,
            std::optional<long long> record, bool rest) {
    WorkArea& a = current("__DBLOCATE");
    a.locateFor = forCondition;
    a.locateWhile = whileCondition;
    bool hit = false;
    walk(a, RecordScope{forCondition, whileCondition, next, record, rest}, [&] {
        hit = true;
        return false;
    });
    if (!hit && !a.eof() && !record) a.goTo(0);
    a.setFound(hit);
}

// __DBCONTINUE(): the next record after this one that satisfies the last LOCATE's condition.
void continueLocate() {
    WorkArea& a = current("__DBCONTINUE");
    bool hit = false;
    if (a.locateFor && !a.eof()) {
        a.skip(1);
        walk(a, RecordScope{a.locateFor, a.locateWhile, std::nullopt, std::nullopt, true}, [&] {
            hit = true;
            return false;
        });
    }
    a.setFound(hit);
}

} // namespace

void bindFilterFunctions(xb::Runtime& rt) {
    rt.function("DBSETFILTER", &setFilter);
    rt.function("DBCLEARFILTER", &clearFilter);
    rt.function("DBFILTER", &filterText);
    rt.function("DBSETRELATION", &setRelation);
    rt.function("DBCLEARRELATION", &clearRelation);
    rt.function("DBRELATION", &relationText);
    rt.function("DBRSELECT", &relationArea);
    rt.function("DBEVAL", &dbEval);
    rt.function("__DBLOCATE", &locate);
    rt.function("__DBCONTINUE", &continueLocate);
}

} // namespace dbf
