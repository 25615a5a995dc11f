// The date pickers: a calendar dropped under an entry field or under the selected cell of a data
// grid (LBXDATE, BRWDATE), a small "Calendario" dialog for a grid column (COLDATE) and the
// picker of the field grid's current cell (XCALENDAR). Each waits for the user: a double click on
// a day, Enter or "Nada" chooses (the empty date for "Nada"), Esc leaves the value as it was.
#include "core/date_arguments.h"
#include "platform/kit/messages.h"
#include "platform/kit/window.h"
#include "platform/xbase/block.h"
#include "shell/interface/interface_parts.h"
#include "shell/interface/settings.h"
#include "ui/calendar.h"
#include "ui/dialog.h"
#include "ui/held_value.h"

#include <algorithm>
#include <memory>
#include <optional>

namespace shell::interface {

namespace {

namespace ws = kit::ws;

struct Placement {
    bool framed = false; // a captioned "Calendario" dialog, centred
    kit::Point at{};     // else: the borderless pop-up's top left on the screen
    long long width = 0, height = 0;
    bool endOnLeaving = false; // the pop-up ends when the focus goes to another window
};

bool inside(kit::Handle h, kit::Handle window) {
    for (; h; h = kit::parentOf(h))
        if (h == window) return true;
    return false;
}

// Runs the calendar on `start` and answers the date chosen, nothing when it was left with Esc or
// by leaving the pop-up.
std::optional<Value> pickDate(const Value& start, const Placement& place) {
    const Value font = made("TFONT", {Value(Text("Verdana")), Value(0LL), Value(-12LL)});
    std::vector<Value> a(19);
    a[4] = Value(place.framed ? said("Calendario", 292) : Text());
    if (!place.framed) a[8] = Value(static_cast<long long>(ws::Popup | ws::Border));
    a[13] = Value(true);
    a[15] = font;
    a[17] = Value(place.framed ? 240LL : place.width);
    a[18] = Value(place.framed ? 260LL : place.height);
    Value dialog = made("TDIALOG", std::move(a));
    auto* d = dynamic_cast<ui::TDialog*>(dialog.object());
    if (!d) return std::nullopt;
    xb::Ref<xb::Object> hold(d);

    auto value =
        std::make_shared<Value>(start.isDate() && !start.date().empty() ? start : Value(core::today()));
    auto picked = std::make_shared<std::optional<Value>>();
    const Value setGet = ui::heldBlock(value, "{|u| If( u == NIL, dDate, dDate := u ) }");
    std::vector<Value> c(24);
    c[0] = Value(0LL);
    c[1] = Value(0LL);
    c[2] = setGet;
    c[3] = dialog;
    c[5] = Value(true);
    c[17] = Value(true);
    c[18] = Value(true);
    c[21] = Value(true);
    c[22] = font;
    Value cal = made("TCAL", std::move(c));
    auto* calendar = dynamic_cast<ui::TCal*>(cal.object());
    if (!calendar) return std::nullopt;
    // A double click on a day, Enter (row 0) and "Nada" (the last row) choose and close.
    calendar->bLDblClick = Value(xb::Block::native(
        [calendar, d, picked](Args args) {
            const long long row = args.count() > 0 ? number(args[0]) : 0;
            if (row > 0 && row < calendar->info(ui::MaxRow) &&
                !calendar->ShowFocusDay(row, args.count() > 1 ? number(args[1]) : 0))
                return Value();
            *picked = calendar->dNewDate.value();
            d->End({});
            return Value(0LL);
        },
        "{|nRow, nCol| dChosen := oCal:dNewDate, oDlg:End() }", {cal, dialog}));
    if (place.endOnLeaving) {
        // Leaving the pop-up for another window ends it as Esc does; its own buttons keep it.
        calendar->bLostFocus = Value(xb::Block::native(
            [d](Args args) {
                const auto gaining = kit::Handle(args.count() > 0 ? number(args[0]) : 0);
                if (gaining && !inside(gaining, d->handle())) d->PostMsg(kit::wm::Close, 0, 0);
                return Value();
            },
            "{|hGaining| If( !IsChildOf( hGaining, oDlg ), oDlg:End(), ) }", {dialog}));
    }
    Value init(xb::Block::native(
        [calendar, d, place](Args) {
            calendar->SetBtnText(Value(said("Hoy", 290)), Value(said("Nada", 291)));
            if (place.framed) {
                // The calendar fills the dialog's inside; the frame and caption come on top of it.
                const kit::Rect outer = kit::windowRect(d->handle()), inner = kit::clientRect(d->handle());
                const long long width = calendar->nWidth({}) + 5 + (outer.width() - inner.width()),
                                height = calendar->nHeight({}) + 5 + (outer.height() - inner.height());
                d->SetSize(Value(width), Value(height), Value(true));
                d->Center(Value());
            } else {
                // The pop-up is never narrower or lower than the calendar in its font.
                const long long width = std::max(place.width, calendar->nWidth({}) + 2);
                const long long height = std::max(place.height, calendar->nHeight({}) + 2);
                kit::moveWindow(d->handle(), place.at.x, place.at.y, int(width), int(height));
                calendar->Move(0, 0, Value(width - 2), Value(height - 2), Value(true));
            }
            calendar->SetFocus();
            return Value(false);
        },
        "{|| oCal:SetBtnText( 'Hoy', 'Nada' ), oDlg:Move( ... ) }", {cal, dialog}));
    std::vector<Value> activate{Value(), Value(), Value(), Value(place.framed), Value(), Value(true), init};
    d->Activate(Args(activate));
    sendIf(font, "End");
    return *picked;
}

bool isGrid(const Value& v) {
    return classOf(v).find("XBROW") != Text::npos;
}

// The pop-up's place under an entry field: the field's bottom left, kept on the screen.
Placement underControl(const Value& control, long long width, long long height) {
    Placement p;
    p.width = width;
    p.height = height;
    p.endOnLeaving = true;
    const Value at = forms::call("ADJUSTWND", {control, Value(width), Value(height)});
    if (at.isArray() && at.array().size() >= 2)
        p.at = {int(number(at.array()[1])), int(number(at.array()[0]))};
    return p;
}

// Under the grid's selected cell: the cell's left less 5, one pixel below the cell.
Placement underCell(const Value& grid) {
    Placement p;
    p.width = 155;
    p.height = 170;
    const long long rowHeight = number(memberOf(grid, "nRowHeight"), 20);
    const long long row = number(memberOf(grid, "nRowSel"), 1);
    const long long header = number(send(grid, "HeaderHeight"));
    const long long left = number(send(grid, "ColPos", {memberOf(grid, "nColSel")})) + 3;
    const long long top = (row - 1) * rowHeight + header + 2;
    const kit::Point screen =
        kit::clientToScreen(kit::Handle(handleOf(grid)), {int(left), int(top + rowHeight - 4 + 1)});
    p.at = {screen.x - 5, screen.y};
    return p;
}

// What a grid column shows in the current row.
Value cellValue(const Value& column) {
    return column.isObject() ? evaluate(memberOf(column, "bEditValue")) : Value();
}

// Stores a value in the column's cell of the current row: an array row's element, else through
// the column's value block.
void putInCell(const Value& column, const Value& value) {
    if (memberOf(memberOf(column, "oBrw"), "aArrayData").isArray())
        send(column, "VarPut", {value});
    else if (const Value put = memberOf(column, "bEditValue"); put.isBlock())
        evaluate(put, {value});
}

bool accepted(const Value& valid, const Value& date) {
    return !valid.isBlock() || truth(evaluate(valid, {date}), true);
}

void refresh(const Value& object) {
    if (object.isObject()) sendIf(object, "Refresh");
}

// LBXDATE(oGet | oBrw, dDate, bValid, oRefresh, bEnd)
Value lbxDate(Value control, Value date, const Value& valid, const Value& refreshed, const Value& end) {
    control = control.deref();
    if (!control.isObject()) return date;
    xb::Ref<xb::Object> hold(control.object());
    if (isGrid(control)) {
        const Value column = send(control, "SelectedCol");
        const Value old = cellValue(column);
        const Value start = date.isDate() ? date : old;
        const std::optional<Value> chosen = pickDate(start, underCell(control));
        Value result = chosen ? *chosen : old;
        if (chosen && column.isObject() && accepted(valid, result)) {
            if (memberOf(column, "bOnPostEdit").isBlock())
                sendIf(column, "PostEdit", {result, Value(true)});
            else
                putInCell(column, result);
            sendIf(control, "RefreshCurrent");
        }
        refresh(refreshed);
        sendIf(control, "SetFocus");
        evaluate(end, {result, control});
        return result;
    }
    const Value old = send(control, "VarGet");
    const Value start = date.isDate() ? date : old;
    const std::optional<Value> chosen = pickDate(start, underControl(control, 146, 175));
    Value result = chosen ? *chosen : old;
    if (chosen && accepted(valid, result)) {
        send(control, "VarPut", {result});
        sendIf(control, "Refresh");
    }
    refresh(refreshed);
    sendIf(control, "SetFocus");
    evaluate(end, {result, control});
    return result;
}

// COLDATE(oCol, dDate, lFlag): the "Calendario" dialog; a chosen date goes into the column's cell
// of the current row.
Value colDate(Value column, const Value& date, const Value&) {
    column = column.deref();
    const Value start = date.isDate() ? date : cellValue(column);
    const std::optional<Value> chosen = pickDate(start, Placement{.framed = true});
    if (!chosen) return start.isDate() ? start : Value(xb::Date{});
    if (column.isObject()) {
        putInCell(column, *chosen);
        sendIf(memberOf(column, "oBrw"), "RefreshCurrent");
    }
    return *chosen;
}

// XCALENDAR(): the picker for the field grid's current cell; the date chosen goes into the field.
bool xCalendar() {
    const Value scroll = vx::oTxScroll.value();
    const Value grid = memberOf(scroll, "oBrw");
    if (!grid.isObject()) return true;
    xb::Ref<xb::Object> hold(scroll.object());
    const long long row = number(memberOf(grid, "nArrayAt"), number(memberOf(grid, "nRowSel"), 1));
    const Value rows = memberOf(scroll, "aData");
    if (!rows.isArray()) return true;
    const Value line = rows.array().at1(std::size_t(row));
    if (!line.isArray()) return true;
    const Value field = line.array().at1(1);
    const Value old = send(scroll, "Get", {field});
    const std::optional<Value> chosen = pickDate(old, underCell(grid));
    if (chosen) send(scroll, "Put", {field, *chosen, Value(2LL), Value(true)});
    sendIf(grid, "SetFocus");
    return true;
}

} // namespace

void bindDatePickers(xb::Runtime& rt) {
    rt.function({"LBXDATE", "BRWDATE"}, &lbxDate);
    rt.function("COLDATE", &colDate);
    rt.function("XCALENDAR", &xCalendar);
}

} // namespace shell::interface
