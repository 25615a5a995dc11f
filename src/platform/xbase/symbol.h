// Names, interned once. A symbol carries what the name stands for at run time: the native function
// of that name, and the memory variable that currently answers to it.
#pragma once

#include "platform/xbase/cell.h"
#include "platform/xbase/value.h"

#include <functional>

namespace xb {

class Symbol;

// A function the scripts can call by name.
struct Function {
    Text name;
    std::function<Value(Args)> call;
    bool standard = false; // a standard function: may be called by its first four letters
};

class Symbol {
public:
    explicit Symbol(Text upperName)
        : name(std::move(upperName)) {}
    Symbol(const Symbol&) = delete;
    Symbol& operator=(const Symbol&) = delete;

    const Text name; // upper case
    Function* function = nullptr;
    Cell* variable = nullptr; // the memory variable in scope (private or public), or nullptr
    Ref<Cell> publicCell;     // the public variable of this name, if declared
    // Free for the script engine, which keeps a script function here when it has one by this name.
    void* scriptData = nullptr;
    // A member of this name may be behind what its writer knows (see membersPending below).
    bool publishedOnDemand = false;
};

// Members that their writer brings up to date only when they are reached: the script engine keeps
// the running statement, function and call trace to itself while it runs and writes them to the
// settings object's members when someone reads or writes one of them. While membersPending is set,
// reaching a member (of any object) whose name is marked publishedOnDemand first calls
// publishMembers, which clears membersPending and writes what was pending.
inline bool membersPending = false;
inline void (*publishMembers)() = nullptr;
inline void publishPendingMembers(const Symbol* name) {
    if (membersPending && name && name->publishedOnDemand && publishMembers) publishMembers();
}

} // namespace xb
