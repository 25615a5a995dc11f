// The members of the settings object (oVx) that the script engine writes and reads. Writing
// needs a settings object; without one (a bare runtime) the engine keeps its own state only.
#pragma once

#include "core/settings.h"
#include "platform/xbase/setting.h"

namespace script::settings {

// Members the core library keeps, read and written by the engine too.
using core::cDsnConfig;
using core::cFileToScr;
using core::cMsgError;
using core::cVxSys;
using core::cVxXbaseLine;
using core::dFecha;
using core::lBotar;
using core::lCallar;
using core::lCgi;

inline xb::Setting<xb::Value> cScript{"cScript"};
inline xb::Setting<xb::Value> cScrFunc{"cScrFunc"};
inline xb::Setting<xb::Value> cScrLine{"cScrLine"};
inline xb::Setting<xb::Value> oRunLine{"oRunLine"};
inline xb::Setting<xb::Value> cVxXbaseTraza{"cVxXbaseTraza"};
inline xb::Setting<xb::Value> lLines{"lLines"};
inline xb::Setting<xb::Value> lTracer{"lTracer"};
inline xb::Setting<xb::Value> cScrNoTracer{"cScrNoTracer"};
inline xb::Setting<xb::Value> cScrError{"cScrError"};
inline xb::Setting<xb::Value> lScrError{"lScrError"};
inline xb::Setting<xb::Value> cCompile{"cCompile"};
inline xb::Setting<xb::Value> oFrameVx{"oFrameVx"}; // the main frame; its title shows what is traced
inline xb::Setting<xb::Value> lInitPP{"lInitPP"};   // the script rules of the preprocessor are set up

// Running scripts by name, their stored forms and the packed stores.
inline xb::Setting<xb::Value> cPathZxb{"cPathZxb"};       // compiled scripts; NIL: "VXXBASE\"
inline xb::Setting<xb::Value> cPathInc{"cPathInc"};       // include folder of compilations
inline xb::Setting<xb::Value> lInterprete{"lInterprete"}; // run MYSCRIPT sources, no cache
inline xb::Setting<xb::Value> lScrMulti{"lScrMulti"};     // keep scripts after a run (NIL: yes)
inline xb::Setting<xb::Value> cOldScript{"cOldScript"};
inline xb::Setting<xb::Value> oScript{"oScript"};               // the script being loaded
inline xb::Setting<xb::Value> oScriptRun{"oScriptRun"};         // the script EJECUTAR ran last
inline xb::Setting<xb::Value> cScriptErr{"cScriptErr"};         // text of the last script error
inline xb::Setting<xb::Value> lTracerIni{"lTracerIni"};         // each run inside a progress message
inline xb::Setting<xb::Value> cFileSourceZxb{"cFileSourceZxb"}; // folder to copy missing forms from
inline xb::Setting<xb::Value> cFileSource{"cFileSource"};       // folder to copy missing files from
inline xb::Setting<xb::Value> lScrAppend{"lScrAppend"};         // put found sources into VXPROGRA
inline xb::Setting<xb::Value> cVxProgra{"cVxProgra"};           // the script table in use
inline xb::Setting<xb::Value> cIp{"cIp"};                       // set: missing sources from VXPROGRA
inline xb::Setting<xb::Value> lRegSopAuto{"lRegSopAuto"};       // support ticket for a missing script
inline xb::Setting<xb::Value> lServerDown{"lServerDown"};
inline xb::Setting<xb::Value> cTitleAlert{"cTitleAlert"};
inline xb::Setting<xb::Value> aScripts{"aScripts"};   // the script cache, once EJECUTAR has run
inline xb::Setting<xb::Value> aRunStd{"aRunStd"};     // scripts run from the packed store
inline xb::Setting<xb::Value> aFilesStd{"aFilesStd"}; // the packed stores' reader cache
inline xb::Setting<xb::Value> nLang{"nLang"};
inline xb::Setting<xb::Value> cUrl_{"cUrl_"};   // the update server's host; empty: nothing is fetched
inline xb::Setting<xb::Value> lVxStd{"lVxStd"}; // the packed-store switch of the installation
inline xb::Setting<xb::Value> cSys{"cSys"};
inline xb::Setting<xb::Value> cBin{"cBin"};
inline xb::Setting<xb::Value> cFileOrg{"cFileOrg"};
inline xb::Setting<xb::Value> cModo{"cModo"};
inline xb::Setting<xb::Value> aMenuStd{"aMenuStd"};
inline xb::Setting<xb::Value> cCodApl{"cCodApl"}; // the installation's application code
inline xb::Setting<xb::Value> cLogin_{"cLogin_"}; // the update server's login
inline xb::Setting<xb::Value> cPass_{"cPass_"};
// The update server's FTP account (SERVICEFTP, SERVICEFTPLOGIN, SERVICEFTPPASSWORD).
inline xb::Setting<xb::Value> cFtpHost{"cFtpHost"};
inline xb::Setting<xb::Value> cFtpLogin{"cFtpLogin"};
inline xb::Setting<xb::Value> cFtpPass{"cFtpPass"};

// The numbered copies of scripts that several windows run at once.
inline xb::Setting<xb::Value> aVarMdi{"aVarMdi"};       // {script, copies made} of RUNMDI
inline xb::Setting<xb::Value> nVarMdi{"nVarMdi"};       // the number of RUNMDI's last copy
inline xb::Setting<xb::Value> aContarVar{"aContarVar"}; // {script, number last used} of VXRUNMULTI

// The planning objects made last: a project, a task and a variable set.
inline xb::Setting<xb::Value> oPry{"oPry"};
inline xb::Setting<xb::Value> oTarea{"oTarea"};
inline xb::Setting<xb::Value> oVar{"oVar"};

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
// A text member, trimmed; "" when unset or of another type.
inline xb::Text textOf(const xb::Setting<xb::Value>& s) {
    if (!present()) return xb::Text();
    xb::Value v = s.value();
    return v.isText() ? v.text().trimmed() : xb::Text();
}

} // namespace script::settings
