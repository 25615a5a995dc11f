// A runtime with the standard library, the core library and a fresh oVx, for the core's tests.
#pragma once

#include "core/core.h"
#include "core/settings_object.h"
#include "platform/xbase/library/library.h"
#include "platform/xbase/macro.h"
#include "platform/xbase/runtime.h"
#include "platform/xbase/setting.h"

#include <string>

namespace coretest {

struct CoreRuntime {
    xb::Runtime runtime;
    xb::Value oVx;
    CoreRuntime() {
        xb::bindStandardLibrary(runtime);
        core::bindCore(runtime);
        oVx = core::installSettingsObject(runtime);
    }
    ~CoreRuntime() { xb::setSettingsObject(xb::Ref<xb::Object>()); }
};

// What an expression gave: its value, or the general code and description of its error.
struct Outcome {
    bool ok = true;
    xb::Value value;
    int genCode = 0;
    xb::Text description;
};

inline Outcome evaluate(const std::string& expression) {
    Outcome out;
    xb::Value caught;
    out.ok = xb::recover([&] { out.value = xb::evaluateMacro(xb::Text::fromUtf8(expression)); }, &caught);
    if (!out.ok) {
        auto* e = dynamic_cast<xb::ErrorObject*>(caught.object());
        out.genCode = e ? e->GenCode.get() : -1;
        out.description = e ? e->Description.get() : xb::Text("break");
    }
    return out;
}

} // namespace coretest
