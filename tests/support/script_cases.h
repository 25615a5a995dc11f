// The runner of script cases, shared by the test programs of each folder: compiles one .prg with
// the preprocessor, runs its first function, and fails on a check that does not hold, on a script
// error nobody expected, or when no check ran. Scripts check with CHECK(lCondition, cWhat) and
// CHECKEQ(xGot, xWanted, cWhat). A second argument names a scratch folder that becomes the
// installation folder once the script compiled. Case files are written in UTF-8.
#pragma once

#include "core/core.h"
#include "core/settings_object.h"
#include "platform/dbf/bind.h"
#include "platform/host/path.h"
#include "platform/host/text_file.h"
#include "platform/xbase/library/library.h"
#include "platform/xbase/number_text.h"
#include "platform/xbase/setting.h"
#include "rendered_value.h"
#include "script/script.h"

#include <cstdio>
#include <functional>
#include <vector>

namespace cases {

using namespace xb;

inline int checks = 0;
inline int failures = 0;

// A check's value as it is shown, in UTF-8 for the terminal.
inline std::string show(const Value& x) {
    return Text(values::render(x)).toUtf8();
}

inline bool same(const Value& x, const Value& y) {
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

inline long long callerLine() {
    const Frame* f = runtime().frameAt(1);
    return f ? f->line : 0;
}

inline bool check(Value condition, Text what) {
    ++checks;
    bool ok = condition.isLogical() && condition.logical();
    if (!ok) {
        ++failures;
        std::fprintf(stderr, "FAIL line %lld: %s\n", callerLine(), what.toUtf8().c_str());
    }
    return ok;
}

inline bool checkEq(Value got, Value wanted, Text what) {
    ++checks;
    bool ok = same(got, wanted);
    if (!ok) {
        ++failures;
        std::fprintf(stderr, "FAIL line %lld: %s: got %s, wanted %s\n", callerLine(), what.toUtf8().c_str(),
                     show(got).c_str(), show(wanted).c_str());
    }
    return ok;
}

// One case to run: the file, the folder that becomes the installation folder once the script
// compiled (empty: none), and the values the script's first function receives.
struct CaseRun {
    std::string file;
    std::string folder;
    std::vector<Value> arguments;
    std::string label; // shown after the file name in the summary line
};

inline int runScriptCase(const CaseRun& run, const std::function<void(Runtime&)>& bindMore) {
    Runtime rt;
    bindStandardLibrary(rt);
    dbf::bindDbf(rt);
    core::bindCore(rt);
    script::bindScript(rt);
    if (bindMore) bindMore(rt);
    core::installSettingsObject(rt);
    rt.function("CHECK", &check);
    rt.function("CHECKEQ", &checkEq);

    auto lines = host::readLines(run.file);
    if (!lines) {
        std::fprintf(stderr, "cannot read %s\n", run.file.c_str());
        return 2;
    }
    std::string text;
    for (const std::string& l : *lines)
        text += l + "\r\n";
    std::string name = run.file;
    if (auto dot = name.rfind('.'); dot != std::string::npos) name.resize(dot);

    Ref<script::TScript> program = make<script::TScript>();
    program->New(Text::fromUtf8(text)); // case files are UTF-8; scripts are Windows-1252
    program->cProgram = Text(name).upper();
    program->lPreprocess = true;
    if (!program->Compile(std::nullopt, false)) {
        std::fprintf(stderr, "compile error: %s\n", program->GetError().toUtf8().c_str());
        return 1;
    }
    if (!run.folder.empty() && host::enterInstallationFolder(run.folder) != 0) {
        std::fprintf(stderr, "cannot enter %s\n", run.folder.c_str());
        return 2;
    }
    std::vector<Value> args{Value()}; // no function named: the first one runs
    args.insert(args.end(), run.arguments.begin(), run.arguments.end());
    try {
        script::TScript::Run(*program, Args(args));
    } catch (const Break&) {
        std::fprintf(stderr, "BREAK left the script\n");
        return 1;
    }
    int status = 0;
    if (!program->cError().empty()) {
        std::fprintf(stderr, "unexpected script error:\n%s\n", program->GetError().toUtf8().c_str());
        status = 1;
    }
    if (checks == 0) {
        std::fprintf(stderr, "no check ran\n");
        status = 1;
    }
    if (failures) status = 1;
    std::printf("%s%s: %d checks, %d failed\n", run.file.c_str(), run.label.c_str(), checks, failures);
    return status;
}

// Runs the case named on the command line ("file.prg [folder]"); `bindMore` binds what the
// folder's cases need.
inline int runCase(int argc, char** argv, const std::function<void(Runtime&)>& bindMore = {}) {
    if (argc != 2 && argc != 3) {
        std::fprintf(stderr, "usage: %s file.prg [folder]\n", argv[0]);
        return 2;
    }
    return runScriptCase(CaseRun{argv[1], argc == 3 ? argv[2] : "", {}, ""}, bindMore);
}

} // namespace cases
