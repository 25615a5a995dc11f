// Late-bound automation: objects of outside servers that scripts create by program id
// (CREATEOBJECT("Word.Application"), TOleAuto():New(...)) and then reach by name, reading and
// assigning properties and calling methods as the server answers them. A server is registered by
// its program id; one that is not registered fails as a machine without that program would.
//
// A server's objects derive from Dispatch and answer invoke (a property's value or a method's
// result: a late-bound call does not tell them apart) and put (an assignment). What a server cannot
// do it throws as a Fault, which reaches the scripts as the automation error.
#pragma once

#include "platform/xbase/runtime.h"

#include <functional>
#include <memory>
#include <string>
#include <unordered_map>

namespace xb::automation {

// The general code and subsystem of the automation error.
inline constexpr int EG_OLEEXCEPTION = 1001;
inline constexpr const char* kSubsystem = "OLE";

// What a server throws when it cannot do what it was asked.
struct Fault {
    Text description;
};
[[noreturn]] inline void fault(const Text& description) {
    throw Fault{description};
}

class Dispatch : public std::enable_shared_from_this<Dispatch> {
public:
    virtual ~Dispatch() = default;
    // The server's name of the object's kind ("Document"), for error texts.
    virtual Text typeName() const = 0;
    // `name` is upper case.
    virtual Value invoke(const Text& name, Args args) = 0;
    virtual void put(const Text& name, const Value& value) = 0;
};
using DispatchRef = std::shared_ptr<Dispatch>;

// A server object as scripts hold it (an object of class TOLEAUTO); NIL for nullptr.
Value wrap(DispatchRef object);

// Servers by program id, matched in any case. The factory makes the application object; it may
// throw a Fault when it cannot start.
using Factory = std::function<DispatchRef()>;
void registerServer(std::string_view progId, Factory factory);
// The application object of a server; throws a Fault when no server has that id.
DispatchRef create(std::string_view progId);

// The members of one kind of server object by name: what invoke and put look up. Unknown names
// and assignments to what cannot be assigned are faults.
template <class T> class DispatchTable {
public:
    using Getter = std::function<Value(T&, Args)>;
    using Setter = std::function<void(T&, const Value&)>;

    DispatchTable& method(const char* name, Getter call) {
        entries_[Text(name).upper().str()].call = std::move(call);
        return *this;
    }
    DispatchTable& property(const char* name, Getter get, Setter set = nullptr) {
        Entry& e = entries_[Text(name).upper().str()];
        e.call = std::move(get);
        e.set = std::move(set);
        return *this;
    }
    Value invoke(T& self, const Text& name, Args args) const {
        auto it = entries_.find(name.str());
        if (it == entries_.end() || !it->second.call)
            fault("Nombre desconocido: "_t + self.typeName() + "." + name);
        return it->second.call(self, args);
    }
    void put(T& self, const Text& name, const Value& value) const {
        auto it = entries_.find(name.str());
        if (it == entries_.end()) fault("Nombre desconocido: "_t + self.typeName() + "." + name);
        if (!it->second.set) fault("No se puede asignar "_t + self.typeName() + "." + name);
        it->second.set(self, value);
    }

private:
    struct Entry {
        Getter call;
        Setter set;
    };
    std::unordered_map<std::string, Entry> entries_;
};

// A server object whose members are listed once in a static table, `static const
// DispatchTable<T>& table()` of the derived class T.
template <class T> class Served : public Dispatch {
public:
    Value invoke(const Text& name, Args args) override {
        return T::table().invoke(static_cast<T&>(*this), name, args);
    }
    void put(const Text& name, const Value& value) override {
        T::table().put(static_cast<T&>(*this), name, value);
    }
};

} // namespace xb::automation
