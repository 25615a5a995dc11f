// TTABLA over a DBF work area, the list of the aliases it opened (CERRARDBF), and the record locks
// REC_LOCK and BLOC. Every method selects the table's own area first: scripts select other areas
// between calls, and a closed area is opened again.
#include "data/dbf_table.h"

#include "core/upcalls.h"
#include "data/values.h"
#include "platform/dbf/bind.h"
#include "platform/dbf/work_areas.h"
#include "platform/host/path.h"
#include "platform/xbase/binding.h"
#include "platform/xbase/error.h"
#include "platform/xbase/setting.h"

#include <algorithm>
#include <chrono>
#include <thread>

namespace data {

using namespace xb;

namespace {

// Anything but a number reads as 0, which GoTo takes as no record to move to.
long long number(const Value& v) {
    return v.isNumber() ? v.integer() : 0;
}

// The aliases that TTABLA objects opened, closed together by CERRARDBF.
struct OpenAliases {
    std::vector<Text> aliases;
};
std::vector<Text>& openAliases() {
    return runtimeState<OpenAliases>().aliases;
}

// An alias is listed once, however often its table is closed and opened again.
void remember(const Text& alias) {
    auto& list = openAliases();
    if (std::find(list.begin(), list.end(), alias) == list.end()) list.push_back(alias);
}

void forget(const Text& alias) {
    auto& list = openAliases();
    list.erase(std::remove(list.begin(), list.end(), alias), list.end());
}

// Ends in a separator so that Open can put the table name straight after it: "DATA" becomes
// "DATA\". Without a connection or a path it stays empty, and the name is used alone.
Text folderOf(const Value& connection) {
    Object* c = connection.object();
    Text folder = c ? textOf(c->get(runtime().symbol("cPath"))).trimmed() : Text();
    if (!folder.empty() && !folder.endsWith("\\") && !folder.endsWith("/")) folder += "\\";
    return folder;
}

// The table driver scripts name (oVx:cRdd); the work areas read DBF with CDX indexes whatever it says.
Value tableDriver() {
    Object* settings = settingsObject();
    return settings ? settings->get(runtime().symbol("cRdd")) : Value();
}

// CERRARDBF(): closes every alias of the list.
void closeAll() {
    // Aliases whose area is closed already have area number 0 and are passed over; the list is
    // emptied in either case.
    auto& areas = dbf::areas();
    for (const Text& alias : openAliases())
        if (int n = areas.areaOf(Value(alias))) areas.closeArea(n);
    openAliases().clear();
}

// Whether there is a current record to lock: an area is selected and it stands on a record.
bool recordToLock() {
    // The range test on the record number also rules out an empty table, where no number lies
    // between 1 and a count of 0.
    dbf::WorkArea* a = dbf::areas().current();
    return a && !a->eof() && a->recno() >= 1 && a->recno() <= a->recordCount();
}

bool lockCurrent() {
    dbf::WorkArea* a = dbf::areas().current();
    return recordToLock() && a->lockRecord(a->recno(), true);
}

// Half a second of waiting, during which the windows are served: they keep painting and answering.
void waitHalfSecond() {
    using clock = std::chrono::steady_clock;
    // A steady clock, so that a change of the system time neither shortens nor prolongs the wait.
    const auto until = clock::now() + std::chrono::milliseconds(500);
    const bool serve = core::upcall::defined("SYSREFRESH");
    while (clock::now() < until) {
        if (serve) core::upcall::servePendingMessages();
        // Sleeps 20 ms at most between rounds, and less in the last one, to stay close to the half
        // second.
        std::this_thread::sleep_for(
            std::min<clock::duration>(std::chrono::milliseconds(20), until - clock::now()));
    }
}

// REC_LOCK(nSeconds): one attempt, then one every half second while the seconds last; with 0 seconds
// it waits until the record is free. Without a record to lock (no area, or past the end) no wait
// can help: it fails at once.
bool recLock(long long seconds) {
    // For example recLock(5) tries at once and then about ten times more, half a second apart. A
    // negative number gives just the first attempt.
    if (lockCurrent()) return true;
    if (!recordToLock() || seconds < 0) return false;
    using clock = std::chrono::steady_clock;
    const auto until = clock::now() + std::chrono::seconds(seconds);
    while (seconds == 0 || clock::now() < until) {
        waitHalfSecond();
        if (lockCurrent()) return true;
        // Asked again after each wait, as the current area may no longer stand on a record; with 0
        // seconds this is the only way out besides getting the lock.
        if (!recordToLock()) return false;
    }
    return false;
}

// BLOC(): waits for the current record's lock; after a long wait each further failure says which area.
// Without a record to lock it fails at once.
bool blockRecord() {
    // Each failure of recLock(5) takes about five seconds, so the first message comes with failure
    // 501, after some 42 minutes. The loop goes on after a message: it ends only with the lock or
    // with no record to lock.
    constexpr long long quietFailures = 500;
    for (long long failed = 0;; ++failed) {
        if (recLock(5)) return true;
        if (!recordToLock()) return false;
        if (failed + 1 > quietFailures) {
            dbf::WorkArea* a = dbf::areas().current();
            core::upcall::showError("Area : " + (a ? a->alias : Text()) + " Bloqueado ", "BLOC");
        }
    }
}

} // namespace

// Looked up by alias on every call and not stored, because the area may have been closed by
// CERRARDBF or a script since. 0 means not open.
int TTabla::area() {
    return dbf::areas().areaOf(cAlias());
}

// An alias that already has an area returns true at once, without selecting it; select() does
// that. On failure cError holds the reason: the file is missing or could not be opened.
bool TTabla::Open() {
    const Text alias = textOf(cAlias());
    if (alias.empty()) return false;
    if (area() != 0) return true;
    const Text file = textOf(cPath()) + textOf(cTabla());
    if (!host::fileExists(dbf::tablePath(file))) {
        cError = Value("Tabla no existe: "_t + file);
        return false;
    }
    // DBUSEAREA's arguments in order: a new area, so that tables already open stay open, driver,
    // file, alias, shared, and not read-only.
    std::vector<Value> use{Value(true), tableDriver(), Value(file), Value(alias), lShared(), Value(false)};
    if (!isTrue(runtime().call("DBUSEAREA", Args(use)))) {
        cError = Value("Tabla en uso: "_t + file);
        return false;
    }
    // Listed only once the area is really open, so that CERRARDBF can close it.
    remember(alias);
    const std::string index = dbf::indexPathFor(dbf::tablePath(file));
    cIndex = Value(Text(host::toWindows(index)));
    dbf::WorkArea* a = dbf::areas().current();
    // Only when opening left no order active: the index file is added if the area has no orders
    // yet, and its first order becomes the current one.
    if (a && a->order() == 0 && host::fileExists(index)) {
        if (a->orders().empty()) a->addBag(index);
        a->setOrder(1);
    }
    nOrder = Value(static_cast<long long>(a ? a->order() : 0));
    return true;
}

// Open comes first, since it may have to create the area again and the number can differ. Methods
// that use current() afterwards rely on this selection.
bool TTabla::select() {
    if (!Open()) return false;
    dbf::areas().select(area());
    return true;
}

// The name is cut to ten characters before it is trimmed, and the alias is the same name in upper
// case. Alias, path and lShared must be set before Open, which reads them. The object is returned
// even when Open fails, with nRecno and nFields not set here.
Value TTabla::New(const Text& table, bool shared, bool autoAlias) {
    cTabla = Value(Text(table.view().substr(0, 10)).trimmed());
    lShared = Value(shared);
    lAutoAlias = Value(autoAlias);
    oOdbc = core::upcall::connectionOf(textOf(cTabla()));
    cPath = Value(folderOf(oOdbc()));
    cAlias = Value(textOf(cTabla()).upper());
    aStatus = Value(Array{});
    if (!Open()) return Value(this);
    dbf::WorkArea* a = dbf::areas().current();
    nRecno = Value(static_cast<long long>(a ? a->recno() : 0));
    nFields = Value(static_cast<long long>(a && a->table ? a->table->fields().size() : 0));
    GoTop();
    SaveStatus();
    return Value(this);
}

// With anything but a number it goes back to nRecno, which is how the other methods regain their
// place: if a script moved the area to record 40 while nRecno is 12, GoTo(Value()) returns to 12.
// A number of 0 or less moves nothing, but nRecno is still read back from the area.
bool TTabla::GoTo(const Value& record) {
    if (!select()) return false;
    dbf::WorkArea* a = dbf::areas().current();
    const long long n = record.isNumber() ? record.integer() : number(nRecno());
    if (n > 0 && a->recno() != std::uint32_t(n)) a->goTo(std::uint32_t(n));
    nRecno = Value(static_cast<long long>(a->recno()));
    return true;
}

bool TTabla::GoTop() {
    if (!GoTo(Value())) return false;
    dbf::areas().current()->goTop();
    nRecno = Value(static_cast<long long>(dbf::areas().current()->recno()));
    return true;
}

// Like GoTop, it ends by storing the record reached in nRecno; without that, the next call's
// GoTo(Value()) would undo the move.
bool TTabla::GoBottom() {
    if (!GoTo(Value())) return false;
    dbf::areas().current()->goBottom();
    nRecno = Value(static_cast<long long>(dbf::areas().current()->recno()));
    return true;
}

long long TTabla::Skip(long long rows) {
    if (!GoTo(Value())) return 0;
    dbf::WorkArea* a = dbf::areas().current();
    // The answer is the records really passed: fewer at either end.
    long long moved = 0;
    // Goes one record at a time to count the steps that land on a record. From record 8 of 10 in
    // record order, Skip(5) passes 9 and 10, meets the end and answers 2; from record 3, Skip(-5)
    // answers -2. With 0 rows the loop does not run.
    while (moved != rows) {
        const int step = rows > moved ? 1 : -1;
        if (step > 0 && a->eof()) break;
        a->skip(step);
        if (step > 0 && a->eof()) break;
        if (step < 0 && a->bof()) break;
        moved += step;
    }
    nRecno = Value(static_cast<long long>(a->recno()));
    return moved;
}

// A table that cannot be opened answers true, as Bof does too, so a loop that runs until Eof
// stops.
bool TTabla::Eof() {
    return !GoTo(Value()) || dbf::areas().current()->eof();
}

bool TTabla::Bof() {
    return !GoTo(Value()) || dbf::areas().current()->bof();
}

long long TTabla::nRecCount() {
    if (!GoTo(Value())) return 0;
    dbf::WorkArea* a = dbf::areas().current();
    // With an order active the count is that of its keys, which may differ from the number of
    // records in the table.
    return a->order() > 0 ? static_cast<long long>(a->keyCount()) : static_cast<long long>(a->recordCount());
}

bool TTabla::GotoId(long long n) {
    if (!GoTo(Value())) return false;
    dbf::WorkArea* a = dbf::areas().current();
    // With an order active n is a position in that order, not a record number: 4 goes to the top
    // and skips 3, and 1 or less stays at the top. Without an order n is the record number itself,
    // with negatives taken as 0.
    if (a->order() > 0) {
        a->goTop();
        if (n > 1) a->skip(n - 1);
    } else {
        a->goTo(std::uint32_t(std::max(0LL, n)));
    }
    nRecno = Value(static_cast<long long>(a->recno()));
    return true;
}

// Accepts a position from 1 or a name. A name not found gives 0 from FieldPos, so it ends in the
// range test and returns NIL.
Value TTabla::FieldGet(const Value& field) {
    if (!GoTo(Value())) return Value();
    dbf::WorkArea* a = dbf::areas().current();
    const long long n = field.isNumber() ? field.integer() : FieldPos(textOf(field));
    if (n < 1 || n > static_cast<long long>(a->table->fields().size())) return Value();
    return a->get(int(n - 1));
}

// NIL means the table could not be opened; a position out of range gives an empty text.
Value TTabla::FieldName(long long n) {
    if (!GoTo(Value())) return Value();
    const auto& fields = dbf::areas().current()->table->fields();
    return n >= 1 && n <= static_cast<long long>(fields.size()) ? Value(fields[std::size_t(n - 1)].name)
                                                                : Value(Text());
}

// The position counts from 1, and 0 means not found or not open. The wanted name is put in upper
// case but the table's names are compared as they stand.
long long TTabla::FieldPos(const Text& name) {
    if (!GoTo(Value())) return 0;
    const Text wanted = name.trimmed().upper();
    const auto& fields = dbf::areas().current()->table->fields();
    for (std::size_t i = 0; i < fields.size(); ++i)
        if (fields[i].name == wanted) return static_cast<long long>(i) + 1;
    return 0;
}

bool TTabla::SaveStatus() {
    if (!Open()) return false;
    // Reaches the area by its number without selecting it, so with the table already open the
    // script's current area does not change.
    dbf::WorkArea* a = dbf::areas().area(area());
    aStatus =
        Value(Array{Value(static_cast<long long>(a->recno())), Value(static_cast<long long>(a->order()))});
    return true;
}

// Uses area() and not select(), which would open a closed table just to close it. End(false) only
// makes the table's area the current one; End(true) also closes it and takes its alias off the
// CERRARDBF list.
void TTabla::End(bool close) {
    const int n = area();
    if (n == 0) return;
    dbf::areas().select(n);
    if (!close) return;
    dbf::areas().closeArea(n);
    forget(textOf(cAlias()));
}

// Lets a script read a field as if it were a member of the object. A name beginning with "_", the
// form of an assignment, is never tried as a field and goes to unknownMessage, as does any name
// that FieldPos does not find.
Value TTabla::otherMessage(Symbol* message, Args args) {
    const Text name = message->name.trimmed().upper();
    if (!name.startsWith("_") && FieldPos(name) > 0) return FieldGet(Value(name));
    return unknownMessage(className(), name, args);
}

void bindDbfTable(Runtime& rt) {
    // The defaults stand in for arguments a script leaves out: New opens shared with lAutoAlias
    // false, and Skip moves one record. Messages not named here reach otherMessage.
    rt.defineClass<TTabla>("TTABLA")
        .member("nRecno", &TTabla::nRecno)
        .member("nOrder", &TTabla::nOrder)
        .member("nFields", &TTabla::nFields)
        .member("lAutoAlias", &TTabla::lAutoAlias)
        .member("lShared", &TTabla::lShared)
        .member("cAlias", &TTabla::cAlias)
        .member("cTabla", &TTabla::cTabla)
        .member("cPath", &TTabla::cPath)
        .member("cIndex", &TTabla::cIndex)
        .member("cError", &TTabla::cError)
        .member("aData", &TTabla::aData)
        .member("aBuffers", &TTabla::aBuffers)
        .member("aStatus", &TTabla::aStatus)
        .member("oOdbc", &TTabla::oOdbc)
        .method("New", &TTabla::New, defaults(true, false))
        .method("GoTop", &TTabla::GoTop)
        .method("GoBottom", &TTabla::GoBottom)
        .method("Skip", &TTabla::Skip, defaults(1))
        .method("GoTo", &TTabla::GoTo)
        .method("Eof", &TTabla::Eof)
        .method("Bof", &TTabla::Bof)
        .method("nRecCount", &TTabla::nRecCount)
        .method("GotoId", &TTabla::GotoId)
        .method("FieldGet", &TTabla::FieldGet)
        .method("FieldName", &TTabla::FieldName)
        .method("FieldPos", &TTabla::FieldPos)
        .method("Open", &TTabla::Open)
        .method("Check", &TTabla::Check)
        .method("SaveStatus", &TTabla::SaveStatus)
        .method("End", &TTabla::End)
        .otherwise(&TTabla::otherMessage);
    rt.function("CERRARDBF", &closeAll);
    // The lock functions work on whichever area is current, not on a TTABLA object, so the script
    // must have selected its table first.
    rt.function("REC_LOCK", &recLock);
    rt.function("BLOC", &blockRecord);
}

} // namespace data
