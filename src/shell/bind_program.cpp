#include "shell/bind_program.h"

#include "core/core.h"
#include "data/bind.h"
#include "documents/documents.h"
#include "forms/forms.h"
#include "lists/lists.h"
#include "output/output.h"
#include "payroll/payroll.h"
#include "platform/dbf/bind.h"
#include "platform/sql/bind.h"
#include "platform/xbase/library/library.h"
#include "reports/reports.h"
#include "script/script.h"
#include "services/services.h"
#include "shell/start_up.h"
#include "ui/ui.h"

namespace shell {

void bindProgram(xb::Runtime& runtime) {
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
}

} // namespace shell
