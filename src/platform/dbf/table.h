// DBF tables as dBase III and FoxPro write them: a header with the record count, the header and
// record lengths and the last update date; 32-byte field descriptors ended by 0x0D (and, in Visual
// FoxPro tables, a 263-byte back link); fixed-length records that begin with the deleted flag; and
// an end-of-file byte 0x1A after the last record. Memo fields point into an FPT file beside it.
//
// Version bytes written: 0x03 (no memo), 0xF5 (memo, block numbers as ten digits) and 0x30 (Visual
// FoxPro: when a field of type I, B, Y or T is present; memo block numbers as four binary bytes).
//
// Tables that others wrote may hold more: the null-flags field of tables with nullable columns
// (type 0) is kept out of the field list and left as it is; an auto-increment field (+) reads as a
// number; fields of types that have no value here (varchar, varbinary, general, picture, blob,
// timestamp and any other letter) read as the text of their bytes and are not written.
#pragma once

#include "platform/dbf/code_page.h"
#include "platform/dbf/memo.h"
#include "platform/host/file.h"
#include "platform/xbase/value.h"

#include <memory>
#include <string>
#include <vector>

namespace dbf {

struct FieldInfo {
    xb::Text name; // upper case, at most 10 characters
    char type = 'C';
    int length = 0;
    int decimals = 0;
    int offset = 0; // in the record, after the deleted flag
};

class DbfTable {
public:
    // Validates and writes a new empty table (and its FPT when a memo field is present).
    static void create(const std::string& path, std::vector<FieldInfo> fields);
    // Opens a table; a missing file is EG_OPEN, a sharing conflict sets *sharingConflict and
    // returns nullptr, a damaged file is EG_CORRUPTION.
    static std::unique_ptr<DbfTable> open(const std::string& path, bool shared, bool readOnly,
                                          bool* sharingConflict);

    const std::vector<FieldInfo>& fields() const { return fields_; }
    int fieldIndex(std::string_view name) const; // from 0; -1 when none
    const std::string& path() const { return path_; }
    bool shared() const { return shared_; }
    bool readOnly() const { return readOnly_; }
    std::uint32_t recordLength() const { return recordLength_; }
    std::uint32_t headerLength() const { return headerLength_; }
    std::uint8_t version() const { return version_; }
    xb::Date lastUpdate() const { return lastUpdate_; }

    // The record count as the header says it now (another process may have appended).
    std::uint32_t recordCount() const { return count_; }
    void refreshCount();

    std::string blankRecord() const;
    // Reads a record; false beyond the end.
    bool read(std::uint32_t recno, std::string& record) const;
    void write(std::uint32_t recno, const std::string& record);
    // Appends a record; the caller holds the append lock in shared mode. Returns its number.
    std::uint32_t append(const std::string& record);
    // Rewrites the header (count, date) after changes.
    void writeHeader();
    void flush();
    // Keeps the first `count` records and drops the rest (ZAP: 0). Exclusive use only.
    void truncate(std::uint32_t count);
    void setStructuralIndex(bool present);
    bool hasStructuralIndex() const { return (flags_ & 1) != 0; }

    xb::Value get(const std::string& record, int field) const;
    // Stores a value into the record buffer (memo texts go to the FPT at once). Type errors and
    // values too wide for a numeric field are script errors.
    void put(std::string& record, int field, const xb::Value& value);

    // Byte-range locks between processes.
    host::File& file() { return file_; }
    MemoFile* memo() { return memo_.isOpen() ? &memo_ : nullptr; }

private:
    void readHeader();
    bool vfp() const { return version_ == 0x30 || version_ == 0x31 || version_ == 0x32; }

    host::File file_;
    MemoFile memo_;
    std::string path_;
    std::vector<FieldInfo> fields_;
    std::uint32_t count_ = 0;
    std::uint32_t headerLength_ = 0;
    std::uint32_t recordLength_ = 0;
    std::uint8_t version_ = 0x03;
    std::uint8_t flags_ = 0;
    TableCodePage codePage_ = TableCodePage::Ansi;
    // Bytes of the record that no visible field covers and that a blank record fills with zeros.
    std::vector<std::pair<int, int>> hidden_;
    xb::Date lastUpdate_;
    bool shared_ = false;
    bool readOnly_ = false;
    bool dirtyHeader_ = false;
};

// The memo file beside a table: same name, extension FPT in the case of the table's extension.
std::string memoPathFor(const std::string& tablePath);
// The structural index beside a table: extension CDX.
std::string indexPathFor(const std::string& tablePath);

} // namespace dbf
