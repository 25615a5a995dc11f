// TRCOLUMN: one column of a report: its title lines, its data lines with their pictures, its total,
// alignment, grid, shadow and underline. It measures itself on the report's device and prints there.
#pragma once

#include "platform/xbase/runtime.h"

namespace output {

using xb::Args;
using xb::Field;
using xb::Text;
using xb::Value;

class TReport;

class TRColumn : public xb::Object {
public:
    Field<Value> oReport;
    Field<xb::Array> aData = xb::Array{}, aTitle = xb::Array{}, aPicture = xb::Array{};
    Field<Value> bDataFont, bTitleFont, bTotalFont, bTotalExpr, bColor;
    Field<Text> cTotalPict;
    Field<long long> nWidth = 0, nDataHeight = 0, nTitleHeight = 0;
    Field<Value> nTotal = Value(0LL);
    Field<long long> nCol = 0, nSize = 0, nPad = 1, nPen = 1, nOrder = 0, nCalCol = 0, nCurLine = 0;
    Field<bool> lTotal = false, lShadow = false, lGrid = false, lTotalExpr = false, lUnderline = false,
                lDobleUnd = false, lTextUnd = false, lSeparator = true;
    Field<Value> Cargo;

    Value New(Args args);
    void Stabilize(long long order);
    void SayTitle(const Value& row, const Value& col, long long line);
    void SayData(const Value& row, const Value& col, long long line);
    void SayTotal(const Value& row, const Value& col);
    void Underline(const Value& text, const Value& doubled, long long line, const Value& row);
    // The row of an underline under the text of a line whose top is `top`.
    long long underRow(long long top, bool doubled) const;
    void Separator(const Value& row, bool force);
    void TitleHeight(long long line);

    // What the engine reads of a column.
    long long dataFont() const;
    long long titleFont() const;
    long long totalFont() const;
    long long dataLines() const { return static_cast<long long>(aData().size()); }
    long long titleLines() const { return static_cast<long long>(aTitle().size()); }
    Value dataValue(long long line) const;                // the value of data line `line` (from 1)
    Text shown(const Value& value, long long line) const; // through the line's picture
    Text titleText(long long line) const;
    bool counts() const; // the record counts towards the total (its condition holds)

private:
    TReport* report() const;
    long long x(const Value& col) const;
};

// A value through a picture, as reports show data: numbers by FVX, other values by TRANSFORM.
Text reportPicture(const Value& value, const Text& picture);

void bindReportColumn(xb::Runtime& runtime);

} // namespace output
