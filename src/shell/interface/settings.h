// The members of oVx that the interface functions read and write; vx::aDebug is oVx:aDebug.
#pragma once

#include "platform/xbase/setting.h"

namespace shell::interface::vx {

using xb::Setting;
using xb::Value;

inline Setting<Value> oLbx{"oLbx"};                 // the list browser opened or acted on last
inline Setting<Value> nClrOptions{"nClrOptions"};   // the colour of the option shown last
inline Setting<Value> oTxScroll{"oTxScroll"};       // the field grid whose cell is being looked up
inline Setting<Value> lLbxTable{"lLbxTable"};       // the last lookup opened a list browser
inline Setting<Value> oFocus{"oFocus"};             // a control waiting to take the focus
inline Setting<Value> bLbxRun{"bLbxRun"};           // where a list browser in picker mode hands its choice
inline Setting<Value> aDebug{"aDebug"};             // the watch list {name, text, value}
inline Setting<Value> oDebug{"oDebug"};             // the watch window, once made
inline Setting<Value> oDebugBrw{"oDebugBrw"};       // and its grid
inline Setting<Value> cVxxOld{"cVxxOld"};           // the script position noted last
inline Setting<Value> oRunLine{"oRunLine"};         // the script statement running now
inline Setting<Value> cTraceText{"cVxXbaseTraza"};  // the script trace gathered since then
inline Setting<Value> hDllRtf{"hDllRtf"};           // the rich-text library, loaded once
inline Setting<Value> cVxMemo{"cVxMemo"};           // the memo table
inline Setting<Value> cIdMemo{"cIdMemo"};           // the memo rows' identifier
inline Setting<Value> aWndSizeMemo{"aWndSizeMemo"}; // the memo window's size {width, height}
inline Setting<Value> nGris{"nGris"};               // the grey of bars
inline Setting<Value> nGris2{"nGris2"};             // the grey of caption labels
inline Setting<Value> lSetDialog{"lSetDialog"};     // the next list browser opens as a dialog
inline Setting<Value> oMsgRun{"oMsgRun"};           // the progress message window
inline Setting<Value> nClrPane1{"nClrPane1"};       // the even rows of a grid
inline Setting<Value> nClrPane2{"nClrPane2"};       // the odd rows
inline Setting<Value> nClrText{"nClrText"};         // the text of a grid's rows
inline Setting<Value> oWndMain{"oFrameVx"};         // the main window
inline Setting<Value> cWebCamImg{
    "cWebCamImg"}; // where WEBCAMIMG keeps its capture (WEBCAMIMG= in BRIVANT.INI)

} // namespace shell::interface::vx
