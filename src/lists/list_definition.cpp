// The current list definition and its reader, GETLBX. The text is parsed once, at the first key
// read after INIGETLBX; the rows then stand for the text until the next INIGETLBX.
#include "lists/list_definition.h"

#include "core/conversions.h"
#include "core/sql_literals.h"
#include "data/dictionary.h"
#include "platform/host/path.h"

#include <unordered_map>
#include <vector>

namespace lists {

using namespace xb;

namespace {

// One byte for the separator lets addLine split with a single-character search, while a lone ":"
// or "=" stays ordinary text.
constexpr char fieldMark = '\x02'; // every ":=" of the text becomes this before splitting

// While parsed is false only text counts; afterwards only rows and firstRow do. firstRow holds
// positions in rows, so the two must be cleared and filled together.
struct Definition {
    Text text;
    bool parsed = false;
    std::vector<std::pair<Text, Text>> rows;
    std::unordered_map<std::string, std::size_t> firstRow; // key -> its first row
};

Definition& current() {
    static Definition definition;
    return definition;
}

// File names given to INIGETLBX, with their texts; LBXRELEASE empties it.
std::vector<std::pair<Text, Text>>& loaded() {
    static std::vector<std::pair<Text, Text>> files;
    return files;
}

Text withoutComment(std::string_view line) {
    std::size_t cut = line.find("//");
    return Text(cut == std::string_view::npos ? line : line.substr(0, cut));
}

// With the mark shown as ":=", the line " width := 80 := x" gives key "WIDTH" and value " 80 ":
// the key is trimmed, the value keeps its blanks, and the third field is dropped.
void addLine(Definition& d, const Text& line) {
    std::size_t mark = line.find(fieldMark);
    Text key, value;
    if (mark == std::string_view::npos) {
        key = line.trimmed().upper();
        if (line.find('[') != std::string_view::npos) value = line;
    } else {
        key = line.substr(0, mark).trimmed().upper();
        std::size_t end = line.find(fieldMark, mark + 1);
        value = line.substr(mark + 1, end == std::string_view::npos ? Text::npos : end - mark - 1);
    }
    // This has to come before the row is appended, because the current size is the index the new
    // row will get. try_emplace leaves an existing key alone, which is what makes the first of two
    // equal keys win.
    d.firstRow.try_emplace(key.str(), d.rows.size());
    d.rows.emplace_back(std::move(key), std::move(value));
}

// Every line end splits: a line ending in "]" before one that begins with "[" stays two lines.
void parse(Definition& d) {
    d.parsed = true;
    d.rows.clear();
    d.firstRow.clear();
    std::string text;
    text.reserve(d.text.size());
    std::string_view source = d.text.view();
    for (std::size_t i = 0; i < source.size(); ++i) {
        if (source[i] == '\r') continue;
        if (source[i] == ':' && i + 1 < source.size() && source[i + 1] == '=') {
            text += fieldMark;
            // Steps over the "=" so that it does not become the first character of the value.
            ++i;
            continue;
        }
        text += source[i];
    }
    std::string_view rest = text;
    while (!rest.empty()) {
        std::size_t end = rest.find('\n');
        Text line = withoutComment(rest.substr(0, end));
        rest = end == std::string_view::npos ? std::string_view() : rest.substr(end + 1);
        // Blank lines and lines holding only a comment leave no row, so LBXGETLINES does not
        // return them either.
        if (!line.trimmed().empty()) addLine(d, line);
    }
    d.text = Text();
}

// The pointer leads into the current rows and dies with the next useDefinition, so callers copy
// the value at once.
const std::pair<Text, Text>* find(std::string_view key) {
    Definition& d = current();
    if (!d.parsed) parse(d);
    std::string wanted = Text(key).trimmed().upper().str();
    auto it = d.firstRow.find(wanted);
    return it == d.firstRow.end() ? nullptr : &d.rows[it->second];
}

// GETLBX(cKey, lEmpty, cType, @lFound, lDefault).
Value getLbx(const Text& key, bool emptyWhenMissing, const Text& type, ByRef found, bool fallback) {
    // A blank key answers the empty text whatever the type, and leaves the caller's found variable
    // untouched.
    if (key.trimmed().empty()) return Value(Text());
    const std::pair<Text, Text>* row = find(key.view());
    if (found.passed()) found.set(Value(row != nullptr));
    Text letter = type.trimmed().upper();
    if (letter == "N") return row ? core::convertTo(Value(row->second), 'N') : Value(0);
    if (letter == "L") return Value(row ? row->second.trimmed().upper() == ".T." : fallback);
    if (row) return Value(row->second);
    // Only untyped reads get here: a missing "N" key has already answered 0 and a missing "L" key
    // the fallback, so emptyWhenMissing has no effect on them.
    return emptyWhenMissing ? Value(Text()) : Value();
}

// BUILDLBX(cFile): writes a missing list file from its row of the file table.
bool buildLbx(const Text& file) {
    Text name = file;
    std::size_t slash = name.view().find_last_of("\\/");
    if (slash != std::string_view::npos) name = name.substr(slash + 1);
    Text text = core::sqlUnescape(data::fileTableText(name), core::engineType());
    host::replaceFile(file.view(), text.view());
    // The answer says whether the text held more than blanks, not whether the write succeeded.
    return !text.trimmed().empty();
}

} // namespace

// The old rows go at once, even when the same file is given again, so the next key read parses the
// new text.
void useDefinition(const Text& text, const Text& file) {
    Definition& d = current();
    d.text = text;
    d.parsed = false;
    d.rows.clear();
    d.firstRow.clear();
    if (file.empty()) return;
    // A name already recorded keeps its first text in the list, though the text just given is
    // still the current one.
    for (const auto& entry : loaded())
        if (entry.first == file) return;
    loaded().emplace_back(file, text);
}

// Empty once a key or the rows have been read, since parse drops the text; take the source before
// that.
Text definitionSource() {
    return current().text;
}

std::optional<Text> definitionValue(std::string_view key) {
    const std::pair<Text, Text>* row = find(key);
    if (!row) return std::nullopt;
    return row->second;
}

Text definitionText(std::string_view key) {
    return definitionValue(key).value_or(Text());
}

double definitionNumber(std::string_view key) {
    const std::pair<Text, Text>* row = find(key);
    return row ? core::convertTo(Value(row->second), 'N').number() : 0;
}

// The fallback serves only a missing key. A key present with an empty value, or with "yes", is
// false even when the fallback is true.
bool definitionSwitch(std::string_view key, bool fallback) {
    const std::pair<Text, Text>* row = find(key);
    return row ? row->second.trimmed().upper() == ".T." : fallback;
}

// Rows come in text order and include repeated keys, whose later values the key lookups never
// return.
Array definitionRows() {
    Definition& d = current();
    if (!d.parsed) parse(d);
    Array rows;
    for (const auto& [key, value] : d.rows)
        rows.append(Value(Array{Value(key), Value(value)}));
    return rows;
}

void bindListDefinition(Runtime& rt) {
    rt.function("INIGETLBX", [](const Value& text, const Value& file) {
        // An argument that is not text makes an empty definition current, so every key is then
        // missing.
        Text body = text.isText() ? text.text() : Text();
        useDefinition(body, file.isText() ? file.text() : Text());
        return body;
    });
    rt.function("GETLBX", &getLbx);
    rt.function("LBXGETLINES", &definitionRows);
    // Only the recorded files go; the current definition stays readable.
    rt.function("LBXRELEASE", [] { loaded().clear(); });
    rt.function("BUILDLBX", &buildLbx);
}

} // namespace lists
