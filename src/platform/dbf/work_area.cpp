/*
 * Keeps the position, the locks and the index tags of one work area in step with its table. Moves
 * go through load, which fills the record buffer and sets the end-of-file state; they follow the
 * current tag or, without one, the record numbers, pass over invisible records, and finish in
 * settle, which positions the related areas. Changes need a writable table and, when it is shared,
 * a lock; the keys before and after a change are computed from the buffer, so the index is touched
 * only where they differ. Rebuilds prepare new index files beside the old ones and swap them in
 * last.
 */
#include "platform/dbf/work_area.h"

#include "platform/dbf/dbf_error.h"
#include "platform/dbf/index_key.h"
#include "platform/dbf/work_areas.h"
#include "platform/host/path.h"
#include "platform/xbase/operators.h"
#include "platform/xbase/runtime.h"

#include <algorithm>
#include <chrono>
#include <thread>

namespace dbf {

using xb::operator""_t;

namespace {

// Locks between processes live beyond any real data: the header (appends) at the top, each
// record just below it, and the file lock over the whole range of record locks.
constexpr std::uint64_t headerLock = 0x7FFFFFFE;
// Record 1 is at 0x7FFFFFFD, record 2 one byte lower, and so on: higher record numbers have lower
// offsets.
constexpr std::uint64_t recordLock(std::uint32_t recno) {
    return headerLock - recno;
}
// The range starts at 0x3FFFFFFF, the lock of record 0x3FFFFFFF, and its last byte is 0x7FFFFFFE,
// the header lock. The file lock therefore excludes both record locks and appends of other
// processes.
constexpr std::uint64_t fileLockStart = headerLock - 0x3FFFFFFF;
constexpr std::uint64_t fileLockLength = 0x40000000;

// A value that is not logical counts as false, so a filter or condition giving a number or text
// admits no record.
bool isTrue(const xb::Value& v) {
    return v.deref().isLogical() && v.deref().logical();
}

void sortEntries(std::vector<KeyEntry>& entries, bool unique) {
    std::sort(entries.begin(), entries.end(),
              [](const KeyEntry& a, const KeyEntry& b) { return compareEntries(a, b) < 0; });
    // Sorting has brought equal keys together, which std::unique needs; the first entry of each
    // key in compareEntries order is the one kept.
    if (unique)
        entries.erase(std::unique(entries.begin(), entries.end(),
                                  [](const KeyEntry& a, const KeyEntry& b) { return a.key == b.key; }),
                      entries.end());
}

} // namespace

// Holds the change guard of every bag while keys are updated, so that the removal of an old key
// and the insertion of the new one are one change to other processes.
class WorkArea::IndexUpdate {
public:
    // The structural index is joined first so that its guard is taken with the others, and the
    // orders are checked last, under the guards. As this may rebuild orders_, create the object
    // before reading orders_ or keeping a pointer to a tag.
    explicit IndexUpdate(WorkArea& area) {
        area.followStructuralIndex();
        for (auto& b : area.bags_)
            if (!b->readOnly()) guards_.push_back(std::make_unique<CdxFile::Guard>(*b, true));
        area.followOrders();
    }

private:
    std::vector<std::unique_ptr<CdxFile::Guard>> guards_;
};

// A shared table's change lock: the file lock's range, which also holds off appends. Taken for
// the length of an operation that reads the whole table and must not miss a change.
class WorkArea::TableLock {
public:
    TableLock(WorkArea& area, std::string_view operation)
        : area_(area) {
        // Nothing is taken when the table is exclusive or the area already has the file lock;
        // taken_ then stays false and the destructor leaves that lock alone.
        if (!area.table->shared() || area.fileLocked_) return;
        // A single try without waiting: a record lock held by another process is enough to make it
        // fail.
        if (!area.table->file().tryLock(fileLockStart, fileLockLength))
            tableError(xb::EG_LOCK, operation, area.table->path(),
                       "La tabla está bloqueada por otro usuario");
        taken_ = true;
    }
    ~TableLock() {
        // Not a plain unlock of the range, since that would also drop the record locks the area
        // held before.
        if (taken_) area_.releaseFileRange();
    }
    // A copy would give the range back twice.
    TableLock(const TableLock&) = delete;
    TableLock& operator=(const TableLock&) = delete;

private:
    WorkArea& area_;
    bool taken_ = false;
};

// Gives back the locks and flushes. Script errors are swallowed because a destructor must not
// throw; table is empty when none was opened.
WorkArea::~WorkArea() {
    if (table) {
        try {
            unlockAll();
            commit();
        } catch (const xb::Break&) {
        }
    }
}

xb::Value WorkArea::evaluate(const xb::Block& block) {
    // The block runs with this area selected, for as long as the scope object lives, so that what
    // it reads of the current area comes from here and not from the caller's area.
    DbfWorkAreas::Selection selection(owner_, number_);
    return block();
}

void WorkArea::refresh() {
    // In exclusive use nobody else can append, so the count in memory holds.
    if (table->shared()) table->refreshCount();
}

std::uint32_t WorkArea::recordCount() {
    refresh();
    return table->recordCount();
}

// Fills record_, recno_ and eof_ together. A number outside the table, 0 by convention, gives the
// position past the end: a blank record numbered count + 1. bof_ is cleared, so callers that want
// it set do so afterwards.
void WorkArea::load(std::uint32_t n) {
    entry_.reset();
    if (n >= 1 && n <= table->recordCount() && table->read(n, record_)) {
        recno_ = n;
        eof_ = false;
    } else {
        recno_ = table->recordCount() + 1;
        record_ = table->blankRecord();
        eof_ = true;
    }
    bof_ = false;
}

void WorkArea::loadEntry(const KeyEntry& e) {
    load(e.recno);
    // After load, which clears entry_.
    entry_ = e;
}

bool WorkArea::visible() {
    // The test for the end comes first, as the blank record there is not a record; the deleted
    // flag is cheaper to check than the filter block.
    if (eof_) return false;
    if (owner_.runtime().sets.deleted() && deleted()) return false;
    if (filter) return isTrue(evaluate(filter));
    return true;
}

void WorkArea::settle() {
    // Relations that lead back to an area already being positioned would never end.
    if (settling_) tableError(xb::EG_ARG, "DBSETRELATION", table->path(), "Relación circular");
    settling_ = true;
    struct Done {
        bool& flag;
        ~Done() { flag = false; }
    } done{settling_};
    // A block may change the relations or close the child: walk a copy, find the child afresh.
    std::vector<Relation> current = relations;
    for (const Relation& r : current) {
        xb::Value v = evaluate(r.expression);
        WorkArea* child = owner_.area(r.child);
        if (!child) continue;
        // With an order the child is sought by key, and seek settles the child's own relations.
        // Otherwise the value is a record number; a parent at its end, or a value that is not a
        // number, sends the child past its end.
        if (child->currentTag() && !eof_)
            child->seek(v, false, false);
        else {
            child->refresh();
            child->load(eof_ ? 0
                             : static_cast<std::uint32_t>(v.deref().isNumber() ? v.deref().integer() : 0));
            child->settle();
        }
    }
}

void WorkArea::goTo(std::uint32_t n) {
    refresh();
    load(n);
    found_ = false;
    settle();
}

void WorkArea::ensureCompiled(CdxTag& tag) {
    // Blocks are compiled when first needed and kept in the tag. An order without a key block
    // cannot be used, so having no compiler is an error here.
    if (!tag.key) {
        if (!owner_.compiler)
            tableError(xb::EG_NOORDER, "INDEX", tag.name(), "No se puede evaluar la clave de "_t.view());
        tag.key = owner_.compiler(tag.keyText());
    }
    if (!tag.condition && !tag.forText().empty() && owner_.compiler)
        tag.condition = owner_.compiler(tag.forText());
}

// Makes the key of the record now in record_, not of the one on disk; put and setDeleted rely on
// this to get the keys before and after a change. No value means that the tag's condition leaves
// the record out.
std::optional<KeyEntry> WorkArea::keyOf(CdxTag& tag) {
    ensureCompiled(tag);
    if (tag.condition && !isTrue(evaluate(tag.condition))) return std::nullopt;
    xb::Value v = evaluate(tag.key);
    auto key = encodeKey(v, tag.keyLength());
    if (!key) tableError(xb::EG_DATATYPE, "INDEX", tag.name(), "Clave de tipo no válido"_t.view());
    // A tag whose type is not yet known takes it, and the matching pad byte, from the first key
    // made.
    if (!tag.keyTypeLetter) {
        tag.keyTypeLetter = keyType(v);
        tag.padByte = padByteFor(tag.keyTypeLetter);
    }
    return KeyEntry{*key, recno_};
}

std::optional<KeyEntry> WorkArea::currentEntry() {
    // The entry by which the area arrived is used while it still belongs to this record, which
    // saves evaluating the key again. Without it the current tag must exist, as its key is then
    // computed.
    if (entry_ && entry_->recno == recno_) return entry_;
    return keyOf(*currentTag());
}

std::optional<KeyEntry> WorkArea::nextEntry(const KeyEntry& e, int direction) {
    CdxTag* tag = currentTag();
    // Forward in a descending order is backward in the tree: direction 1 on a descending tag calls
    // before.
    bool up = (direction > 0) != tag->descending();
    return up ? tag->after(e) : tag->before(e);
}

// One visible record further; false (and nothing moved) at the end.
bool WorkArea::stepOne(int direction) {
    if (CdxTag* tag = currentTag()) {
        std::optional<KeyEntry> e = currentEntry();
        if (!e) {
            // The record is outside the tag (its condition): start from the nearest entry.
            ensureCompiled(*tag);
            auto key = encodeKey(evaluate(tag->key), tag->keyLength());
            // A key that cannot be encoded is replaced by blanks to have some place in the tree to
            // start from.
            e = KeyEntry{key.value_or(std::string(tag->keyLength(), ' ')), recno_};
        }
        for (auto next = nextEntry(*e, direction); next; next = nextEntry(*next, direction)) {
            loadEntry(*next);
            if (visible()) return true;
        }
        return false;
    }
    // Past the end recno_ is count + 1, so a step back tries the last record first.
    for (std::uint32_t n = recno_;;) {
        if (direction > 0 ? n >= table->recordCount() : n <= 1) return false;
        n = direction > 0 ? n + 1 : n - 1;
        load(n);
        if (visible()) return true;
    }
}

void WorkArea::goTop() {
    refresh();
    found_ = false;
    bool any = false;
    if (CdxTag* tag = currentTag()) {
        // The tree is kept ascending; the top of a descending order is its last entry.
        auto e = tag->descending() ? tag->last() : tag->first();
        for (; e; e = nextEntry(*e, 1)) {
            loadEntry(*e);
            if ((any = visible())) break;
        }
    } else
        for (std::uint32_t n = 1; n <= table->recordCount() && !any; ++n) {
            load(n);
            any = visible();
        }
    // With no visible record both ends are reported. load clears bof_, hence the order of these
    // two lines.
    if (!any) {
        load(0);
        bof_ = true;
    }
    settle();
}

void WorkArea::goBottom() {
    refresh();
    found_ = false;
    bool any = false;
    if (CdxTag* tag = currentTag()) {
        auto e = tag->descending() ? tag->first() : tag->last();
        for (; e; e = nextEntry(*e, -1)) {
            loadEntry(*e);
            if ((any = visible())) break;
        }
    } else
        for (std::uint32_t n = table->recordCount(); n >= 1 && !any; --n) {
            load(n);
            any = visible();
        }
    if (!any) {
        load(0);
        bof_ = true;
    }
    settle();
}

void WorkArea::skip(long long n) {
    refresh();
    found_ = false;
    // A skip of 0 reads the record again, which shows what others wrote, and keeps bof_, which
    // load would clear.
    if (n == 0) {
        bool wasBof = bof_;
        load(recno_);
        bof_ = wasBof;
        settle();
        return;
    }
    // From past the end, the first step back is the move to the last visible record. skip(-3)
    // there goes to the bottom and then two further back; skip(-1) is finished, goBottom having
    // settled the relations.
    if (n < 0 && eof_) {
        goBottom();
        if (eof_) bof_ = true;
        ++n;
        if (n == 0) return;
    }
    int direction = n > 0 ? 1 : -1;
    for (long long i = 0; i < (n > 0 ? n : -n); ++i) {
        std::uint32_t from = recno_;
        if (eof_ && direction > 0) break;
        if (!stepOne(direction)) {
            // Running out forward ends past the last record. Running out backward stays on the
            // first visible record with bof_ set: from record 3 without a tag or filter, skip(-5)
            // reaches 2 and 1, then loads 1 again.
            if (direction > 0)
                load(0);
            else {
                load(from);
                bof_ = true;
            }
            break;
        }
    }
    // Relations are settled once, at the final position, not at each step.
    settle();
}

bool WorkArea::seek(const xb::Value& value, bool soft, bool last) {
    CdxTag* tag = currentTag();
    if (!tag) tableError(xb::EG_NOORDER, "DBSEEK", table->path());
    refresh();
    // The sought key may be shorter than the tag's keys, and matches compares just that many
    // bytes: a text SMI matches the key SMITH.
    auto key = seekKey(value, tag->keyLength());
    if (!key) tableError(xb::EG_DATATYPE, "DBSEEK", table->path());
    // Ascending order walks the tree forward from the first key not below the sought one; the
    // last of equal keys (and descending order) walks backward from the last key not above it.
    bool backward = last != tag->descending();
    auto e = backward ? tag->upperLast(*key) : tag->lowerBound(*key);
    auto matches = [&](const KeyEntry& x) { return std::string_view(x.key).substr(0, key->size()) == *key; };
    bool any = false;
    for (; e; e = backward ? tag->before(*e) : tag->after(*e)) {
        loadEntry(*e);
        if ((any = visible())) break;
    }
    // Passing over invisible records can lead beyond the sought key, so the entry reached is
    // compared again.
    found_ = any && matches(*e);
    // A soft seek stays on the visible entry it reached even if the key differs; otherwise a miss
    // goes past the end.
    if (!found_ && !(soft && any)) load(0);
    // Relation expressions run with this area selected and could move it, which would reset
    // found_.
    bool wasFound = found_;
    settle();
    found_ = wasFound;
    return found_;
}

void WorkArea::requireWritable(std::string_view operation) {
    if (table->readOnly()) tableError(xb::EG_READONLY, operation, table->path());
}

// A file lock is not enough: other openers keep their own view of the records and the index.
void WorkArea::requireExclusive(std::string_view operation) {
    requireWritable(operation);
    if (table->shared()) tableError(xb::EG_SHARED, operation, table->path());
}

void WorkArea::put(int field, const xb::Value& value) {
    requireWritable("FIELDPUT");
    // Past the end there is no record to change, so the call does nothing.
    if (eof_) return;
    if (table->shared() && !isLocked(recno_)) tableError(xb::EG_UNLOCKED, "FIELDPUT", table->path());
    // Must precede the loop over orders_, which its constructor may rebuild; its guards last until
    // the old keys are replaced.
    IndexUpdate update(*this);
    std::vector<std::optional<KeyEntry>> before;
    for (const Order& o : orders_)
        before.push_back(keyOf(*o.tag));
    // The new keys are known before the record is written: a key that cannot be made leaves both
    // the record and the index as they were.
    std::string old = record_;
    std::vector<std::optional<KeyEntry>> after;
    try {
        table->put(record_, field, value);
        for (const Order& o : orders_)
            after.push_back(keyOf(*o.tag));
    } catch (...) {
        record_ = std::move(old);
        throw;
    }
    // The record goes to the file only once the new keys are known; the tags follow.
    table->write(recno_, record_);
    // The cached entry may hold the old key.
    entry_.reset();
    for (std::size_t i = 0; i < orders_.size(); ++i) {
        auto& now = after[i];
        // A tag is left alone when the record is outside it both before and after, or has the same
        // key. If only the condition changed its answer, just one of the removal and the insertion
        // below takes place.
        bool same = before[i].has_value() == now.has_value() && (!now || before[i]->key == now->key);
        if (same) continue;
        if (before[i]) orders_[i].tag->remove(*before[i]);
        if (now) orders_[i].tag->insert(*now);
    }
}

void WorkArea::setDeleted(bool deleted) {
    requireWritable("DBDELETE");
    if (eof_) return;
    if (table->shared() && !isLocked(recno_)) tableError(xb::EG_UNLOCKED, "DBDELETE", table->path());
    IndexUpdate update(*this);
    std::vector<std::optional<KeyEntry>> before;
    for (const Order& o : orders_)
        before.push_back(keyOf(*o.tag));
    // A condition may test DELETED().
    char flag = record_[0];
    // The flag changes in the buffer first, so that conditions see the new state; it is put back
    // if a key cannot be made.
    record_[0] = deleted ? '*' : ' ';
    std::vector<std::optional<KeyEntry>> after;
    try {
        for (const Order& o : orders_)
            after.push_back(keyOf(*o.tag));
    } catch (...) {
        record_[0] = flag;
        throw;
    }
    table->write(recno_, record_);
    entry_.reset();
    for (std::size_t i = 0; i < orders_.size(); ++i) {
        auto& now = after[i];
        if (before[i].has_value() == now.has_value()) continue;
        if (before[i]) orders_[i].tag->remove(*before[i]);
        if (now) orders_[i].tag->insert(*now);
    }
}

bool WorkArea::append(bool releaseLocks) {
    requireWritable("DBAPPEND");
    owner_.netErr = false;
    bool headerLocked = false;
    // With the file lock held the header byte is already covered, so it is neither locked nor
    // given back separately.
    if (table->shared() && !fileLocked_) {
        // The header lock is held only for the moment of an append; wait a little for it.
        auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(2);
        while (!(headerLocked = bool(table->file().tryLock(headerLock, 1)))) {
            if (std::chrono::steady_clock::now() > deadline) {
                owner_.netErr = true;
                return false;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
    }
    std::uint32_t n = 0;
    try {
        // Under the lock the count includes what others appended, so the new record cannot take
        // the number of one of theirs.
        refresh();
        n = table->append(table->blankRecord());
    } catch (...) {
        if (headerLocked) table->file().unlock(headerLock, 1);
        throw;
    }
    if (headerLocked) table->file().unlock(headerLock, 1);
    if (table->shared() && !fileLocked_) {
        // The new record's lock is added after the others are dropped. If it cannot be had, the
        // number is not entered in locks_, and a later put reports the record as unlocked.
        if (releaseLocks) unlockAll();
        if (table->file().tryLock(recordLock(n), 1)) locks_.insert(n);
    }
    load(n);
    {
        IndexUpdate update(*this);
        // The blank record's keys are inserted at once, because a later put removes the old key of
        // the record before it inserts the new one.
        for (const Order& o : orders_)
            if (auto e = keyOf(*o.tag)) o.tag->insert(*e);
    }
    found_ = false;
    settle();
    return true;
}

bool WorkArea::lockRecord(std::uint32_t n, bool releaseOthers) {
    // Also gives up the file lock, so the test below sees neither kind of lock.
    if (releaseOthers) unlockAll();
    if (fileLocked_ || locks_.count(n)) return true;
    if (table->shared()) {
        refresh();
        if (n < 1 || n > table->recordCount()) return false;
        if (!table->file().tryLock(recordLock(n), 1)) return false;
    }
    // In exclusive use the number is just noted; no range of the file is locked.
    locks_.insert(n);
    // What another process wrote before we had the lock.
    if (n == recno_ && !eof_) {
        // load clears the cached entry. It is kept so that the next step goes on from the area's
        // place in the order, even if another process changed the key.
        auto e = entry_;
        load(n);
        entry_ = e;
    }
    return true;
}

bool WorkArea::lockFile() {
    if (fileLocked_) return true;
    // The record locks go only once the file lock is had; the file lock's range covers them.
    if (table->shared() && !table->file().tryLock(fileLockStart, fileLockLength)) return false;
    locks_.clear();
    fileLocked_ = true;
    if (!eof_) {
        auto e = entry_;
        load(recno_);
        entry_ = e;
    }
    return true;
}

void WorkArea::unlockRecord(std::uint32_t n) {
    // erase tells whether the lock was held, so a range the area does not hold is never unlocked.
    if (locks_.erase(n) && table->shared()) table->file().unlock(recordLock(n), 1);
}

// Gives back the file lock's range but for the records this area still holds.
void WorkArea::releaseFileRange() {
    // Walks the range upward and frees the gaps between held records. With records 2 and 5 held,
    // the bytes 0x7FFFFFF9 and 0x7FFFFFFC stay locked; what lies before, between and after them is
    // freed in three calls.
    std::uint64_t from = fileLockStart;
    for (auto n = locks_.rbegin(); n != locks_.rend(); ++n) { // highest record: lowest offset
        std::uint64_t at = recordLock(*n);
        if (at < fileLockStart) continue;
        // Neighbouring records leave no gap, and an empty range is not passed to unlock.
        if (at > from) table->file().unlock(from, at - from);
        from = at + 1;
    }
    std::uint64_t end = fileLockStart + fileLockLength;
    if (end > from) table->file().unlock(from, end - from);
}

void WorkArea::unlockAll() {
    if (table->shared()) {
        for (std::uint32_t n : locks_)
            table->file().unlock(recordLock(n), 1);
        if (fileLocked_) table->file().unlock(fileLockStart, fileLockLength);
    }
    locks_.clear();
    fileLocked_ = false;
}

void WorkArea::commit() {
    table->flush();
    for (auto& b : bags_)
        if (!b->readOnly()) b->flush();
}

// Orders are numbered from 1 across the bags in the order they are open; 0 means none. When two
// bags have a tag of the same name, the first is found.
int WorkArea::orderOf(std::string_view tag) const {
    for (std::size_t i = 0; i < orders_.size(); ++i)
        if (xb::sameName(orders_[i].tag->name(), xb::Text(tag).trimmed().view()))
            return static_cast<int>(i + 1);
    return 0;
}

void WorkArea::rebuildOrders() {
    // The current order is remembered by name, since its number shifts when tags come or go; if
    // the name is gone, the area falls back to record order.
    std::string focus = currentTag() ? currentTag()->name() : std::string();
    orders_.clear();
    followed_ = 0;
    for (auto& b : bags_) {
        // Adding 1 for each bag makes the sum change when a bag of generation 0 is added.
        // followOrders computes the same sum, so both must use the same formula.
        followed_ += b->generation() + 1;
        // The orders hold plain pointers into the bags, so this must run again after the bags or
        // their tags change.
        for (auto& t : b->tags())
            orders_.push_back(Order{b.get(), t.get()});
    }
    order_ = focus.empty() ? 0 : orderOf(focus);
}

// The key type decides how trailing bytes of stored keys are filled; learn it from a blank record.
void WorkArea::learnKeyTypes(CdxFile& bag) {
    if (!owner_.compiler) return;
    std::string saved = record_;
    bool savedEof = eof_;
    record_ = table->blankRecord();
    for (auto& t : bag.tags()) {
        if (t->keyTypeLetter && t->key) continue;
        try {
            ensureCompiled(*t);
            xb::Value v = evaluate(t->key);
            t->keyTypeLetter = keyType(v);
            t->padByte = padByteFor(t->keyTypeLetter);
        } catch (const xb::Break&) {
            // Dropping the block makes ensureCompiled compile it again later, and the error is
            // raised at that point instead of while the index is opened.
            t->key = xb::Block(); // reported when the key is needed
        }
    }
    record_ = saved;
    eof_ = savedEof;
}

void WorkArea::addBag(const std::string& path, bool focus) {
    // A bag that is open already is not opened twice; the given path is compared both resolved and
    // as written.
    for (auto& b : bags_)
        if (b->path() == host::resolve(path) || b->path() == path) return;
    bags_.push_back(CdxFile::open(path, table->shared(), table->readOnly()));
    // Noted before the rebuild: focus gives the area its first order only when it had none.
    bool hadOrder = order_ != 0;
    rebuildOrders();
    learnKeyTypes(*bags_.back());
    if (focus && !hadOrder && !orders_.empty()) order_ = 1;
}

bool WorkArea::followsStructuralIndex() const {
    std::string structural = indexPathFor(table->path());
    for (auto& b : bags_)
        if (b->path() == structural) return true;
    return false;
}

void WorkArea::followStructuralIndex() {
    if (!table->shared() || !table->hasStructuralIndex() || followsStructuralIndex()) return;
    const xb::Value& autoOpen = owner_.runtime().sets[xb::SET_AUTOPEN];
    // Only an explicit false turns this off; a setting that is not logical counts as on.
    if (autoOpen.isLogical() && !autoOpen.logical()) return;
    // Joining the index does not make one of its tags current, so the movement order of the area
    // does not change behind the program's back.
    addBag(indexPathFor(table->path()), false);
}

void WorkArea::followOrders() {
    std::uint64_t generations = 0;
    for (auto& b : bags_)
        generations += b->generation() + 1;
    // An equal sum means the tags are those of the last rebuild. This is the usual case, and it
    // spares rebuilding the list on each change.
    if (generations == followed_) return;
    rebuildOrders();
    for (auto& b : bags_)
        learnKeyTypes(*b);
}

void WorkArea::clearBags() {
    std::string structural = indexPathFor(table->path());
    std::erase_if(bags_, [&](auto& b) { return b->path() != structural; });
    rebuildOrders();
}

void WorkArea::createOrder(const std::string& bagName, const std::string& tagName, const xb::Text& keyText,
                           xb::Block key, bool unique, const OrderConditions& conditions) {
    requireWritable("ORDCREATE");
    if (!key) {
        if (!owner_.compiler) tableError(xb::EG_ARG, "ORDCREATE", table->path(), "Falta la clave");
        key = owner_.compiler(keyText);
    }
    xb::Block forBlock = conditions.forBlock;
    if (!forBlock && !conditions.forText.empty() && owner_.compiler)
        forBlock = owner_.compiler(conditions.forText);

    std::string path = bagName.empty() ? indexPathFor(table->path()) : bagName;
    {
        std::size_t slash = path.find_last_of("/\\");
        std::size_t dot = path.rfind('.');
        // The extension is added when the last part of the path has no dot; one in a directory
        // name does not count, so data.v2/cust becomes data.v2/cust.CDX.
        if (dot == std::string::npos || (slash != std::string::npos && dot < slash)) path += ".CDX";
    }
    std::string name = tagName;
    // Without a tag name the file's name without extension serves: data/cust.CDX gives cust.
    if (name.empty()) {
        std::size_t slash = path.find_last_of("/\\");
        name = path.substr(slash == std::string::npos ? 0 : slash + 1);
        name = name.substr(0, name.rfind('.'));
    }
    // On a shared table nobody changes a record or appends while the keys are gathered, and the
    // bag's change guard keeps other openers' key updates out until the tag is in the directory.
    TableLock tableLock(*this, "ORDCREATE");
    // The key's type and length come from its value on the first record (or a blank one).
    refresh();
    load(table->recordCount() >= 1 ? 1 : 0);
    xb::Value sample;
    {
        DbfWorkAreas::Selection selection(owner_, number_);
        sample = key();
    }
    char type = keyType(sample);
    if (!type) tableError(xb::EG_DATATYPE, "ORDCREATE", table->path(), "Clave de tipo no válido");
    // The sample fixes the key length for the whole tag: a text's own length in bytes, 1 for a
    // logical, 8 for the other types. An expression whose text varies in length is therefore
    // measured by the first record.
    std::size_t length = type == 'C' ? sample.deref().bytes().size() : type == 'L' ? 1 : 8;
    if (length == 0 || length > 240)
        tableError(xb::EG_DATAWIDTH, "ORDCREATE", table->path(), "Longitud de clave no válida");

    bool structural = path == indexPathFor(table->path());
    CdxFile* bag = nullptr;
    for (auto& b : bags_)
        if (b->path() == path) bag = b.get();
    bool created = false;
    if (!bag) {
        // A structural index that the header does not claim is left from a table of that name
        // that was made again: it is replaced, never reopened.
        bool reuse = host::fileExists(path) && !(structural && !table->hasStructuralIndex());
        bags_.push_back(reuse ? CdxFile::open(path, table->shared(), false) : CdxFile::create(path));
        created = !reuse;
        bag = bags_.back().get();
    }
    CdxFile::TagDefinition d{name, keyText, conditions.forText, length, type, unique, conditions.descending};
    std::vector<KeyEntry> entries;
    CdxTag* tag = nullptr;
    {
        CdxFile::Guard guard(*bag, true);
        // Read again now that the guard is held, so the scan covers the table as it stands.
        refresh();
        for (std::uint32_t n = 1; n <= table->recordCount(); ++n) {
            load(n);
            if (forBlock && !isTrue(evaluate(forBlock))) continue;
            auto k = encodeKey(evaluate(key), length);
            if (!k) tableError(xb::EG_DATATYPE, "ORDCREATE", table->path(), "Clave de tipo no válido");
            entries.push_back(KeyEntry{*k, n});
        }
        // The tag is built from entries already in tree order, and duplicates of a unique key must
        // be gone by then.
        sortEntries(entries, unique);
        tag = bag->addTag(d, std::move(entries));
    }
    // The blocks already at hand are kept in the tag, so they need not be compiled again.
    tag->key = key;
    tag->condition = forBlock;
    if (created && table->shared()) {
        // A new bag is made for this open alone; others may use it once it is open shared.
        std::string tagNameKept = tag->name();
        struct Blocks {
            std::string name;
            xb::Block key, condition;
        };
        // Closing the bag ends its tags, so names and blocks are copied first and put back by name
        // after the reopening.
        std::vector<Blocks> blocks;
        for (auto& t : bag->tags())
            blocks.push_back(Blocks{t->name(), t->key, t->condition});
        auto& slot = *std::find_if(bags_.begin(), bags_.end(), [&](auto& b) { return b.get() == bag; });
        slot->close();
        try {
            slot = CdxFile::open(path, true, false);
        } catch (...) {
            // The closed bag must leave the list before the error goes on, as later loops over
            // bags_ expect open ones.
            bags_.erase(std::find_if(bags_.begin(), bags_.end(), [&](auto& b) { return b.get() == bag; }));
            rebuildOrders();
            throw;
        }
        // The assignment to slot destroyed the old file object; bag and tag have to be fetched
        // anew before they are used.
        bag = slot.get();
        for (const Blocks& b : blocks)
            if (CdxTag* t = bag->findTag(b.name)) t->key = b.key, t->condition = b.condition;
        tag = bag->findTag(tagNameKept);
        learnKeyTypes(*bag);
    }
    // The header claims the index only once its tag has been built.
    if (structural) table->setStructuralIndex(true);
    rebuildOrders();
    order_ = tag ? orderOf(tag->name()) : order_;
    goTop();
}

// Builds every open bag anew for the given records, whose place in the list becomes their new
// number: with {1, 3, 4}, the keys of record 3 are stored for number 2. The area's position moves
// meanwhile, so callers go to the top afterwards.
void WorkArea::rebuildBags(const std::vector<std::uint32_t>& records, const std::function<void()>& change) {
    struct Saved {
        CdxFile::TagDefinition d;
        xb::Block key, condition;
    };
    struct Rebuilt {
        std::string path, temporary;
        std::vector<Saved> tags;
    };
    std::vector<Rebuilt> rebuilt;
    auto dropTemporaries = [&] {
        for (const Rebuilt& r : rebuilt)
            host::removeFile(r.temporary);
    };
    try {
        for (auto& bag : bags_) {
            Rebuilt r{bag->path(), bag->path() + "$", {}};
            for (auto& t : bag->tags()) {
                ensureCompiled(*t);
                if (!t->keyTypeLetter) keyOf(*t);
                r.tags.push_back(
                    Saved{{t->name(), t->keyText(), t->forText(), t->keyLength(),
                           t->keyTypeLetter ? t->keyTypeLetter : 'C', t->unique(), t->descending()},
                          t->key,
                          t->condition});
            }
            // Listed before the file is created, so that dropTemporaries also covers one left by a
            // failure half way.
            rebuilt.push_back(r);
            auto fresh = CdxFile::create(r.temporary);
            for (Saved& s : rebuilt.back().tags) {
                std::vector<KeyEntry> entries;
                for (std::size_t i = 0; i < records.size(); ++i) {
                    load(records[i]);
                    if (s.condition && !isTrue(evaluate(s.condition))) continue;
                    auto k = encodeKey(evaluate(s.key), s.d.keyLength);
                    if (k) entries.push_back(KeyEntry{*k, static_cast<std::uint32_t>(i + 1)});
                }
                sortEntries(entries, s.d.unique);
                fresh->addTag(s.d, std::move(entries));
            }
            fresh->flush();
        }
        // Runs after all new bags are built, because their keys are read from the records at their
        // old places. An error up to then leaves the table and the old bags untouched.
        change();
    } catch (...) {
        dropTemporaries();
        throw;
    }
    // The swap: each bag is closed, replaced by its new file and opened again. A bag that cannot
    // be put back leaves the area (never a bag that is not there).
    std::string focus = currentTag() ? currentTag()->name() : std::string();
    // The orders point into the bags about to be replaced, so they are cleared first; the focus is
    // restored from its name at the end.
    orders_.clear();
    order_ = 0;
    int failure = 0;
    for (std::size_t i = 0; i < rebuilt.size(); ++i) {
        const Rebuilt& r = rebuilt[i];
        bags_[i]->close();
        int code = host::removeFile(r.path);
        if (code == 0) code = host::renameFile(r.temporary, r.path);
        std::unique_ptr<CdxFile> reopened;
        if (code == 0) {
            try {
                reopened = CdxFile::open(r.path, false, false);
            } catch (const xb::Break&) {
                // Stands for a failed reopening, which has no system error code; the report below
                // turns it into 0.
                code = -1;
            }
        }
        if (!reopened) {
            // The first failure is remembered and the remaining bags are still swapped.
            failure = failure ? failure : code;
            continue;
        }
        // Blocks and key types carry over from the old tags, so nothing has to be compiled or
        // learned again.
        for (const Saved& s : r.tags)
            if (CdxTag* t = reopened->findTag(s.d.name)) {
                t->key = s.key;
                t->condition = s.condition;
                t->keyTypeLetter = s.d.keyType;
                t->padByte = padByteFor(s.d.keyType);
            }
        bags_[i] = std::move(reopened);
    }
    std::erase_if(bags_, [](auto& b) { return !b || !b->isOpen(); });
    rebuildOrders();
    if (!focus.empty()) order_ = orderOf(focus);
    if (failure)
        tableError(xb::EG_WRITE, "DBREINDEX", table->path(), "No se pudo reemplazar el índice",
                   failure > 0 ? failure : 0);
}

void WorkArea::reindex() {
    requireExclusive("DBREINDEX");
    std::vector<std::uint32_t> all(table->recordCount());
    for (std::uint32_t n = 1; n <= table->recordCount(); ++n)
        all[n - 1] = n;
    // Each record keeps its number, and there is nothing to change in the table itself.
    rebuildBags(all, [] {});
    goTop();
}

std::uint32_t WorkArea::keyNumber() {
    CdxTag* tag = currentTag();
    if (!tag) return eof_ ? 0 : recno_;
    if (eof_) return 0;
    auto e = currentEntry();
    if (!e) return 0;
    std::uint32_t n = tag->ordinal(*e);
    // ordinal counts in ascending order. In a descending tag of 10 keys the third from the low end
    // is number 8; 0, for an entry not found, stays 0.
    return tag->descending() && n ? tag->count() - n + 1 : n;
}

std::uint32_t WorkArea::keyCount() {
    CdxTag* tag = currentTag();
    // Entries of the tag are counted whether or not the filter or SET DELETED hides their records.
    return tag ? tag->count() : recordCount();
}

void WorkArea::pack() {
    requireExclusive("PACK");
    std::vector<std::uint32_t> kept;
    std::string r;
    for (std::uint32_t n = 1; n <= table->recordCount(); ++n) {
        if (!table->read(n, r)) break;
        if (r[0] != '*') kept.push_back(n);
    }
    rebuildBags(kept, [&] {
        // Records move only towards the front, as kept[i] is never below i + 1, so none is
        // overwritten before it is read. With record 2 of 4 deleted, 3 goes to 2, 4 goes to 3, and
        // the table is cut to three records.
        for (std::size_t i = 0; i < kept.size(); ++i) {
            auto n = static_cast<std::uint32_t>(i + 1);
            if (kept[i] == n) continue;
            table->read(kept[i], r);
            table->write(n, r);
        }
        table->truncate(static_cast<std::uint32_t>(kept.size()));
    });
    goTop();
}

void WorkArea::zap() {
    requireExclusive("ZAP");
    // An empty list leaves the tags with their definitions and no keys.
    rebuildBags({}, [&] { table->truncate(0); });
    goTop();
}

} // namespace dbf
