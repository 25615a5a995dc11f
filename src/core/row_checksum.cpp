// VXCHEKSUM: the check value of a table object's current row, which a commit writes into the
// table's check column. Tables hold these values, so both the text and the sum are computed the
// one way rows already stored were: each field named in aFieldsC as trimmed text followed by its
// position, then the length of that text plus, for every character, its code and its position.
#include "core/conversions.h"
#include "core/core.h"

#include <string>

namespace core {

using namespace xb;

namespace {

Value send(const Value& to, std::string_view message, std::vector<Value> args = {}) {
    return runtime().send(to, message, Args(args));
}

// The length of the text plus, for each character, its code and its position (from 1).
long long rowChecksum(const Text& text) {
    long long sum = static_cast<long long>(text.size());
    long long position = 0;
    for (char c : text.view())
        sum += static_cast<unsigned char>(c) + ++position;
    return sum;
}

// VXCHEKSUM(oTable): cChekSum and nChekSum of the table as the row stands now; the sum.
Value vxCheckSum(Value table) {
    const Value t = table.deref();
    if (!t.isObject()) return Value(0LL);
    Ref<Object> hold(t.object());
    Value fields = send(t, "aFieldsC");
    Text text;
    if (fields.isArray()) {
        const Array names = fields.array().shallowCopy(); // the row's scripts may change the list
        for (std::size_t n = 1; n <= names.size(); ++n) {
            Value value = send(t, "FieldGet", {names.at1(n)});
            text += asText(value).trimmed() + Text(std::to_string(n));
        }
    }
    const long long sum = rowChecksum(text);
    send(t, "_cChekSum", {Value(text)});
    send(t, "_nChekSum", {Value(sum)});
    return Value(sum);
}

} // namespace

void bindRowChecksum(Runtime& rt) {
    rt.function("VXCHEKSUM", &vxCheckSum);
}

} // namespace core
