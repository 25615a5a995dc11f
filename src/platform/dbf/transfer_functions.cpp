// COPY TO and APPEND FROM: records between the current area and another DBF table, a
// fixed-width (SDF) text file or a delimited text file.
#include "platform/dbf/bind.h"
#include "platform/dbf/dbf_error.h"
#include "platform/dbf/record_scope.h"
#include "platform/xbase/number_text.h"
#include "platform/xbase/operators.h"

#include <cstdio>
#include <cstring>
#include <optional>
#include <string>
#include <vector>

namespace dbf {

namespace {

enum class Format { Dbf, Sdf, Delimited };

// The name is compared without regard to case or surrounding blanks. A name other than these
// three, an empty one included, selects a copy between tables.
Format formatOf(const xb::Value& driver) {
    xb::Text d = driver.deref().text().trimmed().upper();
    if (d == "SDF") return Format::Sdf;
    if (d == "DELIMITED" || d == "DELIM") return Format::Delimited;
    return Format::Dbf;
}

// The fields named (all when none), as indexes into the table's fields.
std::vector<int> chosenFields(const DbfTable& t, const xb::Array& names) {
    // The result follows the order of the names given, not that of the table, and this order sets
    // the columns of text files. A name the table does not have is dropped without an error, so a
    // list of unknown names gives no fields at all, not all of them.
    std::vector<int> out;
    if (names.empty())
        for (std::size_t i = 0; i < t.fields().size(); ++i)
            out.push_back(static_cast<int>(i));
    for (const xb::Value& n : names)
        if (int i = t.fieldIndex(n.deref().text().trimmed().view()); i >= 0) out.push_back(i);
    return out;
}

std::string dateDigits(const xb::Value& v) {
    // Eight blanks keep the width of a date column when there is no date to write; fromText turns
    // them back into an empty date.
    if (!v.isDate() || v.date().empty()) return "        ";
    int y, m, d;
    v.date().toYmd(y, m, d);
    char b[16];
    // Year, month and day in the order DBF files use: 5 March 2024 becomes 20240305. A time of day
    // is not written.
    std::snprintf(b, sizeof b, "%04d%02d%02d", y, m, d);
    return b;
}

// A field as SDF (fixed width) or delimited text.
std::string asText(const FieldInfo& f, const xb::Value& v, Format format, const std::string& delimiter) {
    std::string s;
    switch (f.type) {
    case 'C':
        s = std::string(v.bytes());
        break;
    case 'M':
        // A memo has no fixed width, so it takes no column in SDF text; putSdfLine skips memo
        // fields for the same reason.
        s = format == Format::Sdf ? std::string() : std::string(v.bytes());
        break;
    case 'D':
    case 'T':
        s = dateDigits(v);
        break;
    case 'L':
        // A value that is not logical is written as F.
        s = v.isLogical() && v.logical() ? "T" : "F";
        break;
    default:
        s = xb::formatNumber(v,
                             f.type == 'I'                    ? 11
                             : f.type == 'N' || f.type == 'F' ? f.length
                                                              : 20,
                             f.decimals)
                .str();
    }
    if (format == Format::Sdf) {
        if (f.type == 'M') return {};
        // Pads with blanks or cuts on the right, so that the next column starts at a fixed offset:
        // a text of three characters in a field of ten gets seven blanks.
        s.resize(static_cast<std::size_t>(f.length), ' ');
        return s;
    }
    std::string t = xb::Text(s).trimmed().str();
    // Only texts and memos are put in delimiters; dates, logicals and numbers stay bare. A single
    // blank as the delimiter stands for the BLANK form, in which texts are bare too.
    if ((f.type == 'C' || f.type == 'M') && delimiter != " ") return delimiter + t + delimiter;
    return t;
}

xb::Value fromText(const FieldInfo& f, std::string_view s) {
    xb::Text t = xb::Text(s).trimmed();
    switch (f.type) {
    case 'C':
    case 'M':
        // Texts keep their blanks; the trimmed copy serves the other types.
        return xb::Value(xb::Text(s));
    case 'D': {
        // Anything but exactly eight characters after trimming, a blank column included, gives an
        // empty date.
        if (t.size() != 8) return xb::Value(xb::Date{});
        int y = std::atoi(t.str().substr(0, 4).c_str()), m = std::atoi(t.str().substr(4, 2).c_str()),
            d = std::atoi(t.str().substr(6, 2).c_str());
        return xb::Value(xb::Date::fromYmd(y, m, d));
    }
    case 'L':
        // The empty test must come first, as t[0] is read right after it. T and Y in either case
        // are true, and a blank is false.
        return xb::Value(!t.empty() && std::strchr("TtYy", t[0]) != nullptr);
    default:
        // strtod stops at the first character that does not belong to a number and gives 0 when
        // there is none, so "12x" reads as 12 and a blank as 0.
        return xb::Value::number(std::strtod(t.str().c_str(), nullptr), f.length, f.decimals);
    }
}

// __DBCOPY(cFile, aFields, bFor, bWhile, nNext, nRecord, lRest, cDriver, -, -, cDelimiter).
bool copyTo(xb::Args args) {
    WorkArea& a = current("__DBCOPY");
    Format format = formatOf(args[7]);
    // The delimiter is the eleventh argument and may be left out, so the count is checked before
    // it is read; the default is a double quote.
    std::string delimiter = args.count() > 10 && args[10].isText() ? args[10].text().str() : "\"";
    // From here on a single blank is the mark of the BLANK form, which asText and splitDelimited
    // test for.
    if (xb::Text(delimiter).trimmed().upper() == "BLANK") delimiter = " ";
    RecordScope scope{args[2].isBlock() ? args[2].block() : xb::Block(),
                      args[3].isBlock() ? args[3].block() : xb::Block(),
                      args[4].isNumber() ? std::optional<long long>(args[4].integer()) : std::nullopt,
                      args[5].isNumber() ? std::optional<long long>(args[5].integer()) : std::nullopt,
                      args[6].isLogical() && args[6].logical()};
    std::vector<int> fields = chosenFields(*a.table, args[1].isArray() ? args[1].array() : xb::Array());
    // The walk moves the area's position; it is put back at the end. A position past the end comes
    // back as past the end, since goTo treats a number beyond the count that way.
    std::uint32_t back = a.recno();
    if (format == Format::Dbf) {
        std::string path = tablePath(args[0].text());
        std::vector<FieldInfo> structure;
        structure.reserve(fields.size());
        for (int i : fields)
            structure.push_back(a.table->fields()[static_cast<std::size_t>(i)]);
        DbfTable::create(path, structure);
        // Opened for exclusive use, so that the appends below need no append lock.
        auto target = DbfTable::open(path, false, false, nullptr);
        walk(a, scope, [&] {
            std::string r = target->blankRecord();
            r[0] = a.deleted() ? '*' : ' ';
            // The target was created from the chosen fields in this order, so k is the field's
            // index there while fields[k] is its index in the source.
            for (std::size_t k = 0; k < fields.size(); ++k)
                target->put(r, static_cast<int>(k), a.get(fields[k]));
            target->append(r);
            return true;
        });
        target->flush();
    } else {
        std::string path = tablePath(args[0].text(), ".TXT");
        host::IoResult r;
        host::File out = host::File::create(path, host::Share::Exclusive, &r);
        if (!out.isOpen()) tableError(xb::EG_CREATE, "__DBCOPY", path, {}, r.error);
        // The whole text is gathered in memory and written by a single call once the walk is done,
        // so memory use grows with the size of the output.
        std::string text;
        walk(a, scope, [&] {
            std::string line;
            for (std::size_t k = 0; k < fields.size(); ++k) {
                const FieldInfo& f = a.table->fields()[static_cast<std::size_t>(fields[k])];
                // Separators stand between fields, never before the first. A text Ann, the number
                // 5 and a date give "Ann",5,20240305 with the default delimiter.
                if (format == Format::Delimited && k > 0) line += delimiter == " " ? " " : ",";
                line += asText(f, a.get(fields[k]), format, delimiter);
            }
            text += line + "\r\n";
            return true;
        });
        // The end-of-file mark at which LineReader stops when the text is read back.
        text += '\x1A';
        if (!out.writeAt(0, text)) tableError(xb::EG_WRITE, "__DBCOPY", path);
    }
    a.goTo(back);
    return true;
}

// Splits a delimited line: fields separated by commas (blanks with BLANK), text in delimiters.
std::vector<std::string> splitDelimited(std::string_view line, const std::string& delimiter) {
    std::vector<std::string> out;
    char sep = delimiter == " " ? ' ' : ',';
    // A zero character means that no quoting is recognised, as with BLANK or an empty delimiter.
    char quote = delimiter == " " || delimiter.empty() ? '\0' : delimiter[0];
    std::size_t i = 0;
    // The bound includes line.size() so that a separator at the very end still gives a last, empty
    // field: "a," yields two values. An empty line yields one empty value.
    while (i <= line.size()) {
        std::string field;
        // A delimiter counts only as the first character of a field. In "Ann",5 the closing one is
        // found at 4, the comma at 5, and the next field starts at 6. A separator between
        // delimiters belongs to the text.
        if (quote && i < line.size() && line[i] == quote) {
            std::size_t end = line.find(quote, i + 1);
            // Without a closing delimiter the rest of the line is the value.
            if (end == std::string_view::npos) end = line.size();
            field = std::string(line.substr(i + 1, end - i - 1));
            i = end + 1;
            std::size_t next = line.find(sep, i);
            // Whatever stands between the closing delimiter and the separator is dropped. With no
            // separator left, i goes beyond line.size(), which ends the loop; one at the end of
            // the line leaves i equal to it and gives an empty last field.
            i = next == std::string_view::npos ? line.size() + 1 : next + 1;
        } else {
            std::size_t next = line.find(sep, i);
            if (next == std::string_view::npos) next = line.size();
            field = std::string(line.substr(i, next - i));
            i = next + 1;
        }
        out.push_back(field);
    }
    return out;
}

// Two field types hold the same kind of value: numbers, texts or dates.
bool compatibleTypes(char from, char to) {
    return from == to || (std::strchr("NFIBY", from) && std::strchr("NFIBY", to)) ||
           (std::strchr("CM", from) && std::strchr("CM", to)) ||
           (std::strchr("DT", from) && std::strchr("DT", to));
}

// Each record of another table appended, its fields of the same name and kind copied; deleted
// ones skipped under SET DELETED, else appended deleted.
bool appendFromTable(WorkArea& a, const std::string& path, const std::vector<int>& fields) {
    bool conflict = false;
    auto source = DbfTable::open(path, true, true, &conflict);
    // A sharing conflict is reported through netErr and a false result, which the program can test
    // and retry; other failures to open are raised by open.
    if (!source) {
        areas().netErr = true;
        return false;
    }
    bool skipDeleted = xb::runtime().sets.deleted();
    std::string r;
    // The count is the one read when the source was opened and is not refreshed here, so a table
    // appended to itself ends after its original records.
    for (std::uint32_t n = 1; n <= source->recordCount(); ++n) {
        if (!source->read(n, r) || (skipDeleted && r[0] == '*')) continue;
        // On a shared table append also locks the new record, which the puts below require, and
        // gives up the lock of the one before. Records already appended stay when it fails.
        if (!a.append(true)) return false;
        for (int i : fields) {
            const FieldInfo& f = a.table->fields()[static_cast<std::size_t>(i)];
            // Fields pair up by name, not by position; one that the source lacks, or holds as
            // another kind, keeps its blank value.
            int j = source->fieldIndex(f.name.view());
            if (j < 0) continue;
            if (compatibleTypes(source->fields()[static_cast<std::size_t>(j)].type, f.type))
                a.put(i, source->get(r, j));
        }
        if (r[0] == '*') a.setDeleted(true);
    }
    return true;
}

// A text file's lines, read a piece at a time: a file of any size is taken whole, in bounded
// memory. Lines end at LF (a CR before it dropped) and the text at an end-of-file mark.
class LineReader {
public:
    LineReader(host::File& in, const std::string& path)
        : in_(in)
        , path_(path) {}

    // The next line, or none at the end.
    std::optional<std::string> next() {
        std::size_t end = text_.find('\n', pos_);
        while (end == std::string::npos && !atEnd_) {
            // The lines already handed out are dropped before more is read, so the buffer holds
            // the unfinished line and the new piece, not the whole file.
            text_.erase(0, pos_);
            pos_ = 0;
            if (text_.size() > longestLine)
                tableError(xb::EG_LIMIT, "__DBAPP", path_, "Línea demasiado larga");
            more();
            end = text_.find('\n', pos_);
        }
        // The end is reached when nothing is left or the line begins with the end-of-file mark.
        // The comparison is >= because pos_ may be one beyond the text after a last line without
        // LF.
        if (pos_ >= text_.size() || text_[pos_] == '\x1A') return std::nullopt;
        if (end == std::string::npos) end = text_.size();
        std::string line = text_.substr(pos_, end - pos_);
        pos_ = end + 1;
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (auto eofMark = line.find('\x1A'); eofMark != std::string::npos)
            line.resize(eofMark), pos_ = text_.size(), atEnd_ = true;
        return line;
    }

private:
    // One MiB is read at a time; a line that is unfinished beyond 64 MiB is an error, which bounds
    // the memory a file without line ends can take.
    static constexpr std::size_t pieceSize = 1 << 20, longestLine = 64u << 20;
    void more() {
        std::string got = in_.readAt(readTo_, pieceSize);
        readTo_ += got.size();
        // Only an empty read means the end; a piece shorter than asked for is followed by another
        // read.
        if (got.empty()) atEnd_ = true;
        text_ += got;
    }
    // Both references are borrowed: the file and the path must outlive the reader.
    host::File& in_;
    const std::string& path_;
    std::string text_;
    std::uint64_t readTo_ = 0;
    std::size_t pos_ = 0;
    bool atEnd_ = false;
};

// A line of fixed-width fields, memos left out.
void putSdfLine(WorkArea& a, const std::vector<int>& fields, const std::string& line) {
    std::size_t at = 0;
    for (int i : fields) {
        const FieldInfo& f = a.table->fields()[static_cast<std::size_t>(i)];
        if (f.type == 'M') continue;
        // The position advances by the field length even past the end of a short line, and substr
        // throws for a start beyond the text, hence the test. With fields of 10 and 3, the second
        // piece is characters 10 to 12, counted from 0.
        std::string piece =
            at < line.size() ? line.substr(at, static_cast<std::size_t>(f.length)) : std::string();
        at += static_cast<std::size_t>(f.length);
        a.put(i, fromText(f, piece));
    }
}

void putDelimitedLine(WorkArea& a, const std::vector<int>& fields, const std::string& line,
                      const std::string& delimiter) {
    std::vector<std::string> values = splitDelimited(line, delimiter);
    // Surplus values are ignored, and fields without a value stay as append left them, blank.
    for (std::size_t k = 0; k < fields.size() && k < values.size(); ++k) {
        const FieldInfo& f = a.table->fields()[static_cast<std::size_t>(fields[k])];
        a.put(fields[k], fromText(f, values[k]));
    }
}

// __DBAPP(cFile, aFields, bFor, bWhile, nNext, nRecord, lRest, cDriver, -, -, cDelimiter).
bool appendFrom(xb::Args args) {
    WorkArea& a = current("__DBAPP");
    Format format = formatOf(args[7]);
    std::string delimiter = args.count() > 10 && args[10].isText() ? args[10].text().str() : "\"";
    if (xb::Text(delimiter).trimmed().upper() == "BLANK") delimiter = " ";
    std::vector<int> fields = chosenFields(*a.table, args[1].isArray() ? args[1].array() : xb::Array());
    if (format == Format::Dbf) return appendFromTable(a, tablePath(args[0].text()), fields);
    std::string path = tablePath(args[0].text(), ".TXT");
    host::IoResult r;
    host::File in = host::File::open(path, host::Access::Read, host::Share::DenyNone, &r);
    if (!in.isOpen()) tableError(xb::EG_OPEN, "__DBAPP", path, {}, r.error);
    LineReader lines(in, path);
    while (const auto line = lines.next()) {
        // An empty line makes no record.
        if (line->empty()) continue;
        if (!a.append(true)) return false;
        if (format == Format::Sdf)
            putSdfLine(a, fields, *line);
        else
            putDelimitedLine(a, fields, *line, delimiter);
    }
    return true;
}

} // namespace

void bindTransferFunctions(xb::Runtime& rt) {
    rt.function("__DBCOPY", &copyTo);
    rt.function("__DBAPP", &appendFrom);
}

} // namespace dbf
