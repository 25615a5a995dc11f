// Type tests: one logical answer for each kind of value, in the long and the short spellings.
#include "platform/xbase/library/library.h"

namespace xb {

namespace {

template <Type... T> bool isOneOf(Value v) {
    const Type t = v.deref().type();
    return ((t == T) || ...);
}

} // namespace

void bindTypes(Runtime& rt) {
    rt.function({"HB_ISNIL", "ISNIL"}, &isOneOf<Type::Nil>);
    rt.function({"HB_ISNUMERIC", "ISNUMBER"}, &isOneOf<Type::Integer, Type::Double>);
    rt.function({"HB_ISCHAR", "HB_ISSTRING", "ISCHARACTER"}, &isOneOf<Type::Text>);
    rt.function({"HB_ISARRAY", "ISARRAY"}, &isOneOf<Type::Array>);
    rt.function({"HB_ISBLOCK", "ISBLOCK"}, &isOneOf<Type::Block>);
    rt.function({"HB_ISOBJECT", "ISOBJECT"}, &isOneOf<Type::Object>);
    rt.function({"HB_ISDATE", "ISDATE"}, &isOneOf<Type::Date>);
    rt.function({"HB_ISLOGICAL", "ISLOGICAL"}, &isOneOf<Type::Logical>);
    rt.function({"HB_ISHASH"}, &isOneOf<Type::Hash>);
    rt.function({"HB_ISPOINTER"}, &isOneOf<Type::Pointer>);
    // A memo is a field's type; its value is text, which ValType() shows as "C". So, as the test
    // ValType(x) == "M" that scripts write, no value passed to a function is a memo.
    rt.function({"HB_ISMEMO", "ISMEMO"}, [](Value v) { return v.deref().typeLetter() == 'M'; });
}

} // namespace xb
