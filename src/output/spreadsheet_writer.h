// TXLS: a one-sheet spreadsheet written record by record in the Excel 2.x worksheet format
// (BIFF2): numbers, texts, dates (as text, in the date format), logical values, notes, row
// heights, column widths and the cell styles of border, shade, number format and alignment. The
// file is written beside its name and takes it only at End, when it is whole; a write that fails
// is told once and leaves any old file as it was.
#pragma once

#include "platform/host/replacement_file.h"
#include "platform/xbase/runtime.h"

#include <string>

namespace output {

using xb::Args;
using xb::Field;
using xb::Text;
using xb::Value;

class TXls : public xb::Object {
public:
    Field<Text> cName;
    Field<long long> hFile = 0;  // nonzero while the file is being written
    Field<Value> aFont;          // kept for scripts; cells use the sheet's one font
    Field<bool> lCell = false;   // every cell framed unless Say says otherwise
    Field<long long> nError = 0; // why the file could not be written (0: it could)

    // The sheet's limits: cells beyond them are not written (their places would wrap).
    static constexpr long long maxRows = 65536, maxColumns = 256, maxLabel = 255, maxNote = 2048;

    Value New(const Value& file, const Value& formats, const Value& cell);
    bool End();
    void Say(const Value& row, const Value& col, Value value, const Value& border, const Value& shade,
             const Value& format, const Value& align, const Value& font);
    void Notes(long long row, long long col, const Text& text);
    void _setpos(long long row, long long col);
    void SetStyle(bool border, bool shade, long long format, long long align, const Value& font);
    void Write(const Text& data, long long length);
    void Height(long long row, const Value& height);
    void Width(long long col, const Value& width);
    void WidthTo(long long first, long long last, const Value& width);
    long long WBrowse(const Text& title, bool header, long long row);
    // _ARRAY to scripts: a list of rows (and its header), written from a row on.
    long long WriteArray(const Value& rows, const Value& header, const Text& title, bool widths,
                         long long row);

    // The bytes waiting to go to the file (written in pieces of a useful size).
    std::size_t pending() const { return buffer_.size(); }

private:
    void record(unsigned type, std::string_view data);
    void put16(unsigned v);
    void cell(unsigned type, long long row, long long col, bool border, bool shade, long long format,
              long long align, std::string_view value);
    void flush(bool all);
    void failed(int error, const char* what);
    bool open() const { return hFile() != 0; }

    host::ReplacementFile file_;
    std::string buffer_;
};

// ISINTEGER(n): a whole number from 0 to 65535, which the sheet keeps in two bytes.
bool isSheetInteger(const Value& v);

} // namespace output
