// TREPRUN: what the user chooses before a stored report runs, held for one TGENREP from its
// RunWnd until its End: the values of the ranges ("Desde"/"Hasta" per field) and criteria
// (relation and value per field), where the output goes ("Salida por"), whether it is summarised,
// and for Crystal output which file. The report scripts read this state; they do the run itself.
//
// report_run.cpp holds the object, the range and criteria rows and the post-edit rules;
// run_window.cpp the window, its output choices and its bar; run_window_grids.cpp the two grids,
// their editors and their lookups.
#pragma once

#include "platform/xbase/runtime.h"
#include "script/script_class.h"

namespace reports {

class TRepRun final : public script::TVxClass {
public:
    xb::Field<xb::Value> oBrwR, oBrwC, oGenRep, oFrmRun, aRango, aCriterio;
    xb::Field<xb::Value> nWidth, nHeight;
    xb::Field<xb::Value> nOut = xb::Value(1LL), nCopies = xb::Value(1LL);
    xb::Field<xb::Value> lSummary = xb::Value(false), lOem = xb::Value(false), lIsPrinter,
                         lFileDbf = xb::Value(false), lViewDbf = xb::Value(true);
    xb::Field<xb::Value> cTitle, cFileTmp = xb::Value(xb::Text()), cFileRpt, cFileTxt, cNameRpt;

    TRepRun() { cClassName = xb::Value("TREPRUN"); }
    xb::Value New(const xb::Value& report);
    void End();

    // Set while a lookup button fills a cell: its value bypasses the post-edit rules.
    bool lookingUp = false;
};

// Positions in a range row and a criteria row (from 1).
enum RangeRow : int { rgoTitle = 1, rgoFrom, rgoTo, rgoOperator, rgoItem };
enum CriteriaRow : int { criTitle = 1, criRelation, criValue, criOperator, criItem };

// The placeholder row of a report without ranges or without criteria.
xb::Array placeholderRow();
bool isPlaceholder(const xb::Value& row);

// The relation text a criterion starts with: the list's entry equal to the item's relation, else
// the first entry that begins with it, else the relation itself.
xb::Text relationText(const xb::Text& relation, const xb::Array& relations);

// Crystal file list of the report made sound (rows of file, description, "", flag).
xb::Array crystalFiles(const xb::Value& report);

// The public RGO_ variables of a lookup: created with the grids' values, then released.
std::vector<xb::Text> publishRunValues(const xb::Value& rangeGrid, const xb::Value& criteriaGrid);
void releaseRunValues(const std::vector<xb::Text>& names);
void releaseAllRunValues();

// The two grids of the run window on its dialog (run_window_grids.cpp).
void makeRunGrids(TRepRun& run, const xb::Value& dialog);

void bindRunWindow(xb::Runtime& runtime);      // run_window.cpp
void bindRunWindowGrids(xb::Runtime& runtime); // run_window_grids.cpp

} // namespace reports
