// Runs the case files in cases/: each line holds an expression, " ==> " and what it must give, as
// the value's display ("7", "2.50", "\"ab\"", ".T.", "NIL", "{1, {2}}") or "error N" for a script
// error of general code N. Lines starting ":" prepare state and must not fail; "#" starts a comment.
// The lines of one file run in order in one runtime, so later lines see earlier assignments.
#include "platform/xbase/library/library.h"
#include "platform/xbase/macro.h"
#include "platform/xbase/number_text.h"
#include "platform/xbase/runtime.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>

using namespace xb;

namespace {

std::string render(const Value& x, int depth = 0) {
    const Value& v = x.deref();
    if (depth > 8) return "...";
    switch (v.type()) {
    case Type::Nil:
        return "NIL";
    case Type::Logical:
        return v.logical() ? ".T." : ".F.";
    case Type::Integer:
        return std::to_string(v.integer());
    case Type::Double:
        return decimalDigits(v.number(), v.decimals());
    case Type::Date: {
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
        Array a = v.array();
        for (std::size_t i = 0; i < a.size(); ++i)
            out += (i ? ", " : "") + render(a[i], depth + 1);
        return out + "}";
    }
    case Type::Hash: {
        Hash h = v.hash();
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

// An object for the sends: typed members, a method with a default, members added by assignment.
class Sample : public Object {
public:
    Field<int> nValor;
    Field<Text> cNombre = Text("uno");
    int Sumar(int n) { return nValor = nValor + n; }
    Value Other(Symbol* message, Args args) {
        const Text& name = message->name;
        if (name.size() > 1 && name[0] == '_') {
            setOrAdd(runtime().symbol(name.view().substr(1)), args[0]);
            return args[0];
        }
        return Value("?" + name);
    }
};

void bindFixture(Runtime& rt) {
    bindStandardLibrary(rt);
    rt.defineClass<Sample>("TMUESTRA")
        .member("nValor", &Sample::nValor)
        .member("cNombre", &Sample::cNombre)
        .method("Sumar", &Sample::Sumar, defaults(1))
        .otherwise(&Sample::Other);
    // SETREF(@x, v): stores v in the caller's variable; answers whether it was passed by reference.
    rt.function("SETREF", [](ByRef target, Value v) {
        target.set(v);
        return target.passed();
    });
    rt.function("NARGS", [](Args args) { return Value(static_cast<long long>(args.count())); });
}

struct Outcome {
    bool ok = true;
    Value value;
    int genCode = 0;
    Text description;
};

Outcome run(const std::string& expression) {
    Outcome out;
    Value caught;
    out.ok = recover([&] { out.value = evaluateMacro(Text(expression)); }, &caught);
    if (!out.ok) {
        if (auto* e = dynamic_cast<ErrorObject*>(caught.object())) {
            out.genCode = e->GenCode.get();
            out.description = e->Description.get();
        } else {
            out.genCode = -1;
            out.description = Text("break with " + render(caught));
        }
    }
    return out;
}

std::string trim(const std::string& s) {
    std::size_t a = s.find_first_not_of(" \t\r");
    if (a == std::string::npos) return "";
    std::size_t b = s.find_last_not_of(" \t\r");
    return s.substr(a, b - a + 1);
}

std::vector<std::string> caseFiles() {
    std::vector<std::string> files;
    for (const auto& entry : std::filesystem::directory_iterator(XBASE_CASES_DIR))
        if (entry.path().extension() == ".xbt") files.push_back(entry.path().filename().string());
    std::sort(files.begin(), files.end());
    return files;
}

class Cases : public ::testing::TestWithParam<std::string> {};

TEST_P(Cases, File) {
    std::ifstream in(std::filesystem::path(XBASE_CASES_DIR) / GetParam());
    ASSERT_TRUE(in) << GetParam();
    Runtime rt;
    bindFixture(rt);
    std::string line;
    int number = 0, checks = 0;
    while (std::getline(in, line)) {
        ++number;
        std::string text = trim(line);
        if (text.empty() || text[0] == '#') continue;
        // Source lines are UTF-8; the runtime's text is Windows-1252.
        std::string ansi = Text::fromUtf8(text).str();
        std::string where = GetParam() + ":" + std::to_string(number) + ": ";
        if (ansi[0] == ':') {
            Outcome o = run(ansi.substr(1));
            EXPECT_TRUE(o.ok) << where << text << " failed: " << o.description.toUtf8();
            continue;
        }
        std::size_t arrow = ansi.rfind(" ==> ");
        ASSERT_NE(arrow, std::string::npos) << where << "no \" ==> \" in " << text;
        std::string expression = ansi.substr(0, arrow);
        std::string expected = trim(ansi.substr(arrow + 5));
        Outcome o = run(expression);
        ++checks;
        if (expected.rfind("error ", 0) == 0) {
            int code = std::stoi(expected.substr(6));
            EXPECT_EQ(o.ok ? 0 : o.genCode, code)
                << where << text << " gave " << (o.ok ? render(o.value) : o.description.toUtf8());
        } else {
            EXPECT_TRUE(o.ok) << where << text << " failed: " << o.description.toUtf8();
            if (o.ok) {
                EXPECT_EQ(Text(render(o.value)).toUtf8(), Text(expected).toUtf8()) << where << text;
            }
        }
    }
    EXPECT_GT(checks, 0) << GetParam() << " checks nothing";
}

std::string caseName(const ::testing::TestParamInfo<std::string>& info) {
    std::string name = info.param.substr(0, info.param.find('.'));
    for (char& c : name)
        if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
    return name;
}

INSTANTIATE_TEST_SUITE_P(Macro, Cases, ::testing::ValuesIn(caseFiles()), caseName);

} // namespace
