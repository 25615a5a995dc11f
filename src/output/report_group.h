// TRGROUP: one control break of a report: its break expression, header, footer and totals, one
// for each column of the report. Breaks are told on the break value as text, so 1 and "1" are one.
#pragma once

#include "platform/xbase/runtime.h"

namespace output {

using xb::Field;
using xb::Text;
using xb::Value;

class TReport;

class TRGroup : public xb::Object {
public:
    Field<Value> oReport;
    Field<xb::Array> aTotal = xb::Array{};
    Field<Value> bGroup, bHeader, bFooter, bHeadFont, bFootFont;
    Field<Text> cValue, cOldValue;
    Field<long long> nCounter = 0, nHeaderHeight = 0, nFooterHeight = 0, nOrder = 0;
    Field<bool> lEject = false, lNeedStart = false, lHeader = false, lFooter = false;
    Field<Value> Cargo;

    Value New(const Value& group, const Value& header, const Value& footer, const Value& font,
              const Value& eject, const Value& report);
    void Reset();
    void Stabilize(long long order);
    bool Header(const Value& row);
    bool Footer(const Value& row);
    void Total(const Value& row);
    void Evaluate() { nCounter = nCounter() + 1; }
    bool Check();

    Text breakValue() const;
    Text headerText() const;
    Text footerText() const;
    void add(std::size_t column, const Value& amount);
    // A summary's group without footer shows its header with its totals once they are known, at
    // its end: the header's text is kept from its start.
    bool headsWithTotals() const;
    void keepHeader() { heldHeader_ = headerText(); }
    void headerWithTotals(const Value& row);

private:
    Text heldHeader_;
    TReport* report() const;
};

void bindReportGroup(xb::Runtime& runtime);

} // namespace output
