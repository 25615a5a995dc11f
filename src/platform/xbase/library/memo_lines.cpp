// Memo lines: a memo text laid out in lines of a given width, with word wrap, as MLCount(),
// MemoLine() and MLPos() see it. CR LF ends a line; a soft return (141, 10) that an editor put in
// to wrap a line reads as a blank; tabs advance to the next tab stop.
#include "platform/xbase/library/library.h"

#include <algorithm>
#include <utility>

namespace xb {

namespace {

struct MemoLine {
    std::size_t start = 0; // first byte in the memo
    Text shown;            // the line's characters, tabs expanded, without its end
};

struct Layout {
    std::size_t width = 79;
    std::size_t tab = 4;
    bool wrap = true;
};

Layout layoutOf(std::optional<long long> width, std::optional<long long> tab, std::optional<bool> wrap) {
    Layout l;
    if (width) l.width = static_cast<std::size_t>(std::clamp(*width, 4LL, 254LL));
    if (tab) l.tab = static_cast<std::size_t>(std::clamp(*tab, 1LL, static_cast<long long>(l.width) - 1));
    if (wrap) l.wrap = *wrap;
    return l;
}

// Lays out the memo up to `maxLines` lines (all when 0).
std::vector<MemoLine> layOut(std::string_view memo, const Layout& l, std::size_t maxLines = 0) {
    std::vector<MemoLine> lines;
    std::size_t i = 0;
    while (i < memo.size() && (maxLines == 0 || lines.size() < maxLines)) {
        MemoLine line{i, Text()};
        std::string shown;
        std::size_t lastBlank = std::string::npos; // in `shown`
        std::size_t lastBlankSource = 0;
        bool ended = false;
        while (i < memo.size()) {
            char c = memo[i];
            if (c == '\r' && i + 1 < memo.size() && memo[i + 1] == '\n') {
                i += 2;
                ended = true;
                break;
            }
            if (c == '\n') {
                ++i;
                ended = true;
                break;
            }
            if (static_cast<unsigned char>(c) == 141 && i + 1 < memo.size() && memo[i + 1] == '\n') {
                c = ' ';
                ++i;
            }
            if (c == '\t') {
                std::size_t next = (shown.size() / l.tab + 1) * l.tab;
                if (next > l.width) next = l.width;
                lastBlank = shown.size(), lastBlankSource = i;
                shown.append(next - shown.size(), ' ');
                ++i;
            } else {
                if (shown.size() >= l.width) break;
                if (c == ' ') lastBlank = shown.size(), lastBlankSource = i;
                shown += c;
                ++i;
            }
            if (shown.size() >= l.width) {
                // Full: a blank that follows ends the line here; otherwise wrap at the last blank.
                if (i < memo.size() && memo[i] == ' ') {
                    ++i;
                    break;
                }
                if (i < memo.size() && (memo[i] == '\r' || memo[i] == '\n')) continue;
                if (l.wrap && lastBlank != std::string::npos && i < memo.size()) {
                    shown.resize(lastBlank);
                    i = lastBlankSource + 1;
                }
                break;
            }
        }
        (void)ended;
        line.shown = Text(shown);
        lines.push_back(std::move(line));
    }
    return lines;
}

long long mlCount(const Text& memo, std::optional<long long> width, std::optional<long long> tab,
                  std::optional<bool> wrap) {
    return static_cast<long long>(layOut(memo.view(), layoutOf(width, tab, wrap)).size());
}

Text memoLine(const Text& memo, std::optional<long long> width, std::optional<long long> lineNo,
              std::optional<long long> tab, std::optional<bool> wrap) {
    Layout l = layoutOf(width, tab, wrap);
    long long n = lineNo.value_or(1);
    if (n < 1) return Text();
    std::vector<MemoLine> lines = layOut(memo.view(), l, static_cast<std::size_t>(n));
    if (lines.size() < static_cast<std::size_t>(n)) return Text();
    Text shown = lines.back().shown;
    shown.resize(l.width, ' ');
    return shown;
}

// MLPos(memo, width, line): the position of the line's first character (past the end when the
// memo has fewer lines).
long long mlPos(const Text& memo, long long width, long long lineNo, std::optional<long long> tab,
                std::optional<bool> wrap) {
    Layout l = layoutOf(width, tab, wrap);
    if (lineNo < 1) return 1;
    std::vector<MemoLine> lines = layOut(memo.view(), l, static_cast<std::size_t>(lineNo));
    if (lines.size() < static_cast<std::size_t>(lineNo)) return static_cast<long long>(memo.size()) + 1;
    return static_cast<long long>(lines.back().start) + 1;
}

// MemoTran(memo [, hard, soft]): hard returns become `hard` (";" by default), soft ones `soft`.
Text memoTran(const Text& memo, const std::optional<Text>& hard, const std::optional<Text>& soft) {
    Text hardWith = hard.value_or(Text(";"));
    Text softWith = soft.value_or(Text(" "));
    Text result;
    std::string_view s = memo.view();
    for (std::size_t i = 0; i < s.size(); ++i) {
        if (i + 1 < s.size() && s[i + 1] == '\n' &&
            (s[i] == '\r' || static_cast<unsigned char>(s[i]) == 141)) {
            result.append((s[i] == '\r' ? hardWith : softWith).view());
            ++i;
        } else {
            result.append(s[i]);
        }
    }
    return result;
}

// HardCR(memo): soft returns become hard ones.
Text hardCr(Text memo) {
    Text result = std::move(memo);
    char* p = result.mutableData();
    for (std::size_t i = 0; i + 1 < result.size(); ++i)
        if (static_cast<unsigned char>(p[i]) == 141 && p[i + 1] == '\n') p[i] = '\r';
    return result;
}

} // namespace

void bindMemoLines(Runtime& rt) {
    rt.function("MLCOUNT", &mlCount);
    rt.function("MEMOLINE", &memoLine);
    rt.function("MLPOS", &mlPos);
    rt.function("MEMOTRAN", &memoTran);
    rt.function("HARDCR", &hardCr);
}

} // namespace xb
