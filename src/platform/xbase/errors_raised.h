// How many errors the runtime has raised so far, handled or not: code that must not outlive an
// error (a build left half done) compares it before and after.
#pragma once

namespace xb {

unsigned long long errorsRaised();

} // namespace xb
