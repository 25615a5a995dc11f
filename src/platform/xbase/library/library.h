// The standard functions of the runtime, one file for each family. Each family registers its
// functions with the runtime; bindStandardLibrary registers them all.
#pragma once

#include "platform/xbase/runtime.h"

namespace xb {

void bindArrays(Runtime& runtime);
void bindStrings(Runtime& runtime);
void bindMemoLines(Runtime& runtime);
void bindNumbers(Runtime& runtime);
void bindDates(Runtime& runtime);
void bindSetValues(Runtime& runtime);
void bindPictures(Runtime& runtime);
void bindEnvironment(Runtime& runtime);
void bindFiles(Runtime& runtime);
void bindFolders(Runtime& runtime);
void bindMemoryVariables(Runtime& runtime);
void bindObjects(Runtime& runtime);
void bindProgramExit(Runtime& runtime);
void bindEvaluation(Runtime& runtime);
void bindBinaryConversions(Runtime& runtime);
void bindCompression(Runtime& runtime);
void bindZipArchives(Runtime& runtime);
void bindBase64(Runtime& runtime);
void bindRegularExpressions(Runtime& runtime);
void bindIniFiles(Runtime& runtime);
void bindSockets(Runtime& runtime);

void bindStandardLibrary(Runtime& runtime);

} // namespace xb
