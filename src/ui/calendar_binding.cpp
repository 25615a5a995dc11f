// What scripts see of TCal, the date functions, ADJUSTWND and the two date pickers.
#include "core/date_arguments.h"
#include "core/upcalls.h"
#include "platform/kit/system.h"
#include "platform/kit/window.h"
#include "platform/xbase/block.h"
#include "platform/xbase/calendar_names.h"
#include "platform/xbase/setting.h"
#include "ui/calendar.h"
#include "ui/calendar_drawing.h"
#include "ui/message_boxes.h"
#include "ui/values.h"

#include <memory>
#include <utility>

namespace ui {

namespace {

// Puts TCal, the date functions and the two pickers within reach of scripts. bindCalendar
// registers names with the runtime; the small functions before it adapt arguments where a direct
// binding would not do. Both pickers run through openCalendar, which creates font, window and
// control by their runtime names and links them with blocks over shared values. lRunCal spans the
// pickers: it is set once the window is up and cleared on closing, and a call made in between
// answers false.
xb::Setting<Value> lRunCal{"lRunCal"};       // a calendar picker is open
xb::Setting<Value> cCalTopic{"cCal_Topic"};  // the help topic of the pickers
xb::Setting<Value> cHelpTopic{"cHelpTopic"}; // the help topic in force
xb::Setting<Value> cFileChm{"cFileChm"};     // the help file in force

// Gives null for a value that is not an object, and for an object of another class, so a script's
// argument can be tested before use.
TWindow* windowArg(const Value& v) {
    return v.isObject() ? dynamic_cast<TWindow*>(v.object()) : nullptr;
}

Value newCal(TCal& c, Args a) {
    return c.New(a);
}
Value redefineCal(TCal& c, Args a) {
    return c.Redefine(a);
}
// One function serves as reader and writer, because each layout number is registered under its
// plain name and its underscore name. A number as first argument is stored, anything else is
// ignored, and the answer is the value after the call.
template <CellInfo Which> Value layoutMember(TCal& c, Args a) {
    if (a.count() > 0 && a[0].isNumber()) c.setInfo(Which, a[0].integer());
    return Value(c.info(Which));
}
// The week start is held twice, as the logical llMonday and as nMonday, 1 or 0. Both change here
// together, followed by a full UpDate, so code that sets one must set the other as well. An
// argument that is not logical changes nothing.
Value lMondayMember(TCal& c, Args a) {
    if (a.count() > 0 && a[0].isLogical()) {
        c.llMonday = a[0];
        c.nMonday = Value(a[0].logical() ? 1LL : 0LL);
        c.UpDate(true);
    }
    return c.llMonday.value();
}
// The control is taken just to fit the method form; the month comes from the argument, not from
// the date the control shows.
Value firstDay(TCal&, const Value& d) {
    return Value(firstOfMonth(core::dateArgument(d, "CAL_FDAY")));
}
// Differs from the script function of the same name: for 10 March this method gives 31 March,
// while the function gives 1 April.
Value lastDay(TCal&, const Value& d) {
    return Value(lastOfMonthOf(core::dateArgument(d, "CAL_LDAY")));
}
Value monthsLater(TCal&, const Value& d, long long n) {
    return Value(addMonths(core::dateArgument(d, "CAL_MADD"), n));
}
// Bound as Destroy: answers nil and leaves the control as it is.
Value nothing(TCal&) {
    return Value();
}
Value endCal(TCal& c, Args a) {
    return c.End(a);
}

// {top, left} of a window of the size that stands just under the control, kept on the screen.
Value adjustWindow(const Value& control, long long width, long long height) {
    // A control that is no window gives nil instead of a position, so callers need to test for it.
    TWindow* c = windowArg(control);
    if (!c) return Value();
    kit::Rect r = kit::windowRect(c->handle());
    // The point under the control's lower left corner is converted through the parent, since a
    // child's place is relative to its parent while the new window is placed on the screen.
    kit::Point at = kit::clientToScreen(kit::parentOf(c->handle()), {r.left, r.top + r.height()});
    const long long screenWidth = kit::systemMetric(0), screenHeight = kit::systemMetric(1);
    long long left = at.x, top = at.y;
    // With a screen 1920 wide, a left edge of 1800 and a width of 240, the right edge would be
    // 2040, so left becomes 1680. The height works the same way: on 1080 lines, a top of 1000 and
    // a height of 260 give 820, and the window may then cover the control.
    if (left + width > screenWidth) left = screenWidth - width;
    if (top + height > screenHeight) top = screenHeight - height;
    return Value(xb::Array{Value(top), Value(left)});
}

// The given text is the fallback, used when MI is not defined and when it answers something other
// than text.
Text translated(long long number, const char* text) {
    if (!core::upcall::defined("MI")) return Text(text);
    Value v = core::upcall::callByName("MI", {Value(Text(text)), Value(number)});
    return v.isText() ? v.text() : Text(text);
}

// Runs when a picker opens and again whenever its window gets the focus, because the topic and
// file in force are shared settings that another window may have changed meanwhile.
void takeHelp() {
    cHelpTopic.setValue(cCalTopic.value());
    cFileChm.setValue(Value(Text("CAPITULO1.CHM")));
}

// The pickers share everything but the window: a modal dialog answers the chosen date, a plain
// window answers the starting date at once and stays open.
Value openCalendar(const Value& topic, const Value& date, bool modal) {
    // The refusal is a logical, not a date, so a caller has to check the type of the answer.
    if (truth(lRunCal.value())) return Value(false);
    // Without a text the topic of an earlier call stays in force.
    if (topic.isText()) cCalTopic.setValue(topic);
    // A missing date and an empty one both start the calendar on the working date.
    const xb::Date start = date.isDate() && !date.date().empty() ? date.date() : core::workingDate();
    // Shared with the block that records the choice, which can outlive this call when the window
    // is not modal. It begins as the start date, so a dialog closed without a choice answers that
    // date.
    auto picked = std::make_shared<Value>(start);
    // The pool may answer a font that it already holds.
    Value font = xb::runtime().call("TFONT", xb::Args());
    font = sendTo(*font.object(), "New", {Value(Text("Verdana")), Value(0LL), Value(-12LL)});
    const Text title = translated(292, "Calendario");
    const Value icon = newObject("TICON", {Value(), Value(Text("ICON"))});
    Value window;
    if (modal) {
        window = xb::runtime().call("TDIALOG", xb::Args());
        sendTo(*window.object(), "New",
               {Value(0LL), Value(0LL), Value(), Value(), Value(title), Value(), Value(), Value(false),
                Value(), Value(), Value(), Value(), Value(), Value(true), icon, font, Value(), Value(240LL),
                Value(260LL)});
    } else {
        window = xb::runtime().call("TWINDOW", xb::Args());
        sendTo(*window.object(), "New", {Value(100LL), Value(100LL), Value(360LL), Value(340LL),
                                         Value(title), Value(),      Value(),      Value(),
                                         icon,         Value(),      Value(false), Value(false),
                                         Value(),      Value(),      Value(),      Value(Text("SINGLE")),
                                         Value(true),  Value(true),  Value(false), Value(false),
                                         Value(true)});
        // The dialog got its font as an argument of New; the plain window gets it through its
        // field.
        windowArg(window)->oFont = font;
    }
    TWindow* w = windowArg(window);
    // Kept apart from picked: this one follows the focus box as it moves, while picked changes
    // when a day is chosen. Moving about and then closing therefore leaves the answer alone.
    auto value = std::make_shared<Value>(start);
    // Called with no argument or with nil it reads; any other argument is stored first. Either way
    // it answers the current value.
    Value setGet(xb::Block::native(
        [value](Args a) {
            if (a.count() > 0 && !a[0].isNil()) *value = a[0];
            return *value;
        },
        "{|u| If( u == NIL, dDate, dDate := u ) }", {}));
    Value cal = xb::runtime().call("TCAL", xb::Args());
    // The arguments go by position, so the nils hold places and must stay when one is added or
    // removed.
    sendTo(*cal.object(), "New",
           {Value(0LL), Value(0LL),  setGet,      window,  Value(), Value(true),  Value(),      Value(),
            Value(),    Value(),     Value(),     Value(), Value(), Value(false), Value(false), Value(false),
            Value(),    Value(true), Value(true), Value(), Value(), Value(true),  font});
    auto* c = dynamic_cast<TCal*>(cal.object());
    // A double click on a day, Enter and "None" choose; the window closes.
    c->bLDblClick = Value(xb::Block::native(
        [c, w, picked](Args a) {
            // The hit test applies to rows above 0 and below MaxRow: a point there that is no day
            // leaves the window open. A call without a row, or with row 0, skips the test and
            // takes the date already under the box. ShowFocusDay also moves the box, so dNewDate
            // must be read after it.
            if (a.count() > 0 && a[0].isNumber() && a[0].integer() > 0 && a[0].integer() < c->info(MaxRow) &&
                !c->ShowFocusDay(a[0].integer(), a.count() > 1 ? number(a[1]) : 0))
                return Value();
            *picked = c->dNewDate.value();
            sendTo(*w, "End", {});
            return Value(0LL);
        },
        "{|r, c| oWnd:End() }", {cal, window}));
    // Run by the dialog's init block in the modal case and after Activate in the other. The window
    // is fitted to the control: one of 220 by 200 grows to 235 by 210, and the window around it
    // becomes 244 by 240. The sizes given to New are thus provisional.
    auto init = [c, w, modal]() {
        lRunCal.setValue(Value(true));
        c->SetBtnText(Value(translated(290, "Hoy")), Value(translated(293, "Salir")));
        const long long width = c->nWidth({}) + 15, height = c->nHeight({}) + 10;
        c->Move(0, 0, Value(width), Value(height), Value(true));
        w->SetSize(Value(width + 9), Value(height + 30), Value(true));
        takeHelp();
        if (!modal) c->SetFocus();
        return Value();
    };
    w->bGotFocus = Value(xb::Block::native(
        [](Args) {
            takeHelp();
            return Value();
        },
        "{|| VxHelpTopic() }", {}));
    // Agrees to every close and frees lRunCal on the way, without which no further picker would
    // open after a plain window.
    w->bValid = Value(xb::Block::native(
        [](Args) {
            lRunCal.setValue(Value(false));
            return Value(true);
        },
        "{|| oVx:lRunCal := .F. }", {}));
    if (modal) {
        Value initBlock(xb::Block::native(
            [init](Args) {
                init();
                return Value(true);
            },
            "{|| Init() }", {cal}));
        sendTo(*w, "Activate", {Value(), Value(), Value(), Value(true), Value(), Value(true), initBlock});
        // Clears the flag once more after the dialog has returned, so it does not depend on bValid
        // having run.
        lRunCal.setValue(Value(false));
        return *picked;
    }
    // Esc closes the window, as it closes the dialog of the modal picker.
    c->bKeyDown = Value(xb::Block::native(
        [w](Args a) {
            if (a.count() > 0 && a[0].isNumber() && a[0].integer() == 27) sendTo(*w, "End", {});
            return Value();
        },
        "{|nKey| If( nKey == 27, oWnd:End(), NIL ) }", {window}));
    // The window is activated before init, which gives the control the focus.
    sendTo(*w, "Activate", {});
    init();
    return Value(start);
}

} // namespace

namespace {

// ShowFocusDay(lFocused, nRow, nCol): the focus box on the day at a pixel point of the control, by
// default where the mouse last went; the cell's number, 0 outside the days.
Value showFocusDay(TCal& c, const Value&, const Value& row, const Value& col) {
    // Row and column fall back separately, so one may be given without the other. The first script
    // argument is accepted but has no effect. nCell is read after the move, when it holds the new
    // cell.
    const long long r = row.isNumber() ? row.integer() : number(c.nLastRow.value());
    const long long at = col.isNumber() ? col.integer() : number(c.nLastCol.value());
    if (!c.ShowFocusDay(r, at)) return Value(0LL);
    return Value(static_cast<long long>(number(c.nCell.value())));
}

} // namespace

// Has to run before a picker opens, since openCalendar creates its control through the name TCAL.
// UpDate and UpdateVars called from a script without an argument do the full work, as their
// default is true.
void bindCalendar(xb::Runtime& rt) {
    rt.defineClass<TCal>("TCAL", "TCONTROL")
        .member("nYear", &TCal::nYear)
        .member("aRowCol", &TCal::aRowCol)
        .member("aCellInfo", &TCal::aCellInfo)
        .member("bArrows", &TCal::bArrows)
        .member("cMonth", &TCal::cMonth)
        .member("hFont", &TCal::hFont)
        .member("hFontBold", &TCal::hFontBold)
        .member("aBoldDays", &TCal::aBoldDays)
        .member("aHiLight", &TCal::aHiLight)
        .member("aHoliDays", &TCal::aHoliDays)
        .member("lModCell", &TCal::lModCell)
        .member("llMonday", &TCal::llMonday)
        .member("lReDraw", &TCal::lReDraw)
        .member("nCell", &TCal::nCell)
        .member("nCol", &TCal::nCol)
        .member("nDayIni", &TCal::nDayIni)
        .member("nLastDay", &TCal::nLastDay)
        .member("nLastDayPrevMonth", &TCal::nLastDayPrevMonth)
        .member("nMonday", &TCal::nMonday)
        .member("nMonth", &TCal::nMonth)
        .member("nRow", &TCal::nRow)
        .member("lSali", &TCal::lSali)
        .member("lProcessing", &TCal::lProcessing)
        .member("lPopUp", &TCal::lPopUp)
        .member("lButtons", &TCal::lButtons)
        .member("lSundays", &TCal::lSundays)
        .member("nClrBack", &TCal::nClrBack)
        .member("nClrMonth", &TCal::nClrMonth)
        .member("nClrDays", &TCal::nClrDays)
        .member("nClrDayIn", &TCal::nClrDayIn)
        .member("nClrDayOut", &TCal::nClrDayOut)
        .member("nClrHoly", &TCal::nClrHoly)
        .member("aSpecialDays", &TCal::aSpecialDays)
        .member("bAction", &TCal::bAction)
        .member("dDate", &TCal::dDate)
        .member("dEnd", &TCal::dEnd)
        .member("dHome", &TCal::dHome)
        .member("dNewDate", &TCal::dNewDate)
        .member("lOnMonth", &TCal::lOnMonth)
        .member("lPressed", &TCal::lPressed)
        .member("lBorder", &TCal::lBorder)
        .member("oBtnToday", &TCal::oBtnToday)
        .member("oBtnNone", &TCal::oBtnNone)
        .method("New", &newCal)
        .method("Redefine", &redefineCal)
        .method("CAL_FDAY", &firstDay)
        .method("CAL_LDAY", &lastDay)
        .method("CAL_MADD", &monthsLater)
        .method("Default", &TCal::Default)
        .method("Destroy", &nothing)
        .method("End", &endCal)
        .method("Change", &TCal::Change)
        .method("Click", &TCal::Click)
        .method("HomeKey", &TCal::HomeKey)
        .method("EndKey", &TCal::EndKey)
        .method("SetHome", &TCal::SetHome)
        .method("SetEnd", &TCal::SetEnd)
        .method("MarkDay", &TCal::MarkDay)
        .method("SetMonth", &TCal::SetMonth)
        .method("SetYear", &TCal::SetYear)
        .method("SetHiLight", &TCal::SetHiLight)
        .method("SetSpecialDate", &TCal::SetSpecialDate)
        .method("SetBtnText", &TCal::SetBtnText)
        .method("SetFont", &TCal::SetFont)
        .method("isMonthLabel", &TCal::isMonthLabel)
        .method("CapEndCap", &TCal::CapEndCap)
        .method("ShowFocusDay", &showFocusDay)
        .method("ShowFocus", &TCal::ShowFocus)
        .method("SetDim", &TCal::SetDim)
        .method("SetData", &TCal::SetData)
        .method("Display", &TCal::Display)
        .method("MakeNewDate", &TCal::MakeNewDate)
        .method("SetPrompt", &TCal::SetPrompt)
        .method("Print", &TCal::Print)
        .method("UpDate", &TCal::UpDate, xb::defaults(true))
        .method("UpdateVars", &TCal::UpdateVars, xb::defaults(true))
        .method(
            "SetDayNames", +[](TCal&) { return Value(dayNamesText()); })
        .method({"nTopMargin", "_nTopMargin"}, &layoutMember<TopMargin>)
        .method({"nLeftMargin", "_nLeftMargin"}, &layoutMember<LeftMargin>)
        .method({"nFirstLine", "_nFirstLine"}, &layoutMember<FirstLine>)
        .method({"nLeftDays", "_nLeftDays"}, &layoutMember<LeftDays>)
        .method({"nCellWidth", "_nCellWidth"}, &layoutMember<CellWidth>)
        .method({"nCellHeight", "_nCellHeight"}, &layoutMember<CellHeight>)
        .method({"nCellSpacing", "_nCellSpacing"}, &layoutMember<CellSpacing>)
        .method({"nRowSpacing", "_nRowSpacing"}, &layoutMember<RowSpacing>)
        .method({"nTopDays", "_nTopDays"}, &layoutMember<TopDays>)
        .method({"nRowDays", "_nRowDays"}, &layoutMember<RowDays>)
        .method({"nRows", "_nRows"}, &layoutMember<Rows>)
        .method({"nMaxCol", "_nMaxCol"}, &layoutMember<MaxCol>)
        .method({"nMaxRow", "_nMaxRow"}, &layoutMember<MaxRow>)
        .method({"lMonday", "_lMonday"}, &lMondayMember);

    // The same dates without a control at hand; 17 May gives 1 May.
    rt.function("CAL_FDAY",
                [](const Value& d) { return Value(firstOfMonth(core::dateArgument(d, "CAL_FDAY"))); });
    // The function form answers the first day of the next month, which callers count back from.
    rt.function("CAL_LDAY",
                [](const Value& d) { return Value(firstOfNextMonth(core::dateArgument(d, "CAL_LDAY"))); });
    rt.function("CAL_MADD", [](const Value& d, long long n) {
        return Value(addMonths(core::dateArgument(d, "CAL_MADD"), n));
    });
    rt.function("MONTHNAME", [](long long n) { return xb::monthName(int(n)); });
    rt.function("SETDAYNAMES", [] { return dayNamesText(); });
    rt.function("ADJUSTWND", &adjustWindow);
    calendar_drawing::bind(rt);
    // The two names differ in the modal flag alone: this one returns the start date while its
    // window stays open, the next waits for the dialog and returns the choice.
    rt.function("CALENDARIO",
                [](const Value& topic, const Value& date) { return openCalendar(topic, date, false); });
    rt.function("CALENDARIODLG",
                [](const Value& topic, const Value& date) { return openCalendar(topic, date, true); });
}

} // namespace ui
