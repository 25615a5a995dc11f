// The main window's status line, where long data operations say what they are doing.
#pragma once

#include "core/settings.h"
#include "platform/xbase/runtime.h"

namespace data {

// Shows the text in the status line of the main window (oVx:oFrameVx) when it has one; whether it
// did. (oVx:oWnd is the window a script works in, which the script editor takes, not the frame.)
inline bool showStatus(const xb::Text& text) {
    xb::Value window = core::oFrameVx.value();
    if (!window.isObject()) return false;
    xb::Value bar = window.object()->get(xb::runtime().symbol("oMsgBar"));
    if (!bar.isObject()) return false;
    std::vector<xb::Value> args{xb::Value(text)};
    xb::runtime().send(bar, "SetMsg", xb::Args(args));
    return true;
}

} // namespace data
