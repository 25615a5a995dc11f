// Random text given to the macro compiler: it compiles or reports a syntax error, and what
// compiles runs to a value or a script error, never a crash or a hang. Bounded in time, with a
// fixed seed so that a failure repeats.
#include "platform/xbase/library/library.h"
#include "platform/xbase/macro.h"
#include "platform/xbase/runtime.h"

#include <chrono>
#include <gtest/gtest.h>
#include <random>

using namespace xb;

namespace {

const char* const fragments[] = {
    "0",    "1",        "2.50",  ".5",      "0x1F",   "0d20240131", "\"a\"",     "'b'",      "[c]",
    "x",    "y",        "a",     "b",       "o",      "nTotal",     "+",         "-",        "*",
    "/",    "%",        "**",    "^",       "=",      "==",         "!=",        "<>",       "#",
    "<",    "<=",       ">",     ">=",      "$",      ":=",         "+=",        "-=",       "*=",
    "/=",   "%=",       "^=",    "++",      "--",     "!",          ".T.",       ".F.",      ".AND.",
    ".OR.", ".NOT.",    "NIL",   "(",       ")",      "[",          "]",         "{",        "}",
    "|",    "||",       ",",     ":",       "->",     "@",          "&",         "&x",       "&x.1",
    "&(",   "=>",       "{|p|",  "{||",     "M->",    "FIELD->",    "ALIAS->",   "LEN(",     "EVAL(",
    "IIF(", "VALTYPE(", "TYPE(", "SUBSTR(", "UPPER(", "EMPTY(",     "o:cNombre", "o:Sumar(", ":nValor",
    "a[1]", "b(",       "p",     " ",       "  ",
};

class Probe : public Object {
public:
    Field<int> nValor;
    Field<Text> cNombre = Text("uno");
    int Sumar(int n) { return nValor = nValor + n; }
};

void prepare(Runtime& rt) {
    bindStandardLibrary(rt);
    rt.defineClass<Probe>("PROBE")
        .member("nValor", &Probe::nValor)
        .member("cNombre", &Probe::cNombre)
        .method("Sumar", &Probe::Sumar, defaults(1));
    evaluateMacro("x := '1+1', y := 2, a := {1, {2}}, b := {|p| p}, nTotal := 0, o := PROBE()");
}

// Compiles and runs one text; anything but a value or a script error fails the test.
void probe(const std::string& text) {
    Value caught;
    Ref<CompiledExpression> compiled;
    bool ok = recover([&] { compiled = compileExpression(Text(text)); }, &caught);
    if (!ok) {
        auto* e = dynamic_cast<ErrorObject*>(caught.object());
        ASSERT_TRUE(e) << text;
        EXPECT_EQ(e->GenCode.get(), EG_SYNTAX) << text;
        return;
    }
    recover([&] { compiled->evaluate(); });
    macroType(Text(text));
}

TEST(MacroFuzz, RandomTextNeverCrashes) {
    std::mt19937 random(20240131);
    auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(4);
    int texts = 0;
    std::unique_ptr<Runtime> rt;
    while (std::chrono::steady_clock::now() < deadline && texts < 200000) {
        if (texts % 25 == 0) { // fresh variables now and then, so that no text grows without end
            rt.reset();
            rt = std::make_unique<Runtime>();
            prepare(*rt);
        }
        std::string text;
        switch (random() % 3) {
        case 0: { // a soup of tokens
            int n = 1 + static_cast<int>(random() % 24);
            for (int i = 0; i < n; ++i)
                text += fragments[random() % std::size(fragments)];
            break;
        }
        case 1: { // any bytes
            int n = static_cast<int>(random() % 40);
            for (int i = 0; i < n; ++i)
                text += static_cast<char>(random() % 256);
            break;
        }
        default: { // a valid text, then cut or with a byte changed
            text = "Eval({|p, q| p := q + 1, {p, q}}, 1, 2)[1] + Len(&x.0 + 'ab')";
            std::size_t at = random() % text.size();
            if (random() % 2)
                text.resize(at);
            else
                text[at] = static_cast<char>(random() % 128);
            break;
        }
        }
        probe(text);
        if (::testing::Test::HasFailure()) return;
        ++texts;
    }
    EXPECT_GT(texts, 1000);
}

} // namespace
