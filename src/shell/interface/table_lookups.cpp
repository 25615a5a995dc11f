// Lookups of a typed value in a table: SEEKTABLE and LBXTABLE answer whether the value is there
// and, when it is not, open the list browser of a list file to pick it, handing the choice to the
// entry that asked, to the field grid's cell (PUTFROMLBX, PUTONCELL) or to a named variable.
// Also the list browser's data source (GETLBXDB), an option's colour (COLOR_OPTIONS) and a plain
// browse of a table's first fields (LISTBOX).
#include "core/upcalls.h"
#include "platform/xbase/block.h"
#include "shell/interface/interface_parts.h"
#include "shell/interface/settings.h"
#include "ui/window.h"

#include <utility>

namespace shell::interface {

namespace {

// The field grid whose cell a lookup fills: oVx:oTxScroll while its data grid stands.
Value fieldGrid(const Value& given) {
    Value scroll = given.deref();
    if (classOf(scroll) != "TXSCROLL") scroll = vx::oTxScroll.value();
    if (classOf(scroll) != "TXSCROLL" || !forms::alive(memberOf(scroll, "oBrw"))) return Value();
    return scroll;
}

// The field of the grid's current row.
Value currentField(const Value& scroll) {
    const Value grid = memberOf(scroll, "oBrw");
    const long long row = number(memberOf(grid, "nArrayAt"), number(memberOf(grid, "nRowSel"), 1));
    const Value rows = memberOf(scroll, "aData");
    const Value line = rows.isArray() ? rows.array().at1(std::size_t(row)) : Value();
    return line.isArray() ? line.array().at1(1) : Value();
}

// The cell's editor, while a cell is being edited.
Value cellEditor(const Value& scroll) {
    const Value grid = memberOf(scroll, "oBrw");
    const Value cols = memberOf(grid, "aCols");
    if (!cols.isArray()) return Value();
    for (const Value& c : cols.array())
        if (Value editor = memberOf(c, "oEditGet"); forms::alive(editor)) return editor;
    return Value();
}

// PUTONCELL(oScroll, uValue): the value goes into the field of the grid's current row, which
// counts as validated.
bool putOnCell(const Value& given, Value value) {
    const Value scroll = fieldGrid(given);
    if (!scroll.isObject()) return false;
    xb::Ref<xb::Object> hold(scroll.object());
    const Value field = currentField(scroll);
    if (field.isNil()) return false;
    send(scroll, "Put", {field, value.deref(), Value(2LL), Value(true)});
    const Value grid = memberOf(scroll, "oBrw");
    const long long row = number(memberOf(grid, "nArrayAt"), 1);
    const Value rows = memberOf(scroll, "aData");
    if (const Value line = rows.isArray() ? rows.array().at1(std::size_t(row)) : Value();
        line.isArray() && line.array().size() >= 13)
        line.array()[12] = Value(true);
    return true;
}

// PUTFROMLBX(oScroll, uValue): into the editor of the cell being edited, or onto the cell.
bool putFromLbx(const Value& given, Value value) {
    const Value scroll = fieldGrid(given);
    if (!scroll.isObject()) return false;
    const Value editor = cellEditor(scroll);
    if (!editor.isObject()) return putOnCell(scroll, value);
    send(editor, "VarPut", {value.deref()});
    sendIf(editor, "Refresh");
    return true;
}

// Where the list browser hands what it picks when no entry takes it: the field grid's cell, or
// the named variable.
void routeChoice(const Value& scroll, const Text& variable) {
    if (scroll.isObject()) {
        vx::bLbxRun.setValue(keptBlock(
            [](Args a, const Kept& k) { return Value(putFromLbx(k[0], a.count() > 0 ? a[0] : Value())); },
            "{|uValue| PUTFROMLBX( oVx:oTxScroll, uValue ) }", {scroll}));
    } else if (!variable.empty()) {
        vx::bLbxRun.setValue(Value(xb::Block::native(
            [variable](Args a) {
                xb::Runtime& rt = xb::runtime();
                rt.assign(rt.symbol(variable.view()), a.count() > 0 ? a[0] : Value());
                return Value(true);
            },
            "{|uValue| &cVarName := uValue }")));
    }
}

bool isEmptyValue(const Value& v) {
    return truth(forms::call("EMPTY", {v}));
}

// SEEKTABLE(cTable, cField, uValue, cLbxFile, oGet, lForce, cVarName, cWhere)
bool seekTable(const Value& tableArg, const Value& fieldArg, Value value, const Value& lbxFile, Value get,
               const Value& force, const Value& variable, const Value& where) {
    const Text table = textOf(tableArg).trimmed(), field = textOf(fieldArg).trimmed();
    const Text extra = where.isText() ? where.text().trimmed() : Text();
    value = value.deref();
    get = get.deref();
    if (value.isNil() && get.isObject()) value = send(get, "VarGet");
    const Value db = core::upcall::connectionOf(table);
    bool found = false;
    if (!table.empty() && !field.empty()) {
        const Text comparison = textOf(forms::call("GETWHERE", {Value(Text("=")), value}));
        Text sql = "SELECT " + field + " FROM " + table + " WHERE  " + field + comparison;
        if (!extra.empty()) sql += " AND " + extra;
        const Value rows = forms::call("OPENTABLE", {Value(sql), Value(true), db});
        if (rows.isObject()) {
            found = number(send(rows, "RecCount")) > 0;
            send(rows, "End");
        }
    }
    if (truth(force)) found = false;
    const Text file = textOf(lbxFile).trimmed();
    if (found || file.empty()) return found;

    // Not there: the list browser picks it. An entry takes the choice itself; without one the
    // field grid's cell (or the named variable) does.
    // The list clears oVx:bLbxRun as it opens: the route is set once it stands.
    const Value scroll = get.isObject() ? Value() : fieldGrid(Value());
    const Value shown = isEmptyValue(value) ? Value() : value;
    const Value list = forms::call("VXLBX", {Value(file), Value(), extra.empty() ? Value() : Value(extra),
                                             Value(), Value(field), shown, Value(), Value(), db, get});
    if (list.isObject() && !get.isObject()) routeChoice(scroll, textOf(variable).trimmed());
    const Value grid = memberOf(list, "oBrw");
    if (grid.isObject()) {
        vx::oFocus.setValue(grid);
        setMemberOf(grid, "lMsgError", Value(false));
    }
    return false;
}

// LBXTABLE(...): the list browser always opens; oVx:lLbxTable tells it did.
bool lbxTable(const Value& table, const Value& field, Value value, const Value& lbxFile, Value get,
              const Value& variable, const Value& where) {
    const bool found =
        seekTable(table, field, std::move(value), lbxFile, std::move(get), Value(true), variable, where);
    vx::lLbxTable.setValue(Value(true));
    return found;
}

// GETLBXDB(): the data source of the list browser opened or acted on last.
Value getLbxDb() {
    return memberOf(vx::oLbx.value(), "oDb");
}

// COLOR_OPTIONS(cTable, cField, uValue, u4, aOptions): the colour of the option the value shows.
// A value that is not text shows no option: it has no colour, not the one looked up last.
Value colorOptions(Value table, Value field, Value value, const Value&, Value options) {
    vx::nClrOptions.setValue(Value(0));
    forms::call("SAYOPTIONS",
                {std::move(table), std::move(field), value.deref(), Value(), std::move(options)});
    return vx::nClrOptions.value();
}

// LISTBOX(cTable, aFields, aHeaders): a window browsing the table's first four fields (or the
// given ones), read again each time the window gets the focus.
Value listBox(const Value& tableArg, const Value& fieldsArg, const Value& headersArg) {
    const Text table =
        tableArg.isText() && !tableArg.text().trimmed().empty() ? tableArg.text().trimmed() : Text("VXGRU");
    const Value db = core::upcall::connectionOf(table);
    Text fields;
    Array fieldNames;
    if (fieldsArg.isArray() && !fieldsArg.array().empty()) {
        for (const Value& f : fieldsArg.array()) {
            fields += (fields.empty() ? "" : ",") + textOf(f).trimmed();
            fieldNames.append(Value(textOf(f).trimmed()));
        }
    } else {
        const Value probe =
            forms::call("OPENTABLE", {Value("SELECT * FROM " + table + " LIMIT 0"), Value(true), db});
        const Value names = memberOf(probe, "aFields");
        for (std::size_t i = 1; names.isArray() && i <= names.array().size() && i <= 4; ++i) {
            const Text name = textOf(send(probe, "FieldName", {Value(static_cast<long long>(i))})).trimmed();
            fields += (fields.empty() ? "" : ",") + name;
            fieldNames.append(Value(name));
        }
        if (probe.isObject()) send(probe, "End");
    }
    if (fields.empty()) return Value();
    const Text sql = "SELECT " + fields + " FROM " + table;
    const Value rows = forms::call("OPENTABLE", {Value(sql), Value(true), db});
    if (!rows.isObject()) return Value();

    const Value window =
        made("TMDICHILD", {Value(0LL), Value(0LL), Value(24LL), Value(80LL), Value(Text("PRUEBA ")), Value(),
                           Value(), forms::call("VXWNDMAIN")});
    if (!window.isObject()) return Value();
    const Value bar = made("TBAR", {window, Value(40LL), Value(40LL)});
    // The bar in the forms' grey, as the memo editor's, so that it stands apart from the grid.
    sendIf(bar, "SetColor",
           {Value(0LL), vx::nGris.value().isNumber() ? vx::nGris.value() : Value(0xC0C0C0LL)});
    setMemberOf(window, "oBar", bar);
    const Value grid = made("TXBROWSE", {window});
    setMemberOf(grid, "oFont", made("TFONT", {Value(Text("Verdana")), Value(0LL), Value(-10LL)}));
    send(grid, "SetArray", {memberOf(rows, "aDataFill")});
    const Value cols = memberOf(grid, "aCols");
    const Value names = memberOf(rows, "aFields");
    for (std::size_t i = 0; cols.isArray() && i < cols.array().size(); ++i) {
        Value header = headersArg.isArray() ? headersArg.array().at1(i + 1) : Value();
        if (!header.isText()) header = Value(fieldNames.at1(i + 1));
        setMemberOf(cols.array()[i], "cHeader", header);
    }
    send(grid, "CreateFromCode");
    setMemberOf(window, "oClient", grid);
    setMemberOf(
        window, "bGotFocus",
        keptBlock(
            [](Args, const Kept& k) {
                sendIf(k[1], "Reload");
                if (forms::alive(k[0])) {
                    // The grid reads its rows afresh; its columns stay as they are.
                    const Value rows = memberOf(k[1], "aDataFill");
                    setMemberOf(k[0], "aArrayData", rows);
                    const long long count = rows.isArray() ? static_cast<long long>(rows.array().size()) : 0;
                    if (number(memberOf(k[0], "nArrayAt")) > count)
                        setMemberOf(k[0], "nArrayAt", Value(count > 0 ? count : 1LL));
                    sendIf(k[0], "Refresh");
                }
                return Value();
            },
            "{|| oTable:Reload(), oBrw:aArrayData := oTable:aDataFill, oBrw:Refresh() }", {grid, rows}));
    setMemberOf(window, "bValid",
                keptBlock(
                    [](Args, const Kept& k) {
                        sendIf(k[0], "End");
                        return Value(true);
                    },
                    "{|| oTable:End(), .T. }", {rows}));
    send(window, "Activate");
    return Value();
}

} // namespace

void bindTableLookups(xb::Runtime& rt) {
    rt.function("SEEKTABLE", &seekTable);
    rt.function("LBXTABLE", &lbxTable);
    rt.function("PUTFROMLBX", &putFromLbx);
    rt.function("PUTONCELL", &putOnCell);
    rt.function("GETLBXDB", &getLbxDb);
    rt.function("COLOR_OPTIONS", &colorOptions);
    rt.function("LISTBOX", &listBox);
}

} // namespace shell::interface
