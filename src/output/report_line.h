// TRLINE: a block of text lines of a report (its page header, title or page footer), each with a
// font and an alignment on the report.
#pragma once

#include "platform/xbase/runtime.h"

namespace output {

using xb::Field;
using xb::Text;
using xb::Value;

class TReport;

class TRLine : public xb::Object {
public:
    Field<Value> oReport;
    Field<xb::Array> aLine = xb::Array{}, aFont = xb::Array{}, aRow = xb::Array{}, aWidth = xb::Array{},
                     aPad = xb::Array{};
    Field<long long> nCol = 0, nHeight = 0, nWidth = 0;
    Field<Value> Cargo;

    Value New(const Value& lines, const Value& report, const Value& pad);
    void Stabilize(long long row, long long col);
    void Say(long long offset);
    void Add(const Value& text, const Value& font, const Value& pad);
    void Ins(long long at, const Value& text, const Value& font, const Value& pad);
    void Del(long long from, const Value& to);

private:
    TReport* report() const;
    Text lineText(std::size_t i) const;
    long long lineFont(std::size_t i) const;
    void relayout();
};

void bindReportLine(xb::Runtime& runtime);

} // namespace output
