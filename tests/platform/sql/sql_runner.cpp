// Runs one database case script against a real server: compiles it with the preprocessor and runs
// its first function with (road, server folder, server script), where the road is "native",
// "mariadb_odbc" or "sqlite_odbc". It fails on a check that does not hold, on a script error
// nobody expected, or when no check ran. Scripts check with CHECK(lCondition, cWhat) and
// CHECKEQ(xGot, xWanted, cWhat).
#include "core/core.h"
#include "core/settings_object.h"
#include "platform/host/text_file.h"
#include "platform/sql/bind.h"
#include "platform/xbase/library/library.h"
#include "platform/xbase/number_text.h"
#include "script/script.h"

#include <cstdio>

using namespace xb;

namespace {

int checks = 0;
int failures = 0;

std::string show(const Value& x, int depth = 0) {
    const Value& v = x.deref();
    switch (v.type()) {
    case Type::Nil:
        return "NIL";
    case Type::Logical:
        return v.logical() ? ".T." : ".F.";
    case Type::Integer:
        return std::to_string(v.integer());
    case Type::Double:
        return decimalDigits(v.number(), v.decimals());
    case Type::Text:
        return "\"" + Text(v.bytes()).toUtf8() + "\"";
    case Type::Date: {
        int y = 0, m = 0, d = 0;
        v.date().toYmd(y, m, d);
        return v.date().empty() ? "{empty date}"
                                : std::to_string(y) + "-" + std::to_string(m) + "-" + std::to_string(d);
    }
    case Type::Array: {
        if (depth > 6) return "{...}";
        std::string out = "{";
        Array a = v.array();
        for (std::size_t i = 0; i < a.size(); ++i)
            out += (i ? ", " : "") + show(a[i], depth + 1);
        return out + "}";
    }
    default:
        return std::string(1, v.typeLetter());
    }
}

bool same(const Value& x, const Value& y) {
    const Value& a = x.deref();
    const Value& b = y.deref();
    if (a.isNumber() && b.isNumber()) return a.number() == b.number();
    if (a.type() != b.type()) return false;
    if (a.isArray()) {
        Array p = a.array(), q = b.array();
        if (p.size() != q.size()) return false;
        for (std::size_t i = 0; i < p.size(); ++i)
            if (!same(p[i], q[i])) return false;
        return true;
    }
    if (a.isText()) return a.bytes() == b.bytes();
    return identical(a, b);
}

long long callerLine() {
    const Frame* f = runtime().frameAt(1);
    return f ? f->line : 0;
}

bool check(Value condition, Text what) {
    ++checks;
    const bool ok = condition.isLogical() && condition.logical();
    if (!ok) {
        ++failures;
        std::fprintf(stderr, "FAIL line %lld: %s\n", callerLine(), what.toUtf8().c_str());
    }
    return ok;
}

bool checkEq(Value got, Value wanted, Text what) {
    ++checks;
    const bool ok = same(got, wanted);
    if (!ok) {
        ++failures;
        std::fprintf(stderr, "FAIL line %lld: %s: got %s, wanted %s\n", callerLine(), what.toUtf8().c_str(),
                     show(got).c_str(), show(wanted).c_str());
    }
    return ok;
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 5) {
        std::fprintf(stderr, "usage: brivant_sql_runner file.prg road server-folder server-script\n");
        return 2;
    }
    Runtime rt;
    bindStandardLibrary(rt);
    core::bindCore(rt);
    script::bindScript(rt);
    core::installSettingsObject(rt);
    sql::bindSql(rt);
    rt.function("CHECK", &check);
    rt.function("CHECKEQ", &checkEq);

    auto lines = host::readLines(argv[1]);
    if (!lines) {
        std::fprintf(stderr, "cannot read %s\n", argv[1]);
        return 2;
    }
    std::string text;
    for (const std::string& l : *lines)
        text += l + "\r\n";
    std::string name = argv[1];
    if (auto dot = name.rfind('.'); dot != std::string::npos) name.resize(dot);

    Ref<script::TScript> program = make<script::TScript>();
    program->New(Text(text));
    program->cProgram = Text(name).upper();
    program->lPreprocess = true;
    if (!program->Compile(std::nullopt, false)) {
        std::fprintf(stderr, "compile error: %s\n", program->GetError().str().c_str());
        return 1;
    }
    std::vector<Value> args{Value(), Value(Text(argv[2])), Value(Text(argv[3])), Value(Text(argv[4]))};
    try {
        script::TScript::Run(*program, Args(args));
    } catch (const Break&) {
        std::fprintf(stderr, "BREAK left the script\n");
        return 1;
    }
    int status = 0;
    if (!program->cError().empty()) {
        std::fprintf(stderr, "unexpected script error:\n%s\n", program->GetError().str().c_str());
        status = 1;
    }
    if (checks == 0) {
        std::fprintf(stderr, "no check ran\n");
        status = 1;
    }
    if (failures) status = 1;
    std::printf("%s (%s): %d checks, %d failed\n", argv[1], argv[2], checks, failures);
    return status;
}
