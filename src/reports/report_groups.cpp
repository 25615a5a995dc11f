/*
 * Keeps the rules for a report's group rows and runs the step that edits them. The row helpers
 * compare expressions and propose titles, while the windows are reached by name through functions
 * that bindReportGroups registers, so it must run before either class opens a dialog. TRepRup::New
 * runs the whole step and clears its controls before it returns. TRup::Edit wraps one item in a
 * one-row list, so the dialog for lists also serves a lone item.
 */
#include "reports/report_groups.h"

#include "core/upcalls.h"
#include "platform/xbase/binding.h"
#include "reports/calls.h"
#include "reports/reports.h"
#include "reports/settings.h"

#include <cstdio>

namespace reports {

using namespace xb;

namespace {

Text upperTrimmed(const Value& v) {
    return textOf(v).trimmed().upper();
}

// The parts of an expression joined by "+", each without the cursor's prefix.
std::vector<Text> partsOf(const Text& expression) {
    std::vector<Text> parts;
    // Upper case first, so that the prefix is found however it was typed and the parts compare
    // with upperTrimmed names.
    const std::string all = expression.upper().str();
    std::size_t from = 0;
    // With <=, an empty expression still gives one empty part. "oCursor:NAME+CITY" has 17
    // characters: the plus at 12 ends NAME, CITY runs to 17, and from becomes 18, which ends the
    // loop.
    while (from <= all.size()) {
        std::size_t plus = all.find('+', from);
        if (plus == std::string::npos) plus = all.size();
        std::string part = all.substr(from, plus - from);
        for (std::size_t at; (at = part.find("OCURSOR:")) != std::string::npos;)
            part.erase(at, 8);
        parts.push_back(Text(part).trimmed());
        from = plus + 1;
    }
    return parts;
}

} // namespace

Array placeholderGroup() {
    return Array{Value(Text()), Value("@Nuevo"_t), Value()};
}

bool isPlaceholderGroup(const Value& row) {
    // The item test tells the placeholder from a real group whose expression reads the same.
    return row.isArray() && textOf(row.array().at1(rupExpression)) == "@Nuevo" &&
           !row.array().at1(rupItem).isObject();
}

bool sameExpression(const Text& a, const Text& b) {
    return a.trimmed().upper() == b.trimmed().upper();
}

std::size_t rowWithExpression(const Array& rows, const Text& expression, std::size_t skip) {
    for (std::size_t i = 1; i <= rows.size(); ++i) {
        const Value row = rows.at1(i);
        // Rows count from 1, so a skip of 0 leaves no row out.
        if (i == skip || !row.isArray() || isPlaceholderGroup(row)) continue;
        if (sameExpression(textOf(row.array().at1(rupExpression)), expression)) return i;
    }
    return 0;
}

Text titleFromFields(const Text& expression, const Array& chosenFields) {
    const std::vector<Text> parts = partsOf(expression);
    Text title;
    for (const Value& field : chosenFields) {
        if (!field.isArray()) continue;
        // The cursor names a field by its alias (SELSELECT writes that), or by its name.
        const Text name = upperTrimmed(field.array().at1(1)), alias = upperTrimmed(field.array().at1(3));
        // A nameless field would match the empty part that a blank expression or a trailing plus
        // leaves.
        if (name.empty()) continue;
        // No break on a match: with fields NAME then CITY, "CITY+NAME" gives CITY's description.
        for (const Text& part : parts)
            if (part == name || (!alias.empty() && part == alias))
                title = textOf(field.array().at1(5)).trimmed();
    }
    return title;
}

Text nextGroupTitle(const Array& rows) {
    Text word = shown("GRUPO"_t, 456);
    for (int n = 1; n <= 99; ++n) {
        // Two digits and the terminator: n must stay below 100.
        char digits[3];
        std::snprintf(digits, sizeof digits, "%02d", n);
        // With GRUPO as the word and GRUPO01 and GRUPO03 taken, the result is GRUPO02.
        Text candidate = word + digits;
        bool used = false;
        for (const Value& row : rows)
            if (row.isArray() && upperTrimmed(row.array().at1(rupTitle)) == candidate.upper()) used = true;
        if (!used) return candidate;
    }
    // All 99 numbers are taken: the bare word is returned, without a check that it is unused.
    return word;
}

Value TRup::New(const Value& report) {
    oGenRep = report;
    return Value(static_cast<Object*>(this));
}

bool TRup::Edit() {
    // Keeps this object alive even if the dialog replaces the row's reference to it.
    Ref<Object> hold(this);
    const Value rows(Array{Value(Array{cTitle(), cExp(), Value(static_cast<Object*>(this))})});
    if (!isTrue(call("RUPEDIT", {Value(), Value(false), Value(1LL), rows}))) return false;
    // The dialog made the row a new item: this one takes its values.
    const Value row = rows.array().at1(1);
    // Null when the row no longer holds a TRup; the edit still counts as accepted.
    auto* edited = row.isArray() ? dynamic_cast<TRup*>(row.array().at1(rupItem).object()) : nullptr;
    if (edited && edited != this) {
        cTitle = edited->cTitle();
        cExp = edited->cExp();
        cRepres = edited->cRepres();
        lPage = edited->lPage();
        lLines = edited->lLines();
        lNewLine = edited->lNewLine();
    }
    return true;
}

Value TRepRup::New(const Value& report, bool automatic) {
    Ref<Object> hold(this);
    oGenRep = report;
    lAuto = Value(automatic);
    // The fields are set first because the caller gets the object back only after the dialog and
    // End have run.
    Dialog();
    End();
    return Value(static_cast<Object*>(this));
}

Value TRepRup::Dialog() {
    Ref<Object> hold(this);
    designHelp("GRUPOS"_t);
    return call("RUPBROWSE", {Value(static_cast<Object*>(this))});
}

void TRepRup::End() {
    // Sent before the field is cleared, as the field is the way to the grid.
    sendIf(oBrw(), "End");
    oBrw = Value();
    oDlg = Value();
}

void bindReportGroups(Runtime& rt) {
    rt.defineClass<TRup>("TRUP")
        .member("oGenRep", &TRup::oGenRep)
        .member("cTitle", &TRup::cTitle)
        .member("cExp", &TRup::cExp)
        .member("cRepres", &TRup::cRepres)
        .member("aFields", &TRup::aFields)
        .member("lPage", &TRup::lPage)
        .member("lLines", &TRup::lLines)
        .member("lNewLine", &TRup::lNewLine)
        .member("lSumariza", &TRup::lSumariza)
        .method("New", &TRup::New)
        .method("Edit", &TRup::Edit)
        .method("End", &TRup::End);
    rt.defineClass<TRepRup>("TREPRUP")
        .member("oGenRep", &TRepRup::oGenRep)
        .member("lAuto", &TRepRup::lAuto)
        .member("oBrw", &TRepRup::oBrw)
        .member("oDlg", &TRepRup::oDlg)
        .method("New", &TRepRup::New, defaults(Value(), false))
        .method("Dialog", &TRepRup::Dialog)
        .method("End", &TRepRup::End);
    // These names must match the strings that Dialog and Edit pass to call.
    rt.function("RUPBROWSE", &browseGroups);
    rt.function("RUPPUTBAR", &groupsBar);
    rt.function("RUPEDIT", &editGroup, defaults(Value(), false, 0, Value()));
    rt.function("RUPDLGBAR", &groupDialogBar);
    rt.function("RUPCHECKSINTAX", &checkGroupExpression, defaults(Text(), Value(), 0));
    rt.function("RUPDELETE", &deleteGroup);
}

} // namespace reports
