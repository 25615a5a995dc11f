// CreateTempo: the collected results of a pre-payroll (aTodos) in the two forms that reports read.
// The DBF file (oVx:cPathCrp + "NMMEMO.DBF" unless one is named) holds one record for each line
// with an observation, a memo or a factor, numbered from 1, with its index NMMEMO1 on the number
// in the CDX beside it; the temporary table (NMPRENOMINA by default, shaped like that table) holds
// every line, with the number of its record there (0 when it has none).
#include "core/conversions.h"
#include "core/upcalls.h"
#include "data/open_table.h"
#include "data/table.h"
#include "data/values.h"
#include "payroll/payroll_engine.h"
#include "payroll/settings.h"
#include "platform/host/path.h"

namespace payroll {

using namespace xb;

namespace {

// Positions in a row of aTodos.
enum ResultItem : std::size_t {
    resWorker = 1,
    resConcept,
    resDescription,
    resUnit,
    resVariation,
    resValue,
    resObservation,
    resName,
    resMemo,
    resFactor1 // .. resFactor1 + 3
};

bool filled(const Value& v) {
    if (v.isText()) return !v.text().trimmed().empty();
    if (v.isNumber()) return v.number() != 0;
    return false;
}

Value numberOrZero(const Value& v) {
    return v.isNumber() ? v : Value(0LL);
}

Text withExtension(const Text& file, const char* extension) {
    const std::size_t dot = file.view().rfind('.');
    const std::size_t slash = file.view().find_last_of("\\/");
    const bool hasDot = dot != std::string_view::npos && (slash == std::string_view::npos || dot > slash);
    return (hasDot ? file.substr(0, dot) : file) + extension;
}

Array field(const char* name, const char* type, long long length, long long decimals) {
    return Array{Value(Text(name)), Value(Text(type)), Value(length), Value(decimals)};
}

// The memo DBF made anew, its index with it, and opened in a work area of its own.
bool openMemoFile(const Text& file) {
    for (const char* extension : {".DBF", ".CDX", ".FPT"})
        if (host::fileExists(withExtension(file, extension).view()))
            host::removeFile(withExtension(file, extension).view());
    const Array structure{Value(field("MEM_NUMERO", "N", 6, 0)),  Value(field("MEM_DESCRI", "C", 50, 0)),
                          Value(field("MEM_MEMO", "M", 10, 0)),   Value(field("MEM_FACTO1", "N", 16, 2)),
                          Value(field("MEM_FACTO2", "N", 16, 2)), Value(field("MEM_FACTO3", "N", 16, 2)),
                          Value(field("MEM_FACTO4", "N", 16, 2))};
    data::call("DBCREATE", {Value(file), Value(structure)});
    if (!data::isTrue(data::call("DBUSEAREA", {Value(true), Value(), Value(file), Value("NMMEMOTMP"_t),
                                               Value(false), Value(false)})))
        return false;
    data::call("ORDCREATE", {Value(withExtension(file, ".CDX")), Value("NMMEMO1"_t), Value("MEM_NUMERO"_t)});
    return true;
}

void putField(long long position, const Value& value) {
    data::call("FIELDPUT", {Value(position), value});
}

} // namespace

bool TNomina::CreateTempo(const Value& tableArg, const Value& dbfArg) {
    Ref<Object> hold(this);
    const Text table =
        textOf(tableArg).trimmed().empty() ? "NMPRENOMINA"_t : textOf(tableArg).trimmed().upper();
    const Text file = textOf(dbfArg).trimmed().empty() ? textOf(vx::cPathCrp.value()) + "NMMEMO.DBF"
                                                       : textOf(dbfArg).trimmed();
    const Value previous = data::call("SELECT");
    if (!openMemoFile(file)) {
        data::call("DBSELECTAREA", {previous});
        core::upcall::showError("No es posible crear " + file, "Proceso PreNómina"_t);
        return false;
    }
    // The memo area is closed on every way out and the caller's area is current again.
    struct CloseArea {
        Value previous;
        ~CloseArea() {
            try {
                data::call("DBSELECTAREA", {Value("NMMEMOTMP"_t)});
                data::call("DBCLOSEAREA");
                data::call("DBSELECTAREA", {previous});
            } catch (...) {
                // Already unwinding an error: the area is closed with the program.
            }
        }
    } closeArea{previous};

    const Text made = textOf(data::call("SQLCREATEMPO", {Value(table), Value("NMPRENOMINA"_t)})).trimmed();
    Value opened;
    if (!made.empty()) {
        data::call("SQLZAP", {Value(made)});
        opened = data::openTable(Value("SELECT * FROM " + made), Value(false), Value(), Value(), Value(),
                                 Value(), Value(), Value());
    }
    data::TTable* lines = opened.isObject() ? dynamic_cast<data::TTable*>(opened.object()) : nullptr;
    if (!lines || lines->columns().empty()) {
        core::upcall::showError("No es posible abrir " + table, "Proceso PreNómina"_t);
        return false;
    }
    Ref<Object> holdLines(lines);
    lines->nInsert = Value(100LL);

    const Array results = aTodos().isArray() ? aTodos().array() : Array{};
    long long records = 0;
    bool ok = true;
    for (const Value& item : results) {
        if (!item.isArray()) continue;
        const Array row = item.array();
        const Value memo = row.at1(resMemo);
        bool withRecord = filled(row.at1(resObservation)) || filled(memo);
        for (std::size_t i = 0; i < 4; ++i)
            withRecord = withRecord || filled(row.at1(resFactor1 + i));
        long long record = 0;
        if (withRecord) {
            record = ++records;
            data::call("DBSELECTAREA", {Value("NMMEMOTMP"_t)});
            data::call("DBAPPEND");
            putField(1, Value(record));
            putField(2, Value(textOf(row.at1(resObservation)).substr(0, 50)));
            putField(3, Value(textOf(memo)));
            for (std::size_t i = 0; i < 4; ++i)
                putField(static_cast<long long>(i) + 4, numberOrZero(row.at1(resFactor1 + i)));
        }
        lines->AppendBlank();
        lines->ReplaceSpeed(Value("HIS_CODTRA"_t), Value(textOf(row.at1(resWorker))), Value());
        lines->ReplaceSpeed(Value("HIS_CODCON"_t), Value(textOf(row.at1(resConcept))), Value());
        lines->ReplaceSpeed(Value("HIS_VARIAC"_t), numberOrZero(row.at1(resVariation)), Value());
        lines->ReplaceSpeed(Value("HIS_NUMMEM"_t), Value(record), Value());
        lines->ReplaceSpeed(Value("HIS_MONTO"_t), numberOrZero(row.at1(resValue)), Value());
        lines->ReplaceSpeed(Value("HIS_MEMO"_t), Value(textOf(memo)), Value());
        lines->ReplaceSpeed(Value("HIS_CODSUC"_t), cCodSuc(), Value());
        ok = lines->CommitSpeed(false) && ok;
    }
    // A table with a memo column takes each row at once: there is nothing left to send.
    if (!lines->lMemo()) ok = lines->CommitSpeed(true) && ok;
    lines->End(true);
    return ok;
}

} // namespace payroll
