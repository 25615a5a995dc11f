// The small readings of script values and the calls by name that the data layer makes everywhere.
#pragma once

#include "platform/xbase/convert.h"
#include "platform/xbase/runtime.h"

#include <string_view>
#include <vector>

namespace data {

// A logical's truth; NIL reads as `whenNil`, anything else as false.
inline bool isTrue(const xb::Value& v, bool whenNil = false) {
    return v.isNil() ? whenNil : v.isLogical() && v.logical();
}
// A value as text, trimmed and in upper case.
inline xb::Text upperTrim(const xb::Value& v) {
    return xb::textOf(v).trimmed().upper();
}
inline xb::Value send(const xb::Value& receiver, std::string_view message, std::vector<xb::Value> args = {}) {
    return xb::runtime().send(receiver, message, xb::Args(args));
}
inline xb::Value call(std::string_view function, std::vector<xb::Value> args = {}) {
    return xb::runtime().call(function, xb::Args(args));
}

// Copies a text to the clipboard when the kit is loaded (statement_error_report.cpp).
void copyToClipboard(const xb::Text& text);

} // namespace data
