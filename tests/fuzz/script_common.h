// A runtime bound as the script engine's own runner binds it, with the settings object.
#pragma once

#include "core/core.h"
#include "core/settings_object.h"
#include "fuzz_support.h"
#include "platform/dbf/bind.h"
#include "platform/xbase/library/library.h"
#include "script/runner.h"
#include "script/script.h"

namespace fuzz {

inline void bindScripts(xb::Runtime& rt) {
    xb::bindStandardLibrary(rt);
    dbf::bindDbf(rt);
    core::bindCore(rt);
    script::bindScript(rt);
    core::installSettingsObject(rt);
}

} // namespace fuzz
