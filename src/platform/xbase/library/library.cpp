/*
 * Registers every family of standard functions with one runtime, each through its own bind
 * function.
 */
#include "platform/xbase/library/library.h"

#include "platform/xbase/get_buffer.h"

namespace xb {

void bindStandardLibrary(Runtime& rt) {
    // Declared first and named, so it lives until the function returns and spans every bind call
    // below; an unnamed temporary would end before bindArrays.
    StandardFunctions standard(rt);
    bindArrays(rt);
    bindStrings(rt);
    bindMemoLines(rt);
    bindNumbers(rt);
    bindDates(rt);
    bindSetValues(rt);
    bindPictures(rt);
    bindGetBuffer(rt);
    bindEnvironment(rt);
    bindFiles(rt);
    bindFolders(rt);
    bindMemoryVariables(rt);
    bindObjects(rt);
    bindProgramExit(rt);
    bindEvaluation(rt);
    bindHashes(rt);
    bindTypes(rt);
    bindValueText(rt);
    bindRandomNumbers(rt);
    bindRounding(rt);
    bindTimeOfDay(rt);
    bindArrayPositions(rt);
    bindListingArrays(rt);
    bindBlocks(rt);
    bindFileInfo(rt);
    bindFileNames(rt);
    bindSystem(rt);
    bindRunProgram(rt);
    bindTextCompare(rt);
    bindConsole(rt);
    bindBinaryConversions(rt);
    bindCompression(rt);
    bindZipArchives(rt);
    bindBase64(rt);
    bindRegularExpressions(rt);
    // May run before or after setPrinterProfile, since the bound functions look the printer
    // profile up at each call.
    bindIniFiles(rt);
    bindSockets(rt);
    bindAutomation(rt);
}

} // namespace xb
