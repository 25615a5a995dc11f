// Sockets watched by the loops: when a watched socket has something to read (a connection to
// accept, data, or its peer's close), the callback runs from whichever of our loops is running,
// as a timer's message would. An exception from it ends the innermost loop and is thrown again
// from there.
#pragma once

#include <functional>

namespace kit {

// A watch on a socket's descriptor; the number to end it with.
int watchSocket(int descriptor, std::function<void()> readable);
void unwatchSocket(int watch);

} // namespace kit
