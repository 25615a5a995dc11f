// The update download form (VXSVRDOWN) and its run (SERVERDESCARGAR): what the form's file and the
// run's file share.
#pragma once

#include "platform/xbase/runtime.h"

namespace services {

// The form open now (the memory variable oFrmDown); NIL when none.
xb::Value downloadForm();

// HACERFECHADOWN(oForm): the release window from the year and month fields.
bool releaseDates(const xb::Value& form);

// "yyyymmdd" + time: the order in which two window ends compare.
xb::Text windowPoint(const xb::Value& date, const xb::Value& time);

} // namespace services
