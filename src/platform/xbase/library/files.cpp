// Low-level files: handles opened by FOpen, FCreate and hb_FTempCreate, read and written at a
// position of their own, byte ranges locked through them, FError with the last error number; whole
// files through MemoRead, MemoWrit and the copies; File, FErase and FRename by path. Paths are
// the scripts' Windows paths (the host layer resolves them).
#include "platform/host/environment.h"
#include "platform/host/error_number.h"
#include "platform/host/file.h"
#include "platform/host/path.h"
#include "platform/xbase/library/library.h"

#include <algorithm>
#include <cstdio>
#include <random>
#include <unordered_map>

namespace xb {

namespace {

struct OpenFile {
    host::File file;
    std::uint64_t position = 0;
};

// The handles of the process. A handle is never given out twice.
struct Handles {
    std::unordered_map<long long, OpenFile> open;
    long long next = 5;
    int lastError = 0;
};

Handles& handles() {
    static Handles table;
    return table;
}

int setError(int error) {
    return handles().lastError = error;
}

OpenFile* find(long long handle) {
    auto& open = handles().open;
    const auto found = open.find(handle);
    if (found == open.end()) {
        setError(host::InvalidHandle);
        return nullptr;
    }
    return &found->second;
}

long long keep(host::File file) {
    const long long handle = handles().next++;
    handles().open.emplace(handle, OpenFile{std::move(file), 0});
    return handle;
}

// FOpen(cFile, nMode = 0): the low two bits give the access (0 read, 1 write, 2 both), the next
// bits the sharing (0 and 64 none denied, 16 exclusive, 32 writing denied, 48 reading denied).
long long fOpen(const Text& path, long long mode) {
    const long long accessBits = mode & 3;
    const host::Access access = accessBits == 1   ? host::Access::Write
                                : accessBits == 2 ? host::Access::ReadWrite
                                                  : host::Access::Read;
    host::Share share = host::Share::DenyNone;
    switch (mode & 0x70) {
    case 16:
        share = host::Share::Exclusive;
        break;
    case 32:
        share = host::Share::DenyWrite;
        break;
    case 48:
        share = host::Share::DenyRead;
        break;
    default:
        break;
    }
    if (accessBits == 3) {
        setError(host::InvalidParameter);
        return -1;
    }
    host::IoResult result;
    host::File file = host::File::open(path.view(), access, share, &result);
    if (setError(result.error) != 0) return -1;
    return keep(std::move(file));
}

// FCreate(cFile, nAttribute = 0): a new empty file open for reading and writing.
long long fCreate(const Text& path, long long) {
    host::IoResult result;
    host::File file = host::File::create(path.view(), host::Share::DenyNone, &result);
    if (setError(result.error) != 0) return -1;
    return keep(std::move(file));
}

bool fClose(long long handle) {
    OpenFile* open = find(handle);
    if (open == nullptr) return false;
    const host::IoResult result = open->file.close();
    handles().open.erase(handle);
    return setError(result.error) == 0;
}

// FRead(nHandle, @cBuffer, nBytes): reads into the start of the buffer, at most its length; the
// number of bytes read.
long long fRead(long long handle, ByRef buffer, long long bytes) {
    OpenFile* open = find(handle);
    if (open == nullptr) return 0;
    const Value& current = buffer.get();
    if (!current.isText() || bytes <= 0) {
        setError(current.isText() ? 0 : host::InvalidParameter);
        return 0;
    }
    Text target = current.text();
    const auto wanted = std::min<std::uint64_t>(static_cast<std::uint64_t>(bytes), target.size());
    host::IoResult result;
    const std::string got = open->file.readAt(open->position, static_cast<std::size_t>(wanted), &result);
    setError(result.error);
    if (got.empty()) return 0;
    std::copy(got.begin(), got.end(), target.mutableData());
    buffer.set(Value(target));
    open->position += got.size();
    return static_cast<long long>(got.size());
}

// FReadStr(nHandle, nBytes): up to nBytes, ending before the first NUL.
Text fReadStr(long long handle, long long bytes) {
    OpenFile* open = find(handle);
    if (open == nullptr || bytes <= 0) return {};
    const std::uint64_t size = open->file.size().value_or(0);
    const std::uint64_t left = size > open->position ? size - open->position : 0;
    host::IoResult result;
    std::string got = open->file.readAt(
        open->position, static_cast<std::size_t>(std::min<std::uint64_t>(bytes, left)), &result);
    setError(result.error);
    if (const auto nul = got.find('\0'); nul != std::string::npos) got.resize(nul);
    open->position += got.size();
    return Text(got);
}

// FWrite(nHandle, cText, nBytes = Len(cText)): the number of bytes written.
long long fWrite(long long handle, const Text& text, std::optional<long long> bytes) {
    OpenFile* open = find(handle);
    if (open == nullptr) return 0;
    std::size_t count = text.size();
    if (bytes)
        count = static_cast<std::size_t>(std::clamp<long long>(*bytes, 0, static_cast<long long>(count)));
    const host::IoResult result = open->file.writeAt(open->position, text.view().substr(0, count));
    if (setError(result.error) != 0) return 0;
    open->position += count;
    return static_cast<long long>(count);
}

// FSeek(nHandle, nOffset, nOrigin = 0): from the start (0), the position (1) or the end (2); the
// new position. A position before the start is refused and the old one kept.
long long fSeek(long long handle, long long offset, long long origin) {
    OpenFile* open = find(handle);
    if (open == nullptr) return -1;
    long long base = 0;
    if (origin == 1)
        base = static_cast<long long>(open->position);
    else if (origin == 2)
        base = static_cast<long long>(open->file.size().value_or(0));
    const long long target = base + offset;
    if (target < 0) {
        setError(host::SeekError);
        return static_cast<long long>(open->position);
    }
    setError(0);
    open->position = static_cast<std::uint64_t>(target);
    return target;
}

bool hbFEof(long long handle) {
    OpenFile* open = find(handle);
    if (open == nullptr) return true;
    setError(0);
    return open->position >= open->file.size().value_or(0);
}

long long fError() {
    return handles().lastError;
}

long long fErase(const Text& path) {
    return setError(host::removeFile(path.view())) == 0 ? 0 : -1;
}

long long fRename(const Text& from, const Text& to) {
    return setError(host::renameFile(from.view(), to.view())) == 0 ? 0 : -1;
}

bool file(const Text& mask) {
    return !mask.empty() && host::fileExists(mask.view());
}

// MemoRead(cFile): the whole file, "" when it cannot be read.
Text memoRead(const Text& path) {
    host::IoResult result;
    host::File source = host::File::open(path.view(), host::Access::Read, host::Share::DenyNone, &result);
    if (!result) return {};
    const auto size = source.size().value_or(0);
    if (size >= Text::maxSize) return {};
    return Text(source.readAt(0, static_cast<std::size_t>(size)));
}

// MemoWrit(cFile, cText): writes the file anew (beside the old one, then renamed over it); .T.
// only when all of it was written.
bool memoWrit(const Text& path, const Text& text) {
    return setError(host::replaceFile(path.view(), text.view())) == 0;
}

bool fCommit(long long handle) {
    OpenFile* open = find(handle);
    if (open == nullptr) return false;
    return setError(open->file.flush().error) == 0;
}

// hb_FLock(nHandle, nStart, nLength [, nMode]) and hb_FUnlock(nHandle, nStart, nLength): byte
// ranges locked between opens and processes. In the mode, 0x100 asks for a shared lock and 0x200
// waits for the range instead of failing at once.
bool fLock(long long handle, long long start, long long length, long long mode) {
    OpenFile* open = find(handle);
    if (open == nullptr) return false;
    if (start < 0 || length <= 0) {
        setError(host::InvalidParameter);
        return false;
    }
    const bool exclusive = (mode & 0x100) == 0;
    const auto from = static_cast<std::uint64_t>(start);
    const auto count = static_cast<std::uint64_t>(length);
    const host::IoResult result = (mode & 0x200) != 0 ? open->file.lock(from, count, exclusive)
                                                      : open->file.tryLock(from, count, exclusive);
    return setError(result.error) == 0;
}

bool fUnlock(long long handle, long long start, long long length) {
    OpenFile* open = find(handle);
    if (open == nullptr) return false;
    if (start < 0 || length <= 0) {
        setError(host::InvalidParameter);
        return false;
    }
    const host::IoResult result =
        open->file.unlock(static_cast<std::uint64_t>(start), static_cast<std::uint64_t>(length));
    return setError(result.error) == 0;
}

// hb_FReadLine(nHandle, @cLine [, aEnds, nMaxLength = 4096]): the next line, without its end (CR LF,
// LF, or the texts of aEnds), into cLine; 0 when a line was read, -1 at the end of the file. A line
// longer than the maximum comes back in pieces of that length.
long long fReadLine(long long handle, ByRef line, const Array& ends, long long maxLength) {
    OpenFile* open = find(handle);
    line.set(Value(Text()));
    if (open == nullptr) return -1;
    std::vector<std::string> endings;
    for (const Value& e : ends)
        if (e.isText() && !e.text().empty()) endings.push_back(e.text().str());
    if (endings.empty()) endings = {"\r\n", "\n"};
    const auto limit =
        static_cast<std::size_t>(std::clamp<long long>(maxLength <= 0 ? 4096 : maxLength, 1, 1 << 24));
    std::string got;
    host::IoResult result;
    while (got.size() < limit) {
        const std::string chunk = open->file.readAt(open->position + got.size(), 4096, &result);
        if (setError(result.error) != 0 || chunk.empty()) break;
        const std::size_t scanFrom = got.size() > 8 ? got.size() - 8 : 0; // an end may straddle chunks
        got += chunk;
        // The earliest end found, the longest one where two start at the same place.
        std::size_t at = std::string::npos, size = 0;
        for (const std::string& e : endings) {
            const std::size_t p = got.find(e, scanFrom);
            if (p != std::string::npos && (p < at || (p == at && e.size() > size))) at = p, size = e.size();
        }
        if (at != std::string::npos && at <= limit) {
            line.set(Value(Text(std::string_view(got).substr(0, at))));
            open->position += at + size;
            return 0;
        }
    }
    if (got.empty()) return -1;
    if (got.size() > limit) got.resize(limit);
    line.set(Value(Text(got)));
    open->position += got.size();
    return 0;
}

// hb_FTempCreate([cFolder], [cPrefix], [nAttribute], [@cFileName]): a new file of a name nobody
// else has, in the folder (the temporary one by default), open for reading and writing; -1 on
// failure. The name is random, so that it cannot be guessed in a folder that others write to,
// and the file is made only if no file of that name exists.
long long fTempCreate(Text folder, const Text& prefix, long long, ByRef name) {
    if (folder.empty()) folder = Text(host::toWindows(host::tempFolder()));
    if (!folder.empty() && folder[folder.size() - 1] != '\\' && folder[folder.size() - 1] != '/')
        folder += "\\";
    std::random_device random;
    for (int attempt = 0; attempt < 16; ++attempt) {
        char digits[24];
        std::snprintf(digits, sizeof digits, "%08x%08x", random(), random());
        const Text path = folder + prefix + digits + ".tmp";
        host::IoResult result;
        host::File file = host::File::createNew(path.view(), host::Share::DenyNone, &result);
        if (result.error == host::AlreadyExists) continue; // another took the name first
        if (setError(result.error) != 0) return -1;
        name.set(Value(path));
        return keep(std::move(file));
    }
    setError(host::AlreadyExists);
    return -1;
}

// The whole of a file, for the copies; nullopt (with the error set) when it cannot be read.
std::optional<std::string> wholeFile(const Text& path) {
    host::IoResult result;
    host::File source = host::File::open(path.view(), host::Access::Read, host::Share::DenyNone, &result);
    if (setError(result.error) != 0) return std::nullopt;
    const auto size = source.size();
    if (!size || *size >= Text::maxSize) {
        setError(host::NotEnoughMemory);
        return std::nullopt;
    }
    std::string bytes = source.readAt(0, static_cast<std::size_t>(*size), &result);
    if (setError(result.error) != 0) return std::nullopt;
    return bytes;
}

// hb_FCopy(cSource, cTarget): 0, or -1 with FError() telling why. The target is replaced whole.
long long fCopy(const Text& from, const Text& to) {
    const auto bytes = wholeFile(from);
    if (!bytes) return -1;
    return setError(host::replaceFile(to.view(), *bytes)) == 0 ? 0 : -1;
}

// __CopyFile(cSource, cTarget), the COPY FILE command: a failure is a script error.
void copyFile(const Text& from, const Text& to) {
    const auto bytes = wholeFile(from);
    const int error = bytes ? setError(host::replaceFile(to.view(), *bytes)) : handles().lastError;
    if (error == 0) return;
    ErrorInfo e;
    e.genCode = bytes ? EG_CREATE : EG_OPEN;
    e.subCode = bytes ? 2013 : 2012;
    e.operation = "COPY FILE";
    e.fileName = bytes ? to : from;
    e.osCode = error;
    e.args = {Value(from), Value(to)};
    fail(e);
}

} // namespace

int setFileError(int error) {
    return setError(error);
}

void bindFiles(Runtime& rt) {
    rt.function("FOPEN", &fOpen);
    rt.function("FCREATE", &fCreate);
    rt.function("FCLOSE", &fClose);
    rt.function("FREAD", &fRead);
    rt.function("FREADSTR", &fReadStr);
    rt.function("FWRITE", &fWrite);
    rt.function("FSEEK", &fSeek);
    rt.function({"HB_FEOF"}, &hbFEof);
    rt.function("FERROR", &fError);
    rt.function("FERASE", &fErase);
    rt.function("FRENAME", &fRename);
    rt.function("FILE", &file);
    rt.function("MEMOREAD", &memoRead);
    rt.function("MEMOWRIT", &memoWrit);
    rt.function("FCOMMIT", &fCommit);
    rt.function("HB_FLOCK", &fLock);
    rt.function("HB_FUNLOCK", &fUnlock);
    rt.function("HB_FREADLINE", &fReadLine);
    rt.function("HB_FTEMPCREATE", &fTempCreate);
    rt.function("HB_FCOPY", &fCopy);
    rt.function("__COPYFILE", &copyFile);
}

} // namespace xb
