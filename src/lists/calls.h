// The small calls and readings that the quick editor's, the paged lookup's and the DBF browse's
// files make on the objects they hold, named once for the folder: the data layer's calls by name,
// the forms' member readings and kept blocks, the kit's readings of values.
#pragma once

#include "data/values.h"
#include "forms/kept_block.h"
#include "forms/objects.h"
#include "ui/values.h"

namespace lists {

using data::call;
using data::send;
using data::upperTrim;
using forms::isTrue;
using forms::Kept;
using forms::keptBlock;
using forms::memberOf;
using forms::sendIf;
using forms::setMemberOf;
using ui::number;
using ui::truth;

} // namespace lists
