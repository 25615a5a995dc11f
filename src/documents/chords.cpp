/*
 * Times a two-key chord through two fields its owner holds: modifier 17, then key 65 within a
 * second, gives "1765".
 */
#include "documents/chords.h"

#include <chrono>
#include <string>

namespace documents {

using namespace xb;

double chordClock() {
    using namespace std::chrono;
    return duration<double>(steady_clock::now().time_since_epoch()).count();
}

void startChord(Field<Value>& cKey, Field<Value>& nTime, long long modifier) {
    cKey = Value(Text(std::to_string(modifier)));
    nTime = Value(chordClock());
}

Text endChord(Field<Value>& cKey, Field<Value>& nTime, long long key) {
    const Text pending = textOf(cKey()).trimmed();
    // Cleared before the time is checked, so a late key uses up the modifier too.
    cKey = Value(Text());
    const double since = chordClock() - (nTime().isNumber() ? nTime().number() : 0.0);
    if (since < 0 || since >= 1.0) return Text();
    return pending + Text(std::to_string(key));
}

} // namespace documents
