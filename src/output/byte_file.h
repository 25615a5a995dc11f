// TFILE: a file seen as a row of bytes with a current position. It opens a file by its script
// path, reads and writes at the position, searches and counts texts, and inserts and deletes
// bytes in the middle (the rest of the file moves). The bytes are kept in memory as well, so that
// searching and line walking never read the disk again; every change is written through at once,
// and one that fails leaves the file as it was (and answers false, with nError).
#pragma once

#include "platform/host/file.h"
#include "platform/xbase/runtime.h"

#include <string>

namespace output {

using xb::Field;
using xb::Text;
using xb::Value;

class TFile : public xb::Object {
public:
    Field<Text> cName;
    Field<long long> hFile = -1; // -1 while no file is open
    Field<long long> nLen = 0;   // bytes in the file
    Field<long long> nMode = 2;  // 0 read, 1 write, 2 both
    Field<long long> nError = 0; // the error number of the last operation that failed, else 0

    // New(cFile, nMode = 2): opens the file; one that is missing is created unless it is opened
    // for reading only. On failure hFile is -1 and nError tells why.
    Value New(const Value& file, const Value& mode);
    Value Create(const Value& file);
    void End();
    bool isOpen() const { return hFile() >= 0; }

    // The position, from 0 up to nLen (the end).
    long long nGetPos() const { return static_cast<long long>(position_); }
    void GoTo(long long offset);
    void GoTop() { GoTo(0); }
    void GoBottom() { GoTo(nLen()); }
    void Skip(long long bytes) { GoTo(nGetPos() + bytes); }
    bool lBoF() const { return position_ == 0; }
    bool lEoF() const { return position_ >= bytes_.size(); }

    // cGetStr(n): n bytes from the position (fewer at the end), and the position moves past them.
    Text cGetStr(long long count);
    // The bytes from an offset, without moving.
    std::string_view peek(std::size_t offset, std::size_t count) const;
    // PutStr(c): writes over the bytes at the position (growing the file at its end) and moves past.
    bool PutStr(const Text& text);
    // AppStr(c): writes at the end; the position goes to the end.
    bool AppStr(const Text& text);
    // InsStr(c): inserts at the position, which stays before the new bytes.
    bool InsStr(const Text& text);
    // DelBytes(n): removes n bytes from the position on.
    bool DelBytes(long long count);
    // Replaces count bytes at an offset by the text, in one change.
    bool Replace(std::size_t offset, std::size_t count, const Text& text);
    // nSearch(c, lBackward): the offset of the first occurrence at or after the position, or with
    // lBackward of the last one that starts before it; -1 when none. The position does not move.
    long long nSearch(const Text& text, bool backward) const;
    // nCount(c): how many times the text occurs in the file, not overlapping.
    long long nCount(const Text& text) const;

    const std::string& bytes() const { return bytes_; }

private:
    bool open(const Text& file, long long mode, bool truncate);
    bool change(std::string next);
    int replaceWith(std::string_view next);
    int rewriteInPlace(std::string_view next);
    bool failed(int error);

    host::File file_;
    std::string bytes_;
    std::size_t position_ = 0;
};

} // namespace output
