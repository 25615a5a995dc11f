// Mask matching for folder listings.
#include "platform/host/name_mask.h"

#include "platform/host/codepage.h"

namespace host {

namespace {

// Matches without recursion: only the last '*' is remembered, with the place in the name where its
// run ends.
bool globMatches(std::string_view name, std::string_view mask) {
    std::size_t n = 0;
    std::size_t m = 0;
    std::size_t starMask = std::string_view::npos;
    std::size_t starName = 0;
    while (n < name.size()) {
        if (m < mask.size() && mask[m] == '*') {
            starMask = m++;
            starName = n;
        } else if (m < mask.size() && (mask[m] == '?' || foldCase(mask[m]) == foldCase(name[n]))) {
            ++m;
            ++n;
        } else if (starMask != std::string_view::npos) {
            // After a mismatch the last '*' takes one more character. With "aab" and "*ab" the 'b'
            // first meets the second 'a', so the star takes one 'a' and the rest matches.
            m = starMask + 1;
            n = ++starName;
        } else {
            return false;
        }
    }
    // Stars left over match the empty run.
    while (m < mask.size() && mask[m] == '*')
        ++m;
    return m == mask.size();
}

} // namespace

bool matchesMask(std::string_view name, std::string_view mask) {
    const bool nameHasDot = name.find('.') != std::string_view::npos;
    if (mask.size() >= 2 && mask.substr(mask.size() - 2) == ".*" && !nameHasDot)
        return globMatches(name, mask.substr(0, mask.size() - 2));
    // A mask of dots alone is not such a mask and is compared literally below.
    if (mask.size() >= 2 && mask.back() == '.' && mask.find_first_not_of('.') != std::string_view::npos)
        return !nameHasDot && globMatches(name, mask.substr(0, mask.size() - 1));
    return globMatches(name, mask);
}

bool hasWildcards(std::string_view text) {
    return text.find_first_of("*?") != std::string_view::npos;
}

} // namespace host
