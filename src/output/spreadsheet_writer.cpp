/*
 * Writes a worksheet as a run of binary records, each a 16-bit type, a 16-bit data length and the
 * data, low byte first. New begins a replacement file and writes the leading records, the cell,
 * note, height and width methods append theirs in call order, and End adds the closing records and
 * commits the file. Everything gathers in buffer_, which goes out in pieces. Say chooses the
 * record by the type of the value, and WBrowse and WriteArray fill whole tables through it. A
 * failed write closes the sheet and tells the user, after which the writing methods do nothing.
 */
#include "output/spreadsheet_writer.h"

#include "core/upcalls.h"
#include "core/value_text.h"
#include "output/output.h"
#include "platform/host/error_number.h"
#include "platform/xbase/calendar_names.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <utility>

namespace output {

using xb::operator""_t;

namespace {

// Record types of the worksheet.
enum : unsigned {
    Integer = 0x02,
    Number = 0x03,
    Label = 0x04,
    BoolErr = 0x05,
    RowInfo = 0x08,
    Bof = 0x09,
    Eof = 0x0A,
    CalcCount = 0x0C,
    CalcMode = 0x0D,
    Protect = 0x12,
    VerticalBreaks = 0x1A,
    HorizontalBreaks = 0x1B,
    Note = 0x1C,
    Format = 0x1E,
    FormatCount = 0x1F,
    ColWidth = 0x24,
    Backup = 0x40,
};

// The buffer is written out once it holds this much. The test comes after an append, so a piece
// can be larger.
constexpr std::size_t writePiece = std::size_t{64} * 1024;

// Keeps the low 16 bits only, low byte first: 300 becomes 0x2C 0x01. Callers clamp or check
// whatever could be larger.
std::string le16(unsigned v) {
    return {static_cast<char>(v & 0xFF), static_cast<char>((v >> 8) & 0xFF)};
}

// A column width in 1/256 of a character, as the record keeps it: nearest whole, halves upward.
unsigned widthUnits(double width) {
    // A width of 10 gives 10.72 * 256 = 2744.32, kept as 2744. The clamp holds the result to the
    // record's 16 bits.
    const double units = std::floor((width + 0.72) * 256 + 0.5);
    return static_cast<unsigned>(std::clamp(units, 0.0, 65535.0));
}

long long whole(const Value& v, long long fallback) {
    return v.isNumber() ? v.integer() : fallback;
}

Text cut(const Text& text, long long size) {
    return text.size() > static_cast<std::size_t>(size) ? text.substr(0, static_cast<std::size_t>(size))
                                                        : text;
}

// A value's length in its usual text form, for a column that fits it.
double lengthOf(const Value& v) {
    switch (v.type()) {
    case xb::Type::Text:
        return double(v.text().size());
    case xb::Type::Date:
    case xb::Type::Logical:
        return 10;
    // NIL and other types without a length count as 0, which WriteArray turns into a column of 184
    // units, the 0.72 that widthUnits adds.
    default:
        if (v.isNumber()) {
            std::vector<Value> a{v};
            const Value s = xb::runtime().call("STR", xb::Args(a));
            return s.isText() ? double(s.text().size()) : 10;
        }
        return 0;
    }
}

} // namespace

// True for whole numbers that fit 16 unsigned bits: 0 and 65535 pass, while -1, 2.5 and 70000 do
// not. Say relies on this range before it casts, and scripts get the same test as ISINTEGER.
bool isSheetInteger(const Value& v) {
    if (!v.isNumber()) return false;
    const double n = v.number();
    return n >= 0 && n <= 65535 && n == std::floor(n);
}

// Returns the object itself, or NIL after telling the user when there is no name or the file
// cannot be begun. The cell argument becomes lCell, the border Say uses when it is given none.
Value TXls::New(const Value& file, const Value& formats, const Value& cell) {
    cName = file.isText() ? file.text().trimmed() : Text();
    lCell = cell.isLogical() && cell.logical();
    aFont = Value(xb::Array{});
    if (cName().empty()) {
        core::upcall::messageBox("MSGALERT", "Debe Asignar un numero al archivo a generar"_t,
                                 "Advertencia"_t);
        return Value();
    }
    file_ = host::ReplacementFile::begin(cName().view());
    if (!file_.isOpen() || file_.error()) {
        failed(file_.error() ? file_.error() : host::AccessDenied, "No se pudo crear el archivo");
        file_.abandon();
        return Value();
    }
    // hFile is only a mark that the sheet is open; the real file is file_. It must be set before
    // the first record, since record writes nothing while the sheet is closed.
    hFile = 1;
    nError = 0;
    buffer_.clear();
    // The explicit sizes matter: built from the literal alone, the string would end at its first
    // zero byte.
    record(Bof, std::string("\x05\x00\x10\x00", 4));
    record(CalcMode, std::string("\x00\x00", 2));
    record(CalcCount, std::string("\x01\x00", 2));
    const xb::Array list = formats.isArray() ? formats.array() : xb::Array{};
    if (!list.empty()) {
        record(Backup, std::string("\x00\x00", 2));
        record(FormatCount, std::string("\x01\x00", 2));
        // The 7 is the length of the name. General goes first, so the caller's own formats follow
        // from number 1, and 0, which Say uses by default, stays General.
        record(Format, std::string("\x07General"));
        for (const Value& f : list) {
            // The length is stored in one byte, so maxLabel must not exceed 255. Say's labels have
            // the same limit.
            const Text text = cut(f.isText() ? f.text() : core::valueText(f), maxLabel);
            record(Format, std::string(1, static_cast<char>(text.size())) + std::string(text.view()));
        }
    }
    return Value(xb::Ref<xb::Object>(this));
}

// True only once the file is committed. A sheet that is closed already, by an earlier End or a
// failure, gives false.
bool TXls::End() {
    if (!open()) return false;
    record(HorizontalBreaks, std::string("\x00\x00", 2));
    record(VerticalBreaks, std::string("\x00\x00", 2));
    record(Protect, std::string("\x00\x00", 2));
    record(Eof, {});
    flush(true);
    // The flush may have failed, and then the file is abandoned and must not be committed.
    if (!open()) return false;
    hFile = 0;
    if (int error = file_.commit()) {
        failed(error, "No se pudo escribir el archivo");
        return false;
    }
    return true;
}

// Marks the sheet closed and drops the unwritten bytes before the message shows. It leaves file_
// alone, so New and flush abandon it themselves.
void TXls::failed(int error, const char* what) {
    nError = error;
    hFile = 0;
    buffer_.clear();
    Text text = Text(what) + " " + cName();
    if (error == host::DiskFull) text = text + "\r\nNo queda espacio en el disco"_t;
    text = text + " (" + core::numberText(error) + ")";
    core::upcall::messageBox("MSGSTOP", text, "Hoja de cálculo"_t);
}

// Without all, it waits until a full piece has gathered; End passes true to write the rest. The
// buffer is emptied only after a good write or by failed.
void TXls::flush(bool all) {
    if (!open() || (!all && buffer_.size() < writePiece)) return;
    if (int error = file_.write(buffer_)) {
        file_.abandon();
        failed(error, "No se pudo escribir el archivo");
        return;
    }
    buffer_.clear();
}

void TXls::put16(unsigned v) {
    buffer_ += le16(v);
}

// The length field has 16 bits, so data must stay below 65536 bytes or the field no longer matches
// what follows.
void TXls::record(unsigned type, std::string_view data) {
    if (!open()) return;
    put16(type);
    put16(static_cast<unsigned>(data.size()));
    buffer_ += data;
    flush(false);
}

// Appends a position of four bytes, turning rows and columns counted from 1 into the record's
// count from 0. It writes no type or length, so those must already be in the buffer, as cell does
// it.
void TXls::_setpos(long long row, long long col) {
    if (!open()) return;
    put16(static_cast<unsigned>(std::clamp(row - 1, 0LL, maxRows - 1)));
    put16(static_cast<unsigned>(std::clamp(col - 1, 0LL, 65535LL)));
}

// Appends the three style bytes that follow the position. The last holds the alignment in its low
// three bits, the border in bits 3 to 6 and the shade in bit 7: alignment 1 with both gives 0xF9.
void TXls::SetStyle(bool border, bool shade, long long format, long long align, const Value&) {
    if (!open()) return;
    unsigned last = static_cast<unsigned>(std::clamp(align, 0LL, 7LL));
    if (border) last |= 0x78;
    if (shade) last |= 0x80;
    buffer_ += '\0';
    buffer_ += static_cast<char>(std::clamp(format, 0LL, 63LL));
    buffer_ += static_cast<char>(last);
}

// Appends exactly length bytes, cutting longer data and filling shorter data with zero bytes:
// "abc" with a length of 5 gets two of them.
void TXls::Write(const Text& data, long long length) {
    if (!open() || length <= 0) return;
    std::string bytes(data.view().substr(0, static_cast<std::size_t>(length)));
    bytes.resize(static_cast<std::size_t>(length), '\0');
    buffer_ += bytes;
    flush(false);
}

// Appends without asking open(), so the caller must have checked it, as Say does.
void TXls::cell(unsigned type, long long row, long long col, bool border, bool shade, long long format,
                long long align, std::string_view value) {
    // A cell outside the sheet is dropped here, because _setpos would clamp it and put the value
    // in a cell at the edge.
    if (row < 1 || row > maxRows || col < 1 || col > maxColumns) return;
    put16(type);
    // The 7 counts the four position bytes and three style bytes, so an Integer cell has a data
    // length of 9.
    put16(static_cast<unsigned>(7 + value.size()));
    _setpos(row, col);
    SetStyle(border, shade, format, align, Value());
    buffer_ += value;
    flush(false);
}

// Missing arguments fall back to lCell for the border, format 0 and alignment 1. A value of no
// type handled below, such as NIL, leaves its cell unwritten.
void TXls::Say(const Value& row, const Value& col, Value value, const Value& border, const Value& shade,
               const Value& format, const Value& align, const Value&) {
    if (!open()) return;
    const long long r = whole(row, 0), c = whole(col, 0);
    const bool framed = border.isLogical() ? border.logical() : lCell();
    const bool shaded = shade.isLogical() && shade.logical();
    const long long f = whole(format, 0), a = whole(align, 1);
    const Value& v = value.deref();
    auto label = [&](const Text& text) {
        const Text t = cut(text, maxLabel);
        cell(Label, r, c, framed, shaded, f, a,
             std::string(1, static_cast<char>(t.size())) + std::string(t.view()));
    };
    // Dates go out as text in the runtime's current date format, not as numbers.
    if (v.isDate()) {
        label(xb::dateToText(v.date(), xb::runtime().sets.dateFormat()));
    } else if (v.isText()) {
        label(v.text());
    } else if (v.isLogical()) {
        cell(BoolErr, r, c, framed, shaded, f, a, std::string{v.logical() ? '\x01' : '\x00', '\x00'});
    } else if (isSheetInteger(v)) {
        cell(Integer, r, c, framed, shaded, f, a, le16(static_cast<unsigned>(v.number())));
    } else if (v.isNumber()) {
        const double n = v.number();
        char bytes[8];
        std::memcpy(bytes, &n, 8); // little-endian, as the record keeps it
        cell(Number, r, c, framed, shaded, f, a, std::string_view(bytes, 8));
    }
}

void TXls::Notes(long long row, long long col, const Text& text) {
    if (!open() || row < 1 || row > maxRows || col < 1 || col > maxColumns) return;
    const Text t = cut(text, maxNote);
    // Six bytes come before the text: row, column and text length. That length is the cut one, so
    // it matches what follows.
    std::string data = le16(unsigned(row - 1)) + le16(unsigned(col - 1)) + le16(unsigned(t.size()));
    data += t.view();
    record(Note, data);
}

void TXls::Height(long long row, const Value& height) {
    if (!open() || !height.isNumber() || row < 1 || row > maxRows) return;
    // Twips are twentieths of a point, so a height of 15 is kept as 300. The limit leaves the top
    // bit of the field clear.
    const unsigned twips =
        static_cast<unsigned>(std::clamp(std::llround(height.number() * 20), 0LL, 0x7FFFLL));
    record(RowInfo, le16(unsigned(row - 1)) + le16(0) + le16(0) + le16(twips) + std::string(8, '\0'));
}

void TXls::Width(long long col, const Value& width) {
    WidthTo(col, col, width);
}

// Limits the range to the sheet's columns and writes nothing if none is left. Each end is stored
// in one byte counted from 0, so maxColumns must not exceed 256.
void TXls::WidthTo(long long first, long long last, const Value& width) {
    if (!open() || !width.isNumber()) return;
    first = std::max(first, 1LL);
    last = std::min(last, maxColumns);
    if (first > last) return;
    std::string data{static_cast<char>(first - 1), static_cast<char>(last - 1)};
    data += le16(widthUnits(width.number()));
    record(ColWidth, data);
}

// Writes the current table, one row per record. The row argument is the last one already used, so
// 0 starts at row 1, and the result is the last row written. The table's position is moved and
// left at its end.
long long TXls::WBrowse(const Text& title, bool header, long long row) {
    auto call = [](std::string_view name, std::vector<Value> args = {}) {
        return xb::runtime().call(name, xb::Args(args));
    };
    const Value structure = call("DBSTRUCT");
    if (!open() || !structure.isArray()) return row;
    const xb::Array fields = structure.array();
    if (!title.empty()) Say(Value(++row), Value(1LL), Value(title), {}, {}, {}, {}, {});
    if (header) {
        ++row;
        for (std::size_t i = 0; i < fields.size(); ++i)
            Say(Value(row), Value(static_cast<long long>(i + 1)), fields[i].array().at1(1), {}, {}, {}, {},
                {});
    }
    for (std::size_t i = 0; i < fields.size(); ++i) {
        // The third element of a DBSTRUCT entry is the field's length; a field of 10 gets a column
        // 12 wide.
        const Value length = fields[i].array().at1(3);
        Width(static_cast<long long>(i) + 1, Value(length.isNumber() ? length.number() * 1.2 : 12.0));
    }
    call("DBGOTOP");
    // A failed write closes the sheet and ends the loop, and so does an EOF that gives no logical
    // value.
    while (open()) {
        const Value end = call("EOF");
        if (!end.isLogical() || end.logical()) break;
        ++row;
        for (std::size_t i = 0; i < fields.size(); ++i) {
            const long long n = static_cast<long long>(i) + 1;
            Say(Value(row), Value(n), call("FIELDGET", {Value(n)}), {}, {}, {}, {}, {});
        }
        call("DBSKIP");
    }
    return row;
}

// Counts rows as WBrowse does: from 0, a title, a header and three rows fill 1 to 5, and 5 is
// returned. An element that is no array fills one cell in column 1.
long long TXls::WriteArray(const Value& rows, const Value& header, const Text& title, bool widths,
                           long long row) {
    if (!open()) return row;
    if (!title.empty()) Say(Value(++row), Value(1LL), Value(title), {}, {}, {}, {}, {});
    auto sayRow = [&](const Value& values) {
        ++row;
        if (!values.isArray()) {
            Say(Value(row), Value(1LL), values, {}, {}, {}, {}, {});
            return;
        }
        const xb::Array a = values.array();
        for (std::size_t i = 0; i < a.size(); ++i)
            Say(Value(row), Value(static_cast<long long>(i + 1)), a[i], {}, {}, {}, {}, {});
    };
    if (header.isArray() && !header.array().empty()) sayRow(header);
    const xb::Array list = rows.isArray() ? rows.array() : xb::Array{};
    // Widths come from the first data row alone; the header and longer values further down do not
    // widen a column.
    if (widths && !list.empty() && list[0].isArray()) {
        const xb::Array first = list[0].array();
        for (std::size_t i = 0; i < first.size(); ++i)
            Width(static_cast<long long>(i) + 1, Value(lengthOf(first[i].deref()) * 1.2));
    }
    for (std::size_t i = 0; i < list.size() && open(); ++i)
        sayRow(list[i]);
    return row;
}

// Scripts know WriteArray as _ARRAY. Its four defaults stand for the arguments after rows, and
// WBrowse has one for each of its three.
void bindSpreadsheetWriter(xb::Runtime& rt) {
    rt.defineClass<TXls>("TXLS")
        .member("cName", &TXls::cName)
        .member("hFile", &TXls::hFile)
        .member("aFont", &TXls::aFont)
        .member("lCell", &TXls::lCell)
        .member("nError", &TXls::nError)
        .method("New", &TXls::New)
        .method("End", &TXls::End)
        .method("Say", &TXls::Say)
        .method("Notes", &TXls::Notes)
        .method("_setpos", &TXls::_setpos)
        .method("SetStyle", &TXls::SetStyle)
        .method("Write", &TXls::Write)
        .method("Height", &TXls::Height)
        .method("Width", &TXls::Width)
        .method("WidthTo", &TXls::WidthTo)
        .method("WBrowse", &TXls::WBrowse, xb::defaults(Text(), true, 0LL))
        .method("_ARRAY", &TXls::WriteArray, xb::defaults(Value(), Text(), false, 0LL));
    rt.function("ISINTEGER", [](const Value& v) { return isSheetInteger(v); });
}

} // namespace output
