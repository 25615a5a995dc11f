// The members of the settings object (oVx) that the script engine writes and reads. Writing
// needs a settings object; without one (a bare runtime) the engine keeps its own state only.
#pragma once

#include "platform/xbase/setting.h"

namespace script::settings {

inline xb::Setting<xb::Value> cScript{"cScript"};
inline xb::Setting<xb::Value> cScrFunc{"cScrFunc"};
inline xb::Setting<xb::Value> cScrLine{"cScrLine"};
inline xb::Setting<xb::Value> oRunLine{"oRunLine"};
inline xb::Setting<xb::Value> cVxXbaseLine{"cVxXbaseLine"};
inline xb::Setting<xb::Value> cVxXbaseTraza{"cVxXbaseTraza"};
inline xb::Setting<xb::Value> lLines{"lLines"};
inline xb::Setting<xb::Value> lTracer{"lTracer"};
inline xb::Setting<xb::Value> cFileToScr{"cFileToScr"};
inline xb::Setting<xb::Value> cScrNoTracer{"cScrNoTracer"};
inline xb::Setting<xb::Value> cScrError{"cScrError"};
inline xb::Setting<xb::Value> lScrError{"lScrError"};
inline xb::Setting<xb::Value> cMsgError{"cMsgError"};
inline xb::Setting<xb::Value> lCallAr{"lCallAr"};
inline xb::Setting<xb::Value> lBotAr{"lBotAr"};
inline xb::Setting<xb::Value> cCompile{"cCompile"};

inline bool present() {
    return xb::settingsObject() != nullptr;
}
inline void put(xb::Setting<xb::Value>& s, const xb::Value& v) {
    if (present()) s.setValue(v);
}
inline bool isOn(const xb::Setting<xb::Value>& s) {
    if (!present()) return false;
    xb::Value v = s.value();
    return v.isLogical() && v.logical();
}

} // namespace script::settings
