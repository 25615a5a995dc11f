// Moving through a table and the state of the current record.
#include "platform/dbf/bind.h"
#include "platform/dbf/dbf_error.h"

namespace dbf {

namespace {

// A call without a count moves one record forward.
void skip(std::optional<long long> n) {
    current("DBSKIP").skip(n.value_or(1));
}
void goTo(long long n) {
    // Clamped before the narrowing cast: -5 becomes 0, and 5000000000 becomes 4294967295 instead
    // of wrapping round to 705032704.
    current("DBGOTO").goTo(n < 0 ? 0 : static_cast<std::uint32_t>(std::min<long long>(n, UINT32_MAX)));
}
void goTop() {
    current("DBGOTOP").goTop();
}
void goBottom() {
    current("DBGOBOTTOM").goBottom();
}

// With no table in use both EOF and BOF answer true, so a loop that runs until EOF() ends at once.
bool eof() {
    WorkArea* a = areas().current();
    return !a || a->eof();
}
bool bof() {
    WorkArea* a = areas().current();
    return !a || a->bof();
}
bool found() {
    WorkArea* a = areas().current();
    return a && a->found();
}
// Record numbers start at 1, so the 0 given without a current area cannot be taken for a record.
long long recno() {
    WorkArea* a = areas().current();
    return a ? a->recno() : 0;
}
long long recCount() {
    WorkArea* a = areas().current();
    return a ? a->recordCount() : 0;
}
bool deleted() {
    WorkArea* a = areas().current();
    return a && a->deleted();
}
void dbDelete() {
    current("DBDELETE").setDeleted(true);
}
void dbRecall() {
    current("DBRECALL").setDeleted(false);
}
bool dbAppend(std::optional<bool> releaseLocks) {
    return current("DBAPPEND").append(releaseLocks.value_or(true));
}

// DBSEEK(key [, lSoft, lLast]): SET SOFTSEEK gives the default of lSoft.
bool seek(const xb::Value& key, std::optional<bool> soft, bool last) {
    // A given lSoft wins over the SET even when it is false, since value_or looks at whether it
    // was passed and not at its value.
    return current("DBSEEK").seek(key, soft.value_or(xb::runtime().sets.softSeek()), last);
}

} // namespace

void bindNavigationFunctions(xb::Runtime& rt) {
    rt.function("DBSKIP", &skip);
    rt.function("DBGOTO", &goTo);
    rt.function("DBGOTOP", &goTop);
    rt.function("DBGOBOTTOM", &goBottom);
    rt.function("EOF", &eof);
    rt.function("BOF", &bof);
    rt.function("FOUND", &found);
    rt.function("RECNO", &recno);
    rt.function({"RECCOUNT", "LASTREC"}, &recCount);
    rt.function("DELETED", &deleted);
    rt.function("DBDELETE", &dbDelete);
    rt.function("DBRECALL", &dbRecall);
    rt.function("DBAPPEND", &dbAppend);
    rt.function("DBSEEK", &seek);
}

} // namespace dbf
