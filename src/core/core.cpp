#include "core/core.h"

namespace core {

void bindCore(xb::Runtime& runtime) {
    bindSettingsObject(runtime);
    bindBusinessDates(runtime);
    bindDateText(runtime);
    bindWorkingDate(runtime);
    bindTimeOfDay(runtime);
    bindHolidays(runtime);
    bindAmountInWords(runtime);
    bindRounding(runtime);
    bindDisplayPictures(runtime);
    bindSettingsFile(runtime);
    bindTranslation(runtime);
    bindMessages(runtime);
    bindCallStack(runtime);
    bindNamedValues(runtime);
    bindTimers(runtime);
    bindErrorSystem(runtime);
    bindConversions(runtime);
    bindListFunctions(runtime);
    bindSqlLiterals(runtime);
    bindSqlConditions(runtime);
    bindSqlReaders(runtime);
    bindMacroActions(runtime);
    bindDataSourceFile(runtime);
    bindFileWriter(runtime);
    bindFileServices(runtime);
    bindScrambler(runtime);
    bindRowChecksum(runtime);
    bindDocumentSeal(runtime);
    bindServiceSwitches(runtime);
    bindAccessMaps(runtime);
    bindStoredReports(runtime);
    bindWebColours(runtime);
    bindPerceptron(runtime);
    bindStopwatch(runtime);
    bindWindowedStandIns(runtime);
    bindInstallationPasswords(runtime);
    bindInstallationScriptCalls(runtime);
}

} // namespace core
