// The members of oVx that the script editor and the step debugger read and write.
#pragma once

#include "platform/xbase/setting.h"

namespace shell::editor::vx {

using xb::Setting;
using xb::Value;

// Folders and the script table.
inline Setting<Value> cPathScr{"cPathScr"};   // script sources; NIL: "SCRIPT\"
inline Setting<Value> cPathZxb{"cPathZxb"};   // compiled scripts; NIL: "VXXBASE\"
inline Setting<Value> cPathInc{"cPathInc"};   // include folder of compilations
inline Setting<Value> cVxProgra{"cVxProgra"}; // the script table in use ("VXPROGRA" once the editor opens)
inline Setting<Value> cBin{"cBin"};           // the program folder, where the trace folder is
inline Setting<Value> cModo{"cModo"};         // the installation's mode (BRIVANT.INI, MODO)
inline Setting<Value> cDsnData{"cDsnData"};
inline Setting<Value> cDsnConfig{"cDsnConfig"};
inline Setting<Value> cFechaDb{"cFechaDb"};               // the server's date, as VXFECHASRV leaves it
inline Setting<Value> lVxXbaseAuditar{"lVxXbaseAuditar"}; // audit changes of the script table
inline Setting<Value> lMySqlNativo{"lMySqlNativo"};
inline Setting<Value> lServerDown{"lServerDown"}; // the update server is down
inline Setting<Value> cMsgError{"cMsgError"};     // a macro evaluation's error
inline Setting<Value> aRow{"aRow"};               // the first row of the last SQLGET

// The editor's window.
inline Setting<Value> oWnd{"oWnd"};
inline Setting<Value> MdiDefault{"MdiDefault"}; // the MDI child that last had the focus
inline Setting<Value> lMenuXP{"lMenuXP"};       // rich text editor and owner-drawn look
inline Setting<Value> hDllRtf{"hDllRtf"};       // the rich-text library, loaded once
inline Setting<Value> cModeVideo{"cModeVideo"}; // set: a larger editor font
inline Setting<Value> nGris{"nGris"};
inline Setting<Value> nGris2{"nGris2"};
inline Setting<Value> nBar_nWidth{"nBar_nWidth"};
inline Setting<Value> nBar_nHight{"nBar_nHight"};
inline Setting<Value> nNumLbx{"nNumLbx"};
inline Setting<Value> VxVistas{"VxVistas"}; // the tooltip of the views button
inline Setting<Value> oDlgFind{"oDlgFind"}; // the open find or replace dialog

// Find and replace.
inline Setting<Value> RtfcFind{"RtfcFind"};
inline Setting<Value> RtfcRepl{"RtfcRepl"};
inline Setting<Value> RtfnDir{"RtfnDir"}; // 1 forward, 2 backward
inline Setting<Value> RtflCase{"RtflCase"};
inline Setting<Value> RtflWord{"RtflWord"};

// Running and tracing.
inline Setting<Value> cScrFunction{"cScrFunction"}; // the function the next EJECUTAR runs
inline Setting<Value> lTracer{"lTracer"};
inline Setting<Value> cFileToScr{"cFileToScr"}; // the statement trace's file; set, timers rest

// The step debugger.
inline Setting<Value> oDlg{"oDlg"};   // its dialog
inline Setting<Value> cLine{"cLine"}; // the statement it shows
inline Setting<Value> aData{"aData"}; // the variable rows {kind, name, value}
inline Setting<Value> lNext{"lNext"}; // NIL while waiting; .T. go on, .F. stop
inline Setting<Value> oBrw{"oBrw"};
inline Setting<Value> oSay{"oSay"};

} // namespace shell::editor::vx
