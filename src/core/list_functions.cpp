// Array and list functions of the core library: inserting, purging, totals by column, joined texts
// and the small comparisons scripts use for lists.
#include "core/conversions.h"
#include "core/upcalls.h"
#include "platform/host/text_file.h"
#include "platform/xbase/operators.h"

#include <algorithm>

namespace core {

using namespace xb;

namespace {

bool isEmptyValue(const Value& v) {
    std::vector<Value> args{v};
    Value r = runtime().call("EMPTY", Args(args));
    return r.isLogical() && r.logical();
}

// AINSERTAR(aArray, nPos, xValue): inserts, the array growing by one.
Array aInsertar(Array array, std::optional<long long> position, Value value) {
    long long size = static_cast<long long>(array.size());
    long long p = std::clamp(position.value_or(size + 1), 1LL, size + 1);
    array.items().insert(array.items().begin() + (p - 1), value.deref());
    return array;
}

// ADEPURA(aArray, bCondition): drops every element for which the condition holds.
Array aDepura(Array array, std::optional<Block> condition) {
    auto drop = [&](const Value& v) {
        if (condition) {
            Value r = (*condition)(v);
            return r.isLogical() && r.logical();
        }
        if (v.isArray()) return v.array().empty() || isEmptyValue(v.array()[0]);
        return isEmptyValue(v);
    };
    std::vector<Value> kept;
    for (const Value& v : std::vector<Value>(array.items()))
        if (!drop(v)) kept.push_back(v);
    array.items() = std::move(kept);
    return array;
}

Array aUnique(const Array& array) {
    Array out;
    for (const Value& v : array) {
        bool seen = false;
        for (const Value& w : out)
            seen = seen || (v.type() == w.type() && exactEqual(v, w)) || identical(v, w);
        if (!seen) out.append(v);
    }
    return out;
}

// ARREDUCE(aArray, nPos): empties a nested array (or lets go of an object) there and removes it.
Array aReduce(Array array, long long position) {
    if (position < 1 || position > static_cast<long long>(array.size())) return array;
    Value& item = array[static_cast<std::size_t>(position - 1)];
    if (item.isArray()) item.array().clear();
    item = Value();
    array.items().erase(array.items().begin() + (position - 1));
    return array;
}

// ATOTALES(aRows, bColumn, nMarker): the sum of each column's numbers.
Array aTotales(const Array& rows, std::optional<Block> column, std::optional<long long> marker) {
    if (rows.empty()) return Array(std::vector<Value>(28, Value(0)));
    std::size_t width = 0;
    for (const Value& r : rows)
        if (r.isArray()) width = std::max(width, r.array().size());
    std::vector<double> sums(width, 0);
    std::vector<int> decimals(width, 0);
    long long mark = marker.value_or(0);
    for (const Value& r : rows) {
        if (!r.isArray()) continue;
        Array row = r.array();
        if (mark > 0) {
            Value m = row.at1(static_cast<std::size_t>(mark));
            if (!(m.isLogical() && m.logical())) continue;
        }
        for (std::size_t c = 0; c < row.size(); ++c) {
            if (!row[c].isNumber()) continue;
            if (column) {
                Value ok = (*column)(r, Value(static_cast<long long>(c + 1)));
                if (!(ok.isLogical() && ok.logical())) continue;
            }
            sums[c] += row[c].number();
            decimals[c] = std::max(decimals[c], static_cast<int>(row[c].decimals()));
        }
    }
    Array out;
    for (std::size_t c = 0; c < width; ++c) {
        Value v = decimals[c] ? Value(sums[c]) : Value(static_cast<long long>(sums[c]));
        if (decimals[c]) v.setWidth(0, decimals[c]);
        out.append(v);
    }
    return out;
}

// VXCONCAT(cText, cSeparator, cAdd)
Text vxConcat(const std::optional<Text>& text, const std::optional<Text>& separator, Value addition) {
    Text t = text.value_or("");
    Text add = asText(addition.deref());
    if (addition.deref().isNil()) add = Text();
    if (!t.empty()) t += separator.value_or("\r\n");
    return t + add;
}

Array txtToArray(const Text& file) {
    Array out;
    auto lines = host::readLines(file.view());
    if (!lines) return out;
    for (const std::string& l : *lines)
        out.append(Value(Text(l)));
    return out;
}

// GETNUMREL(n, nTotal): "003/120".
Text getNumRel(long long n, long long total) {
    std::size_t digits = std::to_string(total).size();
    auto pad = [&](long long v) {
        std::string s = std::to_string(v);
        return Text(std::string(s.size() < digits ? digits - s.size() : 0, '0') + s);
    };
    return pad(n) + "/" + pad(total);
}

// INLIST(cText): whether any of the texts cCarBusc1 .. cCarBusc10 is held in the text.
bool inList(Value text) {
    const Value& t = text.deref();
    if (!t.isText()) {
        upcall::showError("Los Parámetros deben ser tipo Caracter"_t, "INLIST");
        return false;
    }
    for (int i = 1; i <= 10; ++i) {
        Symbol* name = runtime().findSymbol("CCARBUSC" + std::to_string(i));
        Cell* cell = name ? runtime().variable(name) : nullptr;
        if (!cell || !cell->value.isText()) return false;
        if (t.text().find(cell->value.text().view()) != Text::npos) return true;
    }
    return false;
}

Value maxChar(Value a, Value b) {
    return compare(a.deref(), b.deref(), "MAXCHAR") >= 0 ? a.deref() : b.deref();
}
Value minChar(Value a, Value b) {
    return compare(a.deref(), b.deref(), "MINCHAR") <= 0 ? a.deref() : b.deref();
}

Value vxMin(Value a, Value b) {
    const Value& x = a.deref().isNil() ? b.deref() : a.deref();
    const Value& y = b.deref().isNil() ? a.deref() : b.deref();
    if (x.isNil()) return Value();
    return compare(x, y, "VXMIN") <= 0 ? x : y;
}

// ISTYPE(x1, ..., x5): whether the values passed are all of the first one's type.
bool isType(Args args) {
    if (args.empty()) return true;
    char first = args[0].typeLetter();
    for (std::size_t i = 1; i < args.count() && i < 5; ++i)
        if (args[i].typeLetter() != first) return false;
    return true;
}

} // namespace

void bindListFunctions(Runtime& rt) {
    rt.function("AINSERTAR", &aInsertar);
    rt.function("ADEPURA", &aDepura);
    rt.function("AUNIQUE", &aUnique);
    rt.function("ARREDUCE", &aReduce);
    rt.function("ATOTALES", &aTotales);
    rt.function("VXCONCAT", &vxConcat);
    rt.function("TXTTOARRAY", &txtToArray);
    rt.function("GETNUMREL", &getNumRel);
    rt.function("INLIST", &inList);
    rt.function("MAXCHAR", &maxChar);
    rt.function("MINCHAR", &minChar);
    rt.function("VXMIN", &vxMin);
    rt.function("ISTYPE", [](Args args) -> Value { return Value(isType(args)); });
}

} // namespace core
