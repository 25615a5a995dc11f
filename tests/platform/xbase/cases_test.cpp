// Runs the case files in cases/ (see tests/support/case_files.h for their form) in a runtime with
// the standard library and a small class and two functions for the sends and references.
#include "../../support/case_files.h"
#include "platform/xbase/library/library.h"

using namespace xb;

namespace {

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

class Cases : public ::testing::TestWithParam<std::string> {};

TEST_P(Cases, File) {
    Runtime rt;
    bindFixture(rt);
    casefiles::run(XBASE_CASES_DIR, GetParam());
}

INSTANTIATE_TEST_SUITE_P(Macro, Cases, ::testing::ValuesIn(casefiles::list(XBASE_CASES_DIR)),
                         casefiles::testName);

} // namespace
