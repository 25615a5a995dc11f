// Binding C++ to scripts: functions, classes, members and methods, converted from C++ signatures.
//
//   runtime.function({"SUBSTR"}, &substr, xb::defaults(1));   // trailing parameters' defaults
//   runtime.defineClass<TTable>("TTABLE")
//       .member("nRecno", &TTable::nRecno)
//       .method({"Skip", "DbSkip"}, &TTable::Skip, xb::defaults(1))
//       .otherwise(&TTable::runScriptFunction);
//
// Parameter types: Value, bool, integers, double, Number, Text, Date, Array, Hash, Block, T* and
// Ref<T> for objects, std::optional<T> (NIL gives nullopt), ByRef (an argument passed with @, which
// the function may store into) and Args (all the remaining arguments, last). A NIL or omitted
// argument reads as the type's empty value unless defaults() gives one; a wrong type is an argument
// error naming the function and position.
#pragma once

#include "platform/xbase/convert.h"
#include "platform/xbase/field.h"

#include <string>
#include <tuple>
#include <type_traits>
#include <utility>

namespace xb {

// Defaults for the trailing parameters of a function or method.
struct Defaults {
    std::vector<Value> values;
};
template <class... V> Defaults defaults(V&&... values) {
    return Defaults{{Value(std::forward<V>(values))...}};
}

// A by-reference argument: reads what the caller's variable holds and stores back into it.
class ByRef {
public:
    ByRef(Args args, std::size_t index)
        : args_(args)
        , index_(index) {}
    const Value& get() const { return args_[index_]; }
    void set(const Value& v) const { args_.store(index_, v); }
    bool passed() const { return args_.isReference(index_); }

private:
    Args args_;
    std::size_t index_;
};

namespace detail {

template <class T> struct ArgReader {
    static T read(Args args, std::size_t i, const Defaults& d, std::size_t paramCount, const Text& fn) {
        const Value* v = &args[i];
        if (v->isNil() && i + d.values.size() >= paramCount && !d.values.empty())
            v = &d.values[i + d.values.size() - paramCount];
        if (!Convert<T>::accepts(*v))
            typeError(fn + " argument " + Text(std::to_string(i + 1)), Convert<T>::expected, *v);
        return Convert<T>::from(*v);
    }
};
template <> struct ArgReader<ByRef> {
    static ByRef read(Args args, std::size_t i, const Defaults&, std::size_t, const Text&) {
        return ByRef(args, i);
    }
};
template <> struct ArgReader<Args> {
    static Args read(Args args, std::size_t i, const Defaults&, std::size_t, const Text&) {
        return args.from(i);
    }
};

template <class R> struct ResultOf {
    template <class F> static Value call(F&& f) { return Convert<Bare<R>>::to(f()); }
};
template <> struct ResultOf<void> {
    template <class F> static Value call(F&& f) {
        f();
        return Value();
    }
};

template <class... P, class F, std::size_t... I>
Value invoke(F& f, [[maybe_unused]] Args args, [[maybe_unused]] const Defaults& d,
             [[maybe_unused]] const Text& name, std::index_sequence<I...>) {
    [[maybe_unused]] constexpr std::size_t n = sizeof...(P);
    // Evaluated in order: all conversions happen before the call.
    std::tuple<Bare<P>...> converted{ArgReader<Bare<P>>::read(args, I, d, n, name)...};
    using R = decltype(f(std::get<I>(converted)...));
    return ResultOf<R>::call([&]() -> decltype(auto) { return f(std::get<I>(converted)...); });
}

template <class Sig> struct Signature;
template <class R, class... P> struct Signature<R (*)(P...)> {
    template <class F> static std::function<Value(Args)> wrap(F fn, Defaults d, Text name) {
        if constexpr (sizeof...(P) == 1 &&
                      std::is_same_v<Bare<std::tuple_element_t<0, std::tuple<P..., void>>>, Args> &&
                      std::is_same_v<R, Value>) {
            return [fn](Args args) { return fn(args); };
        } else {
            return [fn, d = std::move(d), name = std::move(name)](Args args) {
                return invoke<P...>(fn, args, d, name, std::index_sequence_for<P...>{});
            };
        }
    }
};

// A callable's signature, for lambdas and function objects.
template <class F> struct CallableSignature : CallableSignature<decltype(&F::operator())> {};
template <class C, class R, class... P> struct CallableSignature<R (C::*)(P...) const> {
    using pointer = R (*)(P...);
};
template <class C, class R, class... P> struct CallableSignature<R (C::*)(P...)> {
    using pointer = R (*)(P...);
};
template <class R, class... P> struct CallableSignature<R (*)(P...)> { using pointer = R (*)(P...); };

template <class F> std::function<Value(Args)> wrapFunction(F&& fn, Defaults d, Text name) {
    using Ptr = typename CallableSignature<Bare<F>>::pointer;
    return Signature<Ptr>::wrap(std::forward<F>(fn), std::move(d), std::move(name));
}

// Methods: member function pointers, or free functions whose first parameter is the object.
template <class T, class M> struct MethodSignature;
template <class T, class C, class R, class... P> struct MethodSignature<T, R (C::*)(P...)> {
    static Method wrap(R (C::*m)(P...), Defaults d, Text name) {
        return [m, d = std::move(d), name = std::move(name)](Object& self, Args args) {
            auto& obj = static_cast<T&>(self);
            auto call = [&](auto&&... a) -> R { return (obj.*m)(std::forward<decltype(a)>(a)...); };
            return invoke<P...>(call, args, d, name, std::index_sequence_for<P...>{});
        };
    }
};
template <class T, class C, class R, class... P> struct MethodSignature<T, R (C::*)(P...) const> {
    static Method wrap(R (C::*m)(P...) const, Defaults d, Text name) {
        return [m, d = std::move(d), name = std::move(name)](Object& self, Args args) {
            auto& obj = static_cast<const T&>(self);
            auto call = [&](auto&&... a) -> R { return (obj.*m)(std::forward<decltype(a)>(a)...); };
            return invoke<P...>(call, args, d, name, std::index_sequence_for<P...>{});
        };
    }
};
template <class T, class S, class R, class... P> struct MethodSignature<T, R (*)(S&, P...)> {
    static Method wrap(R (*m)(S&, P...), Defaults d, Text name) {
        return [m, d = std::move(d), name = std::move(name)](Object& self, Args args) {
            auto& obj = static_cast<S&>(self);
            auto call = [&](auto&&... a) -> R { return m(obj, std::forward<decltype(a)>(a)...); };
            return invoke<P...>(call, args, d, name, std::index_sequence_for<P...>{});
        };
    }
};
// A raw method: Value(T&, Args), arguments untouched.
template <class T, class S> struct MethodSignature<T, Value (*)(S&, Args)> {
    static Method wrap(Value (*m)(S&, Args), const Defaults&, const Text&) {
        return [m](Object& self, Args args) { return m(static_cast<S&>(self), args); };
    }
};

} // namespace detail

template <class T> class ClassBuilder {
public:
    ClassBuilder(Runtime& runtime, Class* c)
        : runtime_(runtime)
        , class_(c) {}

    // A typed member; scripts read it by name and assign it (one argument, or ":=").
    template <class C, class F> ClassBuilder& member(const char* name, Field<F> C::*field);
    // A member whose assignment the object hears of: `assigned` runs afterwards with the value the
    // member held before and the one it holds now.
    template <class C, class F>
    ClassBuilder& member(const char* name, Field<F> C::*field,
                         void (T::*assigned)(const Value& before, const Value& now));
    template <class M> ClassBuilder& method(std::initializer_list<const char*> names, M m, Defaults d = {});
    template <class M> ClassBuilder& method(const char* name, M m, Defaults d = {}) {
        return method({name}, m, std::move(d));
    }
    // The handler of messages the class does not define: a member function
    // Value (T::*)(Symbol* message, Args args), or any Otherwise callable.
    ClassBuilder& otherwise(Value (T::*handler)(Symbol*, Args)) {
        class_->setOtherwise([handler](Object& self, Symbol* message, Args args) {
            return (static_cast<T&>(self).*handler)(message, args);
        });
        return *this;
    }
    ClassBuilder& otherwise(Otherwise handler) {
        class_->setOtherwise(std::move(handler));
        return *this;
    }
    Class* get() const { return class_; }

private:
    Runtime& runtime_;
    Class* class_;
};

} // namespace xb

// Implementations that need the complete Runtime (binding.h is included at the end of runtime.h).
namespace xb {

template <class F> void Runtime::function(std::initializer_list<const char*> names, F&& fn) {
    function(names, std::forward<F>(fn), Defaults{});
}

template <class F, class D> void Runtime::function(std::initializer_list<const char*> names, F&& fn, D&& d) {
    Text first = Text(*names.begin()).upper();
    auto wrapped = detail::wrapFunction(std::forward<F>(fn), Defaults(std::forward<D>(d)), first);
    for (const char* name : names)
        addFunction(name, wrapped, registeringStandard);
}

template <class T> ClassBuilder<T> Runtime::defineClass(const char* name, const char* parent) {
    static_assert(std::is_base_of_v<Object, T>, "a script class derives from xb::Object");
    Class* c = newClass(name, parent ? parent : "", std::type_index(typeid(T)));
    if constexpr (std::is_default_constructible_v<T>) {
        c->create = [c]() {
            Ref<Object> o(new T());
            o->setClass(c);
            return o;
        };
    }
    return ClassBuilder<T>(*this, c);
}

namespace detail {
template <class T, class C, class F>
FieldMember fieldMember(Runtime& runtime, const char* name, Field<F> C::*field) {
    static_assert(std::is_base_of_v<C, T>, "the member belongs to the class or a parent");
    FieldMember m;
    m.name = runtime.symbol(name);
    m.slot = [field](Object& self) -> Value& { return (static_cast<T&>(self).*field).value(); };
    if constexpr (!std::is_same_v<F, Value>) {
        m.check = [](const Value& v, const Text& member) {
            if (!Convert<F>::accepts(v)) typeError(member, Convert<F>::expected, v);
        };
    }
    return m;
}
} // namespace detail

template <class T>
template <class C, class F>
ClassBuilder<T>& ClassBuilder<T>::member(const char* name, Field<F> C::*field) {
    class_->addField(detail::fieldMember<T>(runtime_, name, field));
    return *this;
}

template <class T>
template <class C, class F>
ClassBuilder<T>& ClassBuilder<T>::member(const char* name, Field<F> C::*field,
                                         void (T::*assigned)(const Value& before, const Value& now)) {
    FieldMember m = detail::fieldMember<T>(runtime_, name, field);
    m.assigned = [assigned, field](Object& self, const Value& before) {
        T& object = static_cast<T&>(self);
        const Value now = (object.*field).value();
        (object.*assigned)(before, now);
    };
    class_->addField(std::move(m));
    return *this;
}

template <class T>
template <class M>
ClassBuilder<T>& ClassBuilder<T>::method(std::initializer_list<const char*> names, M m, Defaults d) {
    Text label = class_->name() + ":" + Text(*names.begin()).upper();
    Method wrapped = detail::MethodSignature<T, M>::wrap(m, std::move(d), label);
    for (const char* name : names)
        class_->addMethod(runtime_.symbol(name), wrapped);
    return *this;
}

} // namespace xb
