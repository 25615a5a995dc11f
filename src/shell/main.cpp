// The program: starts the runtime in the installation folder (the current folder), runs start-up
// with the script named on the command line, runs the exit procedures on the way out and returns
// the exit code: non-zero when start-up ended on an error, else the one the scripts set.
#include "platform/host/allocator.h"
#include "platform/host/path.h"
#include "platform/xbase/block.h"
#include "platform/xbase/runtime.h"
#include "shell/bind_program.h"
#include "shell/start_up.h"

int main(int argc, char** argv) {
    host::keepFreedMemory();
    xb::Runtime runtime;
    shell::bindProgram(runtime);
    host::enterInstallationFolder(host::currentFolder());
    if (runtime.resolveFunction(runtime.symbol("ERRORSYS"))) runtime.call("ERRORSYS", {});
    runtime.exitProcedures.push_back(xb::Value(xb::Block::native([](xb::Args) {
        xb::runtime().call("VXEXIT", {});
        return xb::Value();
    })));
    int status = 0;
    try {
        // Further arguments are not read.
        shell::requireDisplay(true);
        status = shell::startUp(argc > 1 ? xb::Text(argv[1]) : xb::Text());
    } catch (const xb::Quit& quit) {
        status = quit.exitCode();
    }
    runtime.runExitProcedures();
    return status != 0 ? status : runtime.exitCode;
}
