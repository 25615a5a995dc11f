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
void bindHashes(Runtime& runtime);
void bindTypes(Runtime& runtime);
void bindValueText(Runtime& runtime);
void bindRandomNumbers(Runtime& runtime);
void bindRounding(Runtime& runtime);
void bindTimeOfDay(Runtime& runtime);
void bindArrayPositions(Runtime& runtime);
void bindListingArrays(Runtime& runtime);
void bindBlocks(Runtime& runtime);
void bindFileInfo(Runtime& runtime);
void bindFileNames(Runtime& runtime);
void bindSystem(Runtime& runtime);
void bindRunProgram(Runtime& runtime);
void bindTextCompare(Runtime& runtime);
void bindConsole(Runtime& runtime);
void bindBinaryConversions(Runtime& runtime);
void bindCompression(Runtime& runtime);
void bindZipArchives(Runtime& runtime);
void bindBase64(Runtime& runtime);
void bindRegularExpressions(Runtime& runtime);
void bindIniFiles(Runtime& runtime);
void bindSockets(Runtime& runtime);
void bindAutomation(Runtime& runtime); // CREATEOBJECT, TOLEAUTO (automation.cpp)

void bindStandardLibrary(Runtime& runtime);

// A value as the ? command shows it: numbers as Str() does, dates as DToC() does, .T./.F., NIL,
// text as it is, "{...}" for arrays, hashes and objects, "{||...}" for blocks (value_text.cpp).
Text displayText(const Value& value);
// Empty(): NIL, blank text, zero, .F., the empty date, an empty array or hash.
bool isEmptyValue(const Value& value);
// Sets what FError() answers for the file functions of other families; returns it (files.cpp).
int setFileError(int error);

} // namespace xb
