// The serialised form of the owner-drawn menus (Save, Load): the window objects' record form.
//
// An object is "O", a 2-byte length of what follows, a 2-byte class-name length, the class name,
// a 2-byte count, and per property that differs from a new object's: a 2-byte name length, the
// name, then the value: a type letter, a 2-byte length and the value's text ("T"/"F" for
// logicals); an array is "A", a 2-byte length (its elements' bytes + 2), a 2-byte count and the
// elements; an object is its own record. Lengths are little-endian.
//
// Reading is strict: a record that ends early or names a class other than the menus' is an error,
// and nothing is made from it (a record names the class to build, so only ours may be named).
// Readers take "T"/"F" and ".T."/".F.". A length over 32767 cannot be written: Save raises.
#include "platform/xbase/error.h"
#include "platform/xbase/number_text.h"
#include "ui/c5menu.h"

namespace ui {

namespace {

[[noreturn]] void recordError(const char* operation, const char* what) {
    xb::ErrorInfo e;
    e.genCode = xb::EG_ARG;
    e.subsystem = "BRIVANT";
    e.operation = operation;
    e.description = what;
    xb::fail(e);
}

Text i2(std::size_t n) {
    if (n > 32767) recordError("SAVE", "Registro de más de 32767 bytes");
    char b[2] = {char(n & 0xFF), char((n >> 8) & 0xFF)};
    return Text(std::string_view(b, 2));
}

Text valueRecord(const Value& v);

Text arrayRecord(const xb::Array& a) {
    Text elements;
    for (std::size_t i = 0; i < a.size(); ++i)
        elements += valueRecord(a[i]);
    return Text("A") + i2(elements.size() + 2) + i2(a.size()) + elements;
}

Text valueRecord(const Value& v) {
    if (v.isArray()) return arrayRecord(v.array());
    if (v.isObject()) {
        if (auto* m = dynamic_cast<TC5Menu*>(v.object())) return m->Save();
        if (auto* i = dynamic_cast<TMenuItemC5*>(v.object())) return i->Save();
        return Text("C") + i2(0);
    }
    if (v.isLogical()) return Text("L") + i2(1) + (v.logical() ? "T" : "F");
    if (v.isNumber()) {
        Text n = xb::formatNumber(v, xb::defaultWidth(v), xb::shownDecimals(v)).trimmed();
        return Text("N") + i2(n.size()) + n;
    }
    Text t = v.isText() ? v.text() : Text();
    return Text("C") + i2(t.size()) + t;
}

Text objectRecord(const Text& className, const std::vector<std::pair<const char*, Value>>& entries) {
    Text body;
    for (const auto& [name, value] : entries)
        body += i2(std::string_view(name).size()) + name + valueRecord(value);
    Text tail = i2(className.size()) + className + i2(entries.size()) + body;
    return Text("O") + i2(tail.size()) + tail;
}

// A reader over a record that refuses to read past its end.
struct Reader {
    std::string_view bytes;
    std::size_t at = 0;
    std::size_t need(std::size_t n) {
        if (at + n > bytes.size()) recordError("LOAD", "Registro incompleto");
        std::size_t was = at;
        at += n;
        return was;
    }
    int i2() {
        std::size_t p = need(2);
        return int(std::int16_t(std::uint16_t(std::uint8_t(bytes[p])) |
                                std::uint16_t(std::uint8_t(bytes[p + 1])) << 8));
    }
    // The next n bytes, as a view into the record (which outlives every reader over it).
    std::string_view slice(int n) {
        if (n < 0) recordError("LOAD", "Longitud negativa en el registro");
        return bytes.substr(need(std::size_t(n)), std::size_t(n));
    }
    Text take(int n) { return Text(slice(n)); }
    char letter() { return bytes[need(1)]; }
};

Value readObject(Reader& r);

// A value whose type letter has been read.
Value readValue(Reader& r, char type) {
    switch (type) {
    case 'A': {
        int length = r.i2();
        Reader inner{r.slice(length)};
        // The element data of an array record: its count, then the elements.
        int count = inner.i2();
        xb::Array a;
        for (int i = 0; i < count; ++i)
            a.append(readValue(inner, inner.letter()));
        return Value(a);
    }
    case 'O':
        return readObject(r);
    case 'L': {
        Text t = r.take(r.i2()).upper();
        return Value(t == "T" || t == ".T.");
    }
    case 'N': {
        std::vector<Value> a{Value(r.take(r.i2()))};
        return xb::runtime().call("VAL", xb::Args(a));
    }
    case 'C':
        return Value(r.take(r.i2()));
    default:
        r.take(r.i2()); // dates and other kinds are not part of a menu
        return Value();
    }
}

struct Entries {
    Text className;
    std::vector<std::pair<Text, Value>> values;
};

// The rest of an object record after its "O".
Entries readEntries(Reader& r) {
    int length = r.i2();
    Reader body{r.slice(length)};
    Entries e;
    e.className = body.take(body.i2()).upper();
    int count = body.i2();
    for (int i = 0; i < count; ++i) {
        Text name = body.take(body.i2());
        char type = body.letter();
        e.values.emplace_back(name, readValue(body, type));
    }
    return e;
}

Value newObject(const char* className) {
    std::vector<Value> none;
    return xb::runtime().call(className, xb::Args(none));
}

Value readObject(Reader& r) {
    Entries e = readEntries(r);
    if (e.className == "TMENUITEMC5") {
        Value item = newObject("TMENUITEMC5");
        auto* it = dynamic_cast<TMenuItemC5*>(item.object());
        std::vector<Value> none;
        it->New(xb::Args(none));
        it->lSeparator = false;
        for (auto& [name, value] : e.values) {
            const Text n = name.upper();
            if (n == "CCAPTION")
                it->cPrompt = value.isText() ? value.text() : Text();
            else if (n == "CMSG")
                it->cMsg = value.isText() ? value.text() : Text();
            else if (n == "CVARNAME")
                it->cVarName = value.isText() ? value.text() : Text();
            else if (n == "LACTIVE")
                it->lActive = value.isLogical() && value.logical();
            else if (n == "LBREAK")
                it->lBreak = value.isLogical() && value.logical();
            else if (n == "LCHECKED")
                it->lChecked = value.isLogical() && value.logical();
            else if (n == "NID" && value.isNumber() && !menuItemById(value.integer())) {
                // The stored id, unless another live item has it.
                forgetMenuItem(*it);
                releaseMenuId(it->nId());
                it->nId = value.integer();
                trackMenuItem(*it);
            }
        }
        it->lSeparator = it->cPrompt().empty();
        return item;
    }
    if (e.className == "TC5MENU") {
        Value menu = newObject("TC5MENU");
        auto* m = dynamic_cast<TC5Menu*>(menu.object());
        std::vector<Value> popup{Value(true)};
        m->New(xb::Args(popup));
        for (auto& [name, value] : e.values) {
            if (name.upper() == "CVARNAME") m->cVarName = value.isText() ? value.text() : Text();
            if (name.upper() == "AITEMS" && value.isArray())
                for (const Value& item : value.array())
                    if (dynamic_cast<TMenuItemC5*>(item.object())) m->Add(item, Value());
        }
        return menu;
    }
    recordError("LOAD", "Clase no permitida en un registro de menú");
}

Entries entriesOfRecord(const Text& record, const char* className) {
    Reader r{record.view()};
    if (r.letter() != 'O') recordError("LOAD", "El registro no es de un objeto");
    Entries e = readEntries(r);
    if (e.className != className) recordError("LOAD", "El registro es de otra clase");
    return e;
}

} // namespace

Text TMenuItemC5::Save() {
    std::vector<std::pair<const char*, Value>> entries;
    // Only what differs from a new item: a new item has no caption, message or name, is active
    // and neither broken nor checked; its id is always its own.
    if (!cPrompt().empty()) entries.emplace_back("cCaption", Value(cPrompt()));
    if (!cMsg().empty()) entries.emplace_back("cMsg", Value(cMsg()));
    if (!cVarName().empty()) entries.emplace_back("cVarName", Value(cVarName()));
    if (!lActive()) entries.emplace_back("lActive", Value(false));
    if (lBreak()) entries.emplace_back("lBreak", Value(true));
    if (lChecked()) entries.emplace_back("lChecked", Value(true));
    entries.emplace_back("nId", Value(nId()));
    return objectRecord("TMENUITEMC5", entries);
}

void TMenuItemC5::Load(const Text& record) {
    Entries e = entriesOfRecord(record, "TMENUITEMC5");
    for (auto& [name, value] : e.values) {
        const Text n = name.upper();
        if (n == "CCAPTION" && value.isText())
            SetPrompt(value.text());
        else if (n == "CMSG")
            cMsg = value.isText() ? value.text() : Text();
        else if (n == "CVARNAME")
            cVarName = value.isText() ? value.text() : Text();
        else if (n == "LACTIVE" && value.isLogical())
            value.logical() ? Enable() : Disable();
        else if (n == "LBREAK")
            lBreak = value.isLogical() && value.logical();
        else if (n == "LCHECKED" && value.isLogical())
            SetCheck(value.logical());
    }
}

Text TC5Menu::Save() {
    std::vector<std::pair<const char*, Value>> entries;
    xb::Array list = items();
    if (!list.empty()) entries.emplace_back("aItems", Value(list));
    if (!cVarName().empty()) entries.emplace_back("cVarName", Value(cVarName()));
    return objectRecord("TC5MENU", entries);
}

void TC5Menu::Load(const Text& record) {
    Entries e = entriesOfRecord(record, "TC5MENU");
    for (auto& [name, value] : e.values) {
        if (name.upper() == "CVARNAME") cVarName = value.isText() ? value.text() : Text();
        if (name.upper() == "AITEMS" && value.isArray())
            for (const Value& item : value.array())
                if (dynamic_cast<TMenuItemC5*>(item.object())) Add(item, Value());
    }
}

} // namespace ui
