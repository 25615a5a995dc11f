// The groups (control breaks) of a report: its aRuptura, rows of {title, expression, TRUP}. Each
// group breaks the report when the value of its xBase expression changes; the report scripts turn
// the rows into the generated program. TREPRUP is the step that edits them, in a grid with the
// group dialog RUPEDIT; the dialogs are functions of their own (RUPBROWSE, RUPEDIT ...), run by
// name from the classes, so an installation may replace them.
//
// report_groups.cpp holds the classes, the rules of the rows and the script face;
// report_group_dialogs.cpp the step's window and the group dialog.
#pragma once

#include "platform/xbase/runtime.h"

namespace reports {

// Positions in a group row (the report's aRuptura).
enum GroupRow : std::size_t { rupTitle = 1, rupExpression, rupItem };

// TRUP: what a group does besides breaking.
class TRup : public xb::Object {
public:
    xb::Field<xb::Value> oGenRep, cTitle = xb::Value(xb::Text()), cExp = xb::Value(xb::Text());
    xb::Field<xb::Value> cRepres = xb::Value(xb::Text(60, ' ')); // what the group line shows
    xb::Field<xb::Value> aFields = xb::Value(xb::Array{});
    xb::Field<xb::Value> lPage = xb::Value(false), lLines = xb::Value(true), lNewLine = xb::Value(true),
                         lSumariza = xb::Value(false);

    xb::Value New(const xb::Value& report);
    // The group dialog over this item alone.
    bool Edit();
    xb::Value End() { return {}; }
};

// TREPRUP: the groups step. lAuto: opened from the criteria step, so that emptying the list goes
// on to the columns.
class TRepRup : public xb::Object {
public:
    xb::Field<xb::Value> oGenRep, lAuto = xb::Value(false), oBrw, oDlg;

    // How the step's window ended.
    enum class Ending { none, back, next, accept, close, emptied };
    Ending ending = Ending::none;

    xb::Value New(const xb::Value& report, bool automatic);
    xb::Value Dialog();
    void End();
};

// The grid's row of an empty list.
xb::Array placeholderGroup();
bool isPlaceholderGroup(const xb::Value& row);

// Two group expressions are the same when their trimmed texts are equal, ignoring case.
bool sameExpression(const xb::Text& a, const xb::Text& b);
// The row (from 1) other than `skip` whose expression is `expression`; 0 when none is.
std::size_t rowWithExpression(const xb::Array& rows, const xb::Text& expression, std::size_t skip);
// The title an expression gives: the description of the last chosen field (in the report's field
// order) that is one of the expression's parts joined by "+"; "" when none is.
xb::Text titleFromFields(const xb::Text& expression, const xb::Array& chosenFields);
// "GRUPO" and the first two-digit number that no row's title uses yet.
xb::Text nextGroupTitle(const xb::Array& rows);

// The step's functions (report_group_dialogs.cpp).
xb::Value browseGroups(const xb::Value& picker);
bool editGroup(const xb::Value& picker, bool isNew, long long n, const xb::Value& rows);
bool checkGroupExpression(const xb::Text& expression, const xb::Value& rows, long long n);
void deleteGroup(const xb::Value& picker);
xb::Value groupsBar(xb::Value dialog, const xb::Value& picker);
xb::Value groupDialogBar(const xb::Value& dialog, const xb::Value& save);

} // namespace reports
