// The members of oVx that the list browsers read and write. Many share their names with the
// list's own members, so they stand in a namespace of their own: vx::oLbx is oVx:oLbx.
#pragma once

#include "platform/xbase/setting.h"

namespace lists::vx {

using xb::Setting;
using xb::Value;

inline Setting<Value> oLbx{"oLbx"};             // the list opened or acted on last
inline Setting<Value> nNumLbx{"nNumLbx"};       // the list whose button runs
inline Setting<Value> bLbxRun{"bLbxRun"};       // where a picker hands its choice
inline Setting<Value> lLbxRun{"lLbxRun"};       // a list is being opened
inline Setting<Value> nLbxRun{"nLbxRun"};       // cleared after every action
inline Setting<Value> lSetDialog{"lSetDialog"}; // the next list opens as a dialog (once)
inline Setting<Value> lLbxDialog{"lLbxDialog"};
inline Setting<Value> lMdiLbx{"lMdiLbx"};     // two lists of one query may stand side by side
inline Setting<Value> oControl{"oControl"};   // the control that had the focus last
inline Setting<Value> oGetLbx{"oGetLbx"};     // ... as the INIGET code sees it
inline Setting<Value> oFocus{"oFocus"};       // a control waiting to take the focus
inline Setting<Value> oDbServer{"oDbServer"}; // the one-shot connection of the next query
inline Setting<Value> aRowSql{"aRowSql"};
inline Setting<Value> cPathLbx{"cPathLbx"};       // the folder of the list files
inline Setting<Value> cFileSource{"cFileSource"}; // where missing files are copied from
inline Setting<Value> lServerDown{"lServerDown"};
inline Setting<Value> cHelpRtf{"cHelpRtf"};
inline Setting<Value> cHelpTopic{"cHelpTopic"};
inline Setting<Value> cFileChm{"cFileChm"};
inline Setting<Value> lLbxIniFind{"lLbxIniFind"};
inline Setting<Value> lExcluye{"lExcluye"};
inline Setting<Value> cModeVideo{"cModeVideo"};
inline Setting<Value> cSqlErr{"cSqlErr"};
inline Setting<Value> lSqlSayErr{"lSqlSayErr"};
inline Setting<Value> cTypeBD{"cTypeBD"};
inline Setting<Value> nClrPane1{"nClrPane1"};
inline Setting<Value> nClrPane2{"nClrPane2"};
inline Setting<Value> nGris{"nGris"};
inline Setting<Value> nLbxClrHeaderText{"nLbxClrHeaderText"};
inline Setting<Value> nLbxClrHeaderPane{"nLbxClrHeaderPane"};
inline Setting<Value> lBtnText{"lBtnText"};
inline Setting<Value> nBtnHeight{"nBtnHeight"};
inline Setting<Value> nBtnWidth{"nBtnWidth"};
inline Setting<Value> lBtnOff{"lBtnOff"};
inline Setting<Value> nWndTop{"nWndTop"};
inline Setting<Value> lMenuXp{"lMenuXp"};
inline Setting<Value> cMapaTab{"cMapaTab"};
inline Setting<Value> oIco{"oIco"};
inline Setting<Value> nClrOptions{"nClrOptions"};
inline Setting<Value> lTracerSql{"lTracerSql"};
inline Setting<Value> nBar_nWidth{"nBar_nWidth"}; // the quick editor's button size
inline Setting<Value> nBar_nHight{"nBar_nHight"};
inline Setting<Value> nRecord{"nRecord"};           // the row a search found (0: none)
inline Setting<Value> oVxBrw{"oVxBrw"};             // the lookup whose bar is being built
inline Setting<Value> oDlg{"oDlg"};                 // the dialog a script reaches last
inline Setting<Value> oBrw{"oBrw"};                 // and its grid
inline Setting<Value> cPathBitmaps{"cPathBitmaps"}; // the folder of the bitmaps
inline Setting<Value> cBrwPagGet{"cBrwPagGet"};     // the key a lookup chose
inline Setting<Value> cSqlBrw{"cSqlBrw"};           // the last page query of a lookup
inline Setting<Value> cWhere{"cWhere"};             // its condition
inline Setting<Value> cSql{"cSql"};                 // the last statement of the data layer
inline Setting<Value> cWhereBrw{"cWhereBrw"};       // the condition of its choice
inline Setting<Value> cFileToScr{"cFileToScr"};     // the execution trace file

} // namespace lists::vx
