/*
 * Walks an open file line by line, and reads and changes settings kept in it as sections and keys.
 * The cursor is nOffset, nLine, cLine and the base class's own position; they must agree, so moves
 * and successful changes end up in moveTo, which sets them together. Changes go through the byte
 * operations of TFile, and nTLines is then adjusted by hand instead of being counted again.
 * GetValue and SetValue search with this same cursor, so the caller's current line is lost. The
 * last function offers both classes to scripts.
 */
#include "output/text_line_file.h"

#include "core/value_text.h"
#include "output/output.h"
#include "platform/xbase/calendar_names.h"
#include "platform/xbase/number_text.h"

#include <algorithm>
#include <cstdlib>
#include <utility>

namespace output {

using xb::Args;

namespace {

// A number as Val() reads it: its decimals as written.
Value numberOf(const Text& text) {
    // "12.50" gives 12.5 with two decimals; "12" and "12." give the integer 12. Text that does not
    // start as a number gives 0, as strtod does.
    const std::string s(text.view());
    const std::size_t point = s.find('.');
    int decimals = 0;
    if (point != std::string::npos)
        while (point + 1 + decimals < s.size() && s[point + 1 + decimals] >= '0' &&
               s[point + 1 + decimals] <= '9')
            ++decimals;
    const double n = std::strtod(s.c_str(), nullptr);
    if (decimals == 0) return Value::integer(static_cast<long long>(n), 0);
    return Value::number(n, 0, decimals);
}

} // namespace

Value TTxtFile::New(const Value& file, const Value& mode) {
    TFile::New(file, mode);
    if (!isOpen()) return Value(xb::Ref<xb::Object>(this));
    // Set before moveTo, whose ReadLine cuts the line to this length.
    nMaxLineLength = 1024;
    nTLines = countLines();
    moveTo(0, 1);
    return Value(xb::Ref<xb::Object>(this));
}

long long TTxtFile::countLines() const {
    const std::string& b = bytes();
    long long n = static_cast<long long>(std::count(b.begin(), b.end(), '\n'));
    // "a\r\nb" holds one LF but two lines; an empty file has none.
    if (!b.empty() && b.back() != '\n') ++n; // a last line without its end
    return n;
}

std::size_t TTxtFile::nextLineStart(std::size_t from) const {
    const std::size_t end = bytes().find('\n', from);
    return end == std::string::npos ? std::string::npos : end + 1;
}

// Works from a line's start and from the end of the file alike: in "a\nb\n" both 4 (the end) and 3
// lead to 2, and 2 leads to 0. npos means there is nothing before the offset.
std::size_t TTxtFile::previousLineStart(std::size_t from) const {
    if (from == 0) return std::string::npos;
    const std::string& b = bytes();
    std::size_t search = from - 1;
    if (b[search] == '\n') { // the end of the line before
        // The file begins with an empty line; stepping back once more would wrap the unsigned
        // offset.
        if (search == 0) return 0;
        --search;
    }
    const std::size_t end = b.rfind('\n', search);
    return end == std::string::npos ? 0 : end + 1;
}

// The offset must be a line's start or the end of the file; the line number is taken on trust from
// the caller, only kept from falling below 1.
void TTxtFile::moveTo(std::size_t offset, long long line) {
    nOffset = static_cast<long long>(offset);
    nLine = std::max(1LL, line);
    TFile::GoTo(nOffset());
    ReadLine();
}

// Reads the line at nOffset again without moving. A longer line is cut in cLine only: the steps to
// other lines and the changes look for the real line end in the bytes.
Text TTxtFile::ReadLine() {
    const std::size_t from = static_cast<std::size_t>(nOffset());
    std::string_view rest = peek(from, static_cast<std::size_t>(std::max(0LL, nMaxLineLength())) + 1);
    std::string_view line = rest.substr(0, rest.find('\n'));
    if (line.size() > static_cast<std::size_t>(nMaxLineLength())) line = line.substr(0, nMaxLineLength());
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    cLine = Text(line);
    return cLine();
}

// True means that a line end was passed, not that a line follows: after a last line ending in LF
// it answers true with eof() already set, while after one without its end it answers false. Loops
// that need a line must test eof() too. In both cases nLine becomes nTLines + 1.
bool TTxtFile::Advance() {
    if (eof()) return false;
    lBof_ = false;
    const std::size_t next = nextLineStart(static_cast<std::size_t>(nOffset()));
    if (next == std::string::npos) {
        moveTo(bytes().size(), nTLines() + 1);
        return false;
    }
    moveTo(next, nLine() + 1);
    return true;
}

bool TTxtFile::Rewind() {
    const std::size_t previous = previousLineStart(static_cast<std::size_t>(nOffset()));
    // Only offset 0 gets here: the first line stays current, and bof() tells that a step before it
    // was tried.
    if (previous == std::string::npos) {
        moveTo(0, 1);
        lBof_ = true;
        return false;
    }
    moveTo(previous, nLine() - 1);
    return true;
}

bool TTxtFile::Skip(long long lines) {
    for (; lines > 0; --lines)
        if (!Advance()) return false;
    for (; lines < 0; ++lines)
        if (!Rewind()) return false;
    return true;
}

long long TTxtFile::Skipper(long long lines) {
    long long done = 0;
    // A grid walks the lines that are there: never onto the end past the last one.
    while (done < lines) {
        const std::size_t next = nextLineStart(static_cast<std::size_t>(nOffset()));
        if (next == std::string::npos || next >= bytes().size()) break;
        Advance();
        ++done;
    }
    // Stopping at offset 0 rather than on a failed Rewind leaves lBof_ unset.
    while (done > lines && nOffset() > 0) {
        Rewind();
        --done;
    }
    return done;
}

void TTxtFile::GoTopLine() {
    lBof_ = false;
    moveTo(0, 1);
}

void TTxtFile::GoBottomLine() {
    lBof_ = false;
    const std::string& b = bytes();
    std::size_t last = b.size();
    if (!b.empty()) last = previousLineStart(b.size());
    moveTo(last, std::max(1LL, nTLines()));
}

// Counts from the top, so the cost grows with the line number. A number below 1 gives the first
// line; one past the end stops at eof().
void TTxtFile::GoToLine(long long line) {
    GoTopLine();
    while (nLine() < line && Advance()) {
    }
}

// The end a new last line needs before it: CR LF when the file's last line lacks its own.
Text TTxtFile::lineEndBefore() const {
    const std::string& b = bytes();
    return !b.empty() && b.back() != '\n' ? Text("\r\n") : Text();
}

bool TTxtFile::Add(const Text& line) {
    if (!isOpen()) return false;
    Text text = lineEndBefore();
    // Taken before AppStr makes the file longer: the new line begins after the old bytes and any
    // line end added to them.
    const std::size_t start = bytes().size() + text.size();
    text += line;
    text += "\r\n";
    if (!AppStr(text)) return false;
    nTLines = nTLines() + 1;
    moveTo(start, nTLines());
    return true;
}

// Where the current line ends, its line end included.
std::size_t TTxtFile::currentLineEnd() const {
    const std::size_t next = nextLineStart(static_cast<std::size_t>(nOffset()));
    return next == std::string::npos ? bytes().size() : next;
}

bool TTxtFile::DelLine() {
    if (!isOpen() || eof()) return false;
    const std::size_t from = static_cast<std::size_t>(nOffset());
    // DelBytes works from the base class's position, which the byte methods open to scripts may
    // have moved away from the line.
    TFile::GoTo(nOffset());
    if (!DelBytes(static_cast<long long>(currentLineEnd() - from))) return false;
    nTLines = std::max(0LL, nTLines() - 1);
    // The following line has slid to the same offset and takes over the number; after the last
    // line is deleted this is the end of the file.
    moveTo(from, nLine());
    return true;
}

bool TTxtFile::InsLine(const Text& line) {
    if (!isOpen()) return false;
    // At the end, after a last line that lacks its end, that line is ended first: the new line
    // never joins it.
    const Text before = static_cast<std::size_t>(nOffset()) >= bytes().size() ? lineEndBefore() : Text();
    TFile::GoTo(nOffset());
    if (!InsStr(before + line + "\r\n")) return false;
    nTLines = nTLines() + 1;
    // The new line takes the current line's number and pushes that one down. Any line end put in
    // front belongs to the line before, so the offset steps over it.
    moveTo(static_cast<std::size_t>(nOffset()) + before.size(), nLine());
    return true;
}

// The line is replaced in one change, so a failure leaves the old one.
bool TTxtFile::RepLine(const Text& line) {
    if (!isOpen()) return false;
    // At the end there is no line to replace, so the text becomes a new last line and nTLines
    // grows.
    if (eof()) return InsLine(line);
    const std::size_t from = static_cast<std::size_t>(nOffset());
    if (!Replace(from, currentLineEnd() - from, line + "\r\n")) return false;
    moveTo(from, nLine());
    return true;
}

// An opening bracket is enough to end a section, even without the closing one that sectionLine
// asks for.
bool TTxtFile::isHeader() const {
    return cLine().trimmedLeft().startsWith("[");
}

// The first matching header wins. It is left as the current line, and the callers advance from it
// into the section.
long long TTxtFile::sectionLine(const Text& section) {
    const Text header = "[" + section.trimmed() + "]";
    GoTopLine();
    for (;;) {
        if (!eof() && cLine().trimmed() == header) return nLine();
        if (!Advance()) return 0;
    }
}

// A line without "=" counts as a name with an empty value. A blank key matches nothing, or every
// empty line would set it.
bool TTxtFile::setsKey(const Text& key) const {
    const Text line = cLine();
    const std::size_t equal = line.find('=');
    const Text name = equal == std::string::npos ? line : line.substr(0, equal);
    return !key.trimmed().empty() && name.trimmed() == key.trimmed();
}

// The value after "=" read as the default's type: a number, a date in the date format, a logical
// (true exactly for ".T."), else the text itself.
Value TTxtFile::GetValue(const Text& section, const Text& key, Value fallback) {
    if (!isOpen() || sectionLine(section) == 0) return fallback;
    // The first line that sets the key decides; a repeated key further down is not looked at.
    while (Advance() && !eof() && !isHeader()) {
        if (!setsKey(key)) continue;
        const Text line = cLine();
        // Only the first "=" divides: "Path=a=b" gives "a=b".
        const std::size_t equal = line.find('=');
        const Text value = equal == std::string::npos ? Text() : line.substr(equal + 1).trimmed();
        GoTopLine();
        // A key that is there but empty does not give the fallback: with a number as fallback the
        // answer is 0.
        if (fallback.isNumber()) return numberOf(value);
        if (fallback.isDate())
            return Value(xb::textToDate(value, xb::runtime().sets.dateFormat(), xb::runtime().sets.epoch()));
        if (fallback.isLogical()) return Value(value == ".T.");
        return Value(value);
    }
    GoTopLine();
    return fallback;
}

// One change to the file, whole or not at all: false (and nError) when it could not be written.
bool TTxtFile::SetValue(const Text& section, const Text& key, const Value& value) {
    if (!isOpen()) return false;
    const Text line = key.trimmed() + "=" + core::valueText(value);
    bool done = false;
    if (sectionLine(section) == 0) {
        // Three lines are added: a blank one, the header and the key. An unfinished last line is
        // ended first, which adds none to the count.
        const Text text = lineEndBefore() + "\r\n[" + section.trimmed() + "]\r\n" + line + "\r\n";
        done = AppStr(text);
        if (done) nTLines = nTLines() + 3;
    } else {
        for (;;) {
            // Both tests are needed, since Advance may answer true on reaching the end.
            if (!Advance() || eof()) { // the section runs to the end of the file
                done = Add(line);
                break;
            }
            if (isHeader()) {
                // The key goes directly above the next header, so after any blank lines that part
                // the two sections.
                done = InsLine(line);
                break;
            }
            if (setsKey(key)) {
                done = RepLine(line);
                break;
            }
        }
    }
    GoTopLine();
    return done;
}

namespace {

// Holds what both classes bind alike. New, GoTo, GoTop, GoBottom and Skip are bound apart, because
// the line class has its own versions of them.
template <class T> void bindFileClass(xb::ClassBuilder<T> c) {
    c.member("cName", &T::cName)
        .member("hFile", &T::hFile)
        .member("nLen", &T::nLen)
        .member("nMode", &T::nMode)
        .member("nError", &T::nError)
        .method("Create", &T::Create)
        .method({"End", "Close"}, &T::End)
        .method("nGetPos", &T::nGetPos)
        .method("lBoF", &T::lBoF)
        .method("lEoF", &T::lEoF)
        .method("cGetStr", &T::cGetStr)
        .method("PutStr", &T::PutStr)
        .method("AppStr", &T::AppStr)
        .method("InsStr", &T::InsStr)
        .method("DelBytes", &T::DelBytes)
        .method("nSearch", &T::nSearch)
        .method("nCount", &T::nCount);
}

} // namespace

void bindTextLineFile(xb::Runtime& rt) {
    auto file = rt.defineClass<TFile>("TFILE");
    bindFileClass(file);
    file.method("New", &TFile::New)
        .method({"GoTo", "Seek"}, &TFile::GoTo)
        .method("GoTop", &TFile::GoTop)
        .method("GoBottom", &TFile::GoBottom)
        .method("Skip", &TFile::Skip, xb::defaults(1));

    // For scripts GoTo takes a line number here, whereas TFile::GoTo, which the code above calls,
    // takes a byte offset.
    auto lines = rt.defineClass<TTxtFile>("TTXTFILE", "TFILE");
    bindFileClass(lines);
    lines.member("cLine", &TTxtFile::cLine)
        .member("nTLines", &TTxtFile::nTLines)
        .member("nLine", &TTxtFile::nLine)
        .member("nMaxLineLength", &TTxtFile::nMaxLineLength)
        .member("nOffset", &TTxtFile::nOffset)
        .method("New", &TTxtFile::New)
        .method({"Add", "AppendLn"}, &TTxtFile::Add)
        .method("Advance", &TTxtFile::Advance)
        .method("Rewind", &TTxtFile::Rewind)
        .method("DelLine", &TTxtFile::DelLine)
        .method("InsLine", &TTxtFile::InsLine)
        .method("RepLine", &TTxtFile::RepLine)
        .method({"ReadLine", "ReadLn"}, &TTxtFile::ReadLine)
        .method("Skip", &TTxtFile::Skip, xb::defaults(1))
        .method("Skipper", &TTxtFile::Skipper, xb::defaults(1))
        .method("GoTo", &TTxtFile::GoToLine)
        .method("GoTop", &TTxtFile::GoTopLine)
        .method("GoBottom", &TTxtFile::GoBottomLine)
        .method("bof", &TTxtFile::bof)
        .method("eof", &TTxtFile::eof)
        .method(
            {"LastRec", "RecCount"}, +[](TTxtFile& f) { return f.nTLines(); })
        .method(
            {"nRecno", "RecNo"}, +[](TTxtFile& f) { return f.nLine(); })
        .method("GetValue", &TTxtFile::GetValue, xb::defaults(Value(), Value(), Value(Text())))
        .method("SetValue", &TTxtFile::SetValue);
}

} // namespace output
