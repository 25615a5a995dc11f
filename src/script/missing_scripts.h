// The optional scripts that an installation lacks. Hooks that the system offers to installations
// are asked for by name over and over (a payroll asks for each worker); that none of a name's files
// is there is remembered while the folders that would hold them are unchanged, as their
// modification times tell, so that a script dropped into a folder while the program runs is found
// on the next call.
#pragma once

#include "platform/xbase/text.h"

#include <vector>

namespace script {

// Whether the name was noted missing from these folders (Windows paths) and none of them has
// changed since. Each call looks at the folders afresh.
bool knownMissing(const xb::Text& name, const std::vector<xb::Text>& folders);

// That a look for the name's files in the folders of the last knownMissing found none. Not kept
// while a folder changed too recently for its time to tell a later change apart.
void noteMissing(const xb::Text& name);

} // namespace script
