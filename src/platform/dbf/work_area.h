// One work area: an open table with its index bags, the current record and its buffer, the order
// in use, the filter, relations to child areas and the locks this area holds.
//
// Shared use: the record count is read from the header again whenever the area moves, and the
// record again whenever it is read, so that what other processes appended or changed is seen;
// a change needs a lock on the record (or the file), taken between processes.
#pragma once

#include "platform/dbf/cdx.h"
#include "platform/dbf/table.h"
#include "platform/xbase/block.h"

#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <vector>

namespace xb {
class Runtime;
}

namespace dbf {

class DbfWorkAreas;

struct Relation {
    int child = 0;
    xb::Block expression;
    xb::Text text;
};

// What the next ORDCREATE takes besides key and tag: ordCondSet's FOR condition and direction.
struct OrderConditions {
    xb::Text forText;
    xb::Block forBlock;
    bool descending = false;
};

class WorkArea {
public:
    WorkArea(DbfWorkAreas& owner, int number)
        : owner_(owner)
        , number_(number) {}
    ~WorkArea();

    int number() const { return number_; }
    xb::Text alias;
    std::unique_ptr<DbfTable> table;

    // ---- position ----
    std::uint32_t recno() const { return recno_; }
    bool eof() const { return eof_; }
    bool bof() const { return bof_; }
    bool found() const { return found_; }
    void setFound(bool found) { found_ = found; }
    std::uint32_t recordCount();
    bool deleted() const { return !record_.empty() && record_[0] == '*'; }
    void goTo(std::uint32_t n);
    void goTop();
    void goBottom();
    void skip(long long n);
    bool seek(const xb::Value& key, bool soft, bool last);
    // Visible under SET DELETED and the filter.
    bool visible();

    // ---- fields ----
    xb::Value get(int field) const { return table->get(record_, field); }
    void put(int field, const xb::Value& value);
    void setDeleted(bool deleted);
    bool append(bool releaseLocks); // false with NETERR when the append lock was not had

    // ---- locks ----
    bool lockRecord(std::uint32_t n, bool releaseOthers);
    bool lockFile();
    void unlockRecord(std::uint32_t n);
    void unlockAll();
    bool isLocked(std::uint32_t n) const { return fileLocked_ || locks_.count(n) != 0; }
    std::vector<std::uint32_t> lockList() const { return {locks_.begin(), locks_.end()}; }

    // ---- orders ----
    struct Order {
        CdxFile* bag;
        CdxTag* tag;
    };
    const std::vector<Order>& orders() const { return orders_; }
    int order() const { return order_; }
    void setOrder(int n) { order_ = (n >= 0 && n <= static_cast<int>(orders_.size())) ? n : order_; }
    int orderOf(std::string_view tag) const; // 0 when none
    // Opens an index bag; `focus`: the first order comes into use when none was.
    void addBag(const std::string& path, bool focus = true);
    void clearBags(); // all but the structural bag
    void createOrder(const std::string& bag, const std::string& tag, const xb::Text& keyText, xb::Block key,
                     bool unique, const OrderConditions& conditions);
    void reindex();
    std::uint32_t keyNumber();
    std::uint32_t keyCount();
    // The key of the current record in a tag, nullopt when its condition leaves the record out.
    std::optional<KeyEntry> keyOf(CdxTag& tag);

    // ---- table-wide ----
    void pack();
    void zap();
    void commit();

    xb::Block filter;
    xb::Text filterText;
    std::vector<Relation> relations;
    // LOCATE's condition, kept for CONTINUE.
    xb::Block locateFor;
    xb::Block locateWhile;

    // Positions the children of relations after a move.
    void settle();
    const std::string& record() const { return record_; }

private:
    class IndexUpdate;
    class TableLock;
    void load(std::uint32_t n);
    // Catches up with a structural index that another opener made, and with tags that others
    // added or rebuilt; called under the bags' change guards before keys are updated.
    void followStructuralIndex();
    void followOrders();
    bool followsStructuralIndex() const;
    void learnKeyTypes(CdxFile& bag);
    // Builds every bag afresh beside its file from the records listed (the new number of each is
    // its position from 1), runs `change` on the table, and only then puts the new bags in place,
    // so that a failure before the swap leaves table and index as they were.
    void rebuildBags(const std::vector<std::uint32_t>& records, const std::function<void()>& change);
    void releaseFileRange();
    void loadEntry(const KeyEntry& e);
    void refresh();
    CdxTag* currentTag() const {
        return order_ > 0 ? orders_[static_cast<std::size_t>(order_ - 1)].tag : nullptr;
    }
    std::optional<KeyEntry> currentEntry();
    std::optional<KeyEntry> nextEntry(const KeyEntry& e, int direction);
    bool stepOne(int direction);
    void requireWritable(std::string_view operation);
    void requireExclusive(std::string_view operation);
    void ensureCompiled(CdxTag& tag);
    void rebuildOrders();
    xb::Value evaluate(const xb::Block& block);

    DbfWorkAreas& owner_;
    int number_;
    std::uint32_t recno_ = 0;
    bool eof_ = true, bof_ = true, found_ = false;
    std::string record_;
    std::optional<KeyEntry> entry_; // the entry of the current order the area stands on
    std::vector<std::unique_ptr<CdxFile>> bags_;
    std::vector<Order> orders_;
    int order_ = 0;
    std::uint64_t followed_ = 0; // the bags' generations when the orders were last built
    std::set<std::uint32_t> locks_;
    bool fileLocked_ = false;
    bool settling_ = false;
};

} // namespace dbf
