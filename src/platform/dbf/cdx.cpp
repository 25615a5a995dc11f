/*
 * Keeps a compound index file: a directory tree that maps tag names to header offsets, and a B+
 * tree for each tag, where a parent holds the greatest entry of each child. CdxFile owns the
 * bytes, page allocation, lock and tags; CdxTag searches and changes one tree through it. A search
 * takes a Guard, reads the header again, goes from root to leaf and may follow sibling links. A
 * change takes a write Guard, stores pages from the leaf upwards and then raises the version in
 * the header, by which summaries are known to be stale.
 */
#include "platform/dbf/cdx.h"

#include "platform/dbf/bytes.h"
#include "platform/dbf/dbf_error.h"
#include "platform/dbf/index_key.h"

#include <algorithm>
#include <cstring>
#include <functional>
#include <set>

namespace dbf {

namespace {

constexpr std::size_t pageSize = 512;
constexpr std::size_t headerSize = 1024;
constexpr std::uint32_t none = 0xFFFFFFFF;
constexpr std::size_t leafHeader = 24;
constexpr std::size_t leafSpace = pageSize - leafHeader; // 488
constexpr std::size_t interiorSpace = pageSize - 12;     // 500
constexpr std::size_t maxKeyLength = 240;
constexpr std::size_t maxDepth = 32;
constexpr std::uint64_t changeLock = 0x7FFFFFFE;

constexpr std::uint8_t optUnique = 0x01;
constexpr std::uint8_t optFor = 0x08;
constexpr std::uint8_t optCompact = 0x20;
constexpr std::uint8_t optCompound = 0x40;

// Bits of a page's first two bytes. A root that is also a leaf has both, giving 3, the highest
// value readNode accepts.
constexpr std::uint16_t attrRoot = 1;
constexpr std::uint16_t attrLeaf = 2;

int bitsFor(std::uint64_t value) {
    int bits = 0;
    while (value)
        ++bits, value >>= 1;
    return bits;
}

} // namespace

// The order the trees rely on: key bytes, then record number. The record number tells equal keys
// apart, so "ANA" of record 3 comes before "ANA" of record 7.
int compareEntries(const KeyEntry& a, const KeyEntry& b) {
    int c = a.key.compare(b.key);
    if (c != 0) return c < 0 ? -1 : 1;
    return a.recno < b.recno ? -1 : a.recno > b.recno ? 1 : 0;
}

// One page unpacked in memory. In an interior page entries[i] is the greatest entry under
// children[i], so both vectors must change together; in a leaf children stays empty.
struct CdxTag::Node {
    std::uint32_t offset = 0;
    bool leaf = true;
    bool root = false;
    std::uint32_t left = none;
    std::uint32_t right = none;
    std::vector<KeyEntry> entries;
    std::vector<std::uint32_t> children; // interior pages: the child of each entry
};

// ---------- the file ----------

void CdxFile::damaged(const std::string& what) {
    corrupt(path_, what);
}

// Guards nest, and only the outermost one on a shared file locks and checks the directory, so a
// change has to start with a write guard. The depth rises before followDirectory so that guards
// taken while tags are read again count as inner ones and don't start another reload.
CdxFile::Guard::Guard(CdxFile& file, bool write)
    : file_(file) {
    if (file_.shared_ && file_.lockDepth_++ == 0) {
        if (file_.file_.lock(changeLock, 1, write)) locked_ = true;
        try {
            file_.followDirectory();
        } catch (...) {
            // A constructor that throws gets no destructor call, so depth and lock are given back
            // here.
            --file_.lockDepth_;
            if (locked_) file_.file_.unlock(changeLock, 1);
            throw;
        }
    }
}

CdxFile::Guard::~Guard() {
    if (file_.shared_ && --file_.lockDepth_ == 0 && locked_) file_.file_.unlock(changeLock, 1);
}

// Offsets come from the file itself, so each must be a multiple of 512 with size bytes left before
// the end.
std::string CdxFile::readPage(std::uint32_t offset, std::size_t size) {
    std::uint64_t fileSize = file_.size().value_or(0);
    if (offset % pageSize != 0 || offset + size > fileSize) damaged("puntero de página no válido");
    std::string page = file_.readAt(offset, size);
    if (page.size() != size) damaged("página incompleta");
    return page;
}

void CdxFile::writePage(std::uint32_t offset, const std::string& bytes) {
    if (readOnly_) tableError(xb::EG_READONLY, "INDEX", path_);
    if (!file_.writeAt(offset, bytes)) tableError(xb::EG_WRITE, "INDEX", path_);
}

// Pages are only added at the end; those dropped from a tree aren't reused. The end is rounded up
// to a page, so 1300 bytes give offset 1536. Writing the zeros at once lengthens the file, so the
// next call gets another offset.
std::uint32_t CdxFile::allocate(std::size_t size) {
    std::uint64_t end = file_.size().value_or(0);
    end = (end + pageSize - 1) / pageSize * pageSize;
    if (end + size > 0x7FFF0000) tableError(xb::EG_LIMIT, "INDEX", path_);
    writePage(static_cast<std::uint32_t>(end), std::string(size, '\0'));
    return static_cast<std::uint32_t>(end);
}

std::unique_ptr<CdxFile> CdxFile::open(const std::string& path, bool shared, bool readOnly) {
    auto f = std::make_unique<CdxFile>();
    host::IoResult r;
    f->file_ = host::File::open(path, readOnly ? host::Access::Read : host::Access::ReadWrite,
                                shared ? host::Share::DenyNone : host::Share::Exclusive, &r);
    if (!f->file_.isOpen()) tableError(xb::EG_OPEN, "ORDLISTADD", path, {}, r.error);
    f->path_ = path;
    f->shared_ = shared;
    f->readOnly_ = readOnly;
    if (f->file_.size().value_or(0) < headerSize + pageSize) f->damaged("archivo de índice demasiado corto");
    // Noted before loadDirectory, whose guards compare it with the file and would otherwise start
    // a reload in the middle of the load.
    f->directoryVersion_ = f->directoryVersion();
    f->loadDirectory();
    return f;
}

std::unique_ptr<CdxFile> CdxFile::create(const std::string& path) {
    auto f = std::make_unique<CdxFile>();
    host::IoResult r;
    f->file_ = host::File::create(path, host::Share::Exclusive, &r);
    if (!f->file_.isOpen()) tableError(xb::EG_CREATE, "ORDCREATE", path, {}, r.error);
    f->path_ = path;
    std::string header(headerSize, '\0');
    writeLe(header, 0, headerSize, 4);
    writeLe(header, 4, none, 4);
    writeLe(header, 12, 10, 2);
    header[14] = static_cast<char>(optCompact | optCompound | 0x80);
    header[15] = 1;
    f->writePage(0, header);
    f->directory_ = std::make_unique<CdxTag>(*f, 0);
    f->directory_->keyLength_ = 10;
    f->directory_->padByte = ' ';
    f->directory_->build({});
    return f;
}

std::uint32_t CdxFile::directoryVersion() {
    std::string b = file_.readAt(8, 4);
    if (b.size() < 4) damaged("cabecera incompleta");
    return readLe(b, 0, 4);
}

// When the version in the file differs from the one last seen, the tags are read again. CdxTag
// objects whose name survives are kept, and the others move to retired_ instead of being
// destroyed, so pointers given out by findTag and addTag don't dangle.
void CdxFile::followDirectory() {
    std::uint32_t version = directoryVersion();
    if (version == directoryVersion_) return;
    directoryVersion_ = version;
    std::vector<std::unique_ptr<CdxTag>> old = std::move(tags_);
    try {
        loadDirectory();
    } catch (...) {
        for (auto& t : old)
            retired_.push_back(std::move(t));
        throw;
    }
    for (auto& fresh : tags_) {
        auto same =
            std::find_if(old.begin(), old.end(), [&](auto& t) { return t && t->name() == fresh->name(); });
        if (same == old.end()) continue;
        std::unique_ptr<CdxTag> kept = std::move(*same);
        // Compared before readHeader overwrites the kept tag's texts.
        bool sameKey = kept->keyText_ == fresh->keyText_ && kept->forText_ == fresh->forText_;
        kept->header_ = fresh->header_;
        kept->readHeader();
        // The header may belong to a tag built anew, whose version could equal the old one by
        // chance.
        kept->summaryVersion_.reset();
        if (!sameKey) {
            kept->key = xb::Block();
            kept->condition = xb::Block();
            kept->keyTypeLetter = 0;
        }
        fresh = std::move(kept);
    }
    for (auto& t : old)
        if (t) retired_.push_back(std::move(t));
    ++generation_;
}

void CdxFile::loadDirectory() {
    directory_ = std::make_unique<CdxTag>(*this, 0);
    directory_->readHeader();
    if (directory_->keyLength_ != 10) damaged("directorio de etiquetas no válido");
    directory_->padByte = ' ';
    tags_.clear();
    std::uint64_t fileSize = file_.size().value_or(0);
    for (auto e = directory_->first(); e; e = directory_->after(*e)) {
        // In the directory recno is the offset of a tag's header, so it must be on a page
        // boundary, past the directory's own header, with 1024 bytes left in the file.
        if (e->recno % pageSize != 0 || e->recno < headerSize || e->recno + headerSize > fileSize)
            damaged("cabecera de etiqueta fuera del archivo");
        if (tags_.size() > 1000) damaged("demasiadas etiquetas");
        auto tag = std::make_unique<CdxTag>(*this, e->recno);
        tag->readHeader();
        std::string name = e->key;
        while (!name.empty() && (name.back() == ' ' || name.back() == '\0'))
            name.pop_back();
        tag->name_ = name;
        tags_.push_back(std::move(tag));
    }
}

CdxTag* CdxFile::findTag(std::string_view name) {
    for (auto& t : tags_)
        if (xb::sameName(t->name(), name)) return t.get();
    return nullptr;
}

// Creates a tag or replaces the one of the same name. Header and tree are written before the
// directory entry, so the directory doesn't name an unfinished tag. sorted must already be in
// compareEntries order.
CdxTag* CdxFile::addTag(const TagDefinition& d, std::vector<KeyEntry> sorted) {
    Guard guard(*this, true);
    if (d.keyLength < 1 || d.keyLength > maxKeyLength)
        tableError(xb::EG_LIMIT, "ORDCREATE", path_, "Clave demasiado larga");
    // Names are cut to the directory's key width: "CUSTOMER_NAME" becomes "CUSTOMER_N" and
    // replaces a tag stored under that.
    std::string name = xb::Text(d.name).upper().str().substr(0, 10);
    std::string dirKey = name;
    dirKey.resize(10, ' ');
    directory_->readHeader();
    std::unique_ptr<CdxTag> replaced;
    if (CdxTag* old = findTag(name)) {
        directory_->remove(KeyEntry{dirKey, old->headerOffset()});
        auto at = std::find_if(tags_.begin(), tags_.end(), [&](auto& t) { return t.get() == old; });
        replaced = std::move(*at);
        tags_.erase(at);
    }
    std::uint32_t at = allocate(headerSize);
    std::string header(headerSize, '\0');
    writeLe(header, 4, none, 4);
    writeLe(header, 12, d.keyLength, 2);
    header[14] = static_cast<char>(optCompact | optCompound | (d.unique ? optUnique : 0) |
                                   (d.forText.empty() ? 0 : optFor));
    header[15] = 1;
    writeLe(header, 502, d.descending ? 1 : 0, 2);
    // Both texts start at offset 512, each ended by a zero byte: key "NAME" takes 5 bytes and
    // condition "AGE>18" the next 7, so 5 goes to offset 510 and 7 to 506.
    std::string pool = d.keyText.str() + '\0';
    std::size_t keyPool = pool.size();
    if (!d.forText.empty()) pool += d.forText.str() + '\0';
    if (pool.size() > headerSize - 512)
        tableError(xb::EG_LIMIT, "ORDCREATE", path_, "Expresión demasiado larga");
    writeLe(header, 506, d.forText.empty() ? 0 : d.forText.size() + 1, 2);
    writeLe(header, 510, keyPool, 2);
    std::memcpy(&header[512], pool.data(), pool.size());
    writePage(at, header);

    auto tag = std::make_unique<CdxTag>(*this, at);
    tag->readHeader();
    tag->name_ = name;
    // Set before build, because writeNode drops trailing pad bytes and readNode puts them back;
    // both need the same byte.
    tag->padByte = padByteFor(d.keyType);
    tag->keyTypeLetter = d.keyType;
    tag->build(std::move(sorted));
    directory_->insert(KeyEntry{dirKey, at});
    // Other openers read the directory again under their next guard.
    directoryVersion_ = directoryVersion() + 1;
    // insert has already raised this field through changed. Remembering the final value in
    // directoryVersion_ keeps this object from reloading its own change.
    std::string version(4, '\0');
    writeLe(version, 0, directoryVersion_, 4);
    writePage(8, version);
    if (replaced) retired_.push_back(std::move(replaced));
    CdxTag* result = tag.get();
    tags_.push_back(std::move(tag));
    std::sort(tags_.begin(), tags_.end(), [](auto& a, auto& b) { return a->name() < b->name(); });
    return result;
}

// ---------- one tag ----------

void CdxTag::readHeader() {
    // Operations read this again under their guard, since another process may have moved the root
    // or raised the version.
    std::string h = file_.readPage(header_, headerSize);
    root_ = readLe(h, 0, 4);
    version_ = readLe(h, 8, 4);
    keyLength_ = readLe(h, 12, 2);
    auto options = static_cast<std::uint8_t>(h[14]);
    unique_ = (options & optUnique) != 0;
    descending_ = readLe(h, 502, 2) != 0;
    if (keyLength_ < 1 || keyLength_ > maxKeyLength) file_.damaged("longitud de clave no válida");
    if (header_ != 0) {
        std::size_t keyEnd = h.find('\0', 512);
        if (keyEnd == std::string::npos) file_.damaged("expresión de clave sin terminar");
        keyText_ = xb::Text(std::string_view(h).substr(512, keyEnd - 512));
        forText_ = {};
        if (options & optFor) {
            std::size_t forEnd = h.find('\0', keyEnd + 1);
            if (forEnd == std::string::npos) file_.damaged("condición sin terminar");
            forText_ = xb::Text(std::string_view(h).substr(keyEnd + 1, forEnd - keyEnd - 1));
        }
    }
}

void CdxTag::writeHeader(std::uint32_t root) {
    std::string b(4, '\0');
    writeLe(b, 0, root, 4);
    file_.writePage(header_, b);
    root_ = root;
}

// Unpacks one page. An interior page has a 12-byte head and then fixed entries of key, record
// number and child, the last two big-endian. A leaf has a 24-byte head followed by small packed
// words, one for each entry, while the key bytes run backwards from the page's end.
CdxTag::Node CdxTag::readNode(std::uint32_t offset) {
    if (offset < headerSize) file_.damaged("puntero de página no válido");
    std::string p = file_.readPage(offset);
    Node n;
    n.offset = offset;
    std::uint32_t attr = readLe(p, 0, 2);
    std::uint32_t count = readLe(p, 2, 2);
    n.left = readLe(p, 4, 4);
    n.right = readLe(p, 8, 4);
    n.root = (attr & attrRoot) != 0;
    n.leaf = (attr & attrLeaf) != 0;
    if (attr > 3) file_.damaged("tipo de página no válido");
    if (!n.leaf) {
        std::size_t entrySize = keyLength_ + 8;
        if (count * entrySize > interiorSpace) file_.damaged("demasiadas claves en una página");
        for (std::size_t i = 0; i < count; ++i) {
            std::size_t at = 12 + i * entrySize;
            KeyEntry e{p.substr(at, keyLength_), readBe(p, at + keyLength_, 4)};
            n.entries.push_back(std::move(e));
            n.children.push_back(readBe(p, at + keyLength_ + 4, 4));
        }
        return n;
    }
    int recBits = static_cast<unsigned char>(p[20]);
    int dupBits = static_cast<unsigned char>(p[21]);
    int trailBits = static_cast<unsigned char>(p[22]);
    std::size_t bytes = static_cast<unsigned char>(p[23]);
    // The limits keep the packed word within 64 bits and the record number within 32. An empty
    // leaf has nothing to unpack, so its widths aren't looked at.
    if (count > 0 && (bytes < 1 || bytes > 8 || recBits + dupBits + trailBits > static_cast<int>(bytes * 8) ||
                      recBits > 32 || dupBits > 16 || trailBits > 16))
        file_.damaged("compresión de hoja no válida");
    if (count * bytes > leafSpace) file_.damaged("demasiadas claves en una hoja");
    std::size_t keyEnd = pageSize;
    std::size_t infoEnd = leafHeader + count * bytes;
    std::string previous;
    for (std::size_t i = 0; i < count; ++i) {
        std::uint64_t packed = 0;
        for (std::size_t b = 0; b < bytes; ++b)
            packed |= static_cast<std::uint64_t>(static_cast<unsigned char>(p[leafHeader + i * bytes + b]))
                      << (8 * b);
        // From the low end: record number, length shared with the previous key, length of dropped
        // padding. With widths 16, 4 and 4, 0x420007 is record 7, prefix 2, padding 4.
        auto recno = static_cast<std::uint32_t>(packed & ((std::uint64_t{1} << recBits) - 1));
        auto dup = static_cast<std::size_t>((packed >> recBits) & ((std::uint64_t{1} << dupBits) - 1));
        auto trail =
            static_cast<std::size_t>((packed >> (recBits + dupBits)) & ((std::uint64_t{1} << trailBits) - 1));
        if (dup + trail > keyLength_ || dup > previous.size()) file_.damaged("clave comprimida no válida");
        std::size_t stored = keyLength_ - dup - trail;
        // Key bytes growing down must not run into the packed words.
        if (keyEnd < infoEnd + stored) file_.damaged("claves fuera de la hoja");
        keyEnd -= stored;
        std::string key = previous.substr(0, dup) + p.substr(keyEnd, stored) + std::string(trail, padByte);
        previous = key;
        n.entries.push_back(KeyEntry{std::move(key), recno});
    }
    return n;
}

namespace {

struct LeafLayout {
    int recBits, dupBits, trailBits, bytes;
};

// Picks the field widths of a leaf. For 10-byte keys and a greatest record of 1000, prefix and
// padding need 4 bits each and the record 10, so (10 + 8 + 7) / 8 = 3 bytes. The record field then
// widens to 24 - 8 = 16 bits.
LeafLayout layoutFor(std::size_t keyLength, std::uint32_t maxRecno) {
    int dupBits = bitsFor(keyLength);
    int recBits = std::max(bitsFor(maxRecno), 8);
    int bytes = (recBits + 2 * dupBits + 7) / 8;
    recBits = std::min(32, bytes * 8 - 2 * dupBits);
    return LeafLayout{recBits, dupBits, bytes * 8 - recBits - dupBits, bytes};
}

std::size_t trailingPad(const std::string& key, char pad) {
    std::size_t n = 0;
    while (n < key.size() && key[key.size() - 1 - n] == pad)
        ++n;
    return n;
}

std::size_t commonPrefix(const std::string& a, const std::string& b) {
    std::size_t n = 0;
    while (n < a.size() && n < b.size() && a[n] == b[n])
        ++n;
    return n;
}

// The bytes a run of leaf entries takes, or more than the page holds.
std::size_t leafBytes(const std::vector<KeyEntry>& entries, std::size_t from, std::size_t to,
                      std::size_t keyLength, char pad) {
    // Must count just as writeNode packs, because split decides by it what fits.
    std::uint32_t maxRecno = 0;
    std::size_t keys = 0;
    for (std::size_t i = from; i < to; ++i) {
        maxRecno = std::max(maxRecno, entries[i].recno);
        std::size_t trail = trailingPad(entries[i].key, pad);
        // The first entry opens a page and has no previous key to share with. Elsewhere prefix and
        // padding must not overlap: "AB" padded to 10 and repeated matches in 10 bytes, but 8 are
        // padding, so the prefix is cut to 2 and no key byte is stored.
        std::size_t dup =
            i == from ? 0 : std::min(commonPrefix(entries[i - 1].key, entries[i].key), keyLength - trail);
        keys += keyLength - dup - trail;
    }
    return keys + (to - from) * static_cast<std::size_t>(layoutFor(keyLength, maxRecno).bytes);
}

} // namespace

void CdxTag::writeNode(const Node& n) {
    std::string p(pageSize, '\0');
    writeLe(p, 0, (n.root ? attrRoot : 0) | (n.leaf ? attrLeaf : 0), 2);
    writeLe(p, 2, n.entries.size(), 2);
    writeLe(p, 4, n.left, 4);
    writeLe(p, 8, n.right, 4);
    if (!n.leaf) {
        std::size_t entrySize = keyLength_ + 8;
        for (std::size_t i = 0; i < n.entries.size(); ++i) {
            std::size_t at = 12 + i * entrySize;
            std::memcpy(&p[at], n.entries[i].key.data(), keyLength_);
            writeBe(p, at + keyLength_, n.entries[i].recno, 4);
            writeBe(p, at + keyLength_ + 4, n.children[i], 4);
        }
        file_.writePage(n.offset, p);
        return;
    }
    std::uint32_t maxRecno = 0;
    for (const KeyEntry& e : n.entries)
        maxRecno = std::max(maxRecno, e.recno);
    LeafLayout l = layoutFor(keyLength_, maxRecno);
    std::size_t keyEnd = pageSize;
    // With 10-byte keys, "ANA" then "ANDRES" puts "ANA" in the last 3 bytes and "DRES" in the 4
    // before them, with prefix 2 and padding 4. Two 3-byte words and 7 key bytes leave 488 - 13 =
    // 475 free.
    for (std::size_t i = 0; i < n.entries.size(); ++i) {
        const std::string& key = n.entries[i].key;
        std::size_t trail = trailingPad(key, padByte);
        std::size_t dup = i == 0 ? 0 : std::min(commonPrefix(n.entries[i - 1].key, key), keyLength_ - trail);
        std::size_t stored = keyLength_ - dup - trail;
        keyEnd -= stored;
        std::memcpy(&p[keyEnd], key.data() + dup, stored);
        std::uint64_t packed = n.entries[i].recno | (static_cast<std::uint64_t>(dup) << l.recBits) |
                               (static_cast<std::uint64_t>(trail) << (l.recBits + l.dupBits));
        for (int b = 0; b < l.bytes; ++b)
            p[leafHeader + i * static_cast<std::size_t>(l.bytes) + static_cast<std::size_t>(b)] =
                static_cast<char>((packed >> (8 * b)) & 0xFF);
    }
    std::size_t used = n.entries.size() * static_cast<std::size_t>(l.bytes) + (pageSize - keyEnd);
    writeLe(p, 12, leafSpace - used, 2);
    writeLe(p, 14, (std::uint64_t{1} << l.recBits) - 1, 4);
    p[18] = static_cast<char>((1 << l.dupBits) - 1);
    p[19] = static_cast<char>((1 << l.trailBits) - 1);
    p[20] = static_cast<char>(l.recBits);
    p[21] = static_cast<char>(l.dupBits);
    p[22] = static_cast<char>(l.trailBits);
    p[23] = static_cast<char>(l.bytes);
    file_.writePage(n.offset, p);
}

// Goes from the root to the leaf where atOrAfter first turns true and returns the pages passed,
// root first. atOrAfter must be false up to some point of the order and true from there on. The
// first child whose greatest entry passes is taken, or the last child when none does, which is
// where a new greatest key belongs.
std::vector<CdxTag::Node> CdxTag::descendWhere(const Predicate& atOrAfter) {
    std::vector<Node> path;
    std::set<std::uint32_t> seen;
    std::uint32_t offset = root_;
    for (std::size_t depth = 0; depth < maxDepth; ++depth) {
        if (!seen.insert(offset).second) file_.damaged("ciclo en el árbol del índice");
        path.push_back(readNode(offset));
        Node& n = path.back();
        if (n.leaf) return path;
        if (n.entries.empty()) file_.damaged("página interior vacía");
        std::size_t i = 0;
        while (i + 1 < n.entries.size() && !atOrAfter(n.entries[i]))
            ++i;
        offset = n.children[i];
    }
    file_.damaged("árbol del índice demasiado profundo");
}

std::vector<CdxTag::Node> CdxTag::descend(const KeyEntry& target, bool strictlyAfter) {
    return descendWhere([&](const KeyEntry& e) {
        int c = compareEntries(e, target);
        return strictlyAfter ? c > 0 : c >= 0;
    });
}

// A chain of distinct leaves can't be longer than the number of pages in the file, so a walk that
// needs more steps is going in circles.
std::size_t CdxTag::stepLimit() {
    return static_cast<std::size_t>(file_.file_.size().value_or(0) / pageSize) + 2;
}

// Gives the entry at index or, when index is past the end, the first one of the next leaf that has
// any. nullopt means the order has ended.
std::optional<KeyEntry> CdxTag::forward(Node leaf, std::size_t index) {
    for (std::size_t steps = stepLimit(); index >= leaf.entries.size(); --steps) {
        if (leaf.right == none) return std::nullopt;
        if (steps == 0) file_.damaged("ciclo entre hojas del índice");
        leaf = readNode(leaf.right);
        if (!leaf.leaf) file_.damaged("hoja enlazada con una página interior");
        index = 0;
    }
    return leaf.entries[index];
}

// The mirror of forward; index is signed because -1 stands for the place before this leaf's first
// entry.
std::optional<KeyEntry> CdxTag::backward(Node leaf, std::ptrdiff_t index) {
    for (std::size_t steps = stepLimit(); index < 0; --steps) {
        if (leaf.left == none) return std::nullopt;
        if (steps == 0) file_.damaged("ciclo entre hojas del índice");
        leaf = readNode(leaf.left);
        if (!leaf.leaf) file_.damaged("hoja enlazada con una página interior");
        index = static_cast<std::ptrdiff_t>(leaf.entries.size()) - 1;
    }
    return leaf.entries[static_cast<std::size_t>(index)];
}

// Finds the first entry that passes. Each call starts again from the root, so no page position has
// to survive between calls while others change the tree.
std::optional<KeyEntry> CdxTag::firstWhere(const Predicate& atOrAfter) {
    CdxFile::Guard guard(file_, false);
    readHeader();
    auto path = descendWhere(atOrAfter);
    Node& leaf = path.back();
    std::size_t i = 0;
    while (i < leaf.entries.size() && !atOrAfter(leaf.entries[i]))
        ++i;
    return forward(std::move(leaf), i);
}

// Finds the last entry that doesn't pass: one step back from the first that does, which may lead
// into the leaf on the left.
std::optional<KeyEntry> CdxTag::lastBefore(const Predicate& atOrAfter) {
    CdxFile::Guard guard(file_, false);
    readHeader();
    auto path = descendWhere(atOrAfter);
    Node& leaf = path.back();
    std::size_t i = 0;
    while (i < leaf.entries.size() && !atOrAfter(leaf.entries[i]))
        ++i;
    return backward(std::move(leaf), static_cast<std::ptrdiff_t>(i) - 1);
}

std::optional<KeyEntry> CdxTag::first() {
    return firstWhere([](const KeyEntry&) { return true; });
}
std::optional<KeyEntry> CdxTag::last() {
    return lastBefore([](const KeyEntry&) { return false; });
}
// A sibling link that leads back (a cycle among the leaves) would give an entry that does not
// move on, and a walk would never end.
std::optional<KeyEntry> CdxTag::after(const KeyEntry& e) {
    // The search goes by value, so e needn't be in the tree any longer and a walk can go on after
    // its entry is removed.
    auto r = firstWhere([&](const KeyEntry& x) { return compareEntries(x, e) > 0; });
    if (r && compareEntries(*r, e) <= 0) file_.damaged("ciclo entre hojas del índice");
    return r;
}
std::optional<KeyEntry> CdxTag::before(const KeyEntry& e) {
    auto r = lastBefore([&](const KeyEntry& x) { return compareEntries(x, e) >= 0; });
    if (r && compareEntries(*r, e) >= 0) file_.damaged("ciclo entre hojas del índice");
    return r;
}
// Compares only the first prefix.size() bytes, and the result need not start with prefix. With
// ANA, BEA and LUIS, lowerBound("C") gives LUIS and upperLast("C") gives BEA.
std::optional<KeyEntry> CdxTag::lowerBound(std::string_view prefix) {
    return firstWhere(
        [&](const KeyEntry& x) { return std::string_view(x.key).substr(0, prefix.size()) >= prefix; });
}
std::optional<KeyEntry> CdxTag::upperLast(std::string_view prefix) {
    return lastBefore(
        [&](const KeyEntry& x) { return std::string_view(x.key).substr(0, prefix.size()) > prefix; });
}
bool CdxTag::hasKey(std::string_view key) {
    auto e = lowerBound(key);
    return e && e->key == key;
}

void CdxTag::changed(int keysAdded) {
    // Tested before the version rises, since afterwards the two would differ. From a known total
    // of 100, one insert gives 101 without a walk.
    bool known = summaryVersion_ == version_;
    ++version_;
    std::string b(4, '\0');
    writeLe(b, 0, version_, 4);
    file_.writePage(header_ + 8, b);
    // Our own change keeps the total known; positions are summarised again when asked for.
    leaves_.clear();
    if (known) {
        total_ = static_cast<std::uint32_t>(static_cast<std::int64_t>(total_) + keysAdded);
        summaryVersion_ = version_;
    } else
        summaryVersion_.reset();
}

// Walks the leaves from left to right and notes how many entries come before each: leaves of 40,
// 35 and 20 get 0, 40 and 75, and the total is 95.
void CdxTag::summarise() {
    // changed can leave the total current but leaves_ empty, so the version alone doesn't prove
    // that the positions are there.
    if (summaryVersion_ == version_ && !leaves_.empty()) return;
    leaves_.clear();
    auto path = descendWhere([](const KeyEntry&) { return true; });
    Node leaf = path.back();
    std::uint32_t n = 0;
    for (std::size_t steps = stepLimit();; --steps) {
        if (steps == 0) file_.damaged("ciclo entre hojas del índice");
        if (!leaf.entries.empty()) {
            if (!leaves_.empty() && compareEntries(leaf.entries.front(), leaves_.back().last) <= 0)
                file_.damaged("hojas del índice fuera de orden");
            leaves_.push_back(LeafSummary{leaf.offset, n, leaf.entries.back()});
        }
        n += static_cast<std::uint32_t>(leaf.entries.size());
        if (leaf.right == none) break;
        leaf = readNode(leaf.right);
        if (!leaf.leaf) file_.damaged("hoja enlazada con una página interior");
    }
    total_ = n;
    summaryVersion_ = version_;
}

std::uint32_t CdxTag::count() {
    CdxFile::Guard guard(file_, false);
    readHeader();
    if (summaryVersion_ != version_) summarise();
    return total_;
}

// Position of e counting from 1, or 0 when it isn't in the tree. Only the first leaf whose last
// entry isn't below e can hold it; with 40 entries before that leaf, index 4 gives 45.
std::uint32_t CdxTag::ordinal(const KeyEntry& e) {
    CdxFile::Guard guard(file_, false);
    readHeader();
    summarise();
    auto at =
        std::lower_bound(leaves_.begin(), leaves_.end(), e, [](const LeafSummary& l, const KeyEntry& x) {
            return compareEntries(l.last, x) < 0;
        });
    if (at == leaves_.end()) return 0;
    Node leaf = readNode(at->offset);
    for (std::size_t i = 0; i < leaf.entries.size(); ++i)
        if (compareEntries(leaf.entries[i], e) == 0) return at->before + static_cast<std::uint32_t>(i) + 1;
    return 0;
}

// Cuts an overfull node into pieces that fit, or returns it as it is. New pages are allocated
// here, but the caller must link the pieces and write them.
std::vector<CdxTag::Node> CdxTag::split(const Node& node, bool appending) {
    std::vector<std::pair<std::size_t, std::size_t>> runs;
    std::size_t total = node.entries.size();
    if (node.leaf) {
        auto fits = [&](std::size_t a, std::size_t b) {
            return leafBytes(node.entries, a, b, keyLength_, padByte) <= leafSpace;
        };
        if (fits(0, total)) return {node};
        std::size_t half = total / 2;
        // Entries compress unequally, so a half can still be too big; then pages are filled one
        // after another.
        if (!appending && fits(0, half) && fits(half, total))
            runs = {{0, half}, {half, total}};
        else {
            // Full pages, as a sorted load writes them.
            std::size_t start = 0;
            while (start < total) {
                std::size_t end = start + 1;
                while (end < total && fits(start, end + 1))
                    ++end;
                runs.emplace_back(start, end);
                start = end;
            }
        }
    } else {
        // With 10-byte keys 27 entries fit, so 28 become two pages of 14 and not 27 and 1.
        std::size_t capacity = interiorSpace / (keyLength_ + 8);
        if (total <= capacity) return {node};
        std::size_t pieces = (total + capacity - 1) / capacity;
        std::size_t each = (total + pieces - 1) / pieces;
        for (std::size_t start = 0; start < total; start += each)
            runs.emplace_back(start, std::min(total, start + each));
    }
    std::vector<Node> out;
    for (std::size_t r = 0; r < runs.size(); ++r) {
        Node piece;
        piece.leaf = node.leaf;
        // The first piece keeps the old offset, so the left sibling's link and the parent's child
        // pointer still hold.
        piece.offset = r == 0 ? node.offset : file_.allocate();
        auto [a, b] = runs[r];
        piece.entries.assign(node.entries.begin() + static_cast<std::ptrdiff_t>(a),
                             node.entries.begin() + static_cast<std::ptrdiff_t>(b));
        if (!node.leaf)
            piece.children.assign(node.children.begin() + static_cast<std::ptrdiff_t>(a),
                                  node.children.begin() + static_cast<std::ptrdiff_t>(b));
        out.push_back(std::move(piece));
    }
    out.front().left = node.left;
    return out;
}

void CdxTag::linkPieces(std::vector<Node>& pieces, std::uint32_t oldRight) {
    for (std::size_t i = 0; i + 1 < pieces.size(); ++i) {
        pieces[i].right = pieces[i + 1].offset;
        pieces[i + 1].left = pieces[i].offset;
    }
    pieces.back().right = oldRight;
    // With one piece the offset hasn't changed, so the right neighbour's link back is already
    // right.
    if (pieces.size() > 1 && oldRight != none) {
        Node next = readNode(oldRight);
        next.left = pieces.back().offset;
        writeNode(next);
    }
}

// Writes the top pages and, while there is more than one, puts a level of parents above them. 100
// leaves with 10-byte keys give 100 parent entries, cut into 4 pages of 25, then a root of 4
// entries.
void CdxTag::makeRoot(std::vector<Node> top) {
    while (top.size() > 1) {
        Node parent;
        parent.leaf = false;
        for (Node& n : top) {
            n.root = false;
            writeNode(n);
            parent.entries.push_back(n.entries.back());
            parent.children.push_back(n.offset);
        }
        parent.offset = file_.allocate();
        top = split(parent, true);
        linkPieces(top, none);
    }
    top.front().root = true;
    top.front().left = top.front().right = none;
    writeNode(top.front());
    // Done after the new root page is written, so the header doesn't point at an empty page.
    if (top.front().offset != root_) writeHeader(top.front().offset);
}

// Stores a changed page and carries the effect up through path. The page's entry in its parent is
// replaced by one for each piece: a leaf ending at "M" that splits into leaves ending at "F" and
// "M" gets two entries for one. That may overfill the parent, which is split on the next turn.
void CdxTag::storeUp(std::vector<Node>& path, std::size_t level) {
    for (;;) {
        Node& node = path[level];
        // The rightmost page is cut into full pages instead of halves, so keys that arrive in
        // rising order don't leave half-empty leaves behind.
        bool appending = node.right == none;
        std::uint32_t oldRight = node.right;
        std::vector<Node> pieces = split(node, appending);
        linkPieces(pieces, oldRight);
        if (level == 0) {
            makeRoot(std::move(pieces));
            return;
        }
        for (Node& p : pieces) {
            p.root = false;
            writeNode(p);
        }
        Node& parent = path[level - 1];
        auto at = std::find(parent.children.begin(), parent.children.end(), node.offset);
        if (at == parent.children.end()) file_.damaged("página sin entrada en su padre");
        auto index = at - parent.children.begin();
        KeyEntry oldMax = parent.entries[static_cast<std::size_t>(index)];
        parent.entries.erase(parent.entries.begin() + index);
        parent.children.erase(at);
        for (std::size_t i = 0; i < pieces.size(); ++i) {
            parent.entries.insert(parent.entries.begin() + index + static_cast<std::ptrdiff_t>(i),
                                  pieces[i].entries.back());
            parent.children.insert(parent.children.begin() + index + static_cast<std::ptrdiff_t>(i),
                                   pieces[i].offset);
        }
        // The parent's entry is the same as before, so nothing from there up needs writing.
        if (pieces.size() == 1 && compareEntries(oldMax, pieces[0].entries.back()) == 0) return;
        --level;
    }
}

void CdxTag::insert(const KeyEntry& e) {
    CdxFile::Guard guard(file_, true);
    readHeader();
    if (e.key.size() != keyLength_)
        tableError(xb::EG_DATAWIDTH, "INDEX", file_.path(), "Clave de longitud errónea");
    // In a unique tag the record already indexed under a key keeps it; another is left out without
    // an error.
    if (unique_ && hasKey(e.key)) return;
    auto path = descend(e, false);
    Node& leaf = path.back();
    auto pos =
        std::lower_bound(leaf.entries.begin(), leaf.entries.end(), e,
                         [](const KeyEntry& a, const KeyEntry& b) { return compareEntries(a, b) < 0; });
    if (pos != leaf.entries.end() && compareEntries(*pos, e) == 0) return;
    leaf.entries.insert(pos, e);
    storeUp(path, path.size() - 1);
    changed(1);
}

// Needs both key and record number to match, and returns false when no entry does. Pages that get
// sparse aren't merged; only an emptied one is taken out.
bool CdxTag::remove(const KeyEntry& e) {
    CdxFile::Guard guard(file_, true);
    readHeader();
    auto path = descend(e, false);
    Node& leaf = path.back();
    auto pos = std::find_if(leaf.entries.begin(), leaf.entries.end(),
                            [&](const KeyEntry& x) { return compareEntries(x, e) == 0; });
    if (pos == leaf.entries.end()) return false;
    leaf.entries.erase(pos);
    std::size_t level = path.size() - 1;
    // An emptied page leaves the tree: its siblings are joined and its parent forgets it.
    while (level > 0 && path[level].entries.empty()) {
        Node& gone = path[level];
        if (gone.left != none) {
            Node l = readNode(gone.left);
            l.right = gone.right;
            writeNode(l);
        }
        if (gone.right != none) {
            Node r = readNode(gone.right);
            r.left = gone.left;
            writeNode(r);
        }
        Node& parent = path[level - 1];
        auto at = std::find(parent.children.begin(), parent.children.end(), gone.offset);
        if (at == parent.children.end()) file_.damaged("página sin entrada en su padre");
        parent.entries.erase(parent.entries.begin() + (at - parent.children.begin()));
        parent.children.erase(at);
        --level;
    }
    // No entry is left, so the root turns into an empty leaf at the same offset, and the header
    // needs no new root.
    if (level == 0 && path[0].entries.empty()) {
        path[0].leaf = true;
        path[0].children.clear();
        path[0].root = true;
        writeNode(path[0]);
        changed(-1);
        return true;
    }
    // Update the greatest keys on the way up.
    for (;; --level) {
        // Each page is written before its parent is looked at; a max changed below goes to disk on
        // the next turn. The climb ends once the parent's entry is already right.
        Node& node = path[level];
        writeNode(node);
        if (level == 0) break;
        Node& parent = path[level - 1];
        auto at = std::find(parent.children.begin(), parent.children.end(), node.offset);
        if (at == parent.children.end()) break;
        KeyEntry& max = parent.entries[static_cast<std::size_t>(at - parent.children.begin())];
        if (compareEntries(max, node.entries.back()) == 0) break;
        max = node.entries.back();
    }
    changed(-1);
    return true;
}

// Loads a new tree from sorted, which must be in compareEntries order. The entries start in one
// oversized leaf in memory, which split cuts into full pages. Pages of an earlier tree are left
// where they are.
void CdxTag::build(std::vector<KeyEntry> sorted) {
    CdxFile::Guard guard(file_, true);
    Node all;
    all.leaf = true;
    all.entries = std::move(sorted);
    all.offset = file_.allocate();
    std::vector<Node> level = split(all, true);
    linkPieces(level, none);
    // No tree page has offset 0, so makeRoot is sure to write the new root into the header.
    root_ = 0;
    makeRoot(std::move(level));
    // Makes changed drop the total instead of carrying an old one over.
    summaryVersion_.reset();
    changed(0);
}

} // namespace dbf
