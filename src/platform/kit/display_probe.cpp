// The X display's answer through libxcb, the library Qt's own X platform connects with, so that
// the display's name, its address and its authorisation are read as Qt would read them.
#include "platform/kit/display_probe.h"

#include <xcb/xcb.h>

namespace kit::detail {

bool displayAnswers(const char* name) {
    xcb_connection_t* connection = xcb_connect(name, nullptr);
    const bool answers = xcb_connection_has_error(connection) == 0;
    xcb_disconnect(connection);
    return answers;
}

} // namespace kit::detail
