// Hash functions: building, reading and changing hashes by key or by position, walking, copying
// and merging them, and their settings (case of text keys, adding on read). Positions are counted
// from 1 in insertion order. Each function has its long name and its short one (HGet, HSet ...).
#include "platform/xbase/library/library.h"
#include "platform/xbase/operators.h"

#include <unordered_map>

namespace xb {

namespace {

[[noreturn]] void boundError(std::string_view operation, int subCode, Args args) {
    ErrorInfo e;
    e.genCode = EG_BOUND;
    e.subCode = subCode;
    e.operation = Text(operation);
    e.args.assign(args.begin(), args.end());
    fail(e);
}

void checkKey(const Value& key, std::string_view operation, Args args) {
    if (!Hash::validKey(key)) argumentError(operation, 1123, args);
}

// A position counted from 1, checked against the hash: counted from 0.
std::size_t checkedPosition(const Hash& h, long long n, std::string_view operation, Args args) {
    if (n < 1 || static_cast<std::size_t>(n) > h.size()) boundError(operation, 1187, args);
    return static_cast<std::size_t>(n - 1);
}

// hb_Hash(k1, v1, k2, v2 ...): a new hash of these pairs.
Value makeHash(Args args) {
    if (args.count() % 2 != 0) argumentError("HB_HASH", 1123, args);
    Hash h;
    for (std::size_t i = 0; i < args.count(); i += 2) {
        checkKey(args[i], "HB_HASH", args);
        h.set(args[i], args[i + 1]);
    }
    return h;
}

// HHasKey(h, key [, @nPos]): whether the key is there; its position goes to nPos (0 when absent).
bool hasKey(const Hash& h, const Value& key, ByRef position) {
    const std::size_t at = Hash::validKey(key) ? h.positionOf(key) : Hash::npos;
    position.set(Value(static_cast<long long>(at == Hash::npos ? 0 : at + 1)));
    return at != Hash::npos;
}

// HGet(h, key): the value; a missing key is added with the hash's default when it adds on read,
// else a bounds error.
Value get(Args args) {
    if (!args[0].isHash()) argumentError("HB_HGET", 1123, args);
    Hash h = args[0].hash();
    const Value& key = args[1];
    checkKey(key, "HB_HGET", args);
    if (Value* v = h.read(key)) return *v;
    boundError("HB_HGET", 1132, args);
}

// hb_HGetDef(h, key [, default]): the value, or the default (the hash is not changed).
Value getDef(const Hash& h, const Value& key, Value otherwise) {
    if (!Hash::validKey(key)) return otherwise;
    Value* v = h.find(key);
    return v ? *v : otherwise;
}

Value set(Args args) {
    if (!args[0].isHash()) argumentError("HB_HSET", 1123, args);
    checkKey(args[1], "HB_HSET", args);
    args[0].hash().set(args[1], args[2]);
    return args[0];
}

Hash del(Hash h, const Value& key) {
    if (Hash::validKey(key)) h.remove(key);
    return h;
}

Array keys(const Hash& h) {
    Array a;
    for (std::size_t i = 0; i < h.size(); ++i)
        a.append(h.keyAt(i));
    return a;
}

Array values(const Hash& h) {
    Array a;
    for (std::size_t i = 0; i < h.size(); ++i)
        a.append(h.valueAt(i));
    return a;
}

long long position(const Hash& h, const Value& key) {
    const std::size_t at = Hash::validKey(key) ? h.positionOf(key) : Hash::npos;
    return at == Hash::npos ? 0 : static_cast<long long>(at) + 1;
}

Value keyAt(Args args) {
    Hash h = args[0].isHash() ? args[0].hash() : Hash();
    if (!args[0].isHash() || !args[1].isNumber()) argumentError("HB_HKEYAT", 1123, args);
    return h.keyAt(checkedPosition(h, args[1].integer(), "HB_HKEYAT", args));
}

// HGetValueAt(h, n [, new]): the value at a position; with a third argument, it is replaced.
Value valueAt(Args args) {
    if (!args[0].isHash() || !args[1].isNumber()) argumentError("HB_HVALUEAT", 1123, args);
    Hash h = args[0].hash();
    Value& slot = h.valueAt(checkedPosition(h, args[1].integer(), "HB_HVALUEAT", args));
    if (args.count() >= 3) slot = args[2];
    return slot;
}

Value delAt(Args args) {
    if (!args[0].isHash() || !args[1].isNumber()) argumentError("HB_HDELAT", 1123, args);
    Hash h = args[0].hash();
    h.removeAt(checkedPosition(h, args[1].integer(), "HB_HDELAT", args));
    return args[0];
}

// The positions [start, start + count) of a hash, clipped, counted from 0.
struct Span {
    std::size_t first = 0, last = 0;
};
Span spanOf(const Hash& h, std::optional<long long> start, std::optional<long long> count) {
    const auto size = static_cast<long long>(h.size());
    long long s = std::max(1LL, start.value_or(1));
    if (s > size) return Span{};
    long long n = std::max(0LL, count.value_or(size - s + 1));
    return Span{static_cast<std::size_t>(s - 1), static_cast<std::size_t>(std::min(size, s - 1 + n))};
}

// HEval(h, {|k, v, n| ...} [, start, count]): the block for each entry; the hash back.
Hash eval(Hash h, const Block& body, std::optional<long long> start, std::optional<long long> count) {
    if (!body) argumentError("HB_HEVAL", 1123);
    Span r = spanOf(h, start, count);
    // The block may change the hash: read its size again at each step.
    for (std::size_t i = r.first; i < r.last && i < h.size(); ++i)
        body(h.keyAt(i), h.valueAt(i), Value(static_cast<long long>(i) + 1));
    return h;
}

// HScan(h, value | block [, start, count, lExact]): the position of the first value that matches
// ("=", or "==" when exact; a block gets key, value and position), 0 when none.
long long scan(const Hash& h, const Value& what, std::optional<long long> start,
               std::optional<long long> count, bool exact) {
    Span r = spanOf(h, start, count);
    for (std::size_t i = r.first; i < r.last && i < h.size(); ++i) {
        Value v = h.valueAt(i);
        if (what.isBlock()) {
            Value found = what.block()(h.keyAt(i), v, Value(static_cast<long long>(i) + 1));
            if (found.isLogical() && found.logical()) return static_cast<long long>(i) + 1;
        } else if (v.type() == what.type() || (v.isNumber() && what.isNumber())) {
            if (exact ? exactEqual(v, what) : equal(v, what)) return static_cast<long long>(i) + 1;
        }
    }
    return 0;
}

// A copy in which nested hashes and arrays are copied too; shared parts stay shared in the copy
// and cycles are kept as cycles.
Value deepClone(const Value& v, std::unordered_map<const Heap*, Value>& done) {
    if (!v.isArray() && !v.isHash()) return v;
    if (auto it = done.find(v.heap()); it != done.end()) return it->second;
    if (v.isArray()) {
        Array source = v.array();
        Array copy(source.size());
        done.emplace(v.heap(), Value(copy));
        for (std::size_t i = 0; i < source.size(); ++i)
            copy[i] = deepClone(source[i], done);
        return copy;
    }
    Hash source = v.hash();
    Hash copy = source.copy();
    done.emplace(v.heap(), Value(copy));
    for (std::size_t i = 0; i < copy.size(); ++i)
        copy.valueAt(i) = deepClone(copy.valueAt(i), done);
    return copy;
}

Hash clone(const Hash& h) {
    std::unordered_map<const Heap*, Value> done;
    return deepClone(Value(h), done).hash();
}

// HCopy(source, target [, start, count]): entries of the source set into the target; the target.
Hash copyInto(const Hash& source, Hash target, std::optional<long long> start,
              std::optional<long long> count) {
    Span r = spanOf(source, start, count);
    for (std::size_t i = r.first; i < r.last && i < source.size(); ++i)
        target.set(source.keyAt(i), source.valueAt(i));
    return target;
}

// HMerge(target, source [, nMode | bBlock]): 0 union (source entries set into the target),
// 1 intersection (only keys of both stay, with the source's values), 2 difference (only keys of
// one of them), 3 removal (the source's keys taken out); a block gets key, value and position of
// each source entry and answers whether to set it. The target back.
Value merge(Args args) {
    if (!args[0].isHash() || !args[1].isHash()) argumentError("HB_HMERGE", 1123, args);
    Hash target = args[0].hash();
    Hash source = args[1].hash();
    const Value& how = args[2];
    if (how.isBlock()) {
        for (std::size_t i = 0; i < source.size(); ++i) {
            Value yes = how.block()(source.keyAt(i), source.valueAt(i), Value(static_cast<long long>(i) + 1));
            if (yes.isLogical() && yes.logical() && i < source.size())
                target.set(source.keyAt(i), source.valueAt(i));
        }
        return args[0];
    }
    if (!how.isNil() && !how.isNumber()) argumentError("HB_HMERGE", 1123, args);
    const long long mode = how.isNumber() ? how.integer() : 0;
    if (target.data() == source.data()) {
        // A hash merged with itself: union and intersection leave it as it is, the others empty it.
        if (mode == 2 || mode == 3) {
            target.data()->entries.clear();
            target.data()->index.clear();
        }
        return args[0];
    }
    switch (mode) {
    case 0:
        copyInto(source, target, std::nullopt, std::nullopt);
        break;
    case 1:
        for (std::size_t i = target.size(); i-- > 0;) {
            if (Value* v = source.find(target.keyAt(i)))
                target.valueAt(i) = *v;
            else
                target.removeAt(i);
        }
        break;
    case 2:
        for (std::size_t i = 0; i < source.size(); ++i) {
            if (target.find(source.keyAt(i)))
                target.remove(source.keyAt(i));
            else
                target.set(source.keyAt(i), source.valueAt(i));
        }
        break;
    case 3:
        for (std::size_t i = 0; i < source.size(); ++i)
            target.remove(source.keyAt(i));
        break;
    default:
        argumentError("HB_HMERGE", 1123, args);
    }
    return args[0];
}

Hash fill(Hash h, const Value& v) {
    for (std::size_t i = 0; i < h.size(); ++i)
        h.valueAt(i) = v;
    return h;
}

// HSetCaseMatch(h, lMatch): text keys compared with (.T.) or without regard to case; the hash.
Hash setCaseMatch(Hash h, bool match) {
    h.setCaseless(!match);
    return h;
}

// hb_HCaseMatch(h [, lMatch]): the setting before; changed when lMatch is given.
bool caseMatch(const Hash& h, std::optional<bool> match) {
    const bool was = !h.caseless();
    if (match) h.setCaseless(!*match);
    return was;
}

// HSetAutoAdd(h, lOn [, default]): whether reading a missing key adds it; the hash.
Hash setAutoAdd(Args args) {
    if (!args[0].isHash() || !(args[1].isNil() || args[1].isLogical() || args[1].isNumber()))
        argumentError("HB_HSETAUTOADD", 1123, args);
    Hash h = args[0].hash();
    HashData* d = h.data();
    d->autoAdd = args[1].isLogical()  ? args[1].logical()
                 : args[1].isNumber() ? args[1].integer() != 0
                                      : d->autoAdd;
    if (args.count() >= 3) {
        d->defaultValue = args[2];
        d->hasDefault = true;
    }
    return h;
}

// hb_HAutoAdd(h [, lOn [, default]]): the setting before; changed when given.
bool autoAdd(Args args) {
    if (!args[0].isHash()) argumentError("HB_HAUTOADD", 1123, args);
    const bool was = args[0].hash().data()->autoAdd;
    setAutoAdd(args);
    return was;
}

// hb_HDefault(h [, default]): the default before; set when given.
Value defaultOf(Args args) {
    if (!args[0].isHash()) argumentError("HB_HDEFAULT", 1123, args);
    HashData* d = args[0].hash().data();
    Value was = d->defaultValue;
    if (args.count() >= 2) {
        d->defaultValue = args[1];
        d->hasDefault = true;
    }
    return was;
}

} // namespace

void bindHashes(Runtime& rt) {
    rt.function({"HB_HASH", "HASH"}, &makeHash);
    rt.function({"HB_HHASKEY", "HHASKEY"}, &hasKey);
    rt.function({"HB_HGET", "HGET"}, &get);
    rt.function({"HB_HGETDEF"}, &getDef);
    rt.function({"HB_HSET", "HSET"}, &set);
    rt.function({"HB_HDEL", "HDEL"}, &del);
    rt.function({"HB_HKEYS", "HGETKEYS"}, &keys);
    rt.function({"HB_HVALUES", "HGETVALUES"}, &values);
    rt.function({"HB_HEVAL", "HEVAL"}, &eval);
    rt.function({"HB_HSCAN", "HSCAN"}, &scan);
    rt.function({"HB_HCLONE", "HCLONE"}, &clone);
    rt.function({"HB_HCOPY", "HCOPY"}, &copyInto);
    rt.function({"HB_HMERGE", "HMERGE"}, &merge);
    rt.function({"HB_HPOS", "HB_HGETPOS", "HGETPOS"}, &position);
    rt.function({"HB_HKEYAT", "HGETKEYAT"}, &keyAt);
    rt.function({"HB_HVALUEAT", "HGETVALUEAT"}, &valueAt);
    rt.function({"HB_HDELAT", "HDELAT"}, &delAt);
    rt.function({"HB_HCASEMATCH"}, &caseMatch);
    rt.function({"HSETCASEMATCH", "HB_HSETCASEMATCH"}, &setCaseMatch);
    rt.function({"HGETCASEMATCH", "HB_HGETCASEMATCH"}, [](const Hash& h) { return !h.caseless(); });
    rt.function({"HB_HAUTOADD"}, &autoAdd);
    rt.function({"HSETAUTOADD", "HB_HSETAUTOADD"}, &setAutoAdd);
    rt.function({"HGETAUTOADD", "HB_HGETAUTOADD"}, [](const Hash& h) { return h.data()->autoAdd; });
    rt.function({"HB_HDEFAULT"}, &defaultOf);
    rt.function({"HB_HFILL", "HFILL"}, &fill);
    rt.function({"HB_HLEN", "HLEN"}, [](const Hash& h) { return static_cast<long long>(h.size()); });
}

} // namespace xb
