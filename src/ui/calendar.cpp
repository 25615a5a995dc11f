// TCal's layout, drawing, mouse and keys, and the date functions it shares with the pickers.
#include "ui/calendar.h"

#include "core/date_arguments.h"
#include "core/upcalls.h"
#include "platform/kit/device_context.h"
#include "platform/kit/fonts.h"
#include "platform/kit/message_box.h"
#include "platform/kit/message_loop.h"
#include "platform/kit/messages.h"
#include "platform/kit/system.h"
#include "platform/kit/window.h"
#include "platform/xbase/block.h"
#include "platform/xbase/calendar_names.h"
#include "ui/calendar_drawing.h"
#include "ui/values.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>

namespace ui {

using namespace kit;

namespace {

constexpr unsigned kMenuChoice = wm::User + 0x50; // a month or year chosen in the header's menu
// The offset keeps the two kinds of choice apart in one message: 1 to 12 is a month, while the
// year 2024 travels as 12024. HandleEvent subtracts it again.
constexpr long long kYearItems = 10000;           // menu ids of years are kYearItems + year

// Accepts either a font handle as a number or an object whose hFont holds one. Anything else gives
// 0, which callers test as "no font".
long long fontOf(const Value& font) {
    if (font.isNumber()) return font.integer();
    if (!font.isObject()) return 0;
    Value h = font.object()->get(xb::runtime().symbol("hFont"));
    return h.isNumber() ? h.integer() : 0;
}
Colour colour(const Value& v, Colour fallback) {
    return v.isNumber() ? Colour(v.integer()) : fallback;
}
core::Ymd parts(xb::Date d) {
    return core::ymd(d);
}
// One slot for each possible day of a month, day 1 at index 0. All 31 are made at once because
// MarkDay writes straight into slot day - 1.
xb::Array marks() {
    xb::Array a;
    for (int i = 0; i < 31; ++i)
        a.append(Value(0LL));
    return a;
}

} // namespace

// --- dates ---

xb::Date firstOfMonth(xb::Date d) {
    // An empty date is handed back as it is, here and in the next three functions, so it is never
    // split into year, month and day.
    if (d.empty()) return d;
    core::Ymd p = parts(d);
    return xb::Date::fromYmd(p.year, p.month, 1);
}

xb::Date firstOfNextMonth(xb::Date d) {
    if (d.empty()) return d;
    core::Ymd p = parts(d);
    return p.month == 12 ? xb::Date::fromYmd(p.year + 1, 1, 1) : xb::Date::fromYmd(p.year, p.month + 1, 1);
}

xb::Date lastOfMonthOf(xb::Date d) {
    if (d.empty()) return d;
    core::Ymd p = parts(d);
    return core::lastOfMonth(p.year, p.month);
}

// Counts in whole months and keeps the day where the target month has it. 31 January 2024 plus 1
// gives total 2024 * 12 + 0 + 1 = 24289, so year 2024, month 2, and the day drops from 31 to 29.
xb::Date addMonths(xb::Date d, long long months) {
    if (d.empty()) return d;
    // No date lies a million years away: a count beyond that reaches no date either.
    months = std::clamp(months, -12000000LL, 12000000LL);
    core::Ymd p = parts(d);
    long long total = static_cast<long long>(p.year) * 12 + (p.month - 1) + months;
    // Plain division rounds towards zero, so negative totals are shifted to round down. A total of
    // -1 gives (-12) / 12 = year -1 and month 12, where -1 / 12 would give year 0 and month 0.
    long long year = total >= 0 ? total / 12 : (total - 11) / 12;
    int month = int(total - year * 12) + 1;
    int day = std::min(p.day, core::daysInMonth(int(year), month));
    return xb::Date::fromYmd(int(year), month, day);
}

// The first two letters of the seven day names from Sunday, and Sunday's again.
Text dayNamesText() {
    Text out;
    // The eighth entry lets printOn start reading one name later when weeks begin on Monday and
    // still find seven names. The text is read in steps of two characters, so each name must
    // supply exactly two.
    for (int i = 1; i <= 8; ++i) {
        Text name = xb::dayName(i == 8 ? 1 : i);
        out += Text(name.view().substr(0, 2));
    }
    return out;
}

// --- layout ---

long long TCal::info(CellInfo which) const {
    // Before the layout array exists every measure reads as 0, so callers need no check of their
    // own.
    if (!aCellInfo.value().isArray()) return 0;
    xb::Array a = aCellInfo.value().array();
    return std::size_t(which) < a.size() ? number(a[std::size_t(which)]) : 0;
}

// Creates the array at full size on first use, so that the indexed write below has a slot for each
// measure.
void TCal::setInfo(CellInfo which, long long value) {
    if (!aCellInfo.value().isArray()) {
        xb::Array a;
        for (int i = 0; i < CellInfoCount; ++i)
            a.append(Value(0LL));
        aCellInfo = Value(a);
    }
    aCellInfo.value().array().items()[std::size_t(which)] = Value(value);
}

// The date whose month is on display. It is separate from dNewDate, the day under the focus box,
// which may lie in a neighbouring month.
xb::Date TCal::shown() const {
    return dDate.value().isDate() ? dDate.value().date() : core::today();
}

// The number of cells before day 1 in the first week. nDayIni counts from 1 for Sunday: a month
// starting on Wednesday (4) gives 3 when weeks start on Sunday and 2 when they start on Monday.
// Sunday with Monday weeks gives -1, which stands for a full six cells.
long long TCal::leadingDays() const {
    long long n = number(nDayIni.value()) - number(nMonday.value()) - 1;
    return n < 0 ? 6 : n;
}

// Cells are numbered from 1 at the top left, row by row. With 3 leading days, day 1 is in cell 4.
long long TCal::cellOfDay(long long day) const {
    return day + leadingDays();
}

// The inverse of cellOfDay, which also works outside the month. With 3 leading days, cell 3 is
// first - 1, the last day of the month before, and cells past the last day run on into the next
// month.
xb::Date TCal::dateOfCell(long long cell) const {
    const xb::Date first = firstOfMonth(shown());
    return xb::Date{first.julian + std::int32_t(cell - leadingDays() - 1)};
}

// The six colours and the Monday switch, from argument `at` on: back, month, days, days in and
// out of the month, holidays; white, blue, blue, black, grey and red by default.
void TCal::takeColours(Args a, std::size_t at) {
    nClrBack = Value(number(a[at], 16777215));
    nClrMonth = Value(number(a[at + 1], 16711680));
    nClrDays = Value(number(a[at + 2], 16711680));
    nClrDayIn = Value(number(a[at + 3], 0));
    nClrDayOut = Value(number(a[at + 4], 8421504));
    nClrHoly = Value(number(a[at + 5], 255));
    llMonday = Value(truth(a[at + 6]));
}

// lPopUp, lButtons, dHome, dEnd and lSundays from argument `at` on; the dates are today's by
// default.
void TCal::takeRange(Args a, std::size_t at) {
    lPopUp = truth(a[at], true);
    lButtons = truth(a[at + 1], true);
    dHome = a[at + 2].isDate() ? a[at + 2] : Value(core::today());
    dEnd = a[at + 3].isDate() ? a[at + 3] : Value(core::today());
    lSundays = truth(a[at + 4], true);
}

// New(nRow, nCol, bSetGet, oWnd, bChange, lPixel, cMsg, nClrBack, nClrMonth, nClrDays, nClrDayIn,
// nClrDayOut, nClrHoly, lMonday, lDesign, lUpdate, bAction, lPopUp, lButtons, dHome, dEnd,
// lSundays, oFont, oFontBold)
Value TCal::New(Args a) {
    bSetGet = a[2];
    bChange = a[4];
    cMsg = a[6];
    takeColours(a, 7);
    lDrag = Value(truth(a[14]));
    lUpdate = Value(truth(a[15]));
    bAction = a[16];
    takeRange(a, 17);
    // Without a font of its own the calendar takes over the parent window's font, and the handle
    // must be settled before Default measures the cells with it.
    TWindow* p = a[3].isObject() ? dynamic_cast<TWindow*>(a[3].object()) : nullptr;
    long long font = fontOf(a[22]);
    if (!font && p) font = fontOf(p->oFont.value());
    hFont = Value(font);
    hFontBold = Value(fontOf(a[23]));
    oFont = a[22];
    nCell = Value(20LL);
    bArrows = arrowsBlock();
    // The starting date is what the bSetGet block answers. A missing block, a value that is not a
    // date or an empty date all fall back to today, so dDate starts as a real date.
    Value start = bSetGet.value().isBlock() ? evaluate(bSetGet.value(), {}) : Value();
    dDate = start.isDate() && !start.date().empty() ? start : Value(core::today());
    dNewDate = dDate.value();
    const bool pixel = truth(a[5]);
    long long row = coordinate(a[0]), col = coordinate(a[1]);
    // Unless lPixel is set, positions are in text cells of 16 by 8 pixels: row 3, column 10
    // becomes 48, 80.
    nTop = pixel ? row : row * 16;
    nLeft = pixel ? col : col * 8;
    // A provisional size. Default replaces both values once the layout has been measured.
    nBottom = nTop() + 100 - 1;
    nRight = nLeft() + 180 - 1;
    // No window is expected yet, so this run settles the lists, the layout and the size. createIn
    // calls Default again when there is a window to resize and put buttons in.
    Default();
    std::uint32_t s = ws::Child | ws::Visible | ws::TabStop;
    if (truth(a[14])) s |= ws::ClipSiblings;
    nDlgCode = Value(static_cast<long long>(dlgc::WantAllKeys));
    place(a[3], "TCAL", s);
    return self(this);
}

// Redefine(nId, bSetGet, oWnd, bChange, cMsg, nClrBack, nClrMonth, nClrDays, nClrDayIn, nClrDayOut,
// nClrHoly, lMonday, lUpdate, bAction, lPopUp, lButtons, dHome, dEnd, lSundays, oFont, oFontBold)
Value TCal::Redefine(Args a) {
    // Unlike New, this does not lay the calendar out. The control belongs to a dialog, and
    // Initiate calls Default once its window exists.
    bSetGet = a[1];
    bChange = a[3];
    cMsg = a[4];
    takeColours(a, 5);
    lUpdate = Value(truth(a[12]));
    bAction = a[13];
    takeRange(a, 14);
    hFont = Value(fontOf(a[19]));
    hFontBold = Value(fontOf(a[20]));
    nCell = Value(20LL);
    bArrows = arrowsBlock();
    Value start = bSetGet.value().isBlock() ? evaluate(bSetGet.value(), {}) : Value();
    dDate = start.isDate() && !start.date().empty() ? start : Value(core::today());
    dNewDate = dDate.value();
    nDlgCode = Value(static_cast<long long>(dlgc::WantAllKeys));
    kitClass_ = "TCAL";
    TControl::Redefine(a[0], a[2]);
    return self(this);
}

// Recomputes the layout, the month's data and the control's size. It may run many times: on
// creation, for a new font and when a dialog starts.
void TCal::Default() {
    // The list defaults are set on the first run only, so that a later run, for instance after a
    // font change, keeps the lists set since.
    if (!defaulted_) {
        aHoliDays = Value(marks());
        aBoldDays = Value(marks());
        aHiLight = Value(
            xb::Array{Value(xb::Array{Value(1LL), Value(1LL)}), Value(xb::Array{Value(12LL), Value(25LL)})});
        aSpecialDays = Value(xb::Array{});
        aRowCol = Value(xb::Array{Value(0LL), Value(0LL), Value(0LL)});
        defaulted_ = true;
    }
    // hFont is a number here, so SetFont takes its measuring path and does not call back into
    // Default.
    SetFont(hFont.value());
    // Must come before UpdateVars, which counts the leading days from nMonday.
    nMonday = Value(truth(llMonday.value()) ? 1LL : 0LL);
    UpdateVars(true);
    const long long rs = info(RowSpacing), cs = info(CellSpacing);
    long long height = info(MaxRow) + rs;
    // Room for the button row. The top has to match the one in makeButtons. With a row spacing of
    // 20, a cell height of 20 and TopDays at 45, the top is 45 + 122 = 167, a button is 25 high
    // and the height is 167 + 20 + 5 + 10 = 202, which leaves 10 pixels below.
    if (lButtons()) {
        const long long top = info(TopDays) + std::lround(6.1 * double(rs));
        height = top + rs + info(CellHeight) / 4 + rs / 2;
    }
    (void)cs;
    nBottom = nTop() + height - 1;
    nRight = nLeft() + info(MaxCol) - 1;
    if (isWindow(handle())) {
        moveWindow(handle(), int(nLeft()), int(nTop()), int(info(MaxCol)), int(height));
        makeButtons();
    }
}

// Works in two rounds for a font object: the object is stored and its handle goes into hFont, then
// Default calls back with that handle as a number. The number's path fills in the layout and
// measures it.
void TCal::SetFont(const Value& font) {
    if (font.isObject()) {
        // A font object given later is one more use of it, as any window's font is, and ends the
        // use of the one before; the calendar then takes the measures and the size of the new one.
        if (!oFont.value().isObject() || oFont.value().object() != font.object()) TWindow::SetFont(font);
        if (oFont.value().isObject() && oFont.value().object() == font.object()) {
            hFont = Value(fontOf(font));
            Default();
            return;
        }
    }
    const long long f = fontOf(font);
    hFont = Value(f);
    // Starting values for the layout. They have to be in the array before SetDim hands it over to
    // be measured.
    setInfo(TopMargin, 30);
    setInfo(LeftMargin, 10);
    setInfo(FirstLine, 23);
    setInfo(LeftDays, 10);
    setInfo(CellWidth, 20);
    setInfo(CellHeight, 20);
    setInfo(TopDays, 45);
    setInfo(RowDays, 20);
    setInfo(Rows, 6);
    SetDim();
    SetData();
    if (isWindow(handle()) && f) setWindowFont(handle(), f);
}

void TCal::SetDim() {
    setInfo(MaxRow, info(MaxRow)); // makes the layout array when there is none
    xb::Array dims = aCellInfo.value().array();
    calendar_drawing::measure(0, fontOf(hFont.value()), dims);
}

// Hands this calendar's layout to the drawing module. Calls such as cellAt take no layout
// argument, so this must run before they are used, or they would work with whatever layout was
// handed over last.
void TCal::SetData() {
    if (aCellInfo.value().isArray()) calendar_drawing::setCellData(aCellInfo.value().array());
}

void TCal::Display() {
    invalidate(handle());
    updateWindow(handle());
}

// MakeNewDate(nDay, nMonth, nYear): the date, or the empty date when there is no such day.
Value TCal::MakeNewDate(const Value& day, const Value& month, const Value& year) {
    auto read = [](const Value& v) {
        return v.isNumber() ? v.integer()
               : v.isText() ? std::atoll(std::string(v.text().trimmed().view()).c_str())
                            : 0;
    };
    const long long d = read(day), m = read(month), y = read(year);
    // The month and year are tested first, because daysInMonth is asked with them and they are
    // narrowed to int. 29, 2, 2023 gives the empty date, and so does text without a leading
    // number, which reads as 0.
    if (m < 1 || m > 12 || y < 1 || y > 9999 || d < 1 || d > core::daysInMonth(int(y), int(m)))
        return Value(xb::Date{});
    return Value(xb::Date::fromYmd(int(y), int(m), int(d)));
}

// SetPrompt(oItem, cText): a menu item's text, changed in place.
void TCal::SetPrompt(const Value& item, const Value& text) {
    if (item.isObject() && text.isText()) sendTo(*item.object(), "SetPrompt", {text});
}

// An entry is either a date, which marks its day in that one year, or a {month, day} pair, which
// marks it every year. Entries for other months leave the day at 0 and are dropped.
void TCal::MarkDay(const Value& entry, bool holiday) {
    const core::Ymd now = parts(shown());
    long long day = 0;
    if (entry.isDate() && !entry.date().empty()) {
        core::Ymd p = parts(entry.date());
        if (p.year == now.year && p.month == now.month) day = p.day;
    } else if (entry.isArray() && entry.array().size() >= 2) {
        xb::Array pair = entry.array();
        if (number(pair[0]) == now.month) day = number(pair[1]);
    }
    if (day < 1 || day > 31) return;
    Field<Value>& list = holiday ? aHoliDays : aBoldDays;
    if (!list.value().isArray()) list = Value(marks());
    list.value().array().items()[std::size_t(day - 1)] = Value(1LL);
}

// Derives all the month's fields from the shown date. A full update also puts the focus on that
// date; otherwise nCell and dNewDate stay, which paging by key relies on.
void TCal::UpdateVars(bool full) {
    const xb::Date d = shown();
    const core::Ymd p = parts(d);
    const xb::Date first = firstOfMonth(d);
    nYear = Value(static_cast<long long>(p.year));
    nMonth = Value(static_cast<long long>(p.month));
    nDayIni = Value(static_cast<long long>(first.dayOfWeek()));
    nLastDay = Value(static_cast<long long>(core::daysInMonth(p.year, p.month)));
    // The day before the 1st is the last of the previous month, whatever its length, and this
    // holds across a year's end too.
    nLastDayPrevMonth = Value(static_cast<long long>(parts(xb::Date{first.julian - 1}).day));
    cMonth = Value(xb::monthName(p.month).trimmed() + "/" + Text(std::to_string(p.year)));
    // The marks are wiped and rebuilt from the two lists, so a day marked by a direct call to
    // MarkDay lasts until the next update.
    aHoliDays = Value(marks());
    aBoldDays = Value(marks());
    for (Field<Value>* source : {&aHiLight, &aSpecialDays}) {
        if (!source->value().isArray()) continue;
        xb::Array list = source->value().array();
        for (std::size_t i = 0; i < list.size(); ++i)
            MarkDay(list[i], source == &aHiLight);
    }
    // Relies on nDayIni having been set above for the new month.
    const long long lead = leadingDays();
    const long long lastCell = lead + number(nLastDay.value());
    // Holds the leading cells, the rows in use and the last day's column. A 30-day month with 3
    // leading cells ends in cell 33: (33 + 6) / 7 = 5 rows, and 32 % 7 + 1 = column 5.
    aRowCol = Value(xb::Array{Value(lead), Value((lastCell + 6) / 7), Value((lastCell - 1) % 7 + 1)});
    if (full) {
        const bool mondaySunday = number(nMonday.value()) == 1 && number(nDayIni.value()) == 1;
        lModCell = Value(mondaySunday);
        nCell = Value(cellOfDay(p.day));
        dNewDate = Value(d);
    }
    const long long cell = number(nCell.value(), 1);
    // Turns the cell into a row and a column, both from 1: cell 10 is row 16 / 7 = 2, column 9 % 7
    // + 1 = 3.
    nRow = Value((cell + 6) / 7);
    nCol = Value((cell - 1) % 7 + 1);
}

void TCal::UpDate(bool full) {
    UpdateVars(full);
    invalidate(handle());
}

// --- the buttons ---

void TCal::makeButtons() {
    // Default calls this on each layout, so the old buttons are ended first; otherwise a second
    // pair would lie over them. It also removes them when lButtons has been switched off.
    for (Field<Value>* b : {&oBtnToday, &oBtnNone})
        if (b->value().isObject()) {
            sendTo(*b->value().object(), "End", {});
            *b = Value();
        }
    if (!lButtons() || !isWindow(handle())) return;
    const long long rs = info(RowSpacing), cs = info(CellSpacing);
    const long long top = info(TopDays) + std::lround(6.1 * double(rs));
    const long long width = 3 * cs, height = rs + info(CellHeight) / 4;
    Value me = self(this);
    auto make = [&](long long left, const char* caption, const std::function<Value()>& action,
                    const char* source) {
        Value b = xb::runtime().call("TBUTTON", xb::Args());
        sendTo(*b.object(), "New",
               {Value(top), Value(left), Value(width), Value(height), Value(Text(caption)), me,
                Value(xb::Block::native([action](Args) { return action(); }, source, {me}))});
        // The buttons follow the parent window's font, not the calendar's.
        if (TWindow* p = parent(); p && p->oFont.value().isObject())
            sendTo(*b.object(), "SetFont", {p->oFont.value()});
        return b;
    };
    oBtnToday = make(
        info(LeftMargin), "Today",
        [this] {
            goTo(core::today(), true);
            // The click moved the focus to the button; giving it back lets the arrow keys work on
            // the calendar again.
            setFocus(handle());
            return Value();
        },
        "{|| oCal:SetToday() }");
    // Three cell spacings wide and starting four from the right, the button ends one spacing short
    // of the edge.
    oBtnNone = make(
        info(MaxCol) - 4 * cs, "None",
        [this] {
            // The empty date is set first, then the block that Enter also uses runs, so that it
            // finds an empty dNewDate. The month on display does not change.
            dNewDate = Value(xb::Date{});
            return evaluate(bLDblClick.value(), {Value(info(MaxRow)), Value(0LL), Value(0LL)});
        },
        "{|| oCal:SetNone() }");
}

void TCal::SetBtnText(const Value& today, const Value& none) {
    if (oBtnToday.value().isObject() && today.isText())
        sendTo(*oBtnToday.value().object(), "SetText", {today});
    if (oBtnNone.value().isObject() && none.isText()) sendTo(*oBtnNone.value().object(), "SetText", {none});
}

// --- the window ---

void TCal::createIn(kit::Handle parentHandle) {
    TControl::createIn(parentHandle);
    if (!isWindow(handle())) return;
    setBackground(handle(), colour(nClrBack.value(), 0xFFFFFF));
    if (long long f = fontOf(hFont.value())) setWindowFont(handle(), f);
    // The window exists now, so this run moves it to its measured size and makes the buttons.
    Default();
    invalidate(handle());
}

Value TCal::Initiate(long long dialog) {
    TControl::Initiate(dialog);
    if (isWindow(handle())) {
        setBackground(handle(), colour(nClrBack.value(), 0xFFFFFF));
        Default();
    }
    return Value();
}

Value TCal::HandleEvent(long long message, long long w, long long l) {
    // The header menu's choice comes back as a message of its own. It is answered here and not
    // passed on to TControl.
    if (unsigned(message) == kMenuChoice) {
        if (w >= kYearItems)
            SetYear(w - kYearItems);
        else if (w >= 1 && w <= 12)
            SetMonth(w);
        Change();
        return Value(0LL);
    }
    return TControl::HandleEvent(message, w, l);
}

// Shows the month of the given date. With full set, UpdateVars first copies the date into
// dNewDate, and that is the value VarPut then receives, so the order matters.
void TCal::goTo(xb::Date date, bool full) {
    if (date.empty()) return;
    dDate = Value(date);
    UpdateVars(full);
    if (full) TControl::VarPut(dNewDate.value(), false);
    invalidate(handle());
}

// Moves the focus box within the month on display. dDate stays as it is, so choosing a grey day of
// a neighbouring month does not turn the page.
void TCal::focusCell(long long cell) {
    nCell = Value(cell);
    nRow = Value((cell + 6) / 7);
    nCol = Value((cell - 1) % 7 + 1);
    dNewDate = Value(dateOfCell(cell));
    TControl::VarPut(dNewDate.value(), false);
    invalidate(handle());
}

// The grid has 42 cells, six weeks of seven. With 3 leading days and the focus on the 1st, one day
// back is cell 3 and stays on this page, but a week back is cell -3, so the previous month is
// shown instead.
void TCal::moveFocusToDate(xb::Date target) {
    const long long cell = target.julian - firstOfMonth(shown()).julian + leadingDays() + 1;
    if (cell >= 1 && cell <= 42)
        focusCell(cell);
    else
        goTo(target, true);
}

// Works by the difference from the current month, so values outside 1 to 12 run into other years:
// 13 is next year's January and 0 last year's December. The clamp keeps the subtraction from
// overflowing.
void TCal::SetMonth(long long month) {
    goTo(addMonths(shown(), std::clamp(month, -12000000LL, 12000000LL) - number(nMonth.value())), true);
}

// Moves by twelve months per year, so addMonths shortens the day where needed: from 29 February
// 2024 to 2023 gives 28 February.
void TCal::SetYear(long long year) {
    const long long years = std::clamp(year, -1000000LL, 1000000LL) - number(nYear.value());
    goTo(addMonths(shown(), std::clamp(years, -1000000LL, 1000000LL) * 12), true);
}

// Anything but an array empties the list. The update is not a full one, so the focus box keeps its
// cell.
void TCal::SetHiLight(const Value& list) {
    aHiLight = list.isArray() ? list : Value(xb::Array{});
    UpdateVars(false);
}

void TCal::SetSpecialDate(const Value& list) {
    aSpecialDays = list.isArray() ? list : Value(xb::Array{});
    UpDate(false);
}

// Reads the date for the Home key, and sets it first when called with a date. Other arguments
// leave it unchanged.
Value TCal::HomeKey(Args a) {
    if (a.count() > 0 && a[0].isDate()) dHome = a[0];
    return dHome.value();
}

Value TCal::EndKey(Args a) {
    if (a.count() > 0 && a[0].isDate()) dEnd = a[0];
    return dEnd.value();
}

void TCal::SetHome() {
    if (dHome.value().isDate()) goTo(dHome.value().date(), true);
}

void TCal::SetEnd() {
    if (dEnd.value().isDate()) goTo(dEnd.value().date(), true);
}

// The part of the header between the month arrows at the left and the year arrows at the right.
bool TCal::isMonthLabel(long long row, long long col) {
    return row >= 2 && row <= info(FirstLine) && col >= 30 && col <= info(MaxCol) - 25;
}

// While lOnMonth is set, MouseMove stops following the days and Paint draws a focus rectangle
// around the month's name.
void TCal::CapEndCap(bool on) {
    captureMouse(on ? handle() : 0);
    captured_ = on;
    lOnMonth = on;
    invalidate(handle());
}

// Puts the focus on the day at this point and answers whether there was one, which LButtonUp uses
// to decide on a click.
bool TCal::ShowFocusDay(long long row, long long col) {
    if (row > info(MaxRow) + info(CellHeight)) return false;
    SetData();
    const long long cell = calendar_drawing::cellAt(row, col);
    if (!cell) return false;
    // Skips the store and the repaint while the mouse stays within one cell. The date is compared
    // as well, since the same cell can stand for another date, or dNewDate can be empty after the
    // None button.
    if (cell != number(nCell.value()) || !dNewDate.value().isDate() ||
        dNewDate.value().date() != dateOfCell(cell))
        focusCell(cell);
    return true;
}

// --- mouse ---

Value TCal::LButtonDown(long long row, long long col, long long flags) {
    // With lDrag set the mouse is left to TControl. Otherwise the capture makes sure that the
    // release arrives here even when the pointer has left the window.
    if (!truth(lDrag.value())) {
        setFocus(handle());
        captureMouse(handle());
        captured_ = true;
        lPressed = true;
    }
    return TControl::LButtonDown(row, col, flags);
}

Value TCal::MouseMove(long long row, long long col, long long flags) {
    if (captured_ && !lOnMonth()) {
        ShowFocusDay(row, col);
        return Value(0LL);
    }
    return TControl::MouseMove(row, col, flags);
}

Value TCal::LButtonUp(long long row, long long col, long long flags) {
    // Click and Change run the program's own blocks, which may close the calendar; the reference
    // keeps the object alive until this method is done.
    xb::Ref<xb::Object> hold(this);
    if (truth(lDrag.value()) || !captured_) return TControl::LButtonUp(row, col, flags);
    // The capture is given up before any choice is acted on, since that may open a menu or run a
    // block.
    captureMouse(0);
    captured_ = false;
    lPressed = false;
    nLastRow = Value(row);
    nLastCol = Value(col);
    if (row >= info(TopDays)) {
        if (ShowFocusDay(row, col)) Click();
    } else if (row < info(FirstLine)) {
        // The zones follow the shapes in arrowShapes: up to column 16 the previous month, up to 33
        // the next, and from MaxCol - 24 the years, next year down to row 11 and last year below
        // it. What lies between opens the menu of months and years.
        const long long right = info(MaxCol) - 24;
        if (col <= 16)
            goTo(addMonths(shown(), -1), true);
        else if (col <= 33)
            goTo(addMonths(shown(), 1), true);
        else if (col >= right)
            goTo(addMonths(shown(), row <= 11 ? 12 : -12), true);
        else if (lPopUp()) {
            std::vector<MenuItem> items;
            const long long month = number(nMonth.value()), year = number(nYear.value());
            for (int m = 1; m <= 12; ++m)
                items.push_back({m, xb::monthName(m).trimmed(), m == month, false});
            for (long long y = year - 5; y <= year + 6; ++y)
                items.push_back({int(kYearItems + y), Text(std::to_string(y)), y == year, y == year - 5});
            popupMenu(handle(), items, clientToScreen(handle(), {int(col), int(info(FirstLine))}),
                      kMenuChoice);
        }
    }
    // The action block may have destroyed the window, and so may the change block, hence the test
    // after each of them.
    if (!isWindow(handle())) return Value(0LL);
    Change();
    if (!isWindow(handle())) return Value(0LL);
    return TControl::LButtonUp(row, col, flags);
}

Value TCal::Click() {
    xb::Ref<xb::Object> hold(this);
    if (!lWhen()) {
        beep();
        return Value();
    }
    // An action that leads to another click on the calendar does not start itself a second time.
    // Done clears the flag on leaving the block, also when the action throws.
    if (!lProcessing()) {
        lProcessing = true;
        struct Done {
            TCal* me;
            ~Done() { me->lProcessing = false; }
        } done{this};
        evaluate(bAction.value(), {self(this)});
    }
    return TControl::Click();
}

Value TCal::Change() {
    // The change block receives what bSetGet answers now, so the new date must have been stored
    // before this is called.
    return evaluate(bChange.value(), {evaluate(bSetGet.value(), {})});
}

// --- keys ---

Value TCal::GetDlgCode(long long key) {
    movedByKey_ = false;
    TWindow* p = parent();
    // Return and Tab, with the state of Shift, are noted in the parent, except while it is
    // validating.
    if (p && !truth(p->lValidating.value()) && (key == vk::Return || key == vk::Tab)) {
        p->nLastKey = Value(key);
        p->shiftWithLastKey = keyHeld(vk::Shift);
    }
    // Asks for all keys, so that arrows and Enter reach KeyDown and are not used up by dialog
    // navigation.
    return Value(static_cast<long long>(dlgc::WantAllKeys));
}

Value TCal::KeyDown(long long key, long long flags) {
    xb::Ref<xb::Object> hold(this);
    // After the None button dNewDate is empty; the arrow keys then start from the shown date.
    const xb::Date focused =
        dNewDate.value().isDate() && !dNewDate.value().date().empty() ? dNewDate.value().date() : shown();
    switch (key) {
    case vk::Home:
        SetHome();
        return Value(0LL);
    case vk::End:
        SetEnd();
        return Value(0LL);
    case vk::Next:
    case vk::Prior: {
        // The month changes under the focus box, which stays on its cell.
        dDate = Value(addMonths(shown(), key == vk::Next ? 1 : -1));
        // Not a full update, which would move the cell. It must still come before focusCell, which
        // works out the cell's date from the new month's first weekday.
        UpdateVars(false);
        focusCell(number(nCell.value(), 1));
        return Value(0LL);
    }
    case vk::Left:
    case vk::Right:
        moveFocusToDate(xb::Date{focused.julian + (key == vk::Left ? -1 : 1)});
        return Value(0LL);
    case vk::Up:
    case vk::Down:
        moveFocusToDate(xb::Date{focused.julian + (key == vk::Up ? -7 : 7)});
        return Value(0LL);
    case vk::Return:
        // Enter chooses the day under the focus box, as a double click on it does.
        if (bLDblClick.value().isBlock()) {
            evaluate(bLDblClick.value(), {Value(0LL), Value(0LL), Value(0LL)});
            return Value(0LL);
        }
        // Without a double-click block Enter goes on to TControl like any other key.
        break;
    default:
        break;
    }
    return TControl::KeyDown(key, flags);
}

// --- drawing ---

Value TCal::EraseBkGnd(const Value& dc) {
    Dc d = number(dc);
    if (!d) return Value();
    fillRect(d, clientRect(handle()), colour(nClrBack.value(), 0xFFFFFF));
    // Answers that the background has been erased.
    return Value(1LL);
}

Value TCal::Paint() {
    Dc dc = paintDc_;
    if (!dc) return Value();
    namespace draw = calendar_drawing;
    // Another calendar may have handed over its layout since the last paint, so this one's is set
    // again before anything is drawn.
    SetData();
    const Colour back = colour(nClrBack.value(), 0xFFFFFF);
    const long long plain = fontOf(hFont.value()), bold = fontOf(hFontBold.value());
    fillRect(dc, clientRect(handle()), back);
    draw::drawHeader(dc, bold ? bold : plain, cMonth.value().isText() ? cMonth.value().text() : Text(), back,
                     colour(nClrMonth.value(), 0xFF0000));
    if (lOnMonth()) drawFocusRect(dc, Rect{3, 32, int(info(FirstLine) - 1), int(info(MaxCol) - 27)});
    draw::drawDayNames(dc, plain, back, colour(nClrDays.value(), 0xFF0000), number(nMonday.value()) == 1);
    draw::Month month;
    month.firstWeekday = number(nDayIni.value(), 1);
    month.lastDay = number(nLastDay.value(), 31);
    month.monday = number(nMonday.value()) == 1;
    month.lastDayPrevMonth = number(nLastDayPrevMonth.value(), 31);
    if (aHoliDays.value().isArray()) month.holidays = aHoliDays.value().array();
    if (aBoldDays.value().isArray()) month.bolds = aBoldDays.value().array();
    month.sundays = lSundays();
    // The value worked out in UpdateVars is replaced by what drawDays answers.
    aRowCol = Value(draw::drawDays(dc, month, plain, bold,
                                   {back, colour(nClrDayIn.value(), 0), colour(nClrDayOut.value(), 0x808080),
                                    colour(nClrHoly.value(), 0xFF)}));
    drawArrows(dc);
    const long long cell = number(nCell.value(), 1);
    // Drawn after the days so that the box lies on top of them; it is also told whether the
    // calendar has the keyboard focus.
    draw::activeDay(dc, 0, draw::cellRowPixel(cell), draw::cellColPixel(cell), back,
                    focusedWindow() == handle());
    if (!captured_) ShowFocus(Value(static_cast<long long>(dc)));
    return TControl::Paint();
}

void TCal::ShowFocus(const Value& dc) {
    const Handle h = handle();
    // With a device context given, as from Paint, the frame goes there. Without one it is drawn on
    // the window's own context, which has to be released again.
    Dc target = number(dc);
    if (target) {
        calendar_drawing::frame3d(target, clientRect(h));
        return;
    }
    if (!isWindow(h)) return;
    target = getDC(h);
    calendar_drawing::frame3d(target, clientRect(h));
    releaseDC(h, target);
}

// The header's arrows and separator lines, as bArrows answers them: the previous- and next-month
// triangles, the next- and previous-year ones at the right, and the two lines, in {x, y} points.
std::vector<std::vector<Point>> TCal::arrowShapes() const {
    // The year arrows and the lines' ends are measured from the right edge, so they move with the
    // width of the layout.
    const int x = int(info(MaxCol) - 21);
    return {{{12, 11}, {16, 15}, {16, 7}},
            {{19, 7}, {19, 15}, {23, 11}},
            {{x + 4, 6}, {x, 10}, {x + 8, 10}},
            {{x, 13}, {x + 4, 17}, {x + 8, 13}},
            {{4, 23}, {x + 17, 23}},
            {{4, 43}, {x + 17, 43}}};
}

Value TCal::arrowsBlock() {
    // The shapes are worked out when the block is evaluated, so it can be made in New before the
    // layout has been measured.
    return Value(xb::Block::native(
        [this](Args) {
            xb::Array shapes;
            for (const auto& shape : arrowShapes()) {
                xb::Array points;
                for (const Point& p : shape)
                    points.append(Value(
                        xb::Array{Value(static_cast<long long>(p.x)), Value(static_cast<long long>(p.y))}));
                shapes.append(Value(points));
            }
            return Value(shapes);
        },
        "{|| oCal:aArrows() }", {self(this)}));
}

void TCal::drawArrows(Dc dc) {
    GdiObject brush = createSolidBrush(0);
    GdiObject pen = createPen(0, 1, 0);
    GdiObject oldBrush = selectObject(dc, brush), oldPen = selectObject(dc, pen);
    for (const auto& shape : arrowShapes()) {
        // Three points are a filled triangle, two are a separator line.
        if (shape.size() > 2) {
            polygon(dc, shape);
        } else {
            moveTo(dc, shape[0].x, shape[0].y);
            lineTo(dc, shape[1].x, shape[1].y);
        }
    }
    // The former brush and pen go back first, because a GDI object must not be deleted while it is
    // selected in a device context.
    selectObject(dc, oldBrush ? oldBrush : brush);
    selectObject(dc, oldPen ? oldPen : pen);
    deleteObject(brush);
    deleteObject(pen);
}

// Print(oPrn): the day names in boxes and the month's days in filled ellipses, on the page of the
// printer given or of a job "Calendar" with preview.
Value TCal::Print(Args a) {
    xb::Ref<xb::Object> hold(this);
    Value printer = a[0];
    // With a printer given, the caller begins and ends the page and the job; here that is done
    // only for a job started by this method.
    const bool ownJob = !printer.isObject();
    if (ownJob && core::upcall::defined("PRINTBEGIN"))
        printer = core::upcall::callByName("PRINTBEGIN", {Value(Text("Calendar")), Value(), Value(true)});
    // A job that could not be started leaves no printer object, so the context is 0 and the
    // message below is shown before any page is begun.
    const Dc dc = printer.isObject() ? number(printer.object()->get(xb::runtime().symbol("hDC"))) : 0;
    if (!dc) {
        messageBox(handle(), "Printer not ready!", "Error", mb::Ok | mb::IconStop);
        return Value(false);
    }
    if (ownJob) core::upcall::callByName("PAGEBEGIN", {});
    printOn(dc);
    if (ownJob) {
        core::upcall::callByName("PAGEEND", {});
        core::upcall::callByName("PRINTEND", {});
    }
    return Value(true);
}

void TCal::printOn(Dc dc) {
    FontAttributes wanted;
    wanted.face = "Times New Roman";
    wanted.height = -7;
    const GdiObject font = createFont(wanted);
    const GdiObject pen = createPen(0, 1, 0);
    const GdiObject brush = createSolidBrush(0xF5F500); // RGB 0, 245, 245
    const GdiObject oldFont = selectObject(dc, font), oldPen = selectObject(dc, pen),
                    oldBrush = selectObject(dc, brush);
    setTextColour(dc, 0);
    // The font must be selected by now, as the box size comes from its letters: two B's wide and
    // 1.2 times the letter height.
    const Point letter = textExtent(dc, "B");
    const int width = 2 * letter.x, height = int(std::lround(1.2 * letter.y));
    const Text names = dayNamesText();
    const long long monday = number(nMonday.value());
    for (int i = 0; i < 7; ++i) {
        const Rect box{0, i * width, height, (i + 1) * width};
        // With Monday weeks reading starts at character 2, and the seventh box takes characters 14
        // and 15, the repeated Sunday.
        calendar_drawing::emptyBox(dc, box, Text(names.view().substr(std::size_t((monday + i) * 2), 2)));
    }
    // The column of day 1, from 1. A month that starts on Sunday gives 1 - 1 = 0 with Monday weeks
    // and belongs in column 7.
    long long column = number(nDayIni.value()) - monday;
    if (column <= 0) column = 7;
    // Row 0 holds the day names, so the days begin one row lower.
    long long row = 1;
    for (long long day = 1; day <= number(nLastDay.value()); ++day) {
        const Rect box{int(row * height), int((column - 1) * width), int((row + 1) * height),
                       int(column * width)};
        calendar_drawing::ellipseWithText(dc, box, Text(std::to_string(day)));
        if (++column > 7) {
            column = 1;
            ++row;
        }
    }
    selectObject(dc, oldBrush ? oldBrush : brush);
    selectObject(dc, oldPen ? oldPen : pen);
    selectObject(dc, oldFont ? oldFont : font);
    deleteObject(brush);
    deleteObject(pen);
    deleteObject(font);
}

} // namespace ui
