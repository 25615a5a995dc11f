// TCal: a month calendar that the system draws itself on a self-drawn window: the month and year
// between arrows, the day names, six rows of seven days with the neighbouring months' days in
// grey, holidays and special days marked, a focus box on the chosen day and the "Today" and
// "None" buttons. The date under the focus box goes into the value block whenever the box moves.
#pragma once

#include "platform/kit/device_context.h"
#include "ui/control.h"

#include <vector>

namespace ui {

// The layout numbers, in the order of aCellInfo.
enum CellInfo : int {
    TopMargin,
    LeftMargin,
    FirstLine,
    LeftDays,
    CellWidth,
    CellHeight,
    CellSpacing,
    RowSpacing,
    TopDays,
    RowDays,
    Rows,
    MaxCol,
    MaxRow,
    CellInfoCount
};

class TCal : public TControl {
public:
    TCal() { drawsOwnFocus_ = true; }
    Field<Value> nYear, aRowCol, aCellInfo, bArrows, cMonth, hFont, hFontBold, aBoldDays, aHiLight, aHoliDays;
    Field<Value> lModCell, llMonday, lReDraw, nCell, nCol, nDayIni, nLastDay, nLastDayPrevMonth, nMonday,
        nMonth, nRow;
    Field<bool> lSali = false, lProcessing = false, lPopUp = true, lButtons = true, lSundays = false;
    Field<Value> nClrBack, nClrMonth, nClrDays, nClrDayIn, nClrDayOut, nClrHoly;
    Field<Value> aSpecialDays, bAction, dDate, dEnd, dHome, dNewDate;
    Field<bool> lOnMonth = false, lPressed = false, lBorder = false;
    Field<Value> oBtnToday, oBtnNone;

    Value New(Args args) override;
    Value Redefine(Args args);
    void createIn(kit::Handle parentHandle) override;
    Value Initiate(long long dialog) override;
    Value HandleEvent(long long message, long long wParam, long long lParam) override;

    void Default();
    void SetFont(const Value& font);
    void UpdateVars(bool full);
    void UpDate(bool full);
    Value Paint() override;
    Value EraseBkGnd(const Value& dc) override;
    Value Change() override;
    Value Click() override;
    Value GetDlgCode(long long key) override;
    Value KeyDown(long long key, long long flags) override;
    Value LButtonDown(long long row, long long col, long long flags) override;
    Value LButtonUp(long long row, long long col, long long flags) override;
    Value MouseMove(long long row, long long col, long long flags) override;

    void MarkDay(const Value& entry, bool holiday);
    void SetMonth(long long month);
    void SetYear(long long year);
    void SetHiLight(const Value& list);
    void SetSpecialDate(const Value& list);
    Value HomeKey(Args args);
    Value EndKey(Args args);
    void SetHome();
    void SetEnd();
    void SetBtnText(const Value& today, const Value& none);
    bool isMonthLabel(long long row, long long col);
    void CapEndCap(bool on);
    // Moves the focus box to the cell at a pixel position; answers whether it was a day cell.
    bool ShowFocusDay(long long row, long long col);
    // Draws the sunken frame around the whole control, on the given context or the window's own.
    void ShowFocus(const Value& dc);
    // Measures the font into the layout numbers; SetData gives them to the drawing routines.
    void SetDim();
    void SetData();
    void Display();
    Value MakeNewDate(const Value& day, const Value& month, const Value& year);
    void SetPrompt(const Value& item, const Value& text);
    Value Print(Args args);

    long long info(CellInfo which) const;
    void setInfo(CellInfo which, long long value);
    xb::Date shown() const;
    xb::Date dateOfCell(long long cell) const;
    long long leadingDays() const;
    long long cellOfDay(long long day) const;

private:
    void takeColours(xb::Args a, std::size_t at);
    void takeRange(xb::Args a, std::size_t at);
    bool captured_ = false;
    bool defaulted_ = false;
    void goTo(xb::Date date, bool full);
    void moveFocusToDate(xb::Date date);
    void focusCell(long long cell);
    void makeButtons();
    std::vector<std::vector<kit::Point>> arrowShapes() const;
    Value arrowsBlock();
    void drawArrows(kit::Dc dc);
    void printOn(kit::Dc dc);
};

// The date functions the calendar and the pickers share.
xb::Date firstOfMonth(xb::Date d);
xb::Date firstOfNextMonth(xb::Date d);
xb::Date lastOfMonthOf(xb::Date d);
xb::Date addMonths(xb::Date d, long long months);
Text dayNamesText();

void bindCalendar(xb::Runtime& runtime);

} // namespace ui
