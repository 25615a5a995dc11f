// The serialised form of the owner-drawn menus (Save, Load): the window objects' record form.
//
// An object is "O", a 2-byte length of what follows, a 2-byte class-name length, the class name,
// a 2-byte count, and per property that differs from a new object's: a 2-byte name length, the
// name, then the value: a type letter, a 2-byte length and the value's text ("T"/"F" for
// logicals); an array is "A", a 2-byte length (its elements' bytes + 2), a 2-byte count and the
// elements; an object is its own record. Lengths are little-endian.
//
// Records are read by the one reader of saved objects (saved_records.h), as OREAD reads them: a
// record that ends early is an error, a Load of a record of another class too, and nested objects
// are made only by class functions. Logicals are read from "T"/"F" and ".T."/".F.". A length over
// 32767 cannot be written: Save raises.
#include "platform/xbase/error.h"
#include "platform/xbase/number_text.h"
#include "ui/c5menu.h"
#include "ui/saved_records.h"

namespace ui {

namespace {

[[noreturn]] void recordError(const char* operation, const char* what) {
    xb::ErrorInfo e;
    e.genCode = xb::EG_ARG;
    e.subsystem = "BRIVANT";
    e.operation = operation;
    e.description = xb::Text::fromUtf8(what);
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

// An item's stored id, unless another live item has it (command ids are unique).
void takeStoredId(TMenuItemC5& item, const Value& id) {
    if (!id.isNumber() || id.integer() == item.nId()) return;
    if (menuItemById(id.integer())) return;
    forgetMenuItem(item);
    releaseMenuId(item.nId());
    item.nId = id.integer();
    trackMenuItem(item);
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

void TMenuItemC5::loadEntries(const std::vector<std::pair<Text, Value>>& entries, bool loose) {
    for (auto& [name, value] : entries) {
        const Text n = name.upper();
        if (n == "CCAPTION" && value.isText())
            loose ? void(cPrompt = value.text()) : SetPrompt(value.text());
        else if (n == "CMSG")
            cMsg = value.isText() ? value.text() : Text();
        else if (n == "CVARNAME")
            cVarName = value.isText() ? value.text() : Text();
        else if (n == "LACTIVE" && value.isLogical())
            loose ? void(lActive = value.logical()) : value.logical() ? Enable() : Disable();
        else if (n == "LBREAK")
            lBreak = value.isLogical() && value.logical();
        else if (n == "LCHECKED" && value.isLogical())
            loose ? void(lChecked = value.logical()) : SetCheck(value.logical());
        else if (n == "NID" && loose)
            takeStoredId(*this, value);
    }
    if (loose) lSeparator = cPrompt().empty();
}

void TMenuItemC5::Load(const Text& record) {
    loadEntries(readSavedEntries(savedBody(record, "TMENUITEMC5", "LOAD"), "LOAD"), false);
}

Text TC5Menu::Save() {
    std::vector<std::pair<const char*, Value>> entries;
    xb::Array list = items();
    if (!list.empty()) entries.emplace_back("aItems", Value(list));
    if (!cVarName().empty()) entries.emplace_back("cVarName", Value(cVarName()));
    return objectRecord("TC5MENU", entries);
}

void TC5Menu::loadEntries(const std::vector<std::pair<Text, Value>>& entries) {
    for (auto& [name, value] : entries) {
        if (name.upper() == "CVARNAME") cVarName = value.isText() ? value.text() : Text();
        if (name.upper() == "AITEMS" && value.isArray())
            for (const Value& item : value.array())
                if (dynamic_cast<TMenuItemC5*>(item.object())) Add(item, Value());
    }
}

void TC5Menu::Load(const Text& record) {
    loadEntries(readSavedEntries(savedBody(record, "TC5MENU", "LOAD"), "LOAD"));
}

void bindMenuRecords() {
    finishReadObjects("TMENUITEMC5", [](const Value& object, const SavedEntries& entries) {
        if (auto* item = dynamic_cast<TMenuItemC5*>(object.object())) item->loadEntries(entries, true);
    });
    finishReadObjects("TC5MENU", [](const Value& object, const SavedEntries& entries) {
        if (auto* menu = dynamic_cast<TC5Menu*>(object.object())) menu->loadEntries(entries);
    });
}

} // namespace ui
