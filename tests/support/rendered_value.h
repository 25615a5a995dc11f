// A value as the tests write it: "7", "2.50", "\"ab\"", ".T.", "NIL", "0d20240331", "{1, {2}}",
// "{"a"=>1}". Case files compare what an expression gave with it; script cases show a failed
// check's two sides with it. Text stays in the runtime's Windows-1252.
#pragma once

#include "platform/xbase/number_text.h"
#include "platform/xbase/runtime.h"

#include <cstdio>
#include <string>

namespace values {

inline std::string render(const xb::Value& x, int depth = 0) {
    using xb::Type;
    const xb::Value& v = x.deref();
    if (depth > 8) return "...";
    switch (v.type()) {
    case Type::Nil:
        return "NIL";
    case Type::Logical:
        return v.logical() ? ".T." : ".F.";
    case Type::Integer:
        return std::to_string(v.integer());
    case Type::Double:
        return xb::decimalDigits(v.number(), v.decimals());
    case Type::Date: {
        if (v.date().empty()) return "0d00000000";
        int y = 0, m = 0, d = 0;
        v.date().toYmd(y, m, d);
        char buffer[16];
        std::snprintf(buffer, sizeof buffer, "0d%04d%02d%02d", y, m, d);
        return buffer;
    }
    case Type::Text:
        return "\"" + std::string(v.bytes()) + "\"";
    case Type::Array: {
        std::string out = "{";
        xb::Array a = v.array();
        for (std::size_t i = 0; i < a.size(); ++i)
            out += (i ? ", " : "") + render(a[i], depth + 1);
        return out + "}";
    }
    case Type::Hash: {
        xb::Hash h = v.hash();
        if (h.size() == 0) return "{=>}";
        std::string out = "{";
        for (std::size_t i = 0; i < h.size(); ++i)
            out += (i ? ", " : "") + render(h.keyAt(i), depth + 1) + "=>" + render(h.valueAt(i), depth + 1);
        return out + "}";
    }
    case Type::Block:
        return "BLOCK";
    case Type::Object:
        return "OBJECT " + v.object()->className().str();
    case Type::Pointer:
        return "POINTER";
    case Type::Reference:
        return "REFERENCE";
    }
    return "?";
}

} // namespace values
