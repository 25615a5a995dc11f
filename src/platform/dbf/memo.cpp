#include "platform/dbf/memo.h"

#include "platform/dbf/bytes.h"
#include "platform/dbf/dbf_error.h"

namespace dbf {

namespace {

constexpr std::size_t headerSize = 512;
constexpr std::uint32_t textType = 1;
// Held while the next-free pointer is read and advanced, so that two writers never take one block.
constexpr std::uint64_t allocationLock = 0x7FFFFFFE;

} // namespace

void MemoFile::create(const std::string& path, std::uint32_t blockSize) {
    host::IoResult r;
    host::File f = host::File::create(path, host::Share::Exclusive, &r);
    if (!f.isOpen()) tableError(xb::EG_CREATE, "DBCREATE", path, {}, r.error);
    std::string header(headerSize, '\0');
    writeBe(header, 0, (headerSize + blockSize - 1) / blockSize, 4);
    writeBe(header, 6, blockSize, 2);
    if (!f.writeAt(0, header)) tableError(xb::EG_WRITE, "DBCREATE", path);
}

void MemoFile::open(const std::string& path, bool shared, bool readOnly) {
    host::IoResult r;
    file_ = host::File::open(path, readOnly ? host::Access::Read : host::Access::ReadWrite,
                             shared ? host::Share::DenyNone : host::Share::Exclusive, &r);
    if (!file_.isOpen()) tableError(xb::EG_OPEN, "DBUSEAREA", path, {}, r.error);
    path_ = path;
    shared_ = shared;
    std::string header = file_.readAt(0, headerSize);
    if (header.size() < headerSize) corrupt(path, "cabecera de memo incompleta");
    blockSize_ = readBe(header, 6, 2);
    // Some writers leave the size at 0 in files of 512-byte blocks; anything else under 32 is damage.
    if (blockSize_ == 0) blockSize_ = 512;
    if (blockSize_ < 32) corrupt(path, "tamaño de bloque no válido");
    std::uint32_t next = readBe(header, 0, 4);
    auto size = file_.size().value_or(0);
    if (static_cast<std::uint64_t>(next) * blockSize_ > size + blockSize_ * 2ull + headerSize)
        corrupt(path, "puntero de bloque libre fuera del archivo");
}

// The next free block must lie past the header and not far beyond the end of the file; any other
// value is damage, and writing there would destroy the header or other memos.
std::uint32_t MemoFile::nextFree() const {
    std::string header = file_.readAt(0, 4);
    if (header.size() < 4) corrupt(path_, "cabecera de memo incompleta");
    std::uint32_t next = readBe(header, 0, 4);
    std::uint64_t size = file_.size().value_or(0);
    if (static_cast<std::uint64_t>(next) * blockSize_ < headerSize ||
        static_cast<std::uint64_t>(next) * blockSize_ > size + blockSize_ * 2ull + headerSize)
        corrupt(path_, "puntero de bloque libre no válido");
    return next;
}

std::string MemoFile::read(std::uint32_t block) const {
    if (block == 0 || !file_.isOpen()) return {};
    std::uint64_t at = static_cast<std::uint64_t>(block) * blockSize_;
    std::uint64_t size = file_.size().value_or(0);
    if (at < headerSize || at + 8 > size) corrupt(path_, "bloque de memo fuera del archivo");
    std::string head = file_.readAt(at, 8);
    std::uint32_t length = readBe(head, 4, 4);
    if (at + 8 + length > size) corrupt(path_, "memo más largo que el archivo");
    return file_.readAt(at + 8, length);
}

std::uint32_t MemoFile::write(std::uint32_t oldBlock, std::string_view text) {
    if (text.empty()) return 0;
    if (text.size() > 0xFFFFFFF0u - 8) tableError(xb::EG_LIMIT, "MEMO", path_, "Memo demasiado largo");
    auto blocksFor = [&](std::uint64_t length) {
        return static_cast<std::uint32_t>((length + 8 + blockSize_ - 1) / blockSize_);
    };
    if (shared_) file_.lock(allocationLock, 1);
    struct Unlock {
        MemoFile* self;
        ~Unlock() {
            if (self->shared_) self->file_.unlock(allocationLock, 1);
        }
    } unlock{this};

    std::uint32_t next = nextFree();
    std::uint32_t block = 0;
    if (oldBlock != 0) {
        std::uint64_t at = static_cast<std::uint64_t>(oldBlock) * blockSize_;
        std::uint64_t size = file_.size().value_or(0);
        if (at < headerSize || at + 8 > size) corrupt(path_, "bloque de memo fuera del archivo");
        std::string head = file_.readAt(at, 8);
        if (head.size() == 8) {
            std::uint32_t oldLength = readBe(head, 4, 4);
            // A length that runs past the file is damage: rewriting in place would cover the
            // memos after it.
            if (at + 8 + oldLength > size) corrupt(path_, "memo más largo que el archivo");
            // In place when the text fits the blocks the old one took, or when it was the last memo.
            if (blocksFor(text.size()) <= blocksFor(oldLength) || oldBlock + blocksFor(oldLength) == next)
                block = oldBlock;
        }
    }
    if (block == 0) block = next;
    std::string bytes(8, '\0');
    writeBe(bytes, 0, textType, 4);
    writeBe(bytes, 4, text.size(), 4);
    bytes.append(text);
    std::uint64_t end64 = static_cast<std::uint64_t>(block) + blocksFor(text.size());
    if (end64 > 0xFFFFFFFFu) tableError(xb::EG_LIMIT, "MEMO", path_, "Archivo de memos lleno");
    auto end = static_cast<std::uint32_t>(end64);
    bytes.resize(static_cast<std::size_t>(blocksFor(text.size())) * blockSize_, '\0');
    if (!file_.writeAt(static_cast<std::uint64_t>(block) * blockSize_, bytes))
        tableError(xb::EG_WRITE, "MEMO", path_);
    if (end > next) {
        std::string header(4, '\0');
        writeBe(header, 0, end, 4);
        if (!file_.writeAt(0, header)) tableError(xb::EG_WRITE, "MEMO", path_);
    }
    return block;
}

} // namespace dbf
