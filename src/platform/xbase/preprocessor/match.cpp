// Matching a rule's pattern against tokens and writing its result.
//
// Matching is greedy and never backtracks, so its cost is linear in the tokens: an expression runs
// as far as the expression grammar allows, and stops before a literal of the pattern that may
// follow it. Optional clauses standing together may come in any order and repeat; those that begin
// with a keyword are tried first.
#include "platform/xbase/preprocessor/rule.h"

#include <algorithm>

namespace xb::pp::detail {

namespace {

// One repetition's value for one marker. With present false it is a place-holder: the clause
// matched, but this marker got nothing.
struct Match {
    bool present = false;
    std::vector<Tokens> items; // one for each element of a list; one otherwise
};

using Bindings = std::vector<std::vector<Match>>;

bool isOpen(const Token& t) {
    return t.is("(") || t.is("[") || t.is("{");
}
bool isClose(const Token& t) {
    return t.is(")") || t.is("]") || t.is("}");
}

// Just past the bracket that closes the one at p; npos when it is not closed before end.
std::size_t groupEnd(const Tokens& in, std::size_t p, std::size_t end, Budget& budget) {
    int depth = 0;
    for (std::size_t k = p; k < end; ++k) {
        // Every token looked at is charged, since nested brackets may be scanned again from
        // several places.
        ++budget.steps;
        if (isOpen(in[k]))
            ++depth;
        else if (isClose(in[k]) && --depth == 0)
            return k + 1;
    }
    return std::string::npos;
}

// Tells whether an expression may go on past this token with another operand. Word operators are
// compared case-blind, the others exactly.
bool isBinary(const Token& t) {
    static const char* const ops[] = {
        "+",  "-", "*",  "/",  "%",  "^",  "**", "=",  "==", "!=", "<>", "#",  "<",  ">",  "<=",
        ">=", "$", ":=", "+=", "-=", "*=", "/=", "%=", "^=", "|",  "&&", "||", "<<", ">>", "=>"};
    if (t.kind != Tk::Op) return false;
    if (sameWord(t.text, ".AND.") || sameWord(t.text, ".OR.")) return true;
    return std::any_of(std::begin(ops), std::end(ops), [&](const char* op) { return t.text == op; });
}

bool isPrefix(const Token& t) {
    return t.is("-") || t.is("+") || t.is("!") || t.is("++") || t.is("--") || t.is("@") ||
           (t.kind == Tk::Op && sameWord(t.text, ".NOT."));
}

// &name, &name.suffix and &(expression): the end, or p when none starts here.
std::size_t macroEnd(const Tokens& in, std::size_t p, std::size_t end, Budget& budget) {
    if (p >= end || !in[p].is("&") || p + 1 >= end) return p;
    std::size_t q = p + 1;
    if (in[q].is("(")) {
        std::size_t g = groupEnd(in, q, end, budget);
        return g == std::string::npos ? p : g;
    }
    if (in[q].kind != Tk::Ident) return p;
    ++q;
    // The point belongs to the macro only when it touches the name, and the suffix only when it
    // touches the point. For &cust.dbf at p the end is p + 4; for &cust .dbf it is p + 2.
    if (q < end && in[q].is(".") && !in[q].space) {
        ++q;
        if (q < end && !in[q].space && (in[q].kind == Tk::Ident || in[q].kind == Tk::Number)) ++q;
    }
    return q;
}

// Returns the end of one plain operand at p: a name, number, string or logical, a bracketed group,
// or a macro. Returning p itself means that there is none. The caller must ensure p < end.
std::size_t operandEnd(const Tokens& in, std::size_t p, std::size_t end, Budget& budget) {
    const Token& t = in[p];
    if (t.kind != Tk::Op) return p + 1;
    if (isOpen(t)) {
        std::size_t g = groupEnd(in, p, end, budget);
        return g == std::string::npos ? p : g;
    }
    if (t.is("&")) return macroEnd(in, p, end, budget);
    return p;
}

bool isStop(const Token& t, const std::vector<std::string>& stops) {
    return std::any_of(stops.begin(), stops.end(), [&](const std::string& s) { return sameWord(t.text, s); });
}

} // namespace

// Returns the end of the longest complete expression at pos, or pos when none starts there. Stops
// are tested on prefixes, binary operators and send or alias operators, not on the operand itself.
// When the budget runs out the result is merely the last good end, so callers have to look at the
// budget too.
std::size_t expressionEnd(const Tokens& in, std::size_t pos, std::size_t end,
                          const std::vector<std::string>& stops, Budget& budget) {
    // p runs ahead while good marks the end of the last complete operand. For the tokens a + )
    // good becomes 1, p goes on to 2, no operand is found there, and 1 is returned, so the
    // dangling + stays outside.
    std::size_t p = pos, good = pos;
    for (;;) {
        while (p < end && isPrefix(in[p]) && !isStop(in[p], stops))
            ++p;
        if (p >= end || budget.exhausted()) return good;
        std::size_t q = operandEnd(in, p, end, budget);
        if (q == p) return good;
        p = q;
        for (;;) { // sends, calls, indexes, aliases
            ++budget.steps;
            if (p >= end) break;
            const Token& t = in[p];
            if (t.is("(") || t.is("[")) {
                std::size_t g = groupEnd(in, p, end, budget);
                if (g == std::string::npos) break;
                p = g;
            } else if ((t.is(":") || t.is("::") || t.is("->")) && p + 1 < end && !isStop(t, stops)) {
                // A send or alias needs a name, a macro, or, after ->, a bracketed expression.
                // Otherwise the operator stays unread and the operand ends before it.
                const Token& n = in[p + 1];
                if (n.kind == Tk::Ident)
                    p += 2;
                else if (n.is("&") && macroEnd(in, p + 1, end, budget) > p + 1)
                    p = macroEnd(in, p + 1, end, budget);
                else if (t.is("->") && n.is("(")) {
                    std::size_t g = groupEnd(in, p + 1, end, budget);
                    if (g == std::string::npos) break;
                    p = g;
                } else
                    break;
            } else if ((t.is("++") || t.is("--")) && !t.space) {
                // Only a ++ or -- that touches the operand is a postfix; after a blank it ends the
                // operand.
                ++p;
            } else {
                break;
            }
        }
        good = p;
        if (p < end && isBinary(in[p]) && !isStop(in[p], stops))
            ++p;
        else
            return good;
    }
}

namespace {

// Runs one pattern over the tokens before end and collects the values as
// bindings_[marker][repetition]. One object serves one attempt, since a failed match leaves its
// partial bindings behind.
class Matcher {
public:
    Matcher(const Rule& rule, const Tokens& in, std::size_t end, Budget& budget)
        : rule_(rule)
        , in_(in)
        , end_(end)
        , budget_(budget)
        , bindings_(rule.markers.size()) {}

    // Matches the elements in order and moves pos along. On failure pos and the bindings may
    // already have moved, so callers pass a copy of the position and drop or restore the bindings.
    bool sequence(const std::vector<MatchElement>& seq, std::size_t& pos) {
        for (std::size_t k = 0; k < seq.size();) {
            if (budget_.exhausted()) return false;
            if (seq[k].kind != MatchElement::Optional) {
                if (!element(seq[k], pos)) return false;
                ++k;
                continue;
            }
            std::size_t j = k;
            while (j < seq.size() && seq[j].kind == MatchElement::Optional)
                ++j;
            // Neighbouring optional clauses are handled as one group, because they may come in any
            // order. They cannot make the sequence fail: if none matches, pos stays put.
            optionals(seq, k, j, pos);
            k = j;
        }
        return true;
    }

    const Bindings& bindings() const { return bindings_; }

private:
    // Clauses [k, j) of seq, in any order, each as often as it matches.
    void optionals(const std::vector<MatchElement>& seq, std::size_t k, std::size_t j, std::size_t& pos) {
        // Clauses led by a keyword first, then those led by one of some words, then the rest.
        std::vector<std::size_t> order;
        // A clause must not be empty, as its first element is read here. Keywords go first because
        // a clause led by an open marker could swallow the keyword of its neighbour as an operand.
        auto rank = [&](std::size_t g) {
            MatchElement::Kind lead = seq[g].inner.front().kind;
            return lead == MatchElement::Literal ? 0 : lead == MatchElement::Restricted ? 1 : 2;
        };
        for (int r = 0; r < 3; ++r)
            for (std::size_t g = k; g < j; ++g)
                if (rank(g) == r) order.push_back(g);
        // After each hit the search starts again from the first clause in order. A round without
        // progress ends it, and each hit must consume a token, so the loop finishes.
        for (bool progressed = true; progressed && pos < end_ && !budget_.exhausted();) {
            progressed = false;
            for (std::size_t g : order) {
                // The entry counts before the attempt serve twice: to cut off what a failed
                // attempt has bound, and to see which markers of a matching clause got nothing.
                std::vector<std::size_t> sizes(bindings_.size());
                for (std::size_t m = 0; m < bindings_.size(); ++m)
                    sizes[m] = bindings_[m].size();
                std::size_t p = pos;
                if (sequence(seq[g].inner, p) && p > pos) {
                    // Every marker of the clause gets one entry for this repetition, so that
                    // markers matched side by side stay side by side.
                    std::vector<int> markers;
                    // For the clause [SAY <x> [PICTURE <p>]] and the input SAY a SAY b PICTURE c,
                    // x holds a and b, and p holds a place-holder and c. Without the place-holder
                    // c would land beside a.
                    markersOf(seq[g].inner, markers);
                    for (int m : markers)
                        if (bindings_[m].size() == sizes[m]) bindings_[m].push_back(Match{});
                    pos = p;
                    progressed = true;
                    break;
                }
                // Undoes the attempt, including one that matched without consuming a token.
                for (std::size_t m = 0; m < bindings_.size(); ++m)
                    bindings_[m].resize(sizes[m]);
            }
        }
    }

    static void markersOf(const std::vector<MatchElement>& seq, std::vector<int>& out) {
        for (const MatchElement& e : seq) {
            if (e.marker >= 0) out.push_back(e.marker);
            markersOf(e.inner, out);
        }
    }

    // Compares one token with one literal of the pattern. Names compare case-blind and, unless the
    // rule is exact, may be shortened: PICT matches PICTURE, PIC and PICTURES do not. String
    // literals must agree to the letter, quotes included.
    bool literal(const Token& lit, std::size_t pos) const {
        if (pos >= end_) return false;
        const Token& t = in_[pos];
        if (lit.kind == Tk::Ident) {
            if (t.kind != Tk::Ident) return false;
            if (sameWord(t.text, lit.text)) return true;
            // dBase keywords may be cut to four letters or more.
            return !rule_.exact && t.text.size() >= 4 && t.text.size() < lit.text.size() &&
                   sameWord(t.text, std::string_view(lit.text).substr(0, t.text.size()));
        }
        if (t.kind != lit.kind) return false;
        return lit.kind == Tk::String ? t.text == lit.text : sameWord(t.text, lit.text);
    }

    // Adds one repetition holding a single item. An empty range still adds an entry, but one that
    // counts as absent.
    void bind(int marker, std::size_t from, std::size_t to) {
        Match m;
        m.present = to > from;
        m.items.emplace_back(in_.begin() + static_cast<std::ptrdiff_t>(from),
                             in_.begin() + static_cast<std::ptrdiff_t>(to));
        bindings_[marker].push_back(std::move(m));
    }

    bool element(const MatchElement& e, std::size_t& pos) {
        ++budget_.steps;
        switch (e.kind) {
        case MatchElement::Literal:
            if (!literal(e.literal, pos)) return false;
            ++pos;
            return true;
        case MatchElement::Regular: {
            std::size_t q = expressionEnd(in_, pos, end_, e.stops, budget_);
            if (q == pos) return false;
            bind(e.marker, pos, q);
            pos = q;
            return true;
        }
        // pos moves only after a complete item, so a trailing comma is left for the rest of the
        // pattern. In the tokens a , b + 1 , the items are [0,1) and [2,5), and pos ends at 5, on
        // the last comma.
        case MatchElement::List: {
            Match m;
            for (std::size_t p = pos;;) {
                std::size_t q = expressionEnd(in_, p, end_, e.stops, budget_);
                if (q == p) break;
                m.items.emplace_back(in_.begin() + static_cast<std::ptrdiff_t>(p),
                                     in_.begin() + static_cast<std::ptrdiff_t>(q));
                pos = q;
                if (q >= end_ || !in_[q].is(",")) break;
                p = q + 1;
            }
            if (m.items.empty()) return false;
            m.present = true;
            bindings_[e.marker].push_back(std::move(m));
            return true;
        }
        // The alternatives are tried in their written order and the first full match wins. One
        // alternative may span several tokens, and a lone & accepts a macro.
        case MatchElement::Restricted:
            for (const Tokens& word : e.words) {
                std::size_t p = pos;
                if (word.size() == 1 && word[0].is("&")) {
                    p = macroEnd(in_, pos, end_, budget_);
                } else {
                    for (const Token& w : word) {
                        // literal() has to come first, as it also checks that p is before the end.
                        // The second test then refuses the shortened names that literal() would
                        // allow.
                        if (!literal(w, p) || (w.kind == Tk::Ident && !sameWord(in_[p].text, w.text))) {
                            p = pos;
                            break;
                        }
                        ++p;
                    }
                }
                if (p > pos) {
                    bind(e.marker, pos, p);
                    pos = p;
                    return true;
                }
            }
            return false;
        // Takes all that is left, and succeeds even when nothing is left; the marker then counts
        // as absent.
        case MatchElement::Wild:
            bind(e.marker, pos, end_);
            pos = end_;
            return true;
        case MatchElement::Extended: {
            std::size_t q = extendedEnd(pos, e);
            if (q == pos) return false;
            bind(e.marker, pos, q);
            pos = q;
            return true;
        }
        case MatchElement::Optional:
            return false; // handled by sequence()
        }
        return false;
    }

    // A name as file names are written (customer, data\cust.dbf), a string, a macro, or an
    // expression in brackets.
    std::size_t extendedEnd(std::size_t pos, const MatchElement& e) {
        if (pos >= end_) return pos;
        const Token& t = in_[pos];
        if (t.is("(")) {
            std::size_t g = groupEnd(in_, pos, end_, budget_);
            return g == std::string::npos ? pos : g;
        }
        if (t.is("&")) return macroEnd(in_, pos, end_, budget_);
        if (t.kind == Tk::String) return pos + 1;
        auto ends = [&](const Token& x) {
            return x.is(",") || x.is(";") || isClose(x) || isStop(x, e.stops);
        };
        if (ends(t) || isOpen(t)) return pos;
        std::size_t q = pos + 1;
        // The name goes on while its tokens touch. data\cust.dbf TO x gives the five tokens data,
        // \, cust, . and dbf, and the blank before TO ends it.
        while (q < end_ && !in_[q].space && !ends(in_[q]) && !isOpen(in_[q]))
            ++q;
        return q;
    }

    const Rule& rule_;
    const Tokens& in_;
    std::size_t end_;
    Budget& budget_;
    Bindings bindings_;
};

// Writing a result.
class Writer {
public:
    Writer(const Bindings& b, Tokens& out, Budget& budget)
        : b_(b)
        , out_(out)
        , budget_(budget) {}

    // Writes the elements in order. rep is the repetition being written inside a clause, and -1
    // outside of any clause. When the budget runs out the output is cut short, and it is left to
    // the caller to notice.
    void sequence(const std::vector<ResultElement>& seq, int rep) {
        for (const ResultElement& e : seq) {
            if (budget_.exhausted()) return;
            if (e.kind == ResultElement::Literal) {
                push(e.literal);
            } else if (e.kind == ResultElement::Optional) {
                optional(e, rep);
            } else {
                marker(e, rep);
            }
        }
    }

private:
    // Finds the value of marker m for repetition rep, or null when it has none. Outside a clause
    // the first present value is taken.
    const Match* value(int m, int rep) const {
        const auto& v = b_[static_cast<std::size_t>(m)];
        if (rep >= 0) {
            if (static_cast<std::size_t>(rep) < v.size())
                return v[static_cast<std::size_t>(rep)].present ? &v[static_cast<std::size_t>(rep)] : nullptr;
            // A marker bound just once serves each repetition. With a file bound once and three
            // fields, the clause written for each field can name the same file.
            return v.size() == 1 && v[0].present ? &v[0] : nullptr;
        }
        for (const Match& x : v)
            if (x.present) return &x;
        return nullptr;
    }

    static void markersIn(const std::vector<ResultElement>& seq, bool nested,
                          std::vector<const ResultElement*>& out) {
        for (const ResultElement& e : seq) {
            // With nested false the inner clauses are passed over, which leaves the markers of
            // this level alone.
            if (e.kind == ResultElement::Optional) {
                if (nested) markersIn(e.inner, true, out);
            } else if (e.marker >= 0) {
                out.push_back(&e);
            }
        }
    }

    // A clause is written when each of its own markers has a value (logify markers aside); a
    // clause with no markers of its own, when any marker inside it has one.
    bool wanted(const ResultElement& clause, int rep) const {
        std::vector<const ResultElement*> own;
        markersIn(clause.inner, false, own);
        bool any = false, all = true, logifyOnly = true;
        for (const ResultElement* e : own) {
            bool has = value(e->marker, rep) != nullptr;
            any = any || has;
            if (e->kind != ResultElement::Logify) {
                logifyOnly = false;
                all = all && has;
            }
        }
        // For a clause holding <x> and a logify marker, only x decides. If logify markers are all
        // it has, one value among them is enough.
        if (!own.empty()) return logifyOnly ? any : all;
        std::vector<const ResultElement*> deep;
        markersIn(clause.inner, true, deep);
        return std::any_of(deep.begin(), deep.end(),
                           [&](const ResultElement* e) { return value(e->marker, rep); });
    }

    void optional(const ResultElement& clause, int rep) {
        // Inside a repetition a nested clause does not repeat by itself: it is written at most
        // once, for the same rep.
        if (rep >= 0) {
            if (wanted(clause, rep)) sequence(clause.inner, rep);
            return;
        }
        std::vector<const ResultElement*> deep;
        markersIn(clause.inner, true, deep);
        // The marker with the most entries sets the number of rounds, those in nested clauses
        // included. With two entries for x and one for y there are two rounds. A clause without
        // markers gets no round and is not written.
        std::size_t times = 0;
        for (const ResultElement* e : deep)
            times = std::max(times, b_[static_cast<std::size_t>(e->marker)].size());
        for (std::size_t k = 0; k < times && !budget_.exhausted(); ++k)
            if (wanted(clause, static_cast<int>(k))) sequence(clause.inner, static_cast<int>(k));
    }

    // Every token goes out through here. The first token of a marker's value takes the marker's
    // blank; a marker that gives nothing hands its blank on to what follows.
    void push(Token t) {
        ++budget_.steps;
        if (first_)
            t.space = space_;
        else if (pending_)
            t.space = true;
        first_ = pending_ = false;
        out_.push_back(std::move(t));
    }
    void pushAll(const Tokens& tokens) {
        for (const Token& t : tokens)
            push(t);
    }
    void comma() {
        push(Token{Tk::Op, ",", false});
        // Makes the next item start as a marker's value does, with a blank, so items are written
        // as a, b.
        first_ = space_ = true;
    }
    static Token text(const std::string& s) { return Token{Tk::String, quoted(s), false}; }

    // The item without quotes when it is a macro (&name gives name, &(expr) gives (expr)).
    static bool macroItem(const Tokens& item, Tokens& out) {
        if (item.size() == 2 && item[0].is("&") && item[1].kind == Tk::Ident) {
            out = {item[1]};
            return true;
        }
        if (item.size() >= 3 && item[0].is("&") && item[1].is("(") && item.back().is(")")) {
            out.assign(item.begin() + 1, item.end());
            return true;
        }
        return false;
    }

    void marker(const ResultElement& e, int rep) {
        const Match* m = value(e.marker, rep);
        first_ = true;
        // A blank handed on by an empty marker is taken over here, so it survives several empty
        // markers in a row.
        space_ = e.space || pending_;
        pending_ = false;
        // The destructor runs on every way out of this method, the early returns included. If
        // first_ is still set then, no token was written, and the blank moves to pending_.
        struct Done {
            Writer& w;
            ~Done() {
                if (w.first_) w.pending_ = w.space_; // nothing written
                w.first_ = false;
            }
        } done{*this};
        switch (e.kind) {
        case ResultElement::Logify:
            // Written with or without a value, so this kind of marker always gives a token.
            push(Token{Tk::Logical, m ? ".T." : ".F.", false});
            return;
        case ResultElement::Dumb: {
            // The whole list becomes one string, with bare commas between its items: a and b + 1
            // give "a,b + 1". Without a value an empty string is still written.
            std::string all;
            if (m)
                for (std::size_t k = 0; k < m->items.size(); ++k)
                    all += (k ? "," : "") + join(m->items[k]);
            push(text(all));
            return;
        }
        default:
            break;
        }
        if (!m) return;
        for (std::size_t k = 0; k < m->items.size(); ++k) {
            if (k) comma();
            const Tokens& item = m->items[k];
            Tokens plain;
            switch (e.kind) {
            case ResultElement::Regular:
                pushAll(item);
                break;
            case ResultElement::Normal:
                if (macroItem(item, plain))
                    pushAll(plain);
                else
                    push(text(join(item)));
                break;
            case ResultElement::Smart:
                // Strings, numbers and fully bracketed expressions stay as they are; a bare name
                // becomes a string. The group test demands that the first bracket closes at the
                // last token: (a)+(b) has 7 tokens but its group ends at 3, so it is quoted.
                if (macroItem(item, plain))
                    pushAll(plain);
                else if ((item.size() == 1 && (item[0].kind == Tk::String || item[0].kind == Tk::Number)) ||
                         (item[0].is("(") && groupEnd(item, 0, item.size(), budget_) == item.size()))
                    pushAll(item);
                else
                    push(text(join(item)));
                break;
            case ResultElement::Blockify:
                if (item.size() >= 2 && item[0].is("{") && item[1].is("|")) {
                    pushAll(item);
                } else {
                    push(Token{Tk::Op, "{", false});
                    push(Token{Tk::Op, "||", false});
                    first_ = false;
                    for (std::size_t t = 0; t < item.size(); ++t) {
                        Token copy = item[t];
                        // Together with the blank before the closing brace this turns the item a +
                        // b into {|| a + b }. The change is made on a copy, since the bound item
                        // may be written again.
                        if (t == 0) copy.space = true;
                        push(copy);
                    }
                    push(Token{Tk::Op, "}", true});
                }
                break;
            default:
                break;
            }
        }
    }

    const Bindings& b_;
    Tokens& out_;
    Budget& budget_;
    // The next token pushed is the first of a marker's value.
    bool first_ = false;
    // The blank that this first token is to get.
    bool space_ = false;
    // A blank left over from a marker that wrote nothing.
    bool pending_ = false;
};

} // namespace

// Tries one rule at pos and appends its result to out. On false neither out nor matchedEnd has
// been touched. A true return may still carry a shortened result if the budget ran out while
// writing, so the caller must test the budget after it as well.
bool applyRule(const Rule& rule, const Tokens& in, std::size_t pos, std::size_t end, std::size_t& matchedEnd,
               Tokens& out, Budget& budget) {
    Matcher matcher(rule, in, end, budget);
    std::size_t p = pos;
    if (!matcher.sequence(rule.pattern, p) || budget.exhausted()) return false;
    // A command rule has to cover the statement to its end, while a translate rule may match a
    // part of it.
    if (rule.kind == Rule::Command && p != end) return false;
    matchedEnd = p;
    std::size_t start = out.size();
    Writer(matcher.bindings(), out, budget).sequence(rule.result, -1);
    // The result takes the spacing of the text it replaces; the blank stored with the rule's own
    // first token does not count.
    if (out.size() > start) out[start].space = in[pos].space;
    return true;
}

} // namespace xb::pp::detail
