// The members of oVx that the report generator reads and writes; vx::cVxSys is oVx:cVxSys.
#pragma once

#include "core/settings.h"
#include "lists/settings.h"
#include "platform/xbase/setting.h"

namespace reports::vx {

using core::cVxSys;        // the system's name, in the title of the save-as pickers
using lists::vx::cFileChm; // the help file in force
using lists::vx::nNumLbx;  // the list browser that opened a design
using lists::vx::oFocus;   // the control an ending cell edit hands the focus to
using xb::Setting;
using xb::Value;

inline Setting<Value> lMenuXP{"lMenuXP"};           // rich-text editors (and no cascading) when on
inline Setting<Value> cPathBitmaps{"cPathBitmaps"}; // the folder of the bitmaps
inline Setting<Value> nClrPane1{"nClrPane1"};       // the grids' alternating row panes
inline Setting<Value> nClrPane2{"nClrPane2"};
inline Setting<Value> cHelpTopic{"cHelpTopic"}; // the help topic in force
inline Setting<Value> hDllRtf{"hDllRtf"};       // the rich-text library, loaded once
// The find and replace state that the editors' find dialogs share.
inline Setting<Value> RtfcFind{"RtfcFind"};
inline Setting<Value> RtfcRepl{"RtfcRepl"};
inline Setting<Value> RtfnDir{"RtfnDir"};
inline Setting<Value> RtflCase{"RtflCase"};
inline Setting<Value> RtflWord{"RtflWord"};

inline Setting<Value> lBuildLimitSql{"lBuildLimitSql"}; // the SQL layer's row limit
inline Setting<Value> lResp{"lResp"};                   // the answer of the output script
// The run window: the report whose window is current, the grid that last had the focus (and the
// criteria grid once it had it), the cell value and range handed to a lookup, the Crystal options.
inline Setting<Value> oGenRep{"oGenRep"};
inline Setting<Value> oBrwRepFocus{"oBrwRepFocus"};
inline Setting<Value> oBrwRepFocusC{"oBrwRepFocusC"};
inline Setting<Value> uValue{"uValue"};
inline Setting<Value> aDataRgo{"aDataRgo"};
inline Setting<Value> lCrystalDesign{"lCrystalDesign"};
inline Setting<Value> nClrPane{"nClrPane"};

} // namespace reports::vx
