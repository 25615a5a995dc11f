// Calls from the database layer to later folders, by name as a script would make them: only the
// kit's error box. Without the kit there is no display, and the box goes to standard error.
#pragma once

#include "platform/xbase/runtime.h"

#include <cstdio>

namespace sql::upcall {

// MSGSTOP(text, title): the kit's stop box.
inline void showStop(const xb::Text& text, const xb::Text& title) {
    xb::Symbol* box = xb::runtime().findSymbol("MSGSTOP");
    if (!box || !box->function) {
        std::fprintf(stderr, "%s: %s\n", title.toUtf8().c_str(), text.toUtf8().c_str());
        return;
    }
    std::vector<xb::Value> args{xb::Value(text), xb::Value(title)};
    xb::runtime().call(box, xb::Args(args));
}

} // namespace sql::upcall
