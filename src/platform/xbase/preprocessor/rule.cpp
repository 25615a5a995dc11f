// Parsing #define, #translate and #command texts into rules, and the set of rules in force.
#include "platform/xbase/preprocessor/rule.h"

#include <algorithm>
#include <set>

namespace xb::pp::detail {

namespace {

// Bounds the recursion of pattern() and result(), which call themselves for each nested '['. The
// top level has depth 0, so sixteen nested clauses are accepted and the seventeenth '[' gives an
// error instead of using more stack.
constexpr int maxClauseDepth = 16;

bool blank(char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\f' || c == '\v';
}

// Reads the parts of a rule character by character: markers and clauses are found before tokens.
struct RuleReader {
    std::string_view s;
    // Must not pass s.size(): at() and name() call substr from here, which throws beyond the end.
    // Equal to the size is fine and means the text is used up.
    std::size_t i = 0;
    // The first fault found. Being non-empty is also a signal: it tells a bad marker from a plain
    // "<" when matchMarker() returns false.
    std::string error;
    // Must be set before pattern() or result() runs, since both look markers up in it;
    // parseDefine() uses only the name and blank helpers and leaves it null.
    Rule* rule = nullptr;
    // Whether the element just read ends an operand. Literals are lexed one token per call, so
    // this carries the context that the lexer would otherwise lose between calls.
    bool lastOperand = false;
    std::size_t noClose = std::string_view::npos;

    bool skipBlanks() {
        bool any = false;
        while (i < s.size() && blank(s[i]))
            ++i, any = true;
        return any;
    }
    bool at(std::string_view what) const { return s.substr(i, what.size()) == what; }
    std::string name() {
        std::size_t from = i;
        while (i < s.size() && identChar(s[i]))
            ++i;
        return std::string(s.substr(from, i - from));
    }
    // Keeps the earliest message, and returns false so that a parsing step can report and give up
    // in one statement.
    bool fail(std::string message) {
        if (error.empty()) error = std::move(message);
        return false;
    }
    Token literalAt() {
        Token t = lexOne(s, i, lastOperand, &error, &noClose);
        lastOperand = endsOperand(t);
        return t;
    }
    // Markers are known by their position in rule->markers; pattern and result elements store that
    // index, not the name.
    int markerIndex(const std::string& n) const {
        for (std::size_t k = 0; k < rule->markers.size(); ++k)
            if (sameWord(rule->markers[k], n)) return static_cast<int>(k);
        return -1;
    }

    // A match marker at '<': fills e and returns true, or returns false (a plain "<") leaving i.
    bool matchMarker(MatchElement& e) {
        std::size_t save = i++;
        skipBlanks();
        // Reads the end of a marker, with blanks allowed between its characters: `*>` or `)>` when
        // before is given, just `>` when it is 0.
        auto close = [&](char before) {
            skipBlanks();
            if (before && (i >= s.size() || s[i] != before)) return false;
            if (before) ++i, skipBlanks();
            if (i >= s.size() || s[i] != '>') return false;
            ++i;
            return true;
        };
        std::string n;
        if (i < s.size() && (s[i] == '*' || s[i] == '(')) {
            char open = s[i++];
            skipBlanks();
            n = name();
            if (n.empty() || !close(open == '*' ? '*' : ')')) return i = save, false;
            e.kind = open == '*' ? MatchElement::Wild : MatchElement::Extended;
        } else if (i < s.size() && identStart(s[i])) {
            n = name();
            skipBlanks();
            if (at(">")) {
                ++i;
                e.kind = MatchElement::Regular;
            } else if (at(",")) {
                ++i;
                skipBlanks();
                if (!at("...")) return i = save, false;
                i += 3;
                if (!close(0)) return i = save, false;
                e.kind = MatchElement::List;
            } else if (at(":")) {
                ++i;
                // The first '>' ends the list, so a listed word cannot contain one.
                std::size_t end = s.find('>', i);
                if (end == std::string_view::npos)
                    return fail("bad rule: restricted marker <" + n + ":> not closed");
                std::string_view list = s.substr(i, end - i);
                std::size_t from = 0;
                // Runs once more when from equals the size, so that an empty last word is caught:
                // for "A," the comma is at 1, from becomes 2, and the second round finds no word
                // and fails. An empty list fails in the first round.
                while (from <= list.size()) {
                    std::size_t comma = list.find(',', from);
                    if (comma == std::string_view::npos) comma = list.size();
                    // A choice may be several tokens, so each is stored as a token list, not as
                    // one string.
                    Tokens word = lex(list.substr(from, comma - from));
                    if (word.empty()) return fail("bad rule: empty word in <" + n + ":>");
                    e.words.push_back(std::move(word));
                    from = comma + 1;
                }
                i = end + 1;
                e.kind = MatchElement::Restricted;
            } else {
                return i = save, false;
            }
        } else {
            return i = save, false;
        }
        if (markerIndex(n) >= 0) return fail("bad rule: marker <" + n + "> appears twice");
        e.marker = static_cast<int>(rule->markers.size());
        rule->markers.push_back(n);
        return true;
    }

    bool pattern(std::vector<MatchElement>& out, int depth) {
        for (;;) {
            skipBlanks();
            // The end of the text is a proper end only at the top level; inside a clause it means
            // that a ']' is missing.
            if (i >= s.size()) return depth == 0 || fail("bad rule: unbalanced [ ]");
            char c = s[i];
            MatchElement e;
            if (c == ']') {
                if (depth == 0) return fail("bad rule: unbalanced [ ]");
                ++i;
                return true;
            }
            if (c == '[') {
                if (depth >= maxClauseDepth) return fail("bad rule: optional clauses nested too deep");
                ++i;
                e.kind = MatchElement::Optional;
                if (!pattern(e.inner, depth + 1)) return false;
                if (e.inner.empty()) return fail("bad rule: empty optional clause");
                lastOperand = false;
            } else if (c == '\\' && i + 1 < s.size()) {
                // A backslash makes the next character a literal, so `\[` matches a bracket and
                // `\<` a less-than sign instead of opening a clause or marker.
                e.literal = Token{Tk::Op, std::string(1, s[i + 1]), false};
                i += 2;
            } else if (c == '<' && matchMarker(e)) {
                lastOperand = true;
            } else if (!error.empty()) {
                return false;
            } else {
                e.literal = literalAt();
            }
            if (!error.empty()) return false;
            out.push_back(std::move(e));
        }
    }

    bool resultMarker(ResultElement& e) {
        std::size_t save = i;
        // Tries one spelling of a marker from the same start. An unknown name still returns true,
        // so that no other spelling is tried; the caller then sees the error. Anything that does
        // not fit puts i back, and the "<" or "#" becomes a literal.
        auto take = [&](ResultElement::Kind kind, std::string_view open, std::string_view close) {
            i = save;
            if (!at(open)) return false;
            i += open.size();
            skipBlanks();
            std::string n = name();
            skipBlanks();
            if (n.empty() || !at(close)) return i = save, false;
            i += close.size();
            e.kind = kind;
            e.marker = markerIndex(n);
            if (e.marker < 0) fail("bad rule: result marker <" + n + "> is not in the pattern");
            return true;
        };
        return take(ResultElement::Dumb, "#<", ">") || take(ResultElement::Normal, "<\"", "\">") ||
               take(ResultElement::Smart, "<(", ")>") || take(ResultElement::Blockify, "<{", "}>") ||
               take(ResultElement::Logify, "<.", ".>") || take(ResultElement::Regular, "<", ">");
    }

    // Mirrors pattern(), but records the blanks before each element, because spacing matters in
    // the text produced, and accepts an empty optional clause. Blanks before a ']' or the end are
    // dropped.
    bool result(std::vector<ResultElement>& out, int depth) {
        for (;;) {
            bool space = skipBlanks();
            if (i >= s.size()) return depth == 0 || fail("bad rule: unbalanced [ ] in the result");
            char c = s[i];
            ResultElement e;
            e.space = space;
            if (c == ']') {
                if (depth == 0) return fail("bad rule: unbalanced [ ] in the result");
                ++i;
                return true;
            }
            if (c == '[') {
                if (depth >= maxClauseDepth) return fail("bad rule: optional clauses nested too deep");
                ++i;
                e.kind = ResultElement::Optional;
                if (!result(e.inner, depth + 1)) return false;
            } else if (c == '\\' && i + 1 < s.size()) {
                e.literal = Token{Tk::Op, std::string(1, s[i + 1]), false};
                i += 2;
            } else if ((c == '<' || c == '#') && resultMarker(e)) {
                lastOperand = true;
            } else {
                e.literal = literalAt();
            }
            if (!error.empty()) return false;
            // The blanks were skipped before the token was read, so the lexer could not see them;
            // the flag is set here instead.
            e.literal.space = space;
            out.push_back(std::move(e));
        }
    }
};

// Gives the word that opens an optional clause. A clause that opens with a marker or another
// clause gives nothing.
std::vector<std::string> firstLiteral(const MatchElement& e) {
    if (e.kind == MatchElement::Optional && !e.inner.empty() && e.inner.front().kind == MatchElement::Literal)
        return {upperWord(e.inner.front().literal.text)};
    return {};
}

// The literals that may follow element idx of seq: an expression stops before them.
std::vector<std::string> followers(const std::vector<MatchElement>& seq, std::size_t idx,
                                   const std::vector<std::string>& parent) {
    std::vector<std::string> out;
    for (std::size_t j = idx + 1; j < seq.size(); ++j) {
        const MatchElement& e = seq[j];
        // A literal must be present, so nothing beyond it can come next and the search ends.
        if (e.kind == MatchElement::Literal) {
            out.push_back(upperWord(e.literal.text));
            return out;
        }
        // Optional clauses may be absent, so the search adds their first word and goes on. A
        // marker has no fixed text to stop at and ends it, leaving out the parent's words too.
        if (e.kind != MatchElement::Optional) return out;
        for (auto& w : firstLiteral(e))
            out.push_back(w);
    }
    out.insert(out.end(), parent.begin(), parent.end());
    return out;
}

// Works down through nested clauses, handing each the words that may follow it. These include the
// clause's own first word, so a marker at its end also stops where the clause starts again. In
// `LIST <a> [TO <f>] [FOR <c>]`, a gets TO and FOR, f gets TO and FOR, and c gets FOR.
void computeStops(std::vector<MatchElement>& seq, const std::vector<std::string>& parent) {
    for (std::size_t k = 0; k < seq.size(); ++k) {
        MatchElement& e = seq[k];
        if (e.kind == MatchElement::Regular || e.kind == MatchElement::List)
            e.stops = followers(seq, k, parent);
        if (e.kind == MatchElement::Optional) {
            std::vector<std::string> inner = firstLiteral(e);
            for (auto& w : followers(seq, k, parent))
                inner.push_back(w);
            computeStops(e.inner, inner);
        }
    }
}

// "=>" outside quotes.
std::size_t arrow(std::string_view s) {
    char quote = 0;
    for (std::size_t i = 0; i + 1 < s.size(); ++i) {
        // Inside quotes only the same quote character counts, so a backslash there escapes
        // nothing. In `"=>" => x` the result is 5, not 1.
        if (quote) {
            if (s[i] == quote) quote = 0;
        } else if (s[i] == '"' || s[i] == '\'') {
            quote = s[i];
        } else if (s[i] == '\\') {
            // Steps over the escaped character, so `\=>` is not taken for the separator and `\"`
            // opens no string.
            ++i;
        } else if (s[i] == '=' && s[i + 1] == '>') {
            return i;
        }
    }
    return std::string_view::npos;
}

} // namespace

// Expects error to be empty on entry, since it is tested after lexing the body. Returns null on
// failure, which must be checked before RuleSet::add(), as that dereferences the rule.
RulePtr parseDefine(std::string_view text, std::string& error) {
    auto rule = std::make_shared<Rule>();
    RuleReader r{text};
    r.skipBlanks();
    rule->name = r.name();
    if (rule->name.empty() || (r.i < text.size() && !blank(text[r.i]) && text[r.i] != '(')) {
        error = "bad #define: a name must follow";
        return nullptr;
    }
    // The parenthesis must touch the name: `F(x) x` has a parameter, while `F (x)` is a plain
    // define whose body is `(x)`.
    if (r.i < text.size() && text[r.i] == '(') {
        rule->functionLike = true;
        ++r.i;
        for (;;) {
            r.skipBlanks();
            // Accepts `F()` but not `F(a,)`: after a comma params is no longer empty, so a name is
            // required.
            if (r.at(")") && rule->params.empty()) break;
            std::string p = r.name();
            r.skipBlanks();
            if (p.empty() || std::count(rule->params.begin(), rule->params.end(), p)) {
                error = "bad #define " + rule->name + ": parameter list";
                return nullptr;
            }
            rule->params.push_back(p);
            if (r.at(",")) {
                ++r.i;
                continue;
            }
            if (r.at(")")) break;
            error = "bad #define " + rule->name + ": parameter list";
            return nullptr;
        }
        ++r.i;
    }
    rule->body = lex(text.substr(r.i), &error);
    if (!error.empty()) return nullptr;
    // Looks for the exact name in this body only. A cycle through two defines, A to B and back to
    // A, is not detected here.
    for (const Token& t : rule->body)
        if (t.kind == Tk::Ident && t.text == rule->name) {
            error = "#define " + rule->name + " refers to itself";
            return nullptr;
        }
    return rule;
}

RulePtr parseTranslate(std::string_view text, Rule::Kind kind, bool exact, std::string& error) {
    auto rule = std::make_shared<Rule>();
    rule->kind = kind;
    rule->exact = exact;
    std::size_t sep = arrow(text);
    if (sep == std::string_view::npos) {
        error = "bad rule: \"=>\" missing";
        return nullptr;
    }
    // The pattern is read before the result because it fills rule->markers, against which the
    // result's markers are checked.
    RuleReader match{text.substr(0, sep)};
    match.rule = rule.get();
    if (!match.pattern(rule->pattern, 0)) {
        error = match.error;
        return nullptr;
    }
    // RuleSet::add() files the rule under its first literal, so a pattern opening with a marker or
    // an optional clause would have no key.
    if (rule->pattern.empty() || rule->pattern.front().kind != MatchElement::Literal) {
        error = "bad rule: it must begin with a keyword";
        return nullptr;
    }
    RuleReader res{text.substr(sep + 2)};
    res.rule = rule.get();
    if (!res.result(rule->result, 0)) {
        error = res.error;
        return nullptr;
    }
    // The blank after "=>" only separates the two halves and is not part of the output.
    if (!rule->result.empty()) rule->result.front().space = false;
    // Needs the whole pattern, since a marker's stops come from the elements after it.
    computeStops(rule->pattern, {});
    return rule;
}

// Identifiers are grouped by their first four characters, so DEFA and DEFAULT share a key, and
// shorter words are used whole. Sharing a key is not a match: the candidates must still be
// compared in full.
std::string ruleKey(const Token& first) {
    if (first.kind == Tk::Ident) return upperWord(std::string_view(first.text).substr(0, 4));
    return upperWord(first.text);
}

void RuleSet::add(const RulePtr& rule) {
    if (rule->kind == Rule::Define) {
        defines_[rule->name] = rule;
        return;
    }
    auto& map = rule->kind == Rule::Command ? commands_ : translates_;
    auto& list = map[ruleKey(rule->pattern.front().literal)];
    // The newest rule goes first, so a script's rules come before standard ones loaded earlier.
    // Older rules with the same pattern stay in the list, unlike defines, where the new one
    // replaces the old.
    list.insert(list.begin(), rule);
}

bool RuleSet::undefine(const std::string& name) {
    return defines_.erase(name) != 0;
}

// The pointer is borrowed from the set; redefining or undefining the name can end its life.
const Rule* RuleSet::define(const std::string& name) const {
    auto it = defines_.find(name);
    return it == defines_.end() ? nullptr : it->second.get();
}

// Borrowed as well, and null when nothing is filed under the key. add() shifts the list, so it
// must not run while the list is being walked.
const std::vector<RulePtr>* RuleSet::candidates(Rule::Kind kind, const Token& first) const {
    const auto& map = kind == Rule::Command ? commands_ : translates_;
    if (map.empty()) return nullptr;
    auto it = map.find(ruleKey(first));
    return it == map.end() ? nullptr : &it->second;
}

} // namespace xb::pp::detail
