// What the sweep calls: the runtime as the program binds it, every function and every class's
// methods and members, less a short list of what may not run in a test.
#include "shell/bind_program.h"
#include "shell/start_up.h"
#include "sweep.h"

#include <set>
#include <string_view>

namespace sweep {

namespace {

// Functions left out, each for its reason. Everything else is called. (Calls that end the program
// only when its data cannot be reached, as most database functions do without a connection, are
// called: the sweep goes on after them.)
const std::set<std::string_view> leftOutFunctions = {
    "__QUIT",            // ends the process
    "SALIR",             // closes every window and data source and ends the process
    "VXWININI",          // start-up again: the login form, then the main loop or the end of the process
    "HB_RUN",            // runs a command
    "__RUN",             // runs a command
    "NEWGROUP",          // starts a program
    "CALCULADORA",       // starts the desktop's calculator, or raises it through the window tool
    "KILLPROCESSBYNAME", // ends other processes
    "ISSERVICERUN",      // asks the service manager, a program
    "SERVICERUN",        // starts a service
    "SERVICESTOP",       // stops a service
    "APAGAR",            // logs the user off, shuts the machine down or restarts it
};

// Methods left out, as "CLASS:METHOD" (the class that declares them or any that inherits them).
// None so far: a method that ends the process or starts a program would be named here.
const std::set<std::string_view> leftOutMethods = {};

bool leftOutMethod(const xb::Class* klass, const xb::Symbol* method) {
    for (const xb::Class* c = klass; c; c = c->parent())
        if (leftOutMethods.count((c->name() + ":" + method->name).str())) return true;
    return false;
}

} // namespace

void bindAsTheProgram(xb::Runtime& runtime) {
    shell::bindProgram(runtime);
    if (runtime.resolveFunction(runtime.symbol("ERRORSYS"))) runtime.call("ERRORSYS", {});
    shell::settleSettings();
}

std::vector<Step> allSteps(xb::Runtime& runtime) {
    const std::size_t sets = argumentSets().size();
    std::vector<Step> steps;
    for (xb::Symbol* name : runtime.functionNames()) {
        if (leftOutFunctions.count(name->name.str())) continue;
        for (std::size_t s = 0; s < sets; ++s)
            steps.push_back(Step{Step::Kind::Function, name, nullptr, s});
    }
    for (xb::Class* klass : runtime.classes()) {
        if (leftOutFunctions.count(klass->name().str())) continue;
        if (!klass->create) continue; // scripts cannot make one either
        // A method or member is called on the class that declares it (or overrides it): what a
        // class inherits unchanged runs the same code on the same members.
        std::set<xb::Symbol*> seen;
        auto own = [klass, &seen](xb::Symbol* name) {
            const xb::Class::Entry* e = klass->find(name);
            return e && e->owner == klass && seen.insert(name).second;
        };
        for (xb::Symbol* method : klass->methodNames()) {
            if (!own(method) || leftOutMethod(klass, method)) continue;
            for (std::size_t s = 0; s < sets; ++s) {
                steps.push_back(Step{Step::Kind::MethodOnNew, method, klass, s});
                steps.push_back(Step{Step::Kind::MethodOnBare, method, klass, s});
            }
        }
        for (xb::Symbol* member : klass->memberNames())
            if (own(member))
                for (std::size_t s = 0; s < sets; ++s)
                    steps.push_back(Step{Step::Kind::Member, member, klass, s});
    }
    return steps;
}

std::string describe(const Step& step) {
    static const std::vector<ArgumentSet> sets = argumentSets();
    const std::string args = std::string("(") + sets[step.setIndex].label + ")";
    const std::string name = step.name->name.str();
    switch (step.kind) {
    case Step::Kind::Function:
        return name + args;
    case Step::Kind::MethodOnNew:
        return step.klass->name().str() + "():New" + args + ":" + name + args;
    case Step::Kind::MethodOnBare:
        return step.klass->name().str() + "():" + name + args + " (never initialised)";
    case Step::Kind::Member:
        return step.klass->name().str() + "():" + name + " read, then := " + sets[step.setIndex].label;
    }
    return name;
}

} // namespace sweep
