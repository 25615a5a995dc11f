// Index orders: creating tags, opening bags, choosing the order, keys, and PACK and ZAP.
#include "platform/dbf/bind.h"
#include "platform/dbf/dbf_error.h"

#include <utility>

namespace dbf {

namespace {

// An order named by number or tag name; 0 when none matches. NIL: the current order.
int orderArgument(WorkArea& a, const xb::Value& v) {
    // Orders count from 1, so callers subtract 1 to index orders(), and must test for 0 first.
    const xb::Value& o = v.deref();
    if (o.isNil()) return a.order();
    // The range is tested on the 64-bit value before it is narrowed to int. With three orders, 3
    // stays 3, while 4 and -1 both give 0.
    if (o.isNumber())
        return o.integer() >= 0 && o.integer() <= static_cast<long long>(a.orders().size())
                   ? static_cast<int>(o.integer())
                   : 0;
    if (o.isText()) return a.orderOf(o.text().trimmed().view());
    return 0;
}

// ORDCONDSET(cFor, bFor, lAll, bWhile, bEval, nInterval, nStart, nNext, nRecord, lRest, lDescend):
// the FOR condition and direction of the next ORDCREATE.
bool ordCondSet(xb::Args args) {
    // The conditions wait in the shared areas() object, not in a work area, until ordCreate takes
    // them. A FOR text or block that is not given is stored empty, so nothing of an earlier
    // ORDCONDSET remains.
    OrderConditions& c = areas().nextConditions;
    c.forText = args[0].isText() ? args[0].text().trimmed() : xb::Text();
    c.forBlock = args[1].isBlock() ? args[1].block() : xb::Block();
    // The direction is the eleventh argument; the count is tested first because scripts may pass
    // fewer.
    c.descending = args.count() > 10 && args[10].isLogical() && args[10].logical();
    return true;
}

// ORDCREATE(cBag, cTag, cKey, bKey, lUnique).
void ordCreate(const xb::Text& bag, const xb::Text& tag, const xb::Text& keyText, xb::Block key,
               std::optional<bool> unique) {
    WorkArea& a = current("ORDCREATE");
    // Copied and cleared before the order is made, so the conditions serve one ORDCREATE, and a
    // failure in createOrder does not hand them to the next.
    OrderConditions c = areas().nextConditions;
    areas().nextConditions = {};
    // An empty bag name goes on as an empty path instead of being given the .CDX extension, which
    // would make it look like a named file.
    std::string bagPath = bag.trimmed().empty() ? std::string() : tablePath(bag, ".CDX");
    a.createOrder(bagPath, tag.trimmed().upper().str(), keyText.trimmed(), std::move(key),
                  unique.value_or(xb::runtime().sets[xb::SET_UNIQUE].isLogical() &&
                                  xb::runtime().sets[xb::SET_UNIQUE].logical()),
                  c);
}

void ordListAdd(const xb::Text& bag) {
    WorkArea& a = current("ORDLISTADD");
    a.addBag(tablePath(bag, ".CDX"));
}

void ordListClear() {
    current("ORDLISTCLEAR").clearBags();
}

// ORDSETFOCUS([tag | n]): the tag name in focus before; the new order when given.
xb::Text ordSetFocus(xb::Value which) {
    WorkArea* a = areas().current();
    if (!a) return {};
    // Taken before setOrder runs, because afterwards order() no longer tells which tag was in
    // focus.
    xb::Text previous =
        a->order() ? xb::Text(a->orders()[static_cast<std::size_t>(a->order() - 1)].tag->name()) : xb::Text();
    // A name or number that matches nothing arrives as 0, so it leaves no order in focus instead
    // of keeping the old one.
    if (!which.deref().isNil()) a->setOrder(orderArgument(*a, which));
    return previous;
}

xb::Text ordKey(const xb::Value& which) {
    WorkArea* a = areas().current();
    if (!a) return {};
    // NIL asks about the order in focus. When there is none, or the argument matches nothing, n is
    // 0 and the result is an empty text; ordFor, ordName and ordBagName follow the same pattern.
    int n = orderArgument(*a, which);
    return n ? a->orders()[static_cast<std::size_t>(n - 1)].tag->keyText() : xb::Text();
}

xb::Text ordFor(const xb::Value& which) {
    WorkArea* a = areas().current();
    if (!a) return {};
    int n = orderArgument(*a, which);
    return n ? a->orders()[static_cast<std::size_t>(n - 1)].tag->forText() : xb::Text();
}

xb::Text ordName(const xb::Value& which) {
    WorkArea* a = areas().current();
    if (!a) return {};
    int n = orderArgument(*a, which);
    return n ? xb::Text(a->orders()[static_cast<std::size_t>(n - 1)].tag->name()) : xb::Text();
}

xb::Text ordBagName(const xb::Value& which) {
    WorkArea* a = areas().current();
    if (!a) return {};
    int n = orderArgument(*a, which);
    return n ? xb::Text(a->orders()[static_cast<std::size_t>(n - 1)].bag->path()) : xb::Text();
}

int ordCount() {
    WorkArea* a = areas().current();
    return a ? static_cast<int>(a->orders().size()) : 0;
}

int indexOrd() {
    WorkArea* a = areas().current();
    return a ? a->order() : 0;
}

xb::Text indexKey(std::optional<int> n) {
    WorkArea* a = areas().current();
    if (!a) return {};
    // Here 0 means the order in focus, as a missing number does, whereas ORDKEY(0) gives an empty
    // text. With no order in focus the result is still 0, and the range test below catches it.
    int order = n.value_or(0) == 0 ? a->order() : *n;
    if (order < 1 || order > static_cast<int>(a->orders().size())) return {};
    return a->orders()[static_cast<std::size_t>(order - 1)].tag->keyText();
}

void reindex() {
    current("DBREINDEX").reindex();
}

// The position comes from the work area's own keyNumber(); without a current area it is 0.
long long ordKeyNo() {
    WorkArea* a = areas().current();
    return a ? a->keyNumber() : 0;
}

long long ordKeyCount() {
    WorkArea* a = areas().current();
    return a ? a->keyCount() : 0;
}

void pack() {
    current("__DBPACK").pack();
}
void zap() {
    current("__DBZAP").zap();
}

} // namespace

void bindOrderFunctions(xb::Runtime& rt) {
    rt.function("ORDCONDSET", &ordCondSet);
    rt.function("ORDCREATE", &ordCreate);
    rt.function("ORDLISTADD", &ordListAdd);
    rt.function("ORDLISTCLEAR", &ordListClear);
    rt.function("ORDSETFOCUS", &ordSetFocus);
    rt.function("ORDKEY", &ordKey);
    rt.function("ORDFOR", &ordFor);
    rt.function("ORDNAME", &ordName);
    rt.function("ORDBAGNAME", &ordBagName);
    rt.function("ORDCOUNT", &ordCount);
    rt.function("INDEXORD", &indexOrd);
    rt.function("INDEXKEY", &indexKey);
    rt.function("DBREINDEX", &reindex);
    rt.function("ORDKEYNO", &ordKeyNo);
    rt.function("ORDKEYCOUNT", &ordKeyCount);
    rt.function("__DBPACK", &pack);
    rt.function("__DBZAP", &zap);
}

} // namespace dbf
