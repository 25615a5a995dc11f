// Stories: the text with a look for every character and a format for every paragraph, kept in
// step through the edits, and the anchors that move with them.
#include "output/word_document.h"

#include "platform/host/path.h"

#include <algorithm>

namespace output::word {

// The files on the list last exactly as long as this object, so whatever reads them must be done
// before it goes.
ScratchFiles::~ScratchFiles() {
    for (const Text& f : files_)
        host::removeFile(f.view());
}

std::uint32_t indexColour(int index) {
    static constexpr std::uint32_t table[] = {
        kAutomatic, 0x000000, 0xFF0000, 0xFFFF00, 0x00FF00, 0xFF00FF, 0x0000FF, 0x00FFFF, 0xFFFFFF,
        0x800000,   0x808000, 0x008000, 0x800080, 0x000080, 0x008080, 0x808080, 0xC0C0C0,
    };
    // The bounds are tested before the table is read. Index 6 gives 0x0000FF; 0, a negative index
    // or 17 gives the automatic colour.
    return index > 0 && index < 17 ? table[index] : kAutomatic;
}

// A position at or past the end gives the last character's look, so text added there continues it.
// The reference points into lookTable_ and may become invalid when an edit adds a look.
const CharFormat& Story::lookAt(std::size_t pos) const {
    if (looks_.empty()) return emptyLook;
    return lookTable_[looks_[std::min(pos, looks_.size() - 1)]];
}

std::size_t Story::paragraphIndex(std::size_t pos) const {
    // A CR belongs to the paragraph it ends: in "ab\rcd" position 2 is in paragraph 0 and position
    // 3 in paragraph 1.
    pos = std::min(pos, text_.size());
    return static_cast<std::size_t>(std::count(text_.view().begin(), text_.view().begin() + long(pos), '\r'));
}

// The span leaves out the closing CR. In "ab\rcd" paragraph 1 is 3 to 5, and an index past the
// last gives the empty span at 5.
std::pair<std::size_t, std::size_t> Story::paragraphSpan(std::size_t index) const {
    std::size_t from = 0;
    for (std::size_t i = 0; i < index; ++i) {
        const std::size_t cr = text_.find('\r', from);
        if (cr == Text::npos) return {text_.size(), text_.size()};
        from = cr + 1;
    }
    const std::size_t cr = text_.find('\r', from);
    return {from, cr == Text::npos ? text_.size() : cr};
}

// Equal looks share one entry, so each character needs only a 16-bit index.
std::uint16_t Story::lookIndex(const CharFormat& look) {
    for (std::size_t i = 0; i < lookTable_.size(); ++i)
        if (lookTable_[i] == look) return static_cast<std::uint16_t>(i);
    if (lookTable_.size() >= 0xFFFF) return 0; // no story holds this many looks in practice
    lookTable_.push_back(look);
    return static_cast<std::uint16_t>(lookTable_.size() - 1);
}

void Story::insert(std::size_t at, const Text& text, const CharFormat& look) {
    if (text.empty()) return;
    at = std::min(at, text_.size());
    // paragraphs_ holds one format more than the text has CRs, and looks_ one index per character.
    // Each edit must keep both counts.
    std::size_t paragraph = paragraphIndex(at);
    const std::uint16_t index = lookIndex(look);
    text_ = text_.substr(0, at) + text + text_.substr(at);
    looks_.insert(looks_.begin() + long(at), text.size(), index);
    // Each new paragraph takes the format of the one it was split from.
    for (char c : text.view())
        if (c == '\r') {
            paragraphs_.insert(paragraphs_.begin() + long(paragraph) + 1, paragraphs_[paragraph]);
            ++paragraph;
        }
    for (std::size_t& a : anchors_)
        if (a > at) a += text.size(); // one at the place stays before what is inserted there
}

void Story::erase(std::size_t from, std::size_t to) {
    to = std::min(to, text_.size());
    if (from >= to) return;
    const std::size_t first = paragraphIndex(from);
    // Counted while the CRs are still in the text. The formats after the first are dropped, so
    // erasing 1 to 4 of "ab\rcd" leaves "ad" in the first paragraph's format.
    const auto gone = std::count(text_.view().begin() + long(from), text_.view().begin() + long(to), '\r');
    paragraphs_.erase(paragraphs_.begin() + long(first) + 1, paragraphs_.begin() + long(first) + 1 + gone);
    text_ = text_.substr(0, from) + text_.substr(to);
    looks_.erase(looks_.begin() + long(from), looks_.begin() + long(to));
    // Erasing 2 to 5 moves an anchor at 7 to 4 and one at 3 to 2; one at 2 stays.
    for (std::size_t& a : anchors_)
        if (a >= to)
            a -= to - from;
        else if (a > from)
            a = from;
}

void Story::setLook(std::size_t from, std::size_t to, const std::function<void(CharFormat&)>& change) {
    to = std::min(to, text_.size());
    for (std::size_t i = from; i < to; ++i) {
        // Changed as a copy, because other characters may share the table entry.
        CharFormat look = lookTable_[looks_[i]];
        change(look);
        looks_[i] = lookIndex(look);
    }
}

void Story::assign(const Text& text, const CharFormat& look) {
    // Copied before the list is cleared, so the new text keeps the first paragraph's format.
    const ParaFormat first = paragraphs_.front();
    text_ = Text();
    looks_.clear();
    lookTable_.assign(1, CharFormat{});
    paragraphs_.assign(1, first);
    // Anchors keep their numbers but go to 0, where the insertion below leaves them.
    for (std::size_t& a : anchors_)
        a = 0;
    insert(0, text, look);
}

std::size_t Story::addAnchor(std::size_t pos) {
    anchors_.push_back(std::min(pos, text_.size()));
    return anchors_.size() - 1;
}

} // namespace output::word
