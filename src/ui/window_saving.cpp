// Saved window objects: the binary record of the members that differ from a new object of the
// same class (Save, SaveFile, OREAD, Load, LoadFile, ASAVE, AREAD) and the readable text form
// (SaveToText, ATOTEXT). Lengths and counts are 2-byte little-endian signed integers, so a record
// whose length would pass 32767 is refused before anything is written, and a record that ends
// before its lengths say is an error, never read past its end.
#include "platform/host/path.h"
#include "platform/kit/window.h"
#include "platform/xbase/calendar_names.h"
#include "platform/xbase/error.h"
#include "platform/xbase/operators.h"
#include "ui/control.h"
#include "ui/font.h"
#include "ui/saved_records.h"
#include "ui/settings.h"
#include "ui/window_table.h"

#include <functional>
#include <map>

namespace ui {

namespace {

// The largest value a signed 2-byte length can hold. Nested records count toward the lengths
// around them, so this also bounds a whole saved object or array.
constexpr std::size_t kMaxLength = 32767;

Value call(std::string_view function, std::vector<Value> args = {}) {
    return xb::runtime().call(function, Args(args));
}
Value send(const Value& to, std::string_view message, std::vector<Value> args = {}) {
    return xb::runtime().send(to, message, Args(args));
}

// Raises an argument error under the caller's operation name and does not return, so the checks
// that call it need no fallback value.
[[noreturn]] void recordError(std::string_view operation, std::string_view what) {
    xb::ErrorInfo e;
    e.genCode = xb::EG_ARG;
    e.subCode = 3101;
    e.subsystem = "TWINDOW";
    e.operation = Text(operation);
    e.description = Text(what);
    xb::fail(e);
}

// Encodes a length or count with the low byte first: 300 is 0x012C and becomes the bytes 2C 01.
// Anything above kMaxLength raises, because it would read back as a negative number.
Text int16(std::size_t n, std::string_view operation) {
    if (n > kMaxLength) recordError(operation, "the saved record is longer than 32767 bytes");
    char b[2] = {char(n & 0xFF), char((n >> 8) & 0xFF)};
    return Text(std::string_view(b, 2));
}

// Reads a record from its start; every read is checked against the end.
class Reader {
public:
    // The reader holds its own Text, so a temporary record may be passed in. The operation name is
    // only a view and must outlive the reader.
    Reader(const Text& data, std::string_view operation)
        : data_(data)
        , op_(operation) {}
    std::size_t left() const { return data_.size() - at_; }
    char letter() { return take(1).view()[0]; }
    std::size_t count() {
        Text b = take(2);
        // The bytes go through unsigned char because a plain char of 0x80 or more could be
        // sign-extended and spoil the high byte when the two are combined.
        const auto lo = static_cast<unsigned char>(b.view()[0]), hi = static_cast<unsigned char>(b.view()[1]);
        // The narrowing to 16 bits brings the sign back: 2C 01 gives 300, while FF FF gives -1 and
        // is refused below.
        const int n = std::int16_t(lo | (hi << 8));
        if (n < 0) recordError(op_, "the saved record has a negative length");
        return std::size_t(n);
    }
    Text take(std::size_t n) {
        // Comparing with what is left, instead of adding n to the position, cannot overflow. It
        // also keeps at_ within the data, so left() does not wrap below zero.
        if (n > left()) recordError(op_, "the saved record is truncated");
        Text t = data_.substr(at_, n);
        at_ += n;
        return t;
    }

private:
    Text data_;
    std::string_view op_;
    std::size_t at_ = 0;
};

// A date in the current date format, with its century, so that reading it back gives the same day.
Text dateText(xb::Date d) {
    // The format is searched in an upper-case copy but changed in the original. Both have the same
    // length, so a position found in one fits the other: dd/mm/yy becomes dd/mm/yyyy, and a format
    // that already has four year digits stays as it is.
    std::string format(xb::runtime().sets.dateFormat().view());
    std::string upper = format;
    for (char& ch : upper)
        ch = char(std::toupper(static_cast<unsigned char>(ch)));
    if (upper.find("YYYY") == std::string::npos)
        if (auto at = upper.find("YY"); at != std::string::npos) format.replace(at, 2, "yyyy");
    return xb::dateToText(d, Text(format));
}

// Declared ahead because values, arrays and objects nest: valueRecord calls arrayRecord and
// objectRecord, and both call it back for what they contain.
Text valueRecord(const Value& v);

// The body is built first, since its length is written before it. An array holding only the text
// "ab" has a 7-byte body, 01 00 C 02 00 a b, and a 10-byte record once the letter A and the length
// 07 00 are in front.
Text arrayRecord(const xb::Array& a) {
    Text body = int16(a.size(), "ASAVE");
    for (std::size_t i = 0; i < a.size(); ++i)
        body += valueRecord(a[i]);
    return Text("A") + int16(body.size(), "ASAVE") + body;
}

Text objectRecord(xb::Object& o);

// Every record that comes out of here has the same head, one type letter and a 2-byte length, so a
// reader can step over a value without knowing its type. An empty result means that the value has
// no saved form, and objectRecord leaves such a member out.
Text valueRecord(const Value& v) {
    if (v.isArray()) return arrayRecord(v.array());
    if (v.isObject()) return objectRecord(*v.object());
    Text data;
    char type = 'C';
    if (v.isText()) {
        data = v.text();
    } else if (v.isNumber()) {
        type = 'N';
        // STR pads the number on the left, and ALLTRIM takes the padding off, so 10 is stored as
        // the two characters 10. VAL turns them back into a number in fromRecord.
        data = call("ALLTRIM", {call("STR", {v})}).text();
    } else if (v.isLogical()) {
        type = 'L';
        data = v.logical() ? Text(".T.") : Text(".F.");
    } else if (v.isDate()) {
        type = 'D';
        data = dateText(v.date());
    } else if (v.isNil()) {
        // NIL has a letter and a zero length but no data, so it still fills its place in an array.
        type = 'U';
    } else {
        return Text(); // blocks and the like are not saved
    }
    return Text(std::string_view(&type, 1)) + int16(data.size(), "SAVE") + data;
}

Value fromRecord(char type, const Text& data, std::string_view operation);

// Reads the element count and then that many records, the reverse of the body that arrayRecord
// builds. The caller has already taken the letter A and the total length.
xb::Array readArray(Reader& r, std::string_view operation) {
    const std::size_t n = r.count();
    xb::Array out;
    for (std::size_t i = 0; i < n; ++i) {
        const char type = r.letter();
        const Text data = r.take(r.count());
        out.append(fromRecord(type, data, operation));
    }
    return out;
}

Value readObject(const Text& fromNameLength);

Value fromRecord(char type, const Text& data, std::string_view operation) {
    switch (type) {
    case 'A': {
        // The nested array gets a reader over its own data only, so a wrong length inside it
        // cannot run into the values that follow.
        Reader r(data, operation);
        Value a(readArray(r, operation));
        return a;
    }
    case 'O':
        return readObject(data);
    case 'C':
        return Value(data);
    case 'L':
        return Value(data == ".T." || data == "T");
    case 'N':
        return call("VAL", {Value(data)});
    case 'D':
        return call("CTOD", {Value(data)});
    // The letter U and any unknown letter give NIL. The caller has already taken the data by its
    // length, so the next record is still found in the right place.
    default:
        return Value();
    }
}

// The names a class saves: its aProperties, and the first element of each aEvents row.
std::vector<Text> namesOf(const xb::Object& o, const char* which, bool firstOfRow) {
    std::vector<Text> names;
    Value list = classMember(o, which);
    if (!list.isArray()) return names;
    for (std::size_t i = 0; i < list.array().size(); ++i) {
        Value n = list.array()[i];
        if (firstOfRow) n = n.isArray() && n.array().size() > 0 ? n.array()[0] : Value();
        if (n.isText()) names.push_back(n.text());
    }
    return names;
}

// A new object of the same class, made without disturbing the default window or its controls.
struct Reference {
    Value object;
    explicit Reference(const xb::Object& like) {
        // Making it leaves no trace: the default window, its controls, the control ids and the
        // settings' dialog flags are as they were.
        const Value keepDefault = defaultWindow();
        const long long keepId = controlIdCounter(Args());
        const Value keepDialog = lDialog.value(), keepKeyOn = lKeyOn.value();
        auto* parent = keepDefault.isObject() ? dynamic_cast<TWindow*>(keepDefault.object()) : nullptr;
        // The number of controls before New runs. Controls that New appends are cut off again by
        // resizing to this count, which is zero if the window had no control array yet.
        const std::size_t controls =
            parent && parent->aControls.value().isArray() ? parent->aControls.value().array().size() : 0;
        object = send(call(like.className().view()), "New");
        if (parent && parent->aControls.value().isArray()) parent->aControls.value().array().resize(controls);
        setDefaultWindow(keepDefault);
        setControlIdCounter(keepId);
        lDialog.setValue(keepDialog);
        lKeyOn.setValue(keepKeyOn);
    }
    // The object was made only for comparison, so its window is destroyed, or its font ended, as
    // soon as the comparison is over. An object that is neither is simply let go.
    ~Reference() {
        auto* w = object.isObject() ? dynamic_cast<TWindow*>(object.object()) : nullptr;
        if (w && kit::isWindow(w->handle()))
            kit::destroyWindow(w->handle());
        else if (object.isObject() && dynamic_cast<TFont*>(object.object()))
            send(object, "End");
    }
};

// A member's value (or a reading method's, as nWidth), NIL when the class has neither.
Value memberValue(xb::Object& o, const Text& name) {
    xb::Symbol* s = xb::runtime().symbol(name.view());
    if (!o.klass() || !o.klass()->find(s)) return o.get(s);
    return xb::runtime().send(Value(xb::Ref<xb::Object>(&o)), s, {});
}

// Saves only what New would not restore by itself, so reading depends on New giving the same
// defaults again. Event members are not compared with the new object: each one that holds a
// non-empty text is written.
Text objectRecord(xb::Object& o) {
    const Text cls = o.className();
    Text body;
    std::size_t entries = 0;
    {
        // The inner block ends the reference object, and any window it made, before the event
        // members are read.
        Reference ref(o);
        for (const Text& name : namesOf(o, "aProperties", false)) {
            const Value mine = memberValue(o, name);
            // If the class's New returned no object, the comparison is with NIL, and each listed
            // member that is not NIL counts as changed.
            const Value theirs = ref.object.isObject() ? memberValue(*ref.object.object(), name) : Value();
            if (xb::exactEqual(mine, theirs)) continue;
            Text value = valueRecord(mine);
            if (value.empty()) continue;
            // One entry is the name's length, the name and the value's record. A member cMsg
            // holding "ab" takes 11 bytes: 04 00 cMsg C 02 00 ab.
            body += int16(name.size(), "SAVE") + name + value;
            ++entries;
        }
    }
    for (const Text& name : namesOf(o, "aEvents", true)) {
        const Value v = memberValue(o, name);
        if (!v.isText() || v.text().empty()) continue; // event members hold a method's name
        body += int16(name.size(), "SAVE") + name + "C" + int16(v.text().size(), "SAVE") + v.text();
        ++entries;
    }
    // The entry count stands before the entries but is known only after them, so the head is put
    // together last.
    Text rest = int16(cls.size(), "SAVE") + cls + int16(entries, "SAVE") + body;
    return Text("O") + int16(rest.size(), "SAVE") + rest;
}

// Expects a record from its entry count on, without letter, total length or class name. The
// entries keep their saved order.
std::vector<std::pair<Text, Value>> entriesOf(const Text& record, std::string_view operation) {
    Reader r(record, operation);
    const std::size_t n = r.count();
    std::vector<std::pair<Text, Value>> entries;
    for (std::size_t i = 0; i < n; ++i) {
        const Text name = r.take(r.count());
        const char type = r.letter();
        const Text data = r.take(r.count());
        Value v = fromRecord(type, data, operation);
        // The entry has been read in full by now, so skipping it leaves the reader at the next
        // name. A NIL entry is dropped here, and the member keeps the value it already has.
        if (type != 'A' && type != 'O' && type != 'C' && type != 'L' && type != 'N' && type != 'D') continue;
        entries.emplace_back(name, std::move(v));
    }
    return entries;
}

// Sets each entry of a record (from its entry count on) on the object through "_" + name.
void loadInto(const Value& object, const Text& record) {
    for (auto& [name, value] : entriesOf(record, "LOAD"))
        send(object, (Text("_") + name).view(), {value});
}

// Keyed by upper-case class name. A finisher takes the place of loadInto, so it has to set the
// members itself; the lookup uses the exact class name, and a derived class needs an entry of its
// own.
std::map<Text, std::function<void(const Value&, const SavedEntries&)>>& readFinishers() {
    static std::map<Text, std::function<void(const Value&, const SavedEntries&)>> finishers;
    return finishers;
}

// OREAD: the record from its class-name length on. Only a class's own function makes the object.
Value readObject(const Text& data) {
    Reader r(data, "OREAD");
    const Text cls = r.take(r.count());
    // Checked before the name is called as a function, so a record cannot make an arbitrary
    // function run.
    if (!xb::runtime().findClass(cls.trimmed().view()))
        recordError("OREAD", "the saved record names no class");
    Value object = send(call(cls.trimmed().view()), "New");
    const Text rest = r.take(r.left());
    auto& finishers = readFinishers();
    if (auto f = finishers.find(cls.trimmed().upper()); f != finishers.end())
        f->second(object, entriesOf(rest, "OREAD"));
    else
        loadInto(object, rest);
    // A font is made again from the attributes it was saved with, so that it has a kit font.
    if (auto* f = object.isObject() ? dynamic_cast<TFont*>(object.object()) : nullptr) {
        // The arguments of the font's New by position; the places not filled here stay NIL.
        std::vector<Value> a(17);
        a[0] = Value(f->cFaceName());
        a[1] = Value(f->nInpWidth());
        a[2] = Value(f->nInpHeight());
        a[4] = Value(f->lBold());
        a[7] = Value(f->nWeight());
        a[8] = Value(f->lItalic());
        a[9] = Value(f->lUnderline());
        a[10] = Value(f->lStrikeOut());
        // The attributes are already copied into the argument list, so the first font can be ended
        // before its replacement is made.
        send(object, "End");
        object = send(call("TFONT"), "New", a);
    }
    return object;
}

Text spaces(std::size_t n) {
    return Text(std::string(n, ' '));
}

// Puts the first two letters in upper case and the rest in lower case, so TBUTTON reads TButton.
Text capitalised(const Text& cls) {
    std::string s(cls.view());
    for (std::size_t i = 0; i < s.size(); ++i)
        s[i] = char(i < 2 ? std::toupper(static_cast<unsigned char>(s[i]))
                          : std::tolower(static_cast<unsigned char>(s[i])));
    return Text(s);
}

Text arrayText(const xb::Array& a, const Text& name, std::size_t indent);
Text objectText(xb::Object& o, std::size_t indent);

// Writes one assignment a line with indexes from 1. Values of other kinds, such as blocks and
// dates, give no line, but the index still advances, so later elements keep their true positions.
Text arrayText(const xb::Array& a, const Text& name, std::size_t indent) {
    Text out;
    for (std::size_t i = 0; i < a.size(); ++i) {
        const Value& v = a[i];
        const Text index = Text(std::to_string(i + 1));
        const Text head = spaces(indent) + "::" + name + "[ " + index + " ] = ";
        if (v.isText())
            out += head + "\"" + v.text() + "\"\r\n";
        else if (v.isLogical())
            out += head + (v.logical() ? ".T." : ".F.") + "\r\n";
        else if (v.isNumber())
            out += head + call("ALLTRIM", {call("STR", {v})}).text() + "\r\n";
        else if (v.isNil())
            out += head + "nil\r\n";
        else if (v.isArray())
            out += arrayText(v.array(), name + "[ " + index + " ]", indent + 3);
        else if (v.isObject())
            out += objectText(*v.object(), indent) + "\r\n";
    }
    return out;
}

// An indent above zero marks an object inside another: its name gets the :: prefix and its class
// name is capitalised. No 2-byte lengths are involved, so this form is not held to 32767 bytes.
Text objectText(xb::Object& o, std::size_t indent) {
    const Value varName = memberValue(o, "cVarName");
    Text out = spaces(indent) + "OBJECT " + (indent > 0 ? "::" : "") +
               (varName.isText() && !varName.text().empty() ? varName.text() : Text("noname")) + " AS " +
               (indent > 0 ? capitalised(o.className()) : o.className()) + "\r\n\r\n";
    {
        Reference ref(o);
        for (const Text& name : namesOf(o, "aProperties", false)) {
            const Value mine = memberValue(o, name);
            const Value theirs = ref.object.isObject() ? memberValue(*ref.object.object(), name) : Value();
            if (xb::exactEqual(mine, theirs)) continue;
            if (mine.isText())
                out += spaces(indent) + "   ::" + name + " = \"" + mine.text() + "\"\r\n";
            else if (mine.isArray())
                out += spaces(indent + 3) + "::" + name + " = Array( " +
                       Text(std::to_string(mine.array().size())) + " )\r\n\r\n" +
                       arrayText(mine.array(), name, indent + 3);
            else if (mine.isObject())
                out += Text("\r\n") + objectText(*mine.object(), indent + 3);
            else
                out += spaces(indent) + "   ::" + name + " = " + call("HB_VALTOSTR", {mine}).text() + "\r\n";
        }
    }
    const Value events = classMember(o, "aEvents");
    auto* w = dynamic_cast<TWindow*>(&o);
    const bool hasParent = w && w->hasParent();
    for (std::size_t i = 0; events.isArray() && i < events.array().size(); ++i) {
        const Value row = events.array()[i];
        if (!row.isArray() || row.array().size() == 0 || !row.array()[0].isText()) continue;
        const Value v = memberValue(o, row.array()[0].text());
        if (!v.isText() || v.text().empty()) continue;
        Text params;
        for (std::size_t j = 1; j < row.array().size(); ++j)
            if (row.array()[j].isText()) params += Text(", ") + row.array()[j].text();
        // Elements after the first in an event row are the block's parameter names. A row of
        // bClick, nRow, nCol whose member holds Go gives ::bClick = { | Self, nRow, nCol |
        // ::oWnd:Go( Self, nRow, nCol ) } for a window with a parent; without one, the method is
        // called on :: itself.
        out += spaces(indent) + "   ::" + row.array()[0].text() + " = { | Self" + params + " | " +
               (hasParent ? "::oWnd:" : " ::") + v.text() + "( Self" + params + " ) }\r\n";
    }
    out += Text("\r\n") + spaces(indent) + "ENDOBJECT\r\n";
    return out;
}

} // namespace

Text TWindow::Save() {
    return objectRecord(*this);
}

// Without a name, the file is named after cVarName less its first character, so oWnd gives
// Wnd.ffm. The answer is true when the file was replaced.
Value TWindow::SaveFile(const Value& name) {
    Text file;
    if (name.isText() && !name.text().empty()) {
        file = name.text();
    } else {
        const Text var = cVarName.value().isText() ? cVarName.value().text() : Text();
        file = (var.size() > 1 ? var.substr(1) : Text()) + ".ffm";
    }
    const Text record = Save(); // raises before anything is written when it cannot be saved
    return Value(host::replaceFile(file.view(), record.view()) == 0);
}

Text TWindow::SaveToText(const Value& indent) {
    const long long spaces = indent.isNumber() && indent.integer() > 0 ? indent.integer() : 0;
    // An indent is a few spaces a level: one of thousands would only make a text no memory holds.
    if (spaces > 1024) xb::argumentError("TWINDOW:SAVETOTEXT", 3010);
    return objectText(*this, std::size_t(spaces));
}

// Takes a record from its entry count on, not the whole record that Save returns; LoadFile strips
// the head first.
void TWindow::Load(const Text& record) {
    loadInto(Value(xb::Ref<xb::Object>(this)), record);
}

// A missing file or an empty name shows a message and returns NIL, while a malformed file raises
// an error.
Value TWindow::LoadFile(const Value& name) {
    const Text file = name.isText() ? name.text() : Text();
    if (file.empty() || !host::fileExists(file.view())) {
        call("MSGSTOP", {Value(Text("File not found: ") + file)});
        return Value();
    }
    const Text data = call("MEMOREAD", {Value(file)}).text();
    Reader r(data, "LOADFILE");
    if (r.letter() != 'O') recordError("LOADFILE", "the file holds no saved object");
    // The total length and the class name are read only to step over them. The entries are set on
    // this window whatever class the file names.
    r.count();
    r.take(r.count());
    Load(r.take(r.left()));
    return Value();
}

SavedEntries readSavedEntries(const Text& fromCount, std::string_view operation) {
    return entriesOf(fromCount, operation);
}

// A second registration for the same class replaces the first. It must be in place before a record
// of that class is read.
void finishReadObjects(std::string_view className,
                       std::function<void(const Value&, const SavedEntries&)> finish) {
    readFinishers()[Text(className).upper()] = std::move(finish);
}

// Returns the part from the entry count on, as readSavedEntries and Load expect. The inner reader
// is limited to the stated length, so bytes after the object are ignored.
Text savedBody(const Text& record, std::string_view className, std::string_view operation) {
    Reader r(record, operation);
    if (r.letter() != 'O') recordError(operation, "the record holds no saved object");
    Reader rest(r.take(r.count()), operation);
    if (rest.take(rest.count()).upper().trimmed() != Text(className).upper())
        recordError(operation, "the record holds an object of another class");
    return rest.take(rest.left());
}

void bindWindowSaving(xb::Runtime& rt) {
    bindMenuRecords();
    // OREAD expects the record without its letter and total length, whereas AREAD below takes the
    // whole record that ASAVE returns.
    rt.function("OREAD", [](const Text& record) { return readObject(record); });
    rt.function("ASAVE", [](const xb::Array& a) { return arrayRecord(a); });
    rt.function("AREAD", [](const Text& record) {
        Reader r(record, "AREAD");
        if (r.letter() != 'A') recordError("AREAD", "the saved record holds no array");
        Reader inner(r.take(r.count()), "AREAD");
        return Value(readArray(inner, "AREAD"));
    });
    rt.function("ATOTEXT", [](const xb::Array& a, const Text& name, long long indent) {
        // A negative indent is raised to zero before the conversion, which would otherwise turn -1
        // into an enormous count of spaces.
        return arrayText(a, name, std::size_t(std::max(indent, 0LL)));
    });
}

} // namespace ui
