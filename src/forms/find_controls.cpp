/*
 * Saves and swaps the state of a form's column controls for a search, then puts it back. The rows
 * returned by the first function are the only link between the two steps, so the caller must keep
 * them until the restore. Emptying twice without a restore between would save the search blocks as
 * if they were the controls' own.
 */
#include "forms/find_controls.h"

#include "forms/objects.h"
#include "platform/xbase/array.h"
#include "platform/xbase/block.h"

namespace forms {

using namespace xb;

namespace {

// The empty value of a value's type: blanks of its length, zero, an empty date, false.
Value emptyLike(const Value& v) {
    // A ten-character text becomes ten blanks, so the control keeps its width.
    if (v.isText()) return Value(Text(v.text().size(), ' '));
    if (v.isNumber()) return Value(0);
    if (v.isDate()) return Value(Date());
    if (v.isLogical()) return Value(false);
    return Value();
}

} // namespace

Array emptyForFind(OwnMembers& form, const std::vector<Text>& columns, const SearchBlock& searchBlock) {
    Array rows;
    for (const Text& name : columns) {
        Value control = form.member(runtime().symbol(("O" + name).view()));
        // A column without a control gets no row, so rows may be fewer than columns.
        if (!control.isObject()) continue;
        Value value = understands(control, "VarGet") ? send(control, "VarGet")
                                                     : form.member(runtime().symbol(name.view()));
        Value items;
        if (kindOf(control, "TCOMBOBOX")) {
            Value list = memberOf(control, "aItems");
            items = list.isArray() ? Value(list.array().shallowCopy()) : Value(Array{});
            // A second copy, so that the blank item never enters the list kept for the restore.
            Array offered = items.array().shallowCopy();
            offered.append(Value(Text()));
            sendIf(control, "SetItems", {Value(offered)});
            // Positions count from 1: three items plus the blank select 4.
            sendIf(control, "Select", {Value(static_cast<long long>(offered.size()))});
        } else {
            sendIf(control, "VarPut", {emptyLike(value)});
            sendIf(control, "Refresh");
        }
        // Built before the blocks below are replaced, while bValid and bWhen are still the
        // control's own.
        rows.append(Value(Array{Value(name), Value("O" + name), control, memberOf(control, "bValid"),
                                memberOf(control, "bWhen"), value, items, Value(0)}));
        setMemberOf(control, "bWhen", alwaysTrue());
        setMemberOf(control, "bValid", searchBlock(control, name));
    }
    return rows;
}

void restoreFromFind(const Array& rows) {
    for (const Value& v : rows) {
        if (!v.isArray()) continue;
        const Array row = v.array();
        Value control = row.at1(fControl);
        setMemberOf(control, "bValid", row.at1(fValid));
        setMemberOf(control, "bWhen", row.at1(fWhen));
        // NIL except for combo boxes. The kept value is not put back here; it stays in the row.
        if (row.at1(fItems).isArray()) sendIf(control, "SetItems", {row.at1(fItems)});
    }
}

} // namespace forms
