// The two-key chords of a document's bar and of its line grids: a modifier (16 Shift, 17 Ctrl,
// 18 Alt), then a key within one second of it. The owner keeps the pending modifier in its cKey
// (the code as text) and the time it came in its nTime.
#pragma once

#include "platform/xbase/field.h"
#include "platform/xbase/runtime.h"

namespace documents {

// The clock a chord is timed by: seconds of a clock that only goes forward.
double chordClock();

// A modifier starts a chord afresh, also over one that was pending (a held key repeats).
void startChord(xb::Field<xb::Value>& cKey, xb::Field<xb::Value>& nTime, long long modifier);

// The key after a pending modifier ends the chord: its text (the modifier's code, then the
// key's), or nothing when the key came a second or more after the modifier.
xb::Text endChord(xb::Field<xb::Value>& cKey, xb::Field<xb::Value>& nTime, long long key);

} // namespace documents
