// What the case files cannot show: call-site caches, appending in place, the compile context that
// the script compiler gives, blocks made from text, and syntax errors reaching the error block.
#include "platform/xbase/compiler/node.h"
#include "platform/xbase/library/library.h"
#include "platform/xbase/macro.h"
#include "platform/xbase/runtime.h"

#include <gtest/gtest.h>

using namespace xb;

namespace {

// Compiles macro text and checks what lasts between evaluations: the lookups a call site
// remembers, the buffer of a growing text, the cells that a block captures. Several tests compile
// an expression once, change the runtime (a new function, an object of another class, a new value)
// and evaluate the same expression again. Errors come back through recover(), which errorCode()
// turns into a number.
struct Macro : ::testing::Test {
    Runtime rt;
    Macro() { bindStandardLibrary(rt); }
    // Gives 0 when f finishes, the error's GenCode when it breaks with an ErrorObject, and -1 when
    // it breaks with any other value.
    int errorCode(const std::function<void()>& f) {
        Value caught;
        if (recover(f, &caught)) return 0;
        auto* e = dynamic_cast<ErrorObject*>(caught.object());
        return e ? e->GenCode.get() : -1;
    }
    // Only for a name that already has a memory variable: until one is made the symbol's variable
    // pointer is null.
    Value& variable(const char* name) { return rt.symbol(name)->variable->value; }
};

TEST_F(Macro, CallSitesFindFunctionsDefinedLater) {
    // Compiling a call to an unknown function succeeds; the error comes on evaluation. That
    // failure must not be remembered, or the second evaluation would miss the new LATER and its
    // 20.
    Ref<CompiledExpression> call = compileExpression("LATER(2)");
    EXPECT_EQ(errorCode([&] { call->evaluate(); }), EG_NOFUNC);
    rt.function("LATER", [](int n) { return n * 10; });
    EXPECT_EQ(call->evaluate().integer(), 20);
    // An abbreviation resolves to the standard function it begins.
    rt.addFunction(
        "DOBLEMENTE", [](Args a) { return Value(a[0].integer() * 2); }, true);
    EXPECT_EQ(evaluateMacro("DOBL(4)").integer(), 8);
}

// nA takes the first place here, so nValor is second in First but first in Second. A member
// position cached for one class would be wrong for the other.
class First : public Object {
public:
    Field<int> nA = 1;
    Field<int> nValor = 2;
};
class Second : public Object {
public:
    Field<int> nValor = 3;
};

TEST_F(Macro, SendCacheFollowsTheReceiversClass) {
    rt.defineClass<First>("FIRST").member("nA", &First::nA).member("nValor", &First::nValor);
    rt.defineClass<Second>("SECOND").member("nValor", &Second::nValor);
    Ref<CompiledExpression> read = compileExpression("o:nValor");
    Ref<CompiledExpression> write = compileExpression("o:nValor := o:nValor * 10");
    // The third object is a new FIRST, so it starts at 2 again, not at the 20 written in the first
    // round.
    int expected[] = {2, 3, 2};
    const char* classes[] = {"FIRST", "SECOND", "FIRST"};
    for (int i = 0; i < 3; ++i) {
        rt.assign(rt.symbol("o"), rt.call(classes[i], {}));
        EXPECT_EQ(read->evaluate().integer(), expected[i]) << classes[i];
        write->evaluate();
        EXPECT_EQ(read->evaluate().integer(), expected[i] * 10) << classes[i];
    }
}

TEST_F(Macro, AppendingToAnUnsharedTextIsInPlace) {
    for (const char* text : {"c += 'x'", "c := c + 'x'"}) {
        rt.assign(rt.symbol("c"), Value(""));
        Ref<CompiledExpression> append = compileExpression(text);
        int moves = 0;
        const char* last = nullptr;
        for (int i = 0; i < 20000; ++i) {
            append->evaluate();
            const char* now = variable("c").bytes().data();
            if (now != last) ++moves;
            last = now;
        }
        EXPECT_EQ(variable("c").bytes().size(), 20000u);
        // Doubling a buffer from one byte passes 20000 after 15 steps (32768), so 30 allows slower
        // growth but not a new buffer for each append.
        EXPECT_LT(moves, 30) << text << ": the buffer was copied on most appends";
    }
    // A text that someone else holds is copied, not changed under them.
    Value kept = variable("c");
    evaluateMacro("c += 'y'");
    EXPECT_EQ(kept.bytes().size(), 20000u);
    EXPECT_EQ(variable("c").bytes().size(), 20001u);
}

// The script compiler declares its function's variables; blocks capture them by reference.
TEST_F(Macro, CompileContextLocalsAreCapturedByReference) {
    compiler::CompileContext context;
    context.locals = {rt.symbol("nLocal")};
    compiler::CompileError error;
    compiler::NodeRef maker = compiler::compile("{|n| nLocal := nLocal + n}", &context, error);
    ASSERT_TRUE(maker) << error.description.toUtf8();
    Ref<Cell> local = make<Cell>(Value(5));
    Ref<Cell> cells[] = {local};
    compiler::Env env{cells, nullptr};
    Block add = maker->eval(env).block();
    cells[0] = Ref<Cell>(); // the function returned; its variable lives on in the block
    add(Value(2));
    add(Value(3));
    // 5 + 2 + 3: both calls worked on the one cell that local also holds.
    EXPECT_EQ(local->value.integer(), 10);
    EXPECT_EQ(rt.symbol("nLocal")->variable, nullptr); // no memory variable was made

    struct Statics : compiler::CompileContext {
        // Names arrive in upper case, so nStatic is compared as NSTATIC. The node returned takes
        // the name's place: 99 + 1 gives 100, with no cells in the Env.
        compiler::NodeRef resolveName(Symbol* name) override {
            if (name->name != "NSTATIC") return {};
            compiler::CompileError e;
            return compiler::compile("99", nullptr, e);
        }
    } statics;
    compiler::NodeRef n = compiler::compile("nStatic + 1", &statics, error);
    compiler::Env none;
    EXPECT_EQ(n->eval(none).integer(), 100);
}

TEST_F(Macro, BlocksFromTextAndAssignableExpressions) {
    rt.assign(rt.symbol("x"), Value(4));
    Block twice = macroBlock("x * 2");
    EXPECT_EQ(twice().integer(), 8);
    rt.assign(rt.symbol("x"), Value(5));
    EXPECT_EQ(twice().integer(), 10);
    // Text that is already a block is not wrapped in another: it keeps its one parameter, and
    // source() loses the leading blank.
    Block literal = macroBlock(" {|a| a + 1}");
    EXPECT_EQ(literal.data()->paramCount(), 1);
    EXPECT_EQ(literal(Value(1)).integer(), 2);
    EXPECT_EQ(literal.data()->source(), "{|a| a + 1}");

    Ref<CompiledExpression> place = compileExpression("x");
    ASSERT_TRUE(place->assignable());
    place->assign(Value(7));
    EXPECT_EQ(variable("x").integer(), 7);
    EXPECT_FALSE(compileExpression("x + 1")->assignable());
    EXPECT_EQ(compileExpression("x + 1")->source(), "x + 1");
}

TEST_F(Macro, SyntaxErrorsReachTheErrorBlockInSpanish) {
    Value seen;
    rt.errorBlock = Block::native([&](Args a) {
        seen = a[0];
        return Value();
    });
    EXPECT_EQ(errorCode([] { compileExpression("1 + (2"); }), EG_SYNTAX);
    auto* e = dynamic_cast<ErrorObject*>(seen.object());
    ASSERT_TRUE(e);
    // The text has six characters, so position 7 is just past its end.
    EXPECT_EQ(e->Description.get().toUtf8(), "Error de sintaxis: se esperaba ')' (posición 7)");
    // Type() asks quietly: the error block does not hear of it.
    seen = Value();
    EXPECT_EQ(macroType("1 + (2"), "UE");
    // UE marks text that does not compile; 1 + 'a' compiles but fails when evaluated, hence UI.
    EXPECT_EQ(macroType("1 + 'a'"), "UI");
    EXPECT_TRUE(seen.isNil());
}

} // namespace
