// TRFILE: pages of text rows, written to their file page by page.
#include "output/text_page_device.h"

#include "core/upcalls.h"
#include "core/value_text.h"
#include "output/output.h"
#include "output/report.h"
#include "platform/host/codepage.h"
#include "platform/host/error_number.h"
#include "platform/xbase/array.h"
#include "platform/xbase/binding.h"
#include "platform/xbase/error.h"

#include <algorithm>
#include <string>
#include <utility>

namespace output {

using xb::operator""_t;

namespace {

long long whole(const Value& v, long long fallback = 0) {
    return v.isNumber() ? v.integer() : fallback;
}

Text asText(const Value& v) {
    return v.isText() ? v.text() : v.isNil() ? Text() : core::valueText(v);
}

std::string_view trimmed(std::string_view s) {
    while (!s.empty() && s.front() == ' ')
        s.remove_prefix(1);
    while (!s.empty() && s.back() == ' ')
        s.remove_suffix(1);
    return s;
}

// Rules and frames that scripts draw themselves (Replicate(Chr(205), 40), Chr(186) + " Total")
// are in the bytes of the OEM page already, and the page shows them as they are. A word (a run
// between blanks) is such a drawing when it holds no letter or digit of ASCII and every byte of it
// above 127 is a box-drawing one (B3 to DF). Every other word is ANSI text and is converted, so
// "PEÑA", "Nº", "1º" and "25°" print as their letters.
bool drawnWord(std::string_view word) {
    bool drawn = false;
    for (unsigned char c : word) {
        if ((c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z')) return false;
        if (c < 0x80) continue;
        if (c < 0xB3 || c > 0xDF) return false;
        drawn = true;
    }
    return drawn;
}

std::string toPage(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    std::size_t at = 0;
    while (at < text.size()) {
        const std::size_t end = std::min(text.find(' ', at), text.size());
        const std::string_view word = text.substr(at, end - at);
        out += drawnWord(word) ? std::string(word) : host::ansiToOem(word);
        if (end < text.size()) out += ' ';
        at = end + 1;
    }
    return out;
}

} // namespace

Value TRFile::New(const Value& file) {
    cFile = asText(file);
    cPrnComp = Text(std::string(1, '\x0F'));
    nWidth = 80;
    SetHeight(64);
    file_ = host::ReplacementFile::begin(cFile().trimmed().view());
    if (!file_.isOpen() || file_.error()) {
        hDC = 0;
        failed(file_.error(), "No se pudo crear el archivo");
        file_.abandon();
    } else {
        hDC = 1;
    }
    return Value(xb::Ref<xb::Object>(this));
}

// A file that cannot be created or written is told once; the report then ends without it.
void TRFile::failed(int error, const char* what) {
    nError = error;
    Text text = Text(what) + " " + cFile().trimmed();
    if (error == host::DiskFull) text = text + "\r\nNo queda espacio en el disco"_t;
    text = text + " (" + core::numberText(error) + ")";
    core::upcall::messageBox("MSGSTOP", text, "Reporte"_t);
}

void TRFile::SetHeight(long long rows) {
    // A page holds at most as many rows as an array may hold, as Array() allows.
    if (rows > static_cast<long long>(xb::Array::maxSize)) xb::argumentError("TRFILE:SETHEIGHT", 3010);
    nHeight = rows;
    xb::Array page;
    for (long long i = 0; i < rows; ++i)
        page.append(Value(Text()));
    aRows = page;
}

Value TRFile::SetSize(Value width, Value height) {
    nWidth = whole(width, nWidth());
    SetHeight(whole(height, nHeight()));
    return Value();
}

Value TRFile::GetPhySize() {
    return Value(xb::Array{Value(nWidth()), Value(nHeight())});
}

Value TRFile::StartPage() {
    SetHeight(nHeight());
    return Value();
}

Value TRFile::EndPage() {
    if (!hasContext()) return Value();
    xb::Array rows = aRows();
    std::string page;
    if (lPrint()) {
        for (std::size_t i = 0; i < rows.size(); ++i)
            if (static_cast<long long>(rows[i].bytes().size()) > nWidth()) {
                page += cPrnComp().view();
                break;
            }
    }
    for (std::size_t i = 0; i < rows.size(); ++i) {
        page += rows[i].bytes();
        page += "\r\n";
    }
    if (lPrint()) page += '\x0C';
    if (int error = file_.write(page)) {
        file_.abandon();
        hDC = 0;
        failed(error, "No se pudo escribir el archivo");
    }
    return Value();
}

Value TRFile::End() {
    if (!hasContext()) return Value();
    hDC = 0;
    if (int error = file_.commit()) failed(error, "No se pudo escribir el archivo");
    return Value();
}

void TRFile::Abandon() {
    file_.abandon();
    hDC = 0;
}

void TRFile::place(long long row, long long col, std::string_view text, long long width, bool right,
                   std::string_view suffix, bool overflow, bool after) {
    xb::Array rows = aRows();
    if (row < 0 || row >= static_cast<long long>(rows.size())) return; // beyond the page: dropped
    const long long index = row + 1;
    const std::string_view old = rows[std::size_t(index - 1)].bytes();
    std::size_t before = static_cast<std::size_t>(std::max(0LL, col - 1));
    if (after) before = std::max(before, old.size());
    const std::size_t field = static_cast<std::size_t>(std::max(0LL, width));
    std::string_view shown = trimmed(text);
    if (!overflow) shown = shown.substr(0, field);
    // The span written: the field, or more for a text that overflows it (to the left when it is
    // right-aligned, as far as the row's start; to the right otherwise or after the row).
    std::size_t start = before, end = before + field;
    if (shown.size() > field) {
        const std::size_t more = shown.size() - field;
        if (right && !after) start = before - std::min(before, more);
        end = start + std::max(shown.size(), end - start);
    }
    if (overflow && !after) {
        // Nor does it cover a value before it that ran on past its own column (the grid's bars
        // aside): it moves right, a blank after the end of that value, and stays whole there.
        auto mark = [&](std::size_t i) { return old[i] != ' ' && old[i] != '\xB3'; };
        std::size_t taken = 0;
        for (std::size_t i = std::min(end, old.size()); i-- > start;)
            if (mark(i)) {
                taken = i + 1;
                break;
            }
        while (taken > 0 && taken < old.size() && mark(taken))
            ++taken;
        if (taken > start) {
            start = taken + 1;
            end = std::max(end, start + shown.size());
        }
    }
    std::string out(old.substr(0, std::min(start, old.size())));
    out.resize(start, ' ');
    const std::size_t span = end - start;
    if (right) out.append(span - shown.size(), ' ');
    out += shown;
    if (!right) out.append(span - shown.size(), ' ');
    if (end < old.size()) out += old.substr(end);
    out += suffix;
    rows[std::size_t(index - 1)] = Value(Text(out));
}

Value TRFile::Say(Value row, Value col, Value text, Value, Value width, Value, Value, Value pad, Value report,
                  Value suffix) {
    Text tail = asText(suffix);
    auto* r = report.isObject() ? dynamic_cast<TReport*>(report.object()) : nullptr;
    const bool browse = r && r->lBrowse();
    if (browse) tail = r->cChar().empty() ? Text(std::string(1, '\x01')) : r->cChar();
    const Text given = asText(text);
    const long long w = width.isNumber() ? width.integer() : static_cast<long long>(given.size());
    // Report text is ANSI; the page is OEM, accented capitals included.
    const std::string oem = toPage(given.view());
    // A report's columns are as wide as the record they were measured on: a later, wider value
    // (102,5 after 2,5, or a total) is not cut but runs into the gap beside its column. A
    // script's own Say is cut to its width. In browse mode the gap holds the separator, so a
    // value starts no earlier than where the row's last one ended.
    place(whole(row), whole(col), oem, w, whole(pad) == 1, tail.view(), report.isObject(), browse);
    return Value();
}

Value TRFile::SayOem(Value row, Value col, Value text) {
    const Text t = asText(text);
    place(whole(row), whole(col), t.view(), static_cast<long long>(t.size()), false, {});
    return Value();
}

Value TRFile::CharSay(Value row, Value col, Value text) {
    return Say(std::move(row), std::move(col), std::move(text), {}, {}, {}, {}, {}, {}, {});
}

Value TRFile::GetTextWidth(Value text, Value) {
    return Value(static_cast<long long>(asText(text).size()));
}

void bindTextPageDevice(xb::Runtime& rt) {
    auto nothing = [](TRFile&, Args) { return Value(); };
    rt.defineClass<TRFile>("TRFILE")
        .member("hDC", &TRFile::hDC)
        .member("aRows", &TRFile::aRows)
        .member("cDocument", &TRFile::cDocument)
        .member("cPrnComp", &TRFile::cPrnComp)
        .member("nHeight", &TRFile::nHeight)
        .member("nWidth", &TRFile::nWidth)
        .member("lPrint", &TRFile::lPrint)
        .member("cFile", &TRFile::cFile)
        .member("nError", &TRFile::nError)
        .method("New", &TRFile::New)
        .method("StartPage", &TRFile::StartPage)
        .method("EndPage", &TRFile::EndPage)
        .method("End", &TRFile::End)
        .method("Say", &TRFile::Say)
        .method("SetHeight", &TRFile::SetHeight)
        .method("GetTextWidth", &TRFile::GetTextWidth)
        .method("GetTextHeight", &TRFile::GetTextHeight)
        .method("SetSize", &TRFile::SetSize)
        .method("GetPhySize", &TRFile::GetPhySize)
        .method("CharWidth", &TRFile::CharWidth)
        .method("CharHeight", &TRFile::CharHeight)
        .method("nVertRes", &TRFile::nVertRes)
        .method("nHorzRes", &TRFile::nHorzRes)
        .method("nVertSize", &TRFile::nVertSize)
        .method("nHorzSize", &TRFile::nHorzSize)
        .method("nLogPixelX", &TRFile::nLogPixelX)
        .method("nLogPixelY", &TRFile::nLogPixelY)
        .method("CharSay", &TRFile::CharSay)
        .method("GetOrientation", &TRFile::GetOrientation)
        .method({"SayBitmap",
                 "SetPos",
                 "Line",
                 "Box",
                 "SetPixelMode",
                 "SetTwipsMode",
                 "SetLoInchMode",
                 "SetHiInchMode",
                 "SetLoMetricMode",
                 "SetHiMetricMode",
                 "SetIsotropicMode",
                 "SetAnisotropicMode",
                 "SetWindowExt",
                 "SetViewPortExt",
                 "FillRect",
                 "SetLandscape",
                 "SetPortrait",
                 "SetCopies",
                 "Setup",
                 "Rebuild",
                 "Font",
                 "Inch2Pix"},
                +nothing);
}

} // namespace output
