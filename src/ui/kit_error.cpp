/*
 * Raises the window classes' errors through the script runtime, so kitError does not return, and
 * builds the control number for their texts.
 */
#include "ui/kit_error.h"

#include "platform/xbase/error.h"

#include <cstdio>

namespace ui {

void kitError(int subCode, const xb::Text& text) {
    xb::ErrorInfo info;
    info.genCode = xb::EG_CREATE;
    info.subCode = subCode;
    info.subsystem = "KIT";
    info.description = text;
    xb::fail(info);
}

xb::Text controlNumber(long long id) {
    char buffer[32];
    // Id 101 gives "No:    101".
    std::snprintf(buffer, sizeof buffer, "No: %6lld", id);
    return xb::Text(buffer);
}

} // namespace ui
