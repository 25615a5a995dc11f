// Compound (CDX) index files: 512-byte pages. The file begins with the header of the tag
// directory, itself a B-tree whose keys are the tag names and whose record numbers are the
// offsets of the tags' headers. Each tag has a 1024-byte header (root page, key length, options,
// direction, key and FOR expressions) and a B-tree: interior pages hold, for each child, its
// greatest key with its record number and the child's offset; leaf pages hold keys compressed by
// leading bytes shared with the previous key and trailing fill bytes, with record number and the
// two counts packed into a few bytes per key. Keys are kept in ascending order of (key, record);
// a descending tag is walked backwards.
//
// Every page read is checked (pointers inside the file and on page boundaries, counts that fit,
// bounded depth, sibling links that move on), so a damaged file gives a script error and is never
// written.
//
// Processes that share a file keep in step through two counters in reserved header bytes (offset
// 8): the directory's, which a new or rebuilt tag advances so that other openers read the tag
// directory again, and each tag's, which every change advances so that a count of its keys can be
// kept between changes.
#pragma once

#include "platform/host/file.h"
#include "platform/xbase/block.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace dbf {

struct KeyEntry {
    std::string key;
    std::uint32_t recno = 0;
};
// Order of entries in a tag: by key bytes, then by record number.
int compareEntries(const KeyEntry& a, const KeyEntry& b);

class CdxFile;

class CdxTag {
public:
    CdxTag(CdxFile& file, std::uint32_t header)
        : file_(file)
        , header_(header) {}

    const std::string& name() const { return name_; }
    const xb::Text& keyText() const { return keyText_; }
    const xb::Text& forText() const { return forText_; }
    std::size_t keyLength() const { return keyLength_; }
    bool unique() const { return unique_; }
    bool descending() const { return descending_; }
    std::uint32_t headerOffset() const { return header_; }
    char padByte = ' ';

    // Compiled key and condition; set by whoever opened the index.
    xb::Block key;
    xb::Block condition;
    char keyTypeLetter = 0; // C N D L once known

    // Ascending order of the tree. Each answers nullopt at the end.
    std::optional<KeyEntry> first();
    std::optional<KeyEntry> last();
    std::optional<KeyEntry> after(const KeyEntry& e);  // first entry greater than e
    std::optional<KeyEntry> before(const KeyEntry& e); // last entry less than e
    // The first entry whose key, cut to the prefix's length, is not less than the prefix.
    std::optional<KeyEntry> lowerBound(std::string_view prefix);
    // The last entry whose key, cut to the prefix's length, is not greater than the prefix.
    std::optional<KeyEntry> upperLast(std::string_view prefix);
    bool hasKey(std::string_view key);

    // Adds an entry (for a unique tag, only when its key is new) and removes one.
    void insert(const KeyEntry& e);
    bool remove(const KeyEntry& e);
    std::uint32_t count();
    // Position (from 1) of an entry in ascending order; 0 when absent.
    std::uint32_t ordinal(const KeyEntry& e);

private:
    friend class CdxFile;
    struct Node;
    struct Path;
    // One leaf as the count and position keep it: where it is, the keys before it, its last key.
    struct LeafSummary {
        std::uint32_t offset;
        std::uint32_t before;
        KeyEntry last;
    };
    void readHeader();
    void changed(int keysAdded); // advances the change counter after a change of the tree
    void summarise();            // the leaf summaries of the tree as it is now
    void writeHeader(std::uint32_t root);
    Node readNode(std::uint32_t offset);
    void writeNode(const Node& node);
    using Predicate = std::function<bool(const KeyEntry&)>;
    // The pages from the root to the leaf where entries start to satisfy a predicate that is
    // false for a first run of entries and true for the rest.
    std::vector<Node> descendWhere(const Predicate& atOrAfter);
    std::vector<Node> descend(const KeyEntry& target, bool strictlyAfter);
    // The entry at a position of a leaf, moving through siblings past either end.
    std::optional<KeyEntry> forward(Node leaf, std::size_t index);
    std::optional<KeyEntry> backward(Node leaf, std::ptrdiff_t index);
    std::optional<KeyEntry> firstWhere(const Predicate& atOrAfter);
    std::optional<KeyEntry> lastBefore(const Predicate& atOrAfter);
    std::size_t stepLimit();
    // Writes the pages of a path from `level` up to the root, splitting those that overflow.
    void storeUp(std::vector<Node>& path, std::size_t level);
    std::vector<Node> split(const Node& node, bool appending);
    void linkPieces(std::vector<Node>& pieces, std::uint32_t oldRight);
    void makeRoot(std::vector<Node> top);
    void build(std::vector<KeyEntry> sorted);

    CdxFile& file_;
    std::uint32_t header_;
    std::uint32_t root_ = 0;
    std::string name_;
    xb::Text keyText_;
    xb::Text forText_;
    std::size_t keyLength_ = 10;
    bool unique_ = false;
    bool descending_ = false;
    std::uint32_t version_ = 0;
    // Valid while the change counter still reads summaryVersion_.
    std::optional<std::uint32_t> summaryVersion_;
    std::uint32_t total_ = 0;
    std::vector<LeafSummary> leaves_; // empty while only the total is known
};

class CdxFile {
public:
    // Opens an index; a damaged header or directory is EG_CORRUPTION.
    static std::unique_ptr<CdxFile> open(const std::string& path, bool shared, bool readOnly);
    // A new, empty compound index (replacing any file of that name).
    static std::unique_ptr<CdxFile> create(const std::string& path);

    const std::string& path() const { return path_; }
    std::vector<std::unique_ptr<CdxTag>>& tags() { return tags_; }
    CdxTag* findTag(std::string_view name);

    struct TagDefinition {
        std::string name;
        xb::Text keyText;
        xb::Text forText;
        std::size_t keyLength = 10;
        char keyType = 'C';
        bool unique = false;
        bool descending = false;
    };
    // Adds a tag built from sorted entries, replacing a tag of the same name.
    CdxTag* addTag(const TagDefinition& definition, std::vector<KeyEntry> sorted);
    void flush() { file_.flush(); }
    bool readOnly() const { return readOnly_; }
    // Advances whenever the tag directory was read again because another opener changed it.
    std::uint32_t generation() const { return generation_; }
    // Closes the file; the object is only destroyed afterwards.
    void close() { file_.close(); }
    bool isOpen() const { return file_.isOpen(); }

    // Serialises the changes of processes sharing the file; readers share it.
    class Guard {
    public:
        Guard(CdxFile& file, bool write);
        ~Guard();
        Guard(const Guard&) = delete;
        Guard& operator=(const Guard&) = delete;

    private:
        CdxFile& file_;
        bool locked_ = false;
    };

private:
    friend class CdxTag;
    std::string readPage(std::uint32_t offset, std::size_t size = 512);
    void writePage(std::uint32_t offset, const std::string& bytes);
    std::uint32_t allocate(std::size_t size = 512);
    void loadDirectory();
    // Reads the directory again when another opener changed it; tags keep their objects.
    void followDirectory();
    std::uint32_t directoryVersion();
    [[noreturn]] void damaged(const std::string& what);

    host::File file_;
    std::string path_;
    bool shared_ = false;
    bool readOnly_ = false;
    int lockDepth_ = 0;
    std::uint32_t directoryVersion_ = 0;
    std::uint32_t generation_ = 0;
    std::unique_ptr<CdxTag> directory_;
    std::vector<std::unique_ptr<CdxTag>> tags_;
    // Tags that left the directory, kept so that pointers into tags_ stay valid until the owner
    // has rebuilt its orders.
    std::vector<std::unique_ptr<CdxTag>> retired_;
};

} // namespace dbf
