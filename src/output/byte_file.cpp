#include "output/byte_file.h"

#include "platform/host/error_number.h"
#include "platform/host/path.h"
#include "platform/host/replacement_file.h"

#include <algorithm>

namespace output {

namespace {

long long nextHandle = 1;

Text asText(const Value& v) {
    return v.isText() ? v.text() : Text();
}

} // namespace

Value TFile::New(const Value& file, const Value& mode) {
    const long long m = mode.isNumber() ? mode.integer() & 3 : 2;
    open(asText(file), m, false);
    return Value(xb::Ref<xb::Object>(this));
}

Value TFile::Create(const Value& file) {
    open(asText(file), 2, true);
    return Value(xb::Ref<xb::Object>(this));
}

bool TFile::open(const Text& file, long long mode, bool truncate) {
    End();
    cName = file;
    nMode = mode;
    nError = 0;
    const std::string path(file.trimmed().view());
    if (path.empty()) return failed(host::FileNotFound);
    host::IoResult result;
    const host::Access access = mode == 0 ? host::Access::Read : host::Access::ReadWrite;
    if (truncate || (mode != 0 && !host::fileExists(path)))
        file_ = host::File::create(path, host::Share::DenyNone, &result);
    else
        file_ = host::File::open(path, access, host::Share::DenyNone, &result);
    if (!file_.isOpen()) return failed(result.error ? result.error : host::FileNotFound);
    const std::uint64_t size = file_.size().value_or(0);
    bytes_ = file_.readAt(0, static_cast<std::size_t>(size), &result);
    if (!result) {
        file_.close();
        return failed(result.error);
    }
    position_ = 0;
    nLen = static_cast<long long>(bytes_.size());
    hFile = nextHandle++;
    return true;
}

void TFile::End() {
    if (file_.isOpen()) file_.close();
    hFile = -1;
}

bool TFile::failed(int error) {
    nError = error;
    return false;
}

void TFile::GoTo(long long offset) {
    position_ =
        static_cast<std::size_t>(std::clamp<long long>(offset, 0, static_cast<long long>(bytes_.size())));
}

std::string_view TFile::peek(std::size_t offset, std::size_t count) const {
    if (offset >= bytes_.size()) return {};
    return std::string_view(bytes_).substr(offset, count);
}

Text TFile::cGetStr(long long count) {
    if (count <= 0) return Text();
    Text out(peek(position_, static_cast<std::size_t>(count)));
    position_ += out.size();
    return out;
}

// The file becomes the given bytes, or stays as it was: bytes added at the end are appended
// (and cut off again when they do not all go in); any other change writes the whole file beside
// it and renames that over it. On failure the bytes in memory stay those of the disk.
bool TFile::change(std::string next) {
    if (!isOpen()) return failed(host::InvalidHandle);
    if (nMode() == 0) return failed(host::AccessDenied);
    const std::size_t old = bytes_.size();
    if (next.size() > old && std::string_view(next).substr(0, old) == bytes_) {
        if (host::IoResult r = file_.writeAt(old, std::string_view(next).substr(old)); !r) {
            (void)file_.truncate(old);
            return failed(r.error);
        }
    } else if (next != bytes_) {
        int error = replaceWith(next);
        // Another open holds the file (this program's or another's): it must go on seeing this
        // file, so the change is written over it, its growth first.
        if (error == host::SharingViolation && file_.isOpen()) error = rewriteInPlace(next);
        if (error) return failed(error);
    }
    bytes_ = std::move(next);
    position_ = std::min(position_, bytes_.size());
    nLen = static_cast<long long>(bytes_.size());
    nError = 0;
    return true;
}

// Writes the bytes beside the file and renames them over it, then opens the file again; 0 or an
// error number, the old file then left as it was (and open again).
int TFile::replaceWith(std::string_view next) {
    const std::string path(cName().trimmed().view());
    const host::Access access = nMode() == 0 ? host::Access::Read : host::Access::ReadWrite;
    file_.close(); // our own open would count as another's use
    int error = 0;
    {
        host::ReplacementFile out = host::ReplacementFile::begin(path);
        error = out.error();
        if (!error) error = out.write(next);
        if (!error) error = out.commit();
    }
    host::IoResult result;
    file_ = host::File::open(path, access, host::Share::DenyNone, &result);
    if (!file_.isOpen()) {
        hFile = -1; // neither file can be reached any more
        return error ? error : result.error ? result.error : host::FileNotFound;
    }
    return error;
}

// Writes the changed bytes over the file. The bytes past its old end go in first, and are cut
// off again when they do not all fit; once they are in, the rest is written over room the file
// already has. 0 or an error number.
int TFile::rewriteInPlace(std::string_view next) {
    const std::size_t old = bytes_.size();
    if (next.size() > old) {
        if (host::IoResult r = file_.writeAt(old, next.substr(old)); !r) {
            (void)file_.truncate(old);
            return r.error;
        }
    }
    const std::size_t common = std::min(next.size(), old);
    const auto differs =
        std::mismatch(next.begin(), next.begin() + static_cast<std::ptrdiff_t>(common), bytes_.begin());
    const std::size_t from = static_cast<std::size_t>(differs.first - next.begin());
    if (host::IoResult r = file_.writeAt(from, next.substr(from, common - from)); !r) return r.error;
    if (next.size() < old)
        if (host::IoResult r = file_.truncate(next.size()); !r) return r.error;
    return 0;
}

bool TFile::PutStr(const Text& text) {
    if (!isOpen() || nMode() == 0) return failed(isOpen() ? host::AccessDenied : host::InvalidHandle);
    const std::size_t at = position_;
    if (at + text.size() <= bytes_.size()) { // over bytes the file already has: written in place
        if (host::IoResult r = file_.writeAt(at, text.view()); !r) return failed(r.error);
        bytes_.replace(at, text.size(), text.view());
    } else {
        std::string next = bytes_;
        next.resize(at + text.size());
        next.replace(at, text.size(), text.view());
        if (!change(std::move(next))) return false;
    }
    position_ = at + text.size();
    nError = 0;
    return true;
}

bool TFile::AppStr(const Text& text) {
    position_ = bytes_.size();
    return PutStr(text);
}

bool TFile::InsStr(const Text& text) {
    std::string next = bytes_;
    next.insert(std::min(position_, next.size()), text.view());
    return change(std::move(next));
}

bool TFile::DelBytes(long long count) {
    if (!isOpen() || nMode() == 0) return failed(isOpen() ? host::AccessDenied : host::InvalidHandle);
    if (count <= 0 || position_ >= bytes_.size()) return true;
    std::string next = bytes_;
    next.erase(position_, static_cast<std::size_t>(count));
    return change(std::move(next));
}

bool TFile::Replace(std::size_t offset, std::size_t count, const Text& text) {
    std::string next = bytes_;
    offset = std::min(offset, next.size());
    next.replace(offset, std::min(count, next.size() - offset), text.view());
    return change(std::move(next));
}

long long TFile::nSearch(const Text& text, bool backward) const {
    if (text.empty()) return -1;
    std::size_t found = std::string::npos;
    if (!backward)
        found = bytes_.find(text.view(), position_);
    else if (position_ > 0)
        found = bytes_.rfind(text.view(), position_ - 1);
    return found == std::string::npos ? -1 : static_cast<long long>(found);
}

long long TFile::nCount(const Text& text) const {
    if (text.empty()) return 0;
    long long n = 0;
    for (std::size_t at = bytes_.find(text.view()); at != std::string::npos;
         at = bytes_.find(text.view(), at + text.size()))
        ++n;
    return n;
}

} // namespace output
