// Progress bars ("MSCTLS_PROGRESS32"): a total, a position within it, and whether the bar shows
// its percentage as text. Calls on a handle that is no progress bar do nothing (queries answer 0).
#pragma once

#include "platform/kit/kit.h"

namespace kit {

// The bar runs from 0 to `total`; a total of 0 or less shows an empty bar.
void setProgressTotal(Handle h, int total);
void setProgressPosition(Handle h, int position);
int progressPosition(Handle h);
void showProgressText(Handle h, bool show);

} // namespace kit
