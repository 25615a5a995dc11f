// The small calls by name that the document header's files make on the objects they hold (the
// forms' readings and sends, objects.h), named once for the whole folder.
#pragma once

#include "forms/objects.h"

namespace documents {

using forms::alive;
using forms::call;
using forms::callIfDefined;
using forms::isTrue;
using forms::memberOf;
using forms::send;
using forms::sendIf;
using forms::setMemberOf;
using forms::understands;

} // namespace documents
