// The program: starts the runtime in the installation folder (the current folder), runs start-up
// with the script named on the command line, runs the exit procedures on the way out and returns
// the exit code: non-zero when start-up ended on an error, else the one the scripts set.
#include "core/core.h"
#include "data/bind.h"
#include "documents/documents.h"
#include "forms/forms.h"
#include "lists/lists.h"
#include "output/output.h"
#include "payroll/payroll.h"
#include "platform/dbf/bind.h"
#include "platform/host/allocator.h"
#include "platform/host/path.h"
#include "platform/sql/bind.h"
#include "platform/xbase/library/library.h"
#include "platform/xbase/runtime.h"
#include "reports/reports.h"
#include "script/script.h"
#include "services/services.h"
#include "shell/start_up.h"
#include "ui/ui.h"

int main(int argc, char** argv) {
    host::keepFreedMemory();
    xb::Runtime runtime;
    xb::bindStandardLibrary(runtime);
    dbf::bindDbf(runtime);
    core::bindCore(runtime);
    script::bindScript(runtime);
    sql::bindSql(runtime);
    data::bindData(runtime);
    ui::bindUi(runtime);
    output::bindOutput(runtime);
    forms::bindForms(runtime);
    lists::bindLists(runtime);
    documents::bindDocuments(runtime);
    reports::bindReports(runtime);
    payroll::bindPayroll(runtime);
    services::bindServices(runtime);
    shell::bindShell(runtime);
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
