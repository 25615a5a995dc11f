/*
 * Reads and writes DBF tables: the header with its field descriptors, fixed-length records found
 * by number, and the conversion between record bytes and script values. create settles a structure
 * and writes an empty file; open loads the header and, when a field needs it, the memo file.
 * Records travel as strings: read fills one, get and put decode and change its fields, and write
 * or append store it. A put thus reaches the table only with that last step, though memo text goes
 * to its file at once. The count in memory bounds reads and places appends; refreshCount renews it
 * from the file.
 */
#include "platform/dbf/table.h"

#include "platform/dbf/bytes.h"
#include "platform/dbf/dbf_error.h"
#include "platform/host/path.h"
#include "platform/xbase/number_text.h"

#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <set>

namespace dbf {

using xb::operator""_t;

namespace {

constexpr std::size_t descriptorSize = 32;
constexpr std::size_t backLinkSize = 263; // Visual FoxPro's database container link
constexpr std::uint8_t codePage1252 = 0x03;

bool knownType(char t) {
    // strchr also finds the terminating NUL of its string, so without the second test a zero type
    // byte would pass as known.
    return std::strchr("CNFDLMIBYT", t) != nullptr && t != '\0';
}
// Fields read as the text of their bytes and never written.
bool rawType(char t) {
    // '+' is left out because get decodes it as an integer; put refuses it along with the raw
    // types.
    return !knownType(t) && t != '+';
}
// One field of these types is enough to make create choose the newer table version, which also
// changes how memo fields are stored.
bool vfpOnly(char t) {
    return t == 'I' || t == 'B' || t == 'Y' || t == 'T';
}

std::string replaceExtension(const std::string& path, std::string_view ext) {
    // A dot counts as the start of an extension only after the last separator, so "data.v1/FOO"
    // keeps its whole path as the base.
    std::size_t slash = path.find_last_of("/\\");
    std::size_t dot = path.rfind('.');
    std::string base = (dot != std::string::npos && (slash == std::string::npos || dot > slash))
                           ? path.substr(0, dot)
                           : path;
    // Keep the case of the table's own extension, so that FOO.DBF pairs with FOO.FPT and foo.dbf with
    // foo.fpt.
    bool lower = dot != std::string::npos && dot + 1 < path.size() &&
                 std::islower(static_cast<unsigned char>(path[dot + 1]));
    std::string e(ext);
    if (lower)
        for (char& c : e)
            c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return base + "." + e;
}

xb::Date today() {
    std::time_t now = std::time(nullptr);
    std::tm tm{};
    localtime_r(&now, &tm);
    // struct tm counts years from 1900 and months from 0.
    return xb::Date::fromYmd(tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday);
}

// Julian day numbers as xb::Date holds them.
constexpr std::int64_t maxCurrency = INT64_MAX / 10000;

} // namespace

std::string memoPathFor(const std::string& tablePath) {
    return replaceExtension(tablePath, "FPT");
}
std::string indexPathFor(const std::string& tablePath) {
    return replaceExtension(tablePath, "CDX");
}

namespace {

// The length and decimals of the types whose size is their own (-1: the decimals given stay).
struct FixedSize {
    char type;
    int length, decimals;
};
constexpr FixedSize fixedSizes[] = {{'D', 8, 0}, {'L', 1, 0}, {'M', 10, 0}, {'I', 4, 0},
                                    {'Y', 8, 4}, {'T', 8, 0}, {'B', 8, -1}};
// Null for C, N and F, whose length the caller chooses.
const FixedSize* fixedSizeOf(char type) {
    for (const FixedSize& f : fixedSizes)
        if (f.type == type) return &f;
    return nullptr;
}

// A field's name and type checked, its length and decimals those of its type. Throws through
// `bad` when the field cannot be made.
template <class Bad> void settleField(FieldInfo& f, std::set<std::string>& names, const Bad& bad) {
    // Trimmed and upper-cased before the checks, so that " name" and "NAME" are caught as
    // duplicates and the stored form is the one tested. The limit of 10 leaves room for a closing
    // NUL in the descriptor's 11 name bytes.
    f.name = f.name.trimmed().upper();
    if (f.name.empty() || f.name.size() > 10 || !(xb::isAlphaChar(f.name[0]) || f.name[0] == '_'))
        bad("Nombre de campo no válido: "_t + f.name);
    for (char c : f.name.view())
        if (!(xb::isAlphaChar(c) || std::isdigit(static_cast<unsigned char>(c)) || c == '_'))
            bad("Nombre de campo no válido: "_t + f.name);
    if (!names.insert(f.name.str()).second) bad("Campo duplicado: "_t + f.name);
    f.type = xb::upperChar(f.type);
    if (!knownType(f.type)) bad("Tipo de campo no válido: "_t + f.name);
    switch (f.type) {
    case 'C':
        if (f.length < 1 || f.length > 254) bad("Longitud no válida: "_t + f.name);
        f.decimals = 0;
        break;
    case 'N':
    case 'F':
        // Decimals need room for the point and one digit before it: length 5 allows 3 decimals, as
        // in 9.999, but not 4. Length 1 is fine with no decimals.
        if (f.length < 1 || f.length > 20 || f.decimals < 0 || (f.decimals > 0 && f.decimals > f.length - 2))
            bad("Longitud o decimales no válidos: "_t + f.name);
        break;
    default:
        // The other types have a size of their own.
        if (const FixedSize* fixed = fixedSizeOf(f.type)) {
            // Whatever length the caller gave is replaced without complaint. B alone keeps its
            // decimals, which get later uses for display.
            f.length = fixed->length;
            if (fixed->decimals >= 0) f.decimals = fixed->decimals;
        }
        break;
    }
}

// The table's header: version, date, sizes and code page, then one descriptor a field, the
// terminator, the back link of a newer table, and the end-of-file mark.
std::string tableHeader(const std::vector<FieldInfo>& fields, bool vfp, bool memo, int recordLength) {
    std::uint8_t version = vfp ? 0x30 : memo ? 0xF5 : 0x03;
    // Three fields give 32 + 96 + 1 = 129 bytes, or 392 with the back link.
    std::size_t headerLength = 32 + descriptorSize * fields.size() + 1 + (vfp ? backLinkSize : 0);
    std::string header(headerLength, '\0');
    header[0] = static_cast<char>(version);
    int y, m, d;
    today().toYmd(y, m, d);
    header[1] = static_cast<char>(y - 1900);
    header[2] = static_cast<char>(m);
    header[3] = static_cast<char>(d);
    writeLe(header, 8, headerLength, 2);
    writeLe(header, 10, static_cast<std::uint64_t>(recordLength), 2);
    if (vfp && memo) header[28] = 0x02;
    header[29] = static_cast<char>(codePage1252);
    for (std::size_t i = 0; i < fields.size(); ++i) {
        const FieldInfo& f = fields[i];
        std::size_t at = 32 + i * descriptorSize;
        // The buffer is zero-filled and settleField allows 10 characters at most, so the name ends
        // in a NUL, which readHeader looks for.
        std::memcpy(&header[at], f.name.data(), f.name.size());
        header[at + 11] = f.type;
        writeLe(header, at + 12, static_cast<std::uint64_t>(f.offset), 4);
        header[at + 16] = static_cast<char>(f.length);
        header[at + 17] = static_cast<char>(f.decimals);
        if (vfp && (f.type == 'M'))
            header[at + 18] = 0x04; // binary: no code page translation of block numbers
    }
    header[32 + descriptorSize * fields.size()] = 0x0D;
    // Added after headerLength was stored, so the mark lies just past the header, where the first
    // appended record will overwrite it.
    header.push_back(0x1A);
    return header;
}

} // namespace

// The whole structure is checked and the header built before the file is created, so a bad
// structure does not touch an existing file at that path.
void DbfTable::create(const std::string& path, std::vector<FieldInfo> fields) {
    auto bad = [&](const xb::Text& what) { tableError(xb::EG_CREATE, "DBCREATE", path, what.view()); };
    if (fields.empty()) bad("Estructura sin campos"_t);
    if (fields.size() > 255) bad("Demasiados campos"_t);
    bool vfp = false, memo = false;
    std::set<std::string> names;
    for (FieldInfo& f : fields) {
        settleField(f, names, bad);
        // The version depends on all the fields together: a memo may come before the field that
        // makes the table a newer one, which is why memo lengths are settled in a second pass.
        vfp = vfp || vfpOnly(f.type);
        memo = memo || f.type == 'M';
    }
    // A newer table keeps a memo's block number in four bytes.
    if (vfp)
        for (FieldInfo& f : fields)
            if (f.type == 'M') f.length = 4;
    // Byte 0 of a record is its deletion mark, so fields start at 1. With lengths 10, 5 and 8 the
    // offsets are 1, 11 and 16, and the final 24 is the record length. This has to follow the memo
    // length change above, or later fields would be misplaced.
    int offset = 1;
    for (FieldInfo& f : fields) {
        f.offset = offset;
        offset += f.length;
    }
    // The header stores the record length in two bytes.
    if (offset > 65535) bad("Registro demasiado largo"_t);
    const std::string header = tableHeader(fields, vfp, memo, offset);

    host::IoResult r;
    host::File file = host::File::create(path, host::Share::Exclusive, &r);
    if (!file.isOpen()) tableError(xb::EG_CREATE, "DBCREATE", path, {}, r.error);
    if (!file.writeAt(0, header)) tableError(xb::EG_WRITE, "DBCREATE", path);
    if (memo) MemoFile::create(memoPathFor(path));
}

// Errors after the file is opened leave through exceptions, and the unique_ptr then releases the
// half-built table with its file.
std::unique_ptr<DbfTable> DbfTable::open(const std::string& path, bool shared, bool readOnly,
                                         bool* sharingConflict) {
    auto t = std::make_unique<DbfTable>();
    host::IoResult r;
    t->file_ = host::File::open(path, readOnly ? host::Access::Read : host::Access::ReadWrite,
                                shared ? host::Share::DenyNone : host::Share::Exclusive, &r);
    if (!t->file_.isOpen()) {
        // These two codes mean that another opener holds the file. A caller that passes the flag
        // gets null and can try again; without it they are raised like other errors. The flag is
        // not cleared on success, so the caller must set it to false beforehand.
        if ((r.error == 32 || r.error == 33) && sharingConflict) {
            *sharingConflict = true;
            return nullptr;
        }
        tableError(xb::EG_OPEN, "DBUSEAREA", path, {}, r.error);
    }
    t->path_ = path;
    t->shared_ = shared;
    t->readOnly_ = readOnly;
    t->readHeader();
    bool hasMemo = false;
    for (const FieldInfo& f : t->fields_)
        hasMemo = hasMemo || f.type == 'M';
    // The memo file is opened with the same sharing and access as the table. A missing one is an
    // error at this point, not at the first read of a memo field.
    if (hasMemo) {
        std::string memoPath = memoPathFor(path);
        if (!host::fileExists(memoPath))
            tableError(xb::EG_OPEN, "DBUSEAREA", memoPath, "No existe el archivo de memos"_t.view(), 2);
        t->memo_.open(memoPath, shared, readOnly);
    }
    return t;
}

void DbfTable::readHeader() {
    // A size that cannot be had counts as 0, and the header length check below then fails.
    std::uint64_t size = file_.size().value_or(0);
    std::string head = file_.readAt(0, 32);
    if (head.size() < 32) corrupt(path_, "cabecera incompleta");
    version_ = static_cast<std::uint8_t>(head[0]);
    headerLength_ = readLe(head, 8, 2);
    recordLength_ = readLe(head, 10, 2);
    count_ = readLe(head, 4, 4);
    flags_ = static_cast<std::uint8_t>(head[28]);
    codePage_ = codePageOfMark(static_cast<std::uint8_t>(head[29]));
    lastUpdate_ = xb::Date::fromYmd(1900 + static_cast<unsigned char>(head[1]), head[2], head[3]);
    // The smallest header holds the fixed part, one descriptor and the terminator: 65 bytes.
    if (headerLength_ < 32 + descriptorSize + 1 || headerLength_ > size)
        corrupt(path_, "longitud de cabecera no válida");
    if (recordLength_ < 2) corrupt(path_, "longitud de registro no válida");
    // Multiplied in 64 bits, since a count and a record length from a damaged header can pass 32
    // bits together.
    if (headerLength_ + static_cast<std::uint64_t>(count_) * recordLength_ > size)
        corrupt(path_, "el número de registros excede el archivo");
    std::string descriptors = file_.readAt(32, headerLength_ - 32);
    // Offsets are added up from the lengths here; the ones stored in the descriptors are not read.
    std::uint32_t offset = 1;
    std::size_t at = 0;
    for (; at + descriptorSize <= descriptors.size() && descriptors[at] != 0x0D; at += descriptorSize) {
        FieldInfo f;
        std::size_t nameLength = 0;
        // A name may fill all 11 bytes without a NUL, so the scan stops there.
        while (nameLength < 11 && descriptors[at + nameLength] != '\0')
            ++nameLength;
        f.name = xb::Text(std::string_view(&descriptors[at], nameLength)).trimmed().upper();
        f.type = xb::upperChar(descriptors[at + 11]);
        f.length = static_cast<unsigned char>(descriptors[at + 16]);
        f.decimals = static_cast<unsigned char>(descriptors[at + 17]);
        // A length byte of 44 with a decimals byte of 1 gives 300. The decimals are then cleared,
        // as they were part of the length.
        if (f.type == 'C' && f.decimals != 0) {
            // Character fields longer than 255 keep the high byte of their length here.
            f.length += f.decimals * 256;
            f.decimals = 0;
        }
        if (f.name.empty()) corrupt(path_, "campo sin nombre");
        if (f.length == 0) corrupt(path_, "campo de longitud cero: " + f.name.str());
        if (f.type == '\0' || f.type == ' ') corrupt(path_, "tipo de campo no válido en " + f.name.str());
        if (f.type == '+' && f.length != 4) corrupt(path_, "longitud no válida en " + f.name.str());
        // These columns take up room in the record but are not listed as fields, so scripts do not
        // see them. Their place is kept for blankRecord, and the offset must still advance or the
        // fields after them would be read from the wrong bytes.
        if (f.type == '0') {
            hidden_.emplace_back(static_cast<int>(offset), f.length);
            offset += static_cast<std::uint32_t>(f.length);
            continue;
        }
        // get and put reach for fixed numbers of bytes in these types, so a shorter field would
        // send them past its end. A memo reference is 4 binary bytes or 10 digits.
        if ((f.type == 'D' && f.length != 8) || (f.type == 'L' && f.length != 1) ||
            ((f.type == 'I') && f.length != 4) ||
            ((f.type == 'B' || f.type == 'Y' || f.type == 'T') && f.length != 8) ||
            (f.type == 'M' && f.length != 4 && f.length != 10))
            corrupt(path_, "longitud no válida en " + f.name.str());
        f.offset = static_cast<int>(offset);
        offset += static_cast<std::uint32_t>(f.length);
        fields_.push_back(std::move(f));
    }
    if (fields_.empty()) corrupt(path_, "tabla sin campos");
    // The loop also ends when fewer than 32 bytes are left; only a stop on the terminator means
    // that the list is complete.
    if (at >= descriptors.size() || descriptors[at] != 0x0D) corrupt(path_, "falta el fin de los campos");
    // Keeps the fields inside the record, which get and put rely on when they index it without a
    // check. A record longer than its fields is accepted.
    if (offset > recordLength_) corrupt(path_, "los campos exceden la longitud de registro");
}

// The first match in field order, counted from 0 as get and put expect; -1 when no field has the
// name.
int DbfTable::fieldIndex(std::string_view name) const {
    for (std::size_t i = 0; i < fields_.size(); ++i)
        if (xb::sameName(fields_[i].name.view(), name)) return static_cast<int>(i);
    return -1;
}

void DbfTable::refreshCount() {
    // The count, and the flags: another opener may have made the structural index.
    std::string b = file_.readAt(4, 25);
    if (b.size() < 25) corrupt(path_, "cabecera incompleta");
    // The bytes read start at offset 4 of the file, so the count is at 0 here and the flags, byte
    // 28 of the file, are at 24.
    std::uint32_t count = readLe(b, 0, 4);
    flags_ = static_cast<std::uint8_t>(b[24]);
    std::uint64_t size = file_.size().value_or(0);
    // Checked before count_ is replaced, so a damaged count is not taken over.
    if (headerLength_ + static_cast<std::uint64_t>(count) * recordLength_ > size)
        corrupt(path_, "el número de registros excede el archivo");
    count_ = count;
}

std::string DbfTable::blankRecord() const {
    // The blank in byte 0 marks the record as not deleted, and blanks also stand for empty text,
    // number, date and logical fields.
    std::string r(recordLength_, ' ');
    // Binary fields need zeros: four blanks would read as the integer 538976288, or as that memo
    // block.
    for (const FieldInfo& f : fields_)
        if (f.type == 'I' || f.type == 'B' || f.type == 'Y' || f.type == 'T' || f.type == '+' ||
            (f.type == 'M' && f.length == 4))
            std::memset(&r[static_cast<std::size_t>(f.offset)], 0, static_cast<std::size_t>(f.length));
    for (auto [at, length] : hidden_)
        std::memset(&r[static_cast<std::size_t>(at)], 0, static_cast<std::size_t>(length));
    return r;
}

bool DbfTable::read(std::uint32_t recno, std::string& record) const {
    // Records count from 1. The limit is the count in memory, so a record added by another process
    // is found only after refreshCount.
    if (recno < 1 || recno > count_) return false;
    record =
        file_.readAt(headerLength_ + static_cast<std::uint64_t>(recno - 1) * recordLength_, recordLength_);
    if (record.size() != recordLength_) corrupt(path_, "registro incompleto");
    return true;
}

// Neither the number nor the size is checked here: recno must lie between 1 and the count, and the
// record must be exactly recordLength_ bytes, or neighbouring data is overwritten.
void DbfTable::write(std::uint32_t recno, const std::string& record) {
    if (readOnly_) tableError(xb::EG_READONLY, "WRITE", path_);
    if (!file_.writeAt(headerLength_ + static_cast<std::uint64_t>(recno - 1) * recordLength_, record))
        tableError(xb::EG_WRITE, "WRITE", path_);
    // A shared table's header is written only under the append lock: a count written from here
    // could be older than another process's append.
    if (!shared_) dirtyHeader_ = true;
}

// The new number comes from the count in memory. On a shared table the caller must hold the append
// lock and have called refreshCount, or the record would land on one that another process has
// added.
std::uint32_t DbfTable::append(const std::string& record) {
    if (readOnly_) tableError(xb::EG_READONLY, "APPEND", path_);
    std::uint32_t recno = count_ + 1;
    std::string bytes = record;
    // The end-of-file mark goes out in the same write as the record, whose first byte replaces the
    // old mark.
    bytes.push_back(0x1A);
    if (!file_.writeAt(headerLength_ + static_cast<std::uint64_t>(count_) * recordLength_, bytes))
        tableError(xb::EG_WRITE, "APPEND", path_);
    // Advanced only after the write succeeded, so a failed append leaves the count as it was.
    count_ = recno;
    dirtyHeader_ = true;
    // Other processes learn of the record from the header count, written after the record itself.
    if (shared_) writeHeader();
    return recno;
}

// Rewrites just the first 8 bytes: version, date and count. The lengths, flags and descriptors
// behind them stay as they are in the file.
void DbfTable::writeHeader() {
    if (readOnly_) return;
    std::string head(8, '\0');
    int y, m, d;
    today().toYmd(y, m, d);
    head[0] = static_cast<char>(version_);
    head[1] = static_cast<char>(y - 1900);
    head[2] = static_cast<char>(m);
    head[3] = static_cast<char>(d);
    writeLe(head, 4, count_, 4);
    if (!file_.writeAt(0, head)) tableError(xb::EG_WRITE, "WRITE", path_);
    lastUpdate_ = today();
    dirtyHeader_ = false;
}

void DbfTable::flush() {
    // The header has to be written before the file is flushed, so that the new count goes out with
    // the records. On a shared table append has already written it and cleared the mark, so no
    // older count is stored here.
    if (dirtyHeader_) writeHeader();
    if (!readOnly_) {
        file_.flush();
        if (memo_.isOpen()) memo_.flush();
    }
}

// Cuts the table to its first count records; the ones to keep must already have been moved there.
// With a header of 97 and records of 20, a count of 3 puts the mark at 157 and leaves 158 bytes.
void DbfTable::truncate(std::uint32_t count) {
    count_ = count;
    std::uint64_t end = headerLength_ + static_cast<std::uint64_t>(count) * recordLength_;
    if (!file_.writeAt(end, std::string(1, '\x1A')) || !file_.truncate(end + 1))
        tableError(xb::EG_WRITE, "PACK", path_);
    writeHeader();
}

void DbfTable::setStructuralIndex(bool present) {
    std::uint8_t flags = present ? (flags_ | 1) : (flags_ & ~1);
    // An unchanged flag costs no write, and a read-only table keeps the flag it was opened with.
    if (flags == flags_ || readOnly_) return;
    flags_ = flags;
    if (!file_.writeAt(28, std::string(1, static_cast<char>(flags_))))
        tableError(xb::EG_WRITE, "WRITE", path_);
}

xb::Value DbfTable::get(const std::string& record, int index) const {
    // The index is not checked: it must come from a successful fieldIndex or lie within the field
    // list. The record must be a full one, as read or blankRecord gives it.
    const FieldInfo& f = fields_[static_cast<std::size_t>(index)];
    std::string_view raw(record.data() + f.offset, static_cast<std::size_t>(f.length));
    if (rawType(f.type)) return xb::Value(xb::Text(raw));
    switch (f.type) {
    case 'C':
        return xb::Value(xb::Text(tableTextToAnsi(codePage_, raw)));
    case 'N':
    case 'F': {
        xb::Text t = xb::Text(raw).trimmed();
        double d = 0;
        if (!t.empty()) {
            char* end = nullptr;
            std::string s = t.str();
            d = std::strtod(s.c_str(), &end);
            // A blank field stays at 0, and text that overflows a double or spells out a NaN is
            // brought back to 0 as well.
            if (!std::isfinite(d)) d = 0;
        }
        // Below 9e15 a double holds whole numbers exactly, so the conversion loses nothing of
        // them. Larger values stay doubles.
        if (f.decimals == 0 && std::fabs(d) < 9e15)
            return xb::Value::integer(static_cast<std::int64_t>(d), f.length);
        return xb::Value::number(d, f.length, f.decimals);
    }
    case 'D': {
        auto digits = [&](std::size_t at, std::size_t n) {
            int v = 0;
            for (std::size_t i = at; i < at + n; ++i) {
                // A blank or damaged date gives -1 for one of its parts, and the value is then the
                // empty date instead of an error.
                if (raw[i] < '0' || raw[i] > '9') return -1;
                v = v * 10 + (raw[i] - '0');
            }
            return v;
        };
        int y = digits(0, 4), m = digits(4, 2), d = digits(6, 2);
        if (y < 0 || m < 0 || d < 0) return xb::Value(xb::Date{});
        return xb::Value(xb::Date::fromYmd(y, m, d));
    }
    case 'L':
        // Any other byte, a blank or '?' included, reads as false.
        return xb::Value(raw[0] == 'T' || raw[0] == 't' || raw[0] == 'Y' || raw[0] == 'y');
    case 'M': {
        std::uint32_t block = 0;
        if (f.length == 4)
            block = readLe(raw, 0, 4);
        else {
            xb::Text t = xb::Text(raw).trimmed();
            for (char c : t.view()) {
                if (c < '0' || c > '9') {
                    block = 0;
                    break;
                }
                // A blank reference leaves the block at 0, which memo_.read answers with an empty
                // text.
                block = block * 10 + static_cast<std::uint32_t>(c - '0');
            }
        }
        return xb::Value(
            xb::Text(tableTextToAnsi(codePage_, memo_.isOpen() ? memo_.read(block) : std::string())));
    }
    case 'I':
    case '+':
        // Cast through int32_t so that FFFFFFFF reads as -1 and not 4294967295.
        return xb::Value::integer(static_cast<std::int32_t>(readLe(raw, 0, 4)), 10);
    case 'B': {
        // Put together from two 4-byte halves, low half first, as the file stores them.
        std::uint64_t bits = readLe(raw, 0, 4) | (static_cast<std::uint64_t>(readLe(raw, 4, 4)) << 32);
        double d;
        std::memcpy(&d, &bits, 8);
        if (!std::isfinite(d)) d = 0;
        return xb::Value::number(d, 20, f.decimals);
    }
    case 'Y': {
        std::int64_t v = static_cast<std::int64_t>(readLe(raw, 0, 4) |
                                                   (static_cast<std::uint64_t>(readLe(raw, 4, 4)) << 32));
        // The stored integer counts ten-thousandths: 123450 is 12.345.
        return xb::Value::number(static_cast<double>(v) / 10000.0, 20, 4);
    }
    case 'T': {
        // Only the day, in the first four bytes, reaches the script; zero or a negative number
        // gives the empty date.
        std::int32_t julian = static_cast<std::int32_t>(readLe(raw, 0, 4));
        return xb::Value(julian > 0 ? xb::Date{julian} : xb::Date{});
    }
    }
    return {};
}

void DbfTable::put(std::string& record, int index, const xb::Value& value) {
    const FieldInfo& f = fields_[static_cast<std::size_t>(index)];
    char* raw = record.data() + f.offset;
    auto length = static_cast<std::size_t>(f.length);
    auto typeMismatch = [&]() { tableError(xb::EG_DATATYPE, "FIELDPUT", path_, {}); };
    const xb::Value& v = value.deref();
    // Refused before a byte of the record is touched.
    if (rawType(f.type) || f.type == '+')
        tableError(xb::EG_UNSUPPORTED, "FIELDPUT", path_, ("Tipo de campo no admitido: "_t + f.name).view());
    switch (f.type) {
    case 'C': {
        if (!v.isText() && !v.isNil()) typeMismatch();
        std::string converted = ansiToTableText(codePage_, v.bytes());
        std::string_view s = converted;
        // Filled with blanks first so that a shorter text leaves nothing of the old one behind; a
        // longer text is cut at the field's length without an error. The length counts after
        // conversion to the table's code page.
        std::memset(raw, ' ', length);
        if (!s.empty()) std::memcpy(raw, s.data(), std::min(length, s.size()));
        return;
    }
    case 'N':
    case 'F': {
        if (!v.isNumber() && !v.isNil()) typeMismatch();
        xb::Text t = xb::formatNumber(v.isNil() ? xb::Value(0) : v, f.length, f.decimals);
        // Stars or a wrong length mean that the number does not fit: 1234.5 in a field of length 5
        // with 2 decimals needs 7 characters. Raising the error before the copy keeps the old
        // value in the record.
        if (t.size() != length || t.find('*') != xb::Text::npos)
            tableError(xb::EG_DATAWIDTH, "FIELDPUT", path_,
                       ("Valor demasiado ancho para "_t + f.name).view());
        std::memcpy(raw, t.data(), length);
        return;
    }
    case 'D': {
        if (!v.isDate() && !v.isNil()) typeMismatch();
        int y = 0, m = 0, d = 0;
        // An empty date and NIL are both stored as eight blanks, which get reads back as the empty
        // date; 5 March 2024 becomes 20240305.
        if (v.isDate() && !v.date().empty()) {
            v.date().toYmd(y, m, d);
            char digits[16];
            std::snprintf(digits, sizeof digits, "%04d%02d%02d", y, m, d);
            std::memcpy(raw, digits, 8);
        } else
            std::memset(raw, ' ', 8);
        return;
    }
    case 'L':
        if (!v.isLogical() && !v.isNil()) typeMismatch();
        raw[0] = v.isLogical() && v.logical() ? 'T' : 'F';
        return;
    case 'M': {
        if (!v.isText() && !v.isNil()) typeMismatch();
        if (!memo_.isOpen()) tableError(xb::EG_WRITE, "FIELDPUT", path_, "No hay archivo de memos"_t.view());
        // The block now in the record is handed to memo_.write, which may reuse it. The record
        // must therefore hold its current contents, not those of another record.
        std::uint32_t old = 0;
        {
            std::string_view rawOld(raw, length);
            if (length == 4)
                old = readLe(rawOld, 0, 4);
            else
                for (char c : rawOld)
                    if (c >= '0' && c <= '9') old = old * 10 + static_cast<std::uint32_t>(c - '0');
        }
        // The text is in the memo file from here on, and its block may differ from the old one.
        // Until the caller writes the record, the table still points to the old block.
        std::uint32_t block = memo_.write(old, ansiToTableText(codePage_, v.bytes()));
        if (length == 4) {
            std::string b(4, '\0');
            writeLe(b, 0, block, 4);
            std::memcpy(raw, b.data(), 4);
        } else if (block == 0)
            std::memset(raw, ' ', length);
        else {
            char digits[16];
            // Right-aligned in ten places, which hold any 32-bit number: block 37 becomes eight
            // blanks and "37".
            std::snprintf(digits, sizeof digits, "%10u", block);
            std::memcpy(raw, digits, 10);
        }
        return;
    }
    case 'I': {
        if (!v.isNumber() && !v.isNil()) typeMismatch();
        // Rounded before the range test, so that 2147483647.4 is accepted as 2147483647 while
        // 2147483647.5 is refused.
        double d = v.isNil() ? 0 : std::round(v.number());
        if (d > INT32_MAX || d < INT32_MIN)
            tableError(xb::EG_DATAWIDTH, "FIELDPUT", path_,
                       ("Valor demasiado ancho para "_t + f.name).view());
        std::string b(4, '\0');
        writeLe(b, 0, static_cast<std::uint32_t>(static_cast<std::int32_t>(d)), 4);
        std::memcpy(raw, b.data(), 4);
        return;
    }
    case 'B': {
        if (!v.isNumber() && !v.isNil()) typeMismatch();
        double d = v.isNil() ? 0 : v.number();
        std::uint64_t bits;
        std::memcpy(&bits, &d, 8);
        std::string b(8, '\0');
        writeLe(b, 0, bits, 8);
        std::memcpy(raw, b.data(), 8);
        return;
    }
    case 'Y': {
        if (!v.isNumber() && !v.isNil()) typeMismatch();
        double d = v.isNil() ? 0 : v.number();
        // Tested before scaling, since llround has no defined result when the product leaves the
        // 64-bit range.
        if (std::fabs(d) >= static_cast<double>(maxCurrency))
            tableError(xb::EG_DATAWIDTH, "FIELDPUT", path_,
                       ("Valor demasiado ancho para "_t + f.name).view());
        std::string b(8, '\0');
        // Rounds to four decimals: 12.34567 becomes 123457, read back as 12.3457.
        writeLe(b, 0, static_cast<std::uint64_t>(std::llround(d * 10000.0)), 8);
        std::memcpy(raw, b.data(), 8);
        return;
    }
    case 'T': {
        if (!v.isDate() && !v.isNil()) typeMismatch();
        // The last four bytes stay zero, so the stored value is the day alone; NIL writes all
        // eight as zeros, which get reads as the empty date.
        std::string b(8, '\0');
        writeLe(b, 0, static_cast<std::uint32_t>(v.isDate() ? v.date().julian : 0), 4);
        std::memcpy(raw, b.data(), 8);
        return;
    }
    }
}

} // namespace dbf
