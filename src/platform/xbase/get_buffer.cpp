/*
 * Renders a value as text, lets keys change that text, and parses it back. build() reads the value
 * through the block and fills `buffer`, `type`, `decPos` and the template mask_, and the editing
 * methods consult these to tell typed places from literals. Typing and deleting change the text
 * and the flags, while the value stays as it was until Assign() passes the result of UnTransform()
 * to the block. SetFocus() has to come first: without focus the typing and deleting methods,
 * Assign() and Undo() return at once. Places count from 1, and 0 stands for no place.
 */
#include "platform/xbase/get_buffer.h"

#include "platform/xbase/calendar_names.h"
#include "platform/xbase/number_text.h"

#include <cmath>
#include <cstdlib>

namespace xb {

namespace {

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

// The template of a date in the SET DATE format: digits where the format has D, M or Y.
std::string dateMask(const Text& format) {
    // Other characters stay as they are, so "DD/MM/YYYY" becomes "99/99/9999" and the separators
    // keep their places.
    std::string mask = format.str();
    for (char& c : mask) {
        char u = upperChar(c);
        if (u == 'D' || u == 'M' || u == 'Y') c = '9';
    }
    return mask;
}

// The template of a number without one: as many places as Str() would show.
std::string numberMask(const Value& v) {
    int decimals = v.isInteger() ? 0 : v.decimals();
    int width = defaultWidth(v);
    if (decimals == 0) return std::string(static_cast<std::size_t>(width), '9');
    // One place goes to the point: width 10 with 2 decimals leaves 7, giving "9999999.99". The
    // minimum of 1 keeps a place before the point when the width is too small, so width 3 with 2
    // decimals gives "9.99".
    int integerPlaces = std::max(1, width - decimals - 1);
    return std::string(static_cast<std::size_t>(integerPlaces), '9') + "." +
           std::string(static_cast<std::size_t>(decimals), '9');
}

} // namespace

// Without a block the value reads as NIL, which build() then edits as empty text.
Value GetBuffer::varGet() {
    const Value& b = block();
    return b.isBlock() ? b.block()() : Value();
}

// Without a block the value is dropped silently.
void GetBuffer::varPut(const Value& value) {
    const Value& b = block();
    if (b.isBlock()) b.block()(value);
}

// A place outside the template counts as 'X'. Letters are folded to upper case, so callers compare
// with capitals alone.
char GetBuffer::templateAt(long long place) const {
    if (place < 1 || place > static_cast<long long>(mask_.size())) return 'X';
    return upperChar(mask_[static_cast<std::size_t>(place - 1)]);
}

// The limits come from the buffer, not the template. Answering false for 0 and for size + 1 is
// what stops loops such as the one in runEnd().
bool GetBuffer::editable(long long place) const {
    if (place < 1 || place > static_cast<long long>(buffer().size())) return false;
    char t = templateAt(place);
    return type().view() == "N" ? Picture::isNumberPlace(t) : Picture::isTextPlace(t);
}

long long GetBuffer::nextEditable(long long from) const {
    auto size = static_cast<long long>(buffer().size());
    for (long long p = std::max(1LL, from); p <= size; ++p)
        if (editable(p)) return p;
    return 0;
}

long long GetBuffer::previousEditable(long long from) const {
    for (long long p = std::min(from, static_cast<long long>(buffer().size())); p >= 1; --p)
        if (editable(p)) return p;
    return 0;
}

long long GetBuffer::firstEditable() const {
    return nextEditable(1);
}
long long GetBuffer::lastEditable() const {
    return previousEditable(static_cast<long long>(buffer().size()));
}

// Insertion and deletion shift characters within such a run, so literals stay put: in "99/99",
// with '/' a literal, the run from place 1 ends at 2.
long long GetBuffer::runEnd(long long place) const {
    long long p = place;
    while (editable(p + 1))
        ++p;
    return p;
}

// Starts again from the stored value, so typed text that was not assigned is lost. Template and
// buffer are set together because each place of one describes the same place of the other.
void GetBuffer::build(bool keepPosition) {
    Value v = varGet();
    picture_ = Picture::parse(picture().isText() ? picture().text() : Text());
    // A working copy: the defaults filled in below serve this rendering, while picture_ keeps what
    // the script asked for.
    Picture shown = picture_;
    // NIL and any other kind of value fall to 'C'.
    char t = v.isNumber() ? 'N' : v.isDate() ? 'D' : v.isLogical() ? 'L' : 'C';
    type = Text(std::string(1, t));
    switch (t) {
    case 'N':
        if (!shown.hasMask()) shown.mask = numberMask(v);
        // Depends on hasFocus, so SetFocus() and KillFocus() set that flag before they call
        // build().
        shown.blankZero = shown.blankZero && !hasFocus();
        mask_ = shown.mask;
        buffer = transform(v, shown);
        // find() counts from 0 and decPos from 1: "999.99" has its point at index 3, so decPos is
        // 4.
        decPos = static_cast<long long>(mask_.find('.') == std::string::npos ? 0 : mask_.find('.') + 1);
        minus = v.number() < 0;
        break;
    // The SET DATE format decides both template and text here; the picture plays no part.
    case 'D':
        mask_ = dateMask(runtime().sets.dateFormat());
        buffer = dateToText(v.date(), runtime().sets.dateFormat());
        decPos = 0;
        break;
    case 'L':
        mask_ = shown.hasMask() ? shown.mask : std::string("L");
        buffer = transform(v, shown.hasMask() ? shown : Picture::parse("L"));
        // Cut or padded to the buffer's length so that places still correspond.
        mask_.resize(buffer().size(), 'X');
        decPos = 0;
        break;
    default: {
        Text text = v.isText() ? v.text() : Text();
        Picture whole = shown; // the buffer holds all of it; the field scrolls
        whole.scrollWidth = 0;
        buffer = transform(Value(text), whole);
        if (shown.hasMask()) {
            mask_ = shown.mask;
        } else {
            // With no template, each place gets the same symbol; upper case wins over letters
            // only.
            char place = shown.upper ? '!' : shown.lettersOnly ? 'A' : 'X';
            mask_ = std::string(buffer().size(), place);
        }
        mask_.resize(buffer().size(), 'X');
        decPos = 0;
        break;
    }
    }
    // Narrows free places to letters, including those just added as padding; other template
    // symbols keep their own rule.
    if (picture_.lettersOnly && t == 'C')
        for (char& c : mask_)
            if (upperChar(c) == 'X') c = 'A';
    // A kept cursor must still stand on an editable place after the text changed; if not, it goes
    // to the first one, or to 1 when there is none.
    if (!keepPosition || !editable(pos())) pos = std::max(1LL, firstEditable());
    checkDate();
}

// A date is bad when it has at least one digit yet does not parse. A blank one is accepted and
// stands for the empty date.
void GetBuffer::checkDate() {
    if (type().view() != "D") {
        badDate = false;
        return;
    }
    std::string_view s = buffer().view();
    bool anyDigit = false;
    for (char c : s)
        anyDigit = anyDigit || isDigit(c);
    badDate = anyDigit && textToDate(buffer(), runtime().sets.dateFormat(), runtime().sets.epoch()).empty();
}

// A second call while focused does nothing, so `original` keeps the value from when editing began.
// Numbers are replaced by the first key typed whatever the picture says.
void GetBuffer::SetFocus() {
    if (hasFocus()) return;
    hasFocus = true;
    original = varGet();
    build(false);
    changed = false;
    rejected = false;
    typeOut = false;
    clear = picture_.clearOnFirstKey || type().view() == "N";
}

// Stores nothing: the text is rebuilt from the block's value, so Assign() must come before it. pos
// is zeroed last because build() sets it to at least 1.
void GetBuffer::KillFocus() {
    hasFocus = false;
    clear = false;
    typeOut = false;
    build(false);
    pos = 0;
}

void GetBuffer::Reset() {
    build(false);
    typeOut = false;
}

void GetBuffer::UpdateBuffer() {
    build(true);
}

// For template "999,999.99" the text "  1,234.50" loses its blanks and comma, keeps the point at
// place 8 and reads as 1234.5 with width 10.
Value GetBuffer::UnTransform() {
    std::string s = buffer().str();
    std::string_view t = type().view();
    if (t == "N") {
        // Swaps the separators so that the point is the decimal mark below: "1.234,50" becomes
        // "1,234.50".
        if (picture_.european)
            for (char& c : s)
                c = c == ',' ? '.' : c == '.' ? ',' : c;
        std::string number;
        // Starts from the flag, so a number stays negative even where its text shows no sign.
        bool negative = minus();
        for (std::size_t i = 0; i < s.size(); ++i) {
            char c = s[i];
            // The digits, and the decimal point where the picture has it or where it has none.
            if (isDigit(c) || (c == '.' && (i + 1 == static_cast<std::size_t>(decPos()) || decPos() == 0)))
                number += c;
            else if (c == '-' || (c == '(' && picture_.parentheses))
                negative = true;
        }
        NumberLayout layout = numberLayout(mask_);
        // A field with no digits left reads as zero.
        double value = number.empty() ? 0 : std::strtod(number.c_str(), nullptr);
        if (negative) value = -value;
        // The bound keeps the cast inside the 64-bit range; a larger whole number stays a double.
        if (layout.decimals == 0 && std::fabs(value) < 9.2e18)
            return Value::integer(static_cast<std::int64_t>(value), static_cast<int>(mask_.size()));
        return Value::number(value, static_cast<int>(mask_.size()), layout.decimals);
    }
    if (t == "D") return textToDate(buffer(), runtime().sets.dateFormat(), runtime().sets.epoch());
    if (t == "L") {
        // T, Y or S in the first editable place means true; anything else, a blank included, means
        // false.
        long long p = firstEditable();
        char c = p ? upperChar(s[static_cast<std::size_t>(p - 1)]) : ' ';
        return c == 'T' || c == 'Y' || c == 'S';
    }
    std::string out;
    // In this case literals are left out of the value: "12/34" under "99/99" gives "1234".
    // Otherwise they are part of it.
    if (picture_.hasMask() && picture_.insertLiterals) {
        for (long long p = 1; p <= static_cast<long long>(s.size()); ++p)
            if (editable(p)) out += s[static_cast<std::size_t>(p - 1)];
    } else {
        out = s;
    }
    // A text longer than the picture keeps the rest of its characters.
    Value old = original();
    // With original "ABCDEFGH" and "xyz" in the buffer, the result is "xyzDEFGH".
    if (old.isText() && old.text().size() > out.size()) out += old.text().view().substr(out.size());
    return Text(out);
}

// The date is checked again because scripts can write `buffer` directly. A bad date leaves the
// stored value alone, with badDate set.
void GetBuffer::Assign() {
    if (!hasFocus()) return;
    checkDate();
    if (badDate()) return;
    varPut(UnTransform());
}

void GetBuffer::Undo() {
    if (!hasFocus()) return;
    varPut(original());
    build(false);
    changed = false;
}

// Besides judging the character it may change it to upper case, so the caller must store `c` as it
// comes back.
bool GetBuffer::accepts(long long place, char& c) const {
    char t = templateAt(place);
    std::string_view kind = type().view();
    if (kind == "N") {
        if (isDigit(c)) return true;
        // A sign or blank needs a '9' or '#' place; a digit was accepted above on any place.
        return (t == '9' || t == '#') && (c == '-' || c == ' ');
    }
    if (kind == "D") return isDigit(c) || c == ' ';
    // An 'L' or 'Y' place follows the logical rule even inside a text. 'Y' refuses T and F.
    if (kind == "L" || t == 'L' || t == 'Y') {
        char u = upperChar(c);
        bool ok = t == 'Y' ? (u == 'Y' || u == 'N' || u == 'S')
                           : (u == 'T' || u == 'F' || u == 'Y' || u == 'N' || u == 'S');
        if (ok) c = u;
        return ok;
    }
    bool ok = true;
    switch (t) {
    case 'A':
        ok = isAlphaChar(c) || c == ' ';
        break;
    case 'N':
        ok = isAlphaChar(c) || isDigit(c) || c == ' ';
        break;
    case '9':
    case '#':
        ok = isDigit(c) || c == '-' || c == '+' || c == ' ' || c == '.';
        break;
    default:
        break;
    }
    if (ok && (t == '!' || picture_.upper)) c = upperChar(c);
    return ok;
}

void GetBuffer::typeChar(char c, bool insert) {
    if (!hasFocus()) return;
    // Either separator moves to the decimals instead of being stored, whichever one the picture
    // shows.
    if (type().view() == "N" && (c == '.' || c == ',') && decPos() > 0) {
        ToDecPos();
        return;
    }
    // The old content goes only if the cursor has not passed the first place. The sign flag goes
    // too, or the new number would inherit it.
    if (clear() && pos() <= firstEditable()) {
        pos = firstEditable();
        DelEnd();
        if (type().view() == "N") minus = false;
    }
    clear = false;
    // On a literal the character goes to the next editable place.
    long long place = editable(pos()) ? pos() : nextEditable(pos());
    if (place == 0) {
        typeOut = true;
        return;
    }
    if (!accepts(place, c)) {
        rejected = true;
        return;
    }
    rejected = false;
    if (type().view() == "N" && c == '-') minus = true;
    std::string s = buffer().str();
    if (insert) {
        // Works from the end so nothing is overwritten before it is copied. The run's last
        // character drops out: X typed at place 2 of "ABCD" gives "AXBC".
        long long end = runEnd(place);
        for (long long p = end; p > place; --p)
            s[static_cast<std::size_t>(p - 1)] = s[static_cast<std::size_t>(p - 2)];
    }
    s[static_cast<std::size_t>(place - 1)] = c;
    buffer = Text(s);
    changed = true;
    long long next = nextEditable(place + 1);
    // After the last place the cursor stays there and typeOut reports it.
    if (next == 0) {
        pos = place;
        typeOut = true;
    } else {
        pos = next;
        typeOut = false;
    }
    checkDate();
}

// Characters are judged one by one, so a refused one does not stop those after it.
void GetBuffer::Insert(const Text& c) {
    for (char ch : c.view())
        typeChar(ch, true);
}

void GetBuffer::OverStrike(const Text& c) {
    for (char ch : c.view())
        typeChar(ch, false);
}

// Looks forward first, then back; with no editable place the cursor stays where it was.
void GetBuffer::SetPosition(long long position) {
    clear = false;
    typeOut = false;
    long long p = editable(position) ? position : nextEditable(position);
    if (p == 0) p = previousEditable(position);
    if (p) pos = p;
}

void GetBuffer::Left() {
    clear = false;
    typeOut = false;
    long long p = previousEditable(pos() - 1);
    if (p) pos = p;
}

// On the last place the cursor stays and typeOut is set, as after typing there.
void GetBuffer::Right() {
    clear = false;
    long long p = nextEditable(pos() + 1);
    if (p) {
        pos = p;
        typeOut = false;
    } else {
        typeOut = true;
    }
}

void GetBuffer::Home() {
    clear = false;
    typeOut = false;
    if (long long p = firstEditable()) pos = p;
}

// End: after the last character that is not blank, or on the last place when the buffer is full.
void GetBuffer::End() {
    clear = false;
    typeOut = false;
    std::string_view s = buffer().view();
    long long last = lastEditable();
    long long p = last;
    while (p >= 1 && (!editable(p) || s[static_cast<std::size_t>(p - 1)] == ' '))
        --p;
    // "ABC  " puts the cursor on 4, a full "ABCDE" on 5, and a blank buffer on the first place.
    long long target = p == 0 ? firstEditable() : nextEditable(p + 1);
    pos = target ? target : last;
}

// Skips blanks, then goes to the start of the word: in "one two", from 7 to 5 and from 5 to 1.
// Literals do not separate words.
void GetBuffer::WordLeft() {
    clear = false;
    typeOut = false;
    std::string_view s = buffer().view();
    long long p = pos() - 1;
    while (p > 1 && s[static_cast<std::size_t>(p - 1)] == ' ')
        --p;
    while (p > 1 && s[static_cast<std::size_t>(p - 2)] != ' ')
        --p;
    SetPosition(std::max(1LL, p));
}

void GetBuffer::WordRight() {
    clear = false;
    typeOut = false;
    std::string_view s = buffer().view();
    auto size = static_cast<long long>(s.size());
    long long p = pos();
    while (p <= size && s[static_cast<std::size_t>(p - 1)] != ' ')
        ++p;
    while (p <= size && s[static_cast<std::size_t>(p - 1)] == ' ')
        ++p;
    // With no further word the cursor goes to the end of the buffer.
    if (p > size) p = size;
    SetPosition(p);
}

void GetBuffer::Delete() {
    if (!hasFocus() || !editable(pos())) return;
    clear = false;
    std::string s = buffer().str();
    long long place = pos();
    long long end = runEnd(place);
    // Without this UnTransform() would still return a negative number after its sign was deleted.
    if (type().view() == "N" && s[static_cast<std::size_t>(place - 1)] == '-') minus = false;
    // Closes the gap within the run: deleting place 1 of "12/34" gives "2 /34".
    for (long long p = place; p < end; ++p)
        s[static_cast<std::size_t>(p - 1)] = s[static_cast<std::size_t>(p)];
    s[static_cast<std::size_t>(end - 1)] = ' ';
    buffer = Text(s);
    changed = true;
    checkDate();
}

// Steps back over literals to the previous editable place, then deletes there.
void GetBuffer::BackSpace() {
    if (!hasFocus()) return;
    long long p = previousEditable(pos() - 1);
    if (p == 0) return;
    pos = p;
    Delete();
}

// Blanks all runs from the cursor on, not just the current one, and leaves literals standing.
void GetBuffer::DelEnd() {
    if (!hasFocus()) return;
    std::string s = buffer().str();
    for (long long p = std::max(1LL, pos()); p <= static_cast<long long>(s.size()); ++p)
        if (editable(p)) s[static_cast<std::size_t>(p - 1)] = ' ';
    buffer = Text(s);
    changed = true;
    checkDate();
}

// The digits typed before the point are laid out as the whole part, and the cursor goes to the
// first decimal.
void GetBuffer::ToDecPos() {
    if (!hasFocus() || type().view() != "N" || decPos() == 0) return;
    if (clear()) {
        pos = firstEditable();
        DelEnd();
        clear = false;
    }
    Value v = UnTransform();
    // Uses mask_ so that a number without a picture template keeps its default one, and switches
    // blankZero off as build() does under focus.
    Picture shown = picture_;
    shown.mask = mask_;
    shown.blankZero = false;
    buffer = transform(v, shown);
    changed = true;
    SetPosition(decPos() + 1);
}

namespace {

// Hands the value back to the script, since varPut() returns nothing.
Value varPutMethod(GetBuffer& get, Value value) {
    get.varPut(value);
    return value;
}

} // namespace

void bindGetBuffer(Runtime& rt) {
    rt.defineClass<GetBuffer>("GET")
        .member("block", &GetBuffer::block)
        .member("name", &GetBuffer::name)
        .member("picture", &GetBuffer::picture)
        .member("buffer", &GetBuffer::buffer)
        .member("pos", &GetBuffer::pos)
        .member("type", &GetBuffer::type)
        .member("hasFocus", &GetBuffer::hasFocus)
        .member("changed", &GetBuffer::changed)
        .member("rejected", &GetBuffer::rejected)
        .member("typeOut", &GetBuffer::typeOut)
        .member("badDate", &GetBuffer::badDate)
        .member("clear", &GetBuffer::clear)
        .member("minus", &GetBuffer::minus)
        .member("decPos", &GetBuffer::decPos)
        .member("original", &GetBuffer::original)
        .member("row", &GetBuffer::row)
        .member("col", &GetBuffer::col)
        .member("colorSpec", &GetBuffer::colorSpec)
        .member("cargo", &GetBuffer::cargo)
        .member("preBlock", &GetBuffer::preBlock)
        .member("postBlock", &GetBuffer::postBlock)
        .member("exitState", &GetBuffer::exitState)
        .method("VarGet", &GetBuffer::varGet)
        .method("VarPut", &varPutMethod)
        .method("SetFocus", &GetBuffer::SetFocus)
        .method("KillFocus", &GetBuffer::KillFocus)
        .method("Reset", &GetBuffer::Reset)
        .method("UpdateBuffer", &GetBuffer::UpdateBuffer)
        .method("Assign", &GetBuffer::Assign)
        .method("Undo", &GetBuffer::Undo)
        .method("UnTransform", &GetBuffer::UnTransform)
        .method("Insert", &GetBuffer::Insert)
        .method("OverStrike", &GetBuffer::OverStrike)
        .method("Left", &GetBuffer::Left)
        .method("Right", &GetBuffer::Right)
        .method("Home", &GetBuffer::Home)
        .method("End", &GetBuffer::End)
        .method("WordLeft", &GetBuffer::WordLeft)
        .method("WordRight", &GetBuffer::WordRight)
        .method("BackSpace", &GetBuffer::BackSpace)
        .method("Delete", &GetBuffer::Delete)
        .method("DelLeft", &GetBuffer::DelLeft)
        .method("DelRight", &GetBuffer::DelRight)
        .method("DelEnd", &GetBuffer::DelEnd)
        .method("ToDecPos", &GetBuffer::ToDecPos);
    // GetNew(row, col, block, name, picture, colour): a new GET over a get/set block.
    rt.function("GETNEW", [](long long row, long long col, const Value& block, const Text& name,
                             const Value& picture, const Value& colour) {
        auto get = make<GetBuffer>();
        get->row = row;
        get->col = col;
        get->block = block;
        get->name = name;
        get->picture = picture;
        get->colorSpec = colour;
        // Block and picture must be set by now, as this evaluates the block and renders the value.
        get->Reset();
        // Reset() leaves the cursor on a place; 0 marks a GET not yet being edited, as after
        // KillFocus().
        get->pos = 0;
        return Value(get);
    });
}

} // namespace xb
