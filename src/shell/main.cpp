// The program: starts the runtime in the installation folder (the current folder), runs the exit
// procedures on the way out and returns the exit code that the scripts set.
#include "platform/dbf/bind.h"
#include "platform/xbase/library/library.h"
#include "platform/xbase/runtime.h"

int main() {
    xb::Runtime runtime;
    xb::bindStandardLibrary(runtime);
    dbf::bindDbf(runtime);
    runtime.runExitProcedures();
    return runtime.exitCode;
}
