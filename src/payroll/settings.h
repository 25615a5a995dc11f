// The members of oVx that payroll reads and writes; vx::lRedondeo is oVx:lRedondeo.
#pragma once

#include "core/settings.h"
#include "platform/xbase/setting.h"

namespace payroll::vx {

using xb::Setting;
using xb::Value;

// The branch and the currency a new engine takes for its receipts.
inline Setting<Value> cSucursal{"cSucursal"};
inline Setting<Value> cMoneda{"cMoneda"};
// The working year (start and close), the working period, and the previous payroll's period.
inline Setting<Value> dFchInicio{"dFchInicio"};
inline Setting<Value> dFchCierre{"dFchCierre"};
inline Setting<Value> dFchIni{"dFchIni"};
inline Setting<Value> dFchFin{"dFchFin"};
inline Setting<Value> dDesdeAnt{"dDesdeAnt"};
inline Setting<Value> dHastaAnt{"dHastaAnt"};
// The widths of worker and group codes; read from the dictionary when unset, then kept here.
inline Setting<Value> nLenTra{"nLenTra"};
inline Setting<Value> nLenGru{"nLenGru"};
// The engine running now, under both names the installation's scripts use.
inline Setting<Value> oNm{"oNm"};
inline Setting<Value> oNomina{"oNomina"};
// A condition the installation adds to every worker selection (the confidentiality one is
// cConfidWhere).
inline Setting<Value> cWhereTrab{"cWhereTrab"};
// The Easter holidays (Carnival and Holy Week, and the days after) count as holidays of the
// calendar, with an engine and without.
inline Setting<Value> lPascua{"lPascua"};
// The company code, which names the precompiled modules of the concepts.
inline Setting<Value> cCodEmp{"cCodEmp"};
// The concept being compiled or evaluated.
inline Setting<Value> cCodCon{"cCodCon"};
// Set before each worker's concepts; formulas may clear it.
inline Setting<Value> lNext{"lNext"};
// The step debugger's dialog, which a run that stepped its concepts closes as it ends.
inline Setting<Value> oDlg{"oDlg"};
// The concept codes whose results feed the four averages, left by the script NMWHERECON.
inline Setting<Value> aConceptosA{"aConceptosA"};
inline Setting<Value> aConceptosB{"aConceptosB"};
inline Setting<Value> aConceptosC{"aConceptosC"};
inline Setting<Value> aConceptosD{"aConceptosD"};

// The rounding rule of REDONDEA: on, tenths and a five in the hundredths; off, two decimals cut.
inline Setting<Value> lRedondeo{"lRedondeo"};
inline Setting<Value> cUsuario{"cUsuario"};         // the user written on receipts and period rows
inline Setting<Value> cPathCrp{"cPathCrp"};         // the report engine's data folder (the memo DBF)
inline Setting<Value> cConfidWhere{"cConfidWhere"}; // the confidentiality condition on workers

// The last value a formula function handed out for a script to pick up (CREAVAR, GRATABVAC ...).
inline Setting<Value> uResp{"uResp"};
// Which period date a monthly summary row belongs to: "D" the start, else the end.
inline Setting<Value> cTipFecha{"cTipFecha"};
// A vacation run: TABLAVAC answers true without reading the vacation table.
inline Setting<Value> lVacacion{"lVacacion"};
// The absence types of leave (TAU_REPOSO 0) and of medical rest (1), read once a process.
inline Setting<Value> aCodAus{"aCodAus"};
inline Setting<Value> aCodAusR{"aCodAusR"};
// The sum SUMCONCEPTOS added, as an expression of "C_" variables.
inline Setting<Value> cSuma{"cSuma"};

// The revaluation range of the history sums (both empty: none), the factor that amounts dated in
// it are multiplied (sums) or divided (averages) by, and the condition that then leaves out the
// other payroll "RM"; created with their defaults when a history function first reads them.
inline Setting<Value> dFchIniRec{"dFchIniRec"};
inline Setting<Value> dFchFinRec{"dFchFinRec"};
inline Setting<Value> nRecMonDiv{"nRecMonDiv"};
inline Setting<Value> cNmExcluye{"cNmExcluye"};
// The operator that combines a revalued amount with its receipt's exchange rate ("/" when unset).
inline Setting<Value> cNomRevaloriza{"cNomRevaloriza"};
// The statement of the last ACUMC_FCH, for a script to inspect.
inline Setting<Value> cSqlAcum{"cSqlAcum"};
// SALARIOAVG averages the history of the engine's concept lists (.T. or unset) or the summary rows.
inline Setting<Value> lSalarioAvg{"lSalarioAvg"};
// The average letter SALARIOPRO reads when none is given ("A" when unset).
inline Setting<Value> cSalPres{"cSalPres"};
// AVGSALARIO's range is the working year (dFchInicio, dFchCierre above); the foreign currency and
// the period-row date column its rate is looked up at, and the foreign-currency average it leaves.
inline Setting<Value> cMonedaExt{"cMonedaExt"};
inline Setting<Value> cFchDivisa{"cFchDivisa"};
inline Setting<Value> nPromedioDiv{"nPromedioDiv"};
// INTERES's day base of the year (360 when unset) and the rate of the last loan instalment read.
inline Setting<Value> nBaseAnual{"nBaseAnual"};
inline Setting<Value> nTasa{"nTasa"};
// The pre-payroll viewer: the payroll type and other payroll it runs, the grid's two row panes,
// the header and footer colours of grids, the bars' colour, the screen's coordinates (its height
// third), and the worker range the variations entry opens on.
inline Setting<Value> cTipoNom{"cTipoNom"};
inline Setting<Value> cOtraNom{"cOtraNom"};
inline Setting<Value> nClrPane1{"nClrPane1"};
inline Setting<Value> nClrPane2{"nClrPane2"};
inline Setting<Value> nLbxClrHeaderText{"nLbxClrHeaderText"};
inline Setting<Value> nLbxClrHeaderPane{"nLbxClrHeaderPane"};
inline Setting<Value> nGris{"nGris"};
inline Setting<Value> aCoors{"aCoors"};
inline Setting<Value> cCodTraIni{"cCodTraIni"};
inline Setting<Value> cCodTraFin{"cCodTraFin"};
// The variations entry (beside cTipoNom, cOtraNom, cCodTraIni, nGris and the row colours above):
// the period it opens on (the installation's scripts FCH_RANGO and NMTIPNOM may set it and the
// payroll), the group it is limited to and its description, the entry's engine left from an
// earlier opening, the product version (5 on reads the concepts a user may not see).
inline Setting<Value> dDesde{"dDesde"};
inline Setting<Value> dHasta{"dHasta"};
inline Setting<Value> cCodGru{"cCodGru"};
inline Setting<Value> cGruDes{"cGruDes"};
inline Setting<Value> oNmVac{"oNmVac"};
inline Setting<Value> nVersion{"nVersion"};
// The control a grid gives the focus to once a cell's edit ends, in place of its next column.
inline Setting<Value> oFocus{"oFocus"};

} // namespace payroll::vx
