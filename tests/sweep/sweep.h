// The sweep: every function, method and member that the program registers, called with missing and
// wrongly typed arguments. A script error is an answer; a crash, an abort, a C++ exception that
// escapes, a hang or a sanitizer's report is a fault, named by the call and its arguments.
#pragma once

#include "platform/xbase/runtime.h"

#include <functional>
#include <string>
#include <vector>

namespace sweep {

// The argument sets each call is made with: none, NIL, each wrong type, too many.
struct ArgumentSet {
    const char* label;
    std::vector<xb::Value> values; // made fresh for every call: a call may change what it gets
};
std::vector<ArgumentSet> argumentSets();

// One call of the sweep: a function by name; a method on an object made and given New with the
// same arguments; the same method on an object never initialised; a member read and assigned.
struct Step {
    enum class Kind { Function, MethodOnNew, MethodOnBare, Member };
    Kind kind;
    xb::Symbol* name; // the function, method or member
    xb::Class* klass; // the class of a method or member, else null
    std::size_t setIndex;
};
std::string describe(const Step& step);

// The runtime as the program builds it, in the current folder, with the settings object given
// every default of start-up.
void bindAsTheProgram(xb::Runtime& runtime);

// With the tests' private server (its folder): a configuration and a data database of the part's
// own, connected as the program connects after the login. False when they could not be opened.
bool openCompany(xb::Runtime& runtime, const std::string& serverFolder, std::size_t part);

// Every step, in a fixed order; what the left-out list names is not among them.
std::vector<Step> allSteps(xb::Runtime& runtime);

// Runs the steps [first, last) in this process, writing "<n> <step>" to the log before each one;
// a C++ exception that escapes a call is written as "FAIL <n> ..." and the sweep goes on. Calls
// that run longer than `limitSeconds` end the process after "HANG <n>" is written. A call that ends
// the program (it closed every data source on the way) is written as "QUIT <n>", and `afterQuit`
// opens again what the next calls need.
void runSteps(xb::Runtime& runtime, const std::vector<Step>& steps, std::size_t first, std::size_t last,
              const std::string& logFile, int limitSeconds, const std::function<void()>& afterQuit);

} // namespace sweep
