// The members of oVx that the viewers of a report's results and the Crystal file list read and
// write; vx::cVxSys is oVx:cVxSys.
#pragma once

#include "core/settings.h"
#include "platform/xbase/setting.h"

namespace reports::vx {

using core::cVxSys; // the system's name, in the title of the save-as pickers
using xb::Setting;
using xb::Value;

inline Setting<Value> lMenuXP{"lMenuXP"};           // rich-text editors (and no cascading) when on
inline Setting<Value> cPathBitmaps{"cPathBitmaps"}; // the folder of the bitmaps
inline Setting<Value> nClrPane1{"nClrPane1"};       // the grids' alternating row panes
inline Setting<Value> nClrPane2{"nClrPane2"};
inline Setting<Value> cHelpTopic{"cHelpTopic"}; // the help topic in force
// The find and replace state that the editors' find dialogs share.
inline Setting<Value> RtfcFind{"RtfcFind"};
inline Setting<Value> RtfcRepl{"RtfcRepl"};
inline Setting<Value> RtfnDir{"RtfnDir"};
inline Setting<Value> RtflCase{"RtflCase"};
inline Setting<Value> RtflWord{"RtflWord"};

} // namespace reports::vx
