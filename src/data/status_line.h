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

// Shows the text in the status line while it lives, and then what the line showed before: the
// line tells of an operation while it goes on, not after it ended.
class StatusWhile {
public:
    explicit StatusWhile(const xb::Text& text) {
        xb::Value window = core::oFrameVx.value();
        if (!window.isObject()) return;
        bar_ = window.object()->get(xb::runtime().symbol("oMsgBar"));
        if (!bar_.isObject()) return;
        xb::Value caught;
        if (!xb::recover([&] { previous_ = xb::runtime().send(bar_, "GetMsg", xb::Args()); }, &caught))
            return;
        shown_ = showStatus(text);
    }
    ~StatusWhile() {
        if (!shown_) return;
        xb::Value caught;
        xb::recover(
            [&] {
                std::vector<xb::Value> args{previous_.isText() ? previous_ : xb::Value(xb::Text())};
                xb::runtime().send(bar_, "SetMsg", xb::Args(args));
            },
            &caught);
    }
    StatusWhile(const StatusWhile&) = delete;
    StatusWhile& operator=(const StatusWhile&) = delete;

private:
    xb::Value bar_, previous_;
    bool shown_ = false;
};

} // namespace data
