// The members of oVx that the document forms read and write. Several share their names with the
// documents' own members, so they stand in a namespace of their own: vx::cDsnData is oVx:cDsnData.
#pragma once

#include "platform/xbase/setting.h"

namespace documents::vx {

using xb::Setting;
using xb::Value;

inline Setting<Value> cPathEdt{"cPathEdt"};       // the folder of layout files
inline Setting<Value> cFileSource{"cFileSource"}; // where missing layout and list files come from
inline Setting<Value> cHelpRtf{"cHelpRtf"};       // the help text of the window in front
inline Setting<Value> cDsnData{"cDsnData"};       // the company's data source
inline Setting<Value> oDbServer{"oDbServer"};     // the one-shot connection of the next query
inline Setting<Value> nGris{"nGris"};
inline Setting<Value> nClrPane1{"nClrPane1"};
inline Setting<Value> nClrPane2{"nClrPane2"};
inline Setting<Value> GET_nClrText{"GET_nClrText"}; // the entry fields' focus colours
inline Setting<Value> GET_nClrPane{"GET_nClrPane"};
inline Setting<Value> lMenuXP{"lMenuXP"}; // owner-drawn menus
inline Setting<Value> lKeyOn{"lKeyOn"};
inline Setting<Value> aId{"aId"};
inline Setting<Value> lTracer{"lTracer"};
inline Setting<Value> cVxMemo{"cVxMemo"};           // the table of memo texts
inline Setting<Value> cTableVxFile{"cTableVxFile"}; // the table of attached files
inline Setting<Value> cPathBitmaps{"cPathBitmaps"};
inline Setting<Value> cSql{"cSql"};           // the last statement written
inline Setting<Value> lErrorSql{"lErrorSql"}; // ASQL's last statement failed
inline Setting<Value> aRow{"aRow"};           // the row SQLGET read last
inline Setting<Value> oFocus{"oFocus"};       // a control waiting to take the focus
inline Setting<Value> oGetFocus{"oGetFocus"}; // the entry field that had the focus last
inline Setting<Value> oControl{"oControl"};
inline Setting<Value> cKeyEncrip{"cKeyEncrip"};
inline Setting<Value> cWhereBrw{"cWhereBrw"}; // the condition a lookup leaves for its caller
inline Setting<Value> lExcluye{"lExcluye"};   // the exclusion filter of the next query

// header
inline Setting<Value> oIco{"oIco"}; // the program's icon

// line save
// The seconds a new document's first line waits for the header table's lock that another
// workstation holds (10 when unset); then the line is not saved and the user may try again.
inline Setting<Value> nLockWait{"nLockWait"};

} // namespace documents::vx
