// Fields of the current record and the table's structure.
#include "platform/dbf/bind.h"
#include "platform/dbf/dbf_error.h"

namespace dbf {

namespace {

// Checks a script's field number, counted from 1, and returns the index from 0: with three fields,
// 1 to 3 give 0 to 2 and anything else raises EG_BOUND. The comparison is made in long long,
// before narrowing, so a huge number cannot wrap into range.
int fieldNumber(WorkArea& a, long long n, std::string_view operation) {
    if (n < 1 || n > static_cast<long long>(a.table->fields().size()))
        tableError(xb::EG_BOUND, operation, a.table->path());
    return static_cast<int>(n - 1);
}

// Reading is lenient where FIELDPUT is strict: with no current area or a number out of range the
// result is an empty value, not an error.
xb::Value fieldGet(long long n) {
    WorkArea* a = areas().current();
    if (!a || n < 1 || n > static_cast<long long>(a->table->fields().size())) return {};
    return a->get(static_cast<int>(n - 1));
}

xb::Value fieldPut(long long n, xb::Value value) {
    WorkArea& a = current("FIELDPUT");
    a.put(fieldNumber(a, n, "FIELDPUT"), value);
    // Hands back the argument as it was passed, not as read again from the field.
    return value;
}

xb::Text fieldName(long long n) {
    WorkArea* a = areas().current();
    if (!a || n < 1 || n > static_cast<long long>(a->table->fields().size())) return {};
    return a->table->fields()[static_cast<std::size_t>(n - 1)].name;
}

int fieldPos(const xb::Text& name) {
    WorkArea* a = areas().current();
    // Adding one turns the index into the numbering that FIELDGET and FIELDPUT take.
    return a ? a->table->fieldIndex(name.trimmed().view()) + 1 : 0;
}

int fieldCount() {
    WorkArea* a = areas().current();
    return a ? static_cast<int>(a->table->fields().size()) : 0;
}

// One row per field: name, type as a one-letter text, length, decimals. Without a current area the
// array is empty.
xb::Array structure() {
    xb::Array out;
    if (WorkArea* a = areas().current())
        for (const FieldInfo& f : a->table->fields())
            out.append(xb::Array{f.name, xb::Text(std::string(1, f.type)), f.length, f.decimals});
    return out;
}

int header() {
    WorkArea* a = areas().current();
    return a ? static_cast<int>(a->table->headerLength()) : 0;
}

int recSize() {
    WorkArea* a = areas().current();
    return a ? static_cast<int>(a->table->recordLength()) : 0;
}

xb::Date lastUpdate() {
    WorkArea* a = areas().current();
    return a ? a->table->lastUpdate() : xb::Date{};
}

} // namespace

void bindFieldFunctions(xb::Runtime& rt) {
    rt.function("FIELDGET", &fieldGet);
    rt.function("FIELDPUT", &fieldPut);
    rt.function({"FIELDNAME", "FIELD"}, &fieldName);
    rt.function("FIELDPOS", &fieldPos);
    rt.function("FCOUNT", &fieldCount);
    rt.function("DBSTRUCT", &structure);
    rt.function("HEADER", &header);
    rt.function("RECSIZE", &recSize);
    rt.function("LUPDATE", &lastUpdate);
}

} // namespace dbf
