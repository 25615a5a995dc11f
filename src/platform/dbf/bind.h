// The xBase functions over work areas, one file for each family; bindDbf registers them all and
// installs the work areas in the runtime.
#pragma once

#include "platform/dbf/work_areas.h"
#include "platform/xbase/runtime.h"

namespace dbf {

void bindAreaFunctions(xb::Runtime& runtime);
void bindFieldFunctions(xb::Runtime& runtime);
void bindNavigationFunctions(xb::Runtime& runtime);
void bindLockFunctions(xb::Runtime& runtime);
void bindOrderFunctions(xb::Runtime& runtime);
void bindFilterFunctions(xb::Runtime& runtime);
void bindTransferFunctions(xb::Runtime& runtime);

// Registers everything; `compiler` turns stored key and filter texts into blocks (by default the
// macro compiler).
void bindDbf(xb::Runtime& runtime, KeyCompiler compiler = {});

// Shared by the families.
DbfWorkAreas& areas();
WorkArea& current(std::string_view operation);
// A table's file name as scripts give it: ".DBF" added without an extension, SET DEFAULT's folder
// added without a folder.
std::string tablePath(const xb::Text& name, std::string_view extension = ".DBF");

} // namespace dbf
