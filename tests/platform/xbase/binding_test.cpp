// The binding of C++ classes and functions: conversions, defaults, members, unknown messages.
#include "platform/xbase/library/library.h"
#include "platform/xbase/runtime.h"

#include <gtest/gtest.h>

using namespace xb;

namespace {

// Counter is the native class under test, and Fixture registers it with its own Runtime as
// COUNTER. The tests create an object by calling that name, then talk to it only through messages,
// so each value passes through the conversion layer both ways. Script errors come back as numbers
// through errorCode. The collector's count is not tied to a Runtime, so the tests that use it
// compare against a count taken at their start.
class Counter : public Object {
public:
    Field<int> nValue;
    Field<Text> cName = Text("uno");
    Field<Array> aItems = Array{};
    Field<Value> xAny;

    // Returns the new total rather than the step, so one send shows both the conversion and the
    // stored state.
    int Add(int step) { return nValue = nValue + step; }
    Text Describe() const { return cName() + ":" + Text(std::to_string(nValue)); }
    // Answers the number of arguments and keeps the message name, which lets a test see both
    // halves of what the handler was given.
    Value Unknown(Symbol* message, Args args) {
        last = message->name;
        return Value(static_cast<long long>(args.count()));
    }
    Text last;
};

// An omitted or NIL second argument arrives as an empty optional and is written as "-". With a =
// "a", no b and times = 2 the result is "a-a-".
Text joinTexts(Text a, std::optional<Text> b, int times) {
    Text out;
    for (int i = 0; i < times; ++i)
        out += a + (b ? *b : Text("-"));
    return out;
}

struct Fixture : ::testing::Test {
    Runtime rt;
    Fixture() {
        rt.defineClass<Counter>("COUNTER")
            .member("nValue", &Counter::nValue)
            .member("cName", &Counter::cName)
            .member("aItems", &Counter::aItems)
            .member("xAny", &Counter::xAny)
            .method({"Add", "Sumar"}, &Counter::Add, defaults(1))
            .method("Describe", &Counter::Describe)
            .otherwise(&Counter::Unknown);
        // This object lives to the end of the constructor, so JOINTEXTS is registered as a
        // standard function and answers to its first four letters. Functions registered later,
        // inside a test, do not get that treatment.
        StandardFunctions standard(rt);
        rt.function("JOINTEXTS", &joinTexts, defaults(2));
    }
    Value send(const Value& o, const char* m, std::vector<Value> args = {}) {
        return rt.send(o, m, Args(args));
    }
    // Gives 0 when nothing is raised, the general code when an ErrorObject is raised, and -1 when
    // the raised value is something else.
    int errorCode(const std::function<void()>& f) {
        Value caught;
        if (recover(f, &caught)) return 0;
        auto* e = dynamic_cast<ErrorObject*>(caught.object());
        return e ? e->GenCode.get() : -1;
    }
};

TEST_F(Fixture, MembersMethodsAndDefaults) {
    Value o = rt.call("COUNTER", {});
    ASSERT_TRUE(o.isObject());
    // No argument is sent, so the default step of 1 applies: 0 + 1. The next send uses the second
    // name in another case and adds 5, giving 6.
    EXPECT_EQ(send(o, "Add").integer(), 1);
    EXPECT_EQ(send(o, "SUMAR", {Value(5)}).integer(), 6);
    EXPECT_EQ(send(o, "nValue").integer(), 6);
    send(o, "nValue", {Value(10)}); // one argument assigns
    EXPECT_EQ(send(o, "describe").text(), "uno:10");
    // A leading underscore is the explicit assigning form of a member name.
    send(o, "_cName", {Value("dos")});
    EXPECT_EQ(send(o, "Describe").text(), "dos:10");
    EXPECT_EQ(send(o, "ClassName").text(), "COUNTER");
}

TEST_F(Fixture, NilReadsAsEmptyAndWrongTypesAreErrors) {
    Value o = rt.call("COUNTER", {});
    // NIL is accepted by a typed member and reads back as its empty value, here 0; a text is
    // refused on the same member.
    send(o, "_nValue", {Value()});
    EXPECT_EQ(send(o, "Describe").text(), "uno:0");
    EXPECT_EQ(errorCode([&] { send(o, "_nValue", {Value("x")}); }), EG_DATATYPE);
    // A member of type Value has no fixed type, so it may hold a text and then a number.
    send(o, "_xAny", {Value("x")});
    send(o, "_xAny", {Value(3)});
    EXPECT_EQ(send(o, "xAny").integer(), 3);
}

TEST_F(Fixture, UnknownMessagesReachTheHandler) {
    Value o = rt.call("COUNTER", {});
    EXPECT_EQ(send(o, "Whatever", {Value(1), Value(2)}).integer(), 2);
    // The handler sees the name in upper case, whatever case the sender wrote.
    EXPECT_EQ(static_cast<Counter*>(o.object())->last, "WHATEVER");
}

TEST_F(Fixture, FunctionArgumentsConvertAndDefault) {
    // NIL is treated like a missing argument: b becomes empty and times takes its default of 2.
    std::vector<Value> args{Value("a"), Value(), Value()};
    EXPECT_EQ(rt.call("JOINTEXTS", Args(args)).text(), "a-a-");
    std::vector<Value> args2{Value("a"), Value("+"), Value(3)};
    EXPECT_EQ(rt.call("JOIN", Args(args2)).text(), "a+a+a+"); // four-letter abbreviation
    // The system's own functions are reached only by their whole name.
    rt.function("JOINOURS", [](Text a) { return a; });
    rt.function("SYSTEMOWN", [](Text a) { return a; });
    EXPECT_EQ(errorCode([&] { rt.call("SYST", Args(args2)); }), EG_NOFUNC);
    EXPECT_EQ(rt.call("JOIN", Args(args2)).text(), "a+a+a+"); // JOINOURS does not compete
    // A number is not turned into a text for a Text parameter; the call fails instead.
    std::vector<Value> bad{Value(1)};
    EXPECT_EQ(errorCode([&] { rt.call("JOINTEXTS", Args(bad)); }), EG_DATATYPE);
    EXPECT_EQ(errorCode([&] { rt.call("NOSUCHFUNCTION", {}); }), EG_NOFUNC);
}

TEST_F(Fixture, CyclesAreCollected) {
    std::size_t before = Collector::trackedCount();
    {
        // Builds two loops through one array: the object holds the array that holds the object,
        // and the block captures the array that holds the block. When the scope ends, only these
        // inner references keep them alive.
        Value o = rt.call("COUNTER", {});
        Array a;
        a.append(o);
        send(o, "_xAny", {Value(a)});
        Block b = Block::native([](Args) { return Value(); }, "{||}", {Value(a)});
        a.append(Value(b));
    }
    EXPECT_GT(Collector::trackedCount(), before);
    Collector::collect();
    EXPECT_EQ(Collector::trackedCount(), before);
}

TEST_F(Fixture, PrivatesEndWithTheirProcedureLevel) {
    Symbol* x = rt.symbol("nX");
    {
        CallScope proc(rt.symbol("P"), {}, true);
        {
            // F is opened without the third argument that P has, so a variable assigned here
            // attaches to P and outlives F.
            CallScope native(rt.symbol("F"), {});
            rt.assign(x, Value(1)); // made by assignment: belongs to P, not to F
        }
        EXPECT_EQ(rt.read(x).integer(), 1);
    }
    EXPECT_EQ(rt.variable(x), nullptr);
    EXPECT_EQ(errorCode([&] { rt.read(x); }), EG_NOVAR);
}

TEST(Text, AppendInPlaceAndLiterals) {
    Text t;
    const char* before = nullptr;
    for (int i = 0; i < 100; ++i)
        t += "ab";
    before = t.data();
    // The text holds 200 bytes here and grows to 400, well inside the reserved 1000, so the buffer
    // must not move during the second loop.
    t.reserve(1000);
    before = t.data();
    for (int i = 0; i < 100; ++i)
        t += "cd";
    EXPECT_EQ(t.data(), before);
    // The copy may share the buffer, so the next append has to give t its own and leave shared
    // unchanged.
    Text shared = t;
    t += "x";
    EXPECT_NE(t.data(), shared.data());
    // The _t literal is converted to one byte per letter, so the ó at index 8 is 0xF3. A plain
    // Text keeps the UTF-8 bytes: five letters, two of them taking two bytes, make 7.
    Text lit = "Precaución"_t;
    ASSERT_EQ(lit.size(), 10u);
    EXPECT_EQ(static_cast<unsigned char>(lit.view().at(8)), 0xF3);
    EXPECT_EQ(Text("ñandú").upper().size(), 7u); // bytes, not converted
}

} // namespace

TEST_F(Fixture, ReflectionListsAndSetsMembersByName) {
    // The fixture does not register the __OBJ functions, so this test adds them before its first
    // call.
    bindObjects(rt);
    Value o = rt.call("COUNTER", {});
    auto call = [&](const char* name, std::vector<Value> args) { return rt.call(name, Args(args)); };
    Array data = call("__OBJGETMSGLIST", {o}).array();
    ASSERT_EQ(data.size(), 4u);
    EXPECT_EQ(data[0].text(), "NVALUE");
    Array methods = call("__OBJGETMSGLIST", {o, Value(false)}).array();
    EXPECT_GE(methods.size(), 2u);
    // Takes pairs of name and value. The second pair names no member of Counter, and cName must
    // still be set.
    call("__OBJSETVALUELIST",
         {o, Array{Array{Value("cName"), Value("tres")}, Array{Value("nope"), Value(1)}}});
    EXPECT_EQ(send(o, "cName").text(), "tres");
    Array values = call("__OBJGETVALUELIST", {o}).array();
    // Each row is a pair of name and value, in the order the members were defined, so row 1 is
    // cName.
    EXPECT_EQ(values[1].array()[1].text(), "tres");
    EXPECT_TRUE(call("__OBJHASMETHOD", {o, Value("describe")}).logical());
    EXPECT_FALSE(call("__OBJHASDATA", {o, Value("describe")}).logical());
    call("__OBJADDDATA", {o, Value("cExtra")});
    EXPECT_TRUE(call("__OBJHASDATA", {o, Value("CEXTRA")}).logical());
    EXPECT_EQ(call("__OBJSENDMSG", {o, Value("Add"), Value(4)}).integer(), 4);
    EXPECT_EQ(errorCode([&] { call("__OBJGETMSGLIST", {Value(1)}); }), EG_ARG);
}

TEST_F(Fixture, LongRunsCollectCyclesOnTheirOwn) {
    std::size_t before = Collector::trackedCount();
    std::size_t peak = 0;
    for (int i = 0; i < 300000; ++i) {
        {
            Array a;
            a.append(Value(a)); // a cycle that reference counts alone never free
        }
        // Runs after the inner scope has closed, when the array is already unreachable and can be
        // freed.
        rt.collectIfDue();
        peak = std::max(peak, Collector::trackedCount());
    }
    // Each pass leaves one array behind, so without a collection inside the loop the peak would
    // reach before + 300000.
    EXPECT_LT(peak, before + 200001); // collected as it went, not only at the end
    Collector::collect();
    EXPECT_EQ(Collector::trackedCount(), before);
}
