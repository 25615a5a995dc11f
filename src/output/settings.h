// The members of oVx that the output classes read and write. Several share their names with the
// report's own members, so they stand in a namespace of their own: vx::cFile is oVx:cFile.
#pragma once

#include "platform/xbase/setting.h"

namespace output::vx {

using xb::Setting;
using xb::Value;

inline Setting<Value> cSysName{"cSysName"}; // the system's name: a print job's document by default
inline Setting<Value> cSep{"cSep"};         // the group marker of a report written for a grid
// Where a generated report goes, and its standard header.
inline Setting<Value> cRptFile{"cRptFile"};
inline Setting<Value> lPrint{"lPrint"};
inline Setting<Value> lScreen{"lScreen"};
inline Setting<Value> cFile{"cFile"};
inline Setting<Value> lRepHead{"lRepHead"};
inline Setting<Value> cEmpresa{"cEmpresa"};
inline Setting<Value> aTitle{"aTitle"};
inline Setting<Value> aHead{"aHead"};
inline Setting<Value> cFileDll{"cFileDll"}; // the report engine library of stored ".rpt" reports

// Printing: where our PDF printer writes a document ("" or NIL: the installation's TEMP folder,
// under the document's name).
inline Setting<Value> cPdfPrinterFile{"cPdfPrinterFile"};

} // namespace output::vx
