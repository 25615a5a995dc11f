// Record and file locks between processes, and writing changes out.
#include "platform/dbf/bind.h"

namespace dbf {

namespace {

bool rlock() {
    WorkArea* a = areas().current();
    // At end of file there is no record to lock, so the answer is false before a lock is tried.
    return a && !a->eof() && a->lockRecord(a->recno(), true);
}

bool flock() {
    WorkArea* a = areas().current();
    return a && a->lockFile();
}

// DBRLOCK([nRecord]): without a number, the current record alone; with one, added to those held.
bool dbRLock(std::optional<long long> n) {
    WorkArea* a = areas().current();
    if (!a) return false;
    if (!n) return !a->eof() && a->lockRecord(a->recno(), true);
    // Zero and negative numbers are refused before the cast, which would turn -1 into 4294967295.
    return *n > 0 && a->lockRecord(static_cast<std::uint32_t>(*n), false);
}

void dbUnlock(std::optional<long long> n) {
    WorkArea* a = areas().current();
    if (!a) return;
    // Without a number all locks of the current area go; other areas keep theirs.
    if (n)
        a->unlockRecord(static_cast<std::uint32_t>(*n));
    else
        a->unlockAll();
}

void dbUnlockAll() {
    for (auto& [n, a] : areas().all())
        a->unlockAll();
}

xb::Array dbRLockList() {
    xb::Array out;
    // With no current area, or no record locked, the script gets an empty array.
    if (WorkArea* a = areas().current())
        for (std::uint32_t n : a->lockList())
            out.append(static_cast<long long>(n));
    return out;
}

void dbCommit() {
    if (WorkArea* a = areas().current()) a->commit();
}

void dbCommitAll() {
    // Goes through all the areas, whichever is current, where dbCommit writes out the current one
    // alone.
    for (auto& [n, a] : areas().all())
        a->commit();
}

} // namespace

void bindLockFunctions(xb::Runtime& rt) {
    rt.function("RLOCK", &rlock);
    rt.function("FLOCK", &flock);
    rt.function("DBRLOCK", &dbRLock);
    rt.function("DBUNLOCK", &dbUnlock);
    rt.function("DBUNLOCKALL", &dbUnlockAll);
    rt.function("DBRLOCKLIST", &dbRLockList);
    rt.function("DBCOMMIT", &dbCommit);
    rt.function("DBCOMMITALL", &dbCommitAll);
}

} // namespace dbf
