#include "script/runner.h"
namespace script {
void bindSupportFunctions(xb::Runtime&) {}
} // namespace script
