#include "script/runner.h"
namespace script {
void bindDevelopmentTools(xb::Runtime&) {}
} // namespace script
