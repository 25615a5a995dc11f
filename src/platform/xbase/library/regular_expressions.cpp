// Regular expressions (Perl syntax) over the scripts' Windows-1252 texts. A pattern is given as text
// or as what HB_REGEXCOMP made of it; texts are compiled once and kept. Letter case is told apart
// unless lCaseSensitive is .F., which also folds the accented letters. lNewLine makes "^" and "$"
// match at every line. A bad pattern, and a match that would run away, are script errors.
//
// Matches are returned as arrays: {whole match, group 1, group 2 ...}, a group that took no part
// being "". Functions that look for matches answer NIL when there is none.
#include "platform/xbase/library/library.h"

#define PCRE2_CODE_UNIT_WIDTH 8
#include <map>
#include <memory>
#include <pcre2.h>
#include <string>
#include <utility>

namespace xb {

namespace {

// Case rules of PCRE2 for our code page: its default tables with the lower-case and case-flip
// tables of Windows-1252.
const unsigned char* characterTables() {
    static const std::unique_ptr<unsigned char[]> tables = [] {
        const unsigned char* defaults = pcre2_maketables(nullptr);
        std::unique_ptr<unsigned char[]> copy(new unsigned char[1088]);
        std::copy(defaults, defaults + 1088, copy.get());
        pcre2_maketables_free(nullptr, defaults);
        for (int c = 0; c < 256; ++c) {
            const char ch = static_cast<char>(c);
            const char lower = lowerChar(ch), upper = upperChar(ch);
            copy[c] = static_cast<unsigned char>(lower);
            copy[256 + c] = static_cast<unsigned char>(lower != ch ? lower : upper);
        }
        return copy;
    }();
    return tables.get();
}

struct CodeDeleter {
    void operator()(pcre2_code* code) const { pcre2_code_free(code); }
};

class CompiledRegex final : public Object {
public:
    CompiledRegex(std::shared_ptr<pcre2_code> code, Text pattern)
        : code(std::move(code))
        , pattern(std::move(pattern)) {}
    std::shared_ptr<pcre2_code> code;
    Text pattern;
};

[[noreturn]] void regexError(std::string_view operation, const Text& description, const Value& pattern) {
    ErrorInfo e;
    e.genCode = EG_ARG;
    e.subCode = 3012;
    e.operation = Text(operation);
    e.description = description;
    e.args = {pattern};
    fail(e);
}

std::shared_ptr<pcre2_code> compile(std::string_view operation, const Text& pattern, bool caseSensitive,
                                    bool newLine) {
    static std::map<std::pair<std::string, int>, std::shared_ptr<pcre2_code>> cache;
    const std::uint32_t options = (caseSensitive ? 0 : PCRE2_CASELESS) | (newLine ? PCRE2_MULTILINE : 0);
    const auto key = std::make_pair(pattern.str(), static_cast<int>(options));
    if (auto found = cache.find(key); found != cache.end()) return found->second;

    static pcre2_compile_context* context = [] {
        pcre2_compile_context* c = pcre2_compile_context_create(nullptr);
        pcre2_set_character_tables(c, characterTables());
        pcre2_set_parens_nest_limit(c, 250);
        return c;
    }();
    int error = 0;
    PCRE2_SIZE offset = 0;
    pcre2_code* code = pcre2_compile(reinterpret_cast<PCRE2_SPTR>(pattern.data()), pattern.size(), options,
                                     &error, &offset, context);
    if (code == nullptr) {
        PCRE2_UCHAR message[256];
        pcre2_get_error_message(error, message, sizeof message);
        regexError(operation,
                   Text("Expresión regular no válida: "_t) + reinterpret_cast<const char*>(message) +
                       " (posición "_t + Text(std::to_string(offset + 1)) + ")",
                   Value(pattern));
    }
    if (cache.size() >= 256) cache.clear();
    return cache[key] = std::shared_ptr<pcre2_code>(code, CodeDeleter{});
}

std::shared_ptr<pcre2_code> codeOf(std::string_view operation, const Value& regex, bool caseSensitive,
                                   bool newLine) {
    if (auto* compiled = dynamic_cast<CompiledRegex*>(regex.object())) return compiled->code;
    if (!regex.isText()) regexError(operation, "Expresión regular no válida"_t, regex);
    return compile(operation, regex.text(), caseSensitive, newLine);
}

// One match: the byte ranges of the whole match and its groups (PCRE2_UNSET for groups that took
// no part).
struct Match {
    std::vector<std::pair<std::size_t, std::size_t>> groups;
    std::size_t start() const { return groups[0].first; }
    std::size_t end() const { return groups[0].second; }
};

class Matcher {
public:
    Matcher(std::string_view operation, std::shared_ptr<pcre2_code> code, Text subject)
        : operation_(operation)
        , code_(std::move(code))
        , subject_(std::move(subject))
        , data_(pcre2_match_data_create_from_pattern(code_.get(), nullptr)) {}
    ~Matcher() { pcre2_match_data_free(data_); }
    Matcher(const Matcher&) = delete;
    Matcher& operator=(const Matcher&) = delete;

    // The first match at or after `from`, with `options` (PCRE2_ANCHORED ...); nullopt when none.
    std::optional<Match> find(std::size_t from, std::uint32_t options = 0) {
        static pcre2_match_context* context = [] {
            pcre2_match_context* c = pcre2_match_context_create(nullptr);
            pcre2_set_match_limit(c, 10'000'000);
            pcre2_set_depth_limit(c, 100'000);
            return c;
        }();
        if (from > subject_.size()) return std::nullopt;
        const int rc = pcre2_match(code_.get(), reinterpret_cast<PCRE2_SPTR>(subject_.data()),
                                   subject_.size(), from, options, data_, context);
        if (rc == PCRE2_ERROR_NOMATCH) return std::nullopt;
        if (rc < 0) {
            PCRE2_UCHAR message[256];
            pcre2_get_error_message(rc, message, sizeof message);
            ErrorInfo e;
            e.genCode = EG_LIMIT;
            e.operation = Text(operation_);
            e.description = Text("Expresión regular: "_t) + reinterpret_cast<const char*>(message);
            fail(e);
        }
        const PCRE2_SIZE* ovector = pcre2_get_ovector_pointer(data_);
        Match m;
        const std::uint32_t count = pcre2_get_ovector_count(data_);
        for (std::uint32_t i = 0; i < count; ++i)
            m.groups.emplace_back(ovector[std::size_t{2} * i], ovector[std::size_t{2} * i + 1]);
        // Groups beyond the highest that the pattern declares are not reported.
        std::uint32_t declared = 0;
        pcre2_pattern_info(code_.get(), PCRE2_INFO_CAPTURECOUNT, &declared);
        m.groups.resize(declared + 1);
        return m;
    }

    // Every match from the start, at most `limit` (0: no limit). An empty match moves on by one.
    std::vector<Match> all(std::size_t limit) {
        std::vector<Match> found;
        std::size_t from = 0;
        while (limit == 0 || found.size() < limit) {
            auto m = find(from);
            if (!m) break;
            from = m->end() > m->start() ? m->end() : m->end() + 1;
            found.push_back(std::move(*m));
        }
        return found;
    }

    Text text(const std::pair<std::size_t, std::size_t>& range) const {
        if (range.first == PCRE2_UNSET || range.second < range.first) return {};
        return subject_.substr(range.first, range.second - range.first);
    }
    Array groups(const Match& m) const {
        Array a;
        for (const auto& g : m.groups)
            a.append(Value(text(g)));
        return a;
    }
    const Text& subject() const { return subject_; }

private:
    std::string_view operation_;
    std::shared_ptr<pcre2_code> code_;
    Text subject_;
    pcre2_match_data* data_;
};

Value regexComp(Value pattern, bool caseSensitive, bool newLine) {
    if (dynamic_cast<CompiledRegex*>(pattern.object())) return pattern;
    if (!pattern.isText()) regexError("HB_REGEXCOMP", "Expresión regular no válida"_t, pattern);
    return Value(Ref<CompiledRegex>(
        new CompiledRegex(compile("HB_REGEXCOMP", pattern.text(), caseSensitive, newLine), pattern.text())));
}

bool isRegex(const Value& v) {
    return dynamic_cast<CompiledRegex*>(v.object()) != nullptr;
}

// HB_REGEX(regex, cText [, lCaseSensitive, lNewLine]): the first match's array, NIL when none.
Value regexFirst(const Value& regex, Text subject, bool caseSensitive, bool newLine) {
    Matcher matcher("HB_REGEX", codeOf("HB_REGEX", regex, caseSensitive, newLine), std::move(subject));
    auto m = matcher.find(0);
    return m ? Value(matcher.groups(*m)) : Value();
}

// HB_REGEXLIKE and HB_REGEXMATCH: whether the whole text matches; HB_REGEXHAS: whether any part does.
bool regexLike(const Value& regex, Text subject, bool caseSensitive, bool newLine) {
    Matcher matcher("HB_REGEXLIKE", codeOf("HB_REGEXLIKE", regex, caseSensitive, newLine),
                    std::move(subject));
    auto m = matcher.find(0, PCRE2_ANCHORED | PCRE2_ENDANCHORED);
    return m.has_value();
}
bool regexHas(const Value& regex, Text subject, bool caseSensitive, bool newLine) {
    Matcher matcher("HB_REGEXHAS", codeOf("HB_REGEXHAS", regex, caseSensitive, newLine), std::move(subject));
    return matcher.find(0).has_value();
}

// HB_REGEXALL(regex, cText [, lCaseSensitive, lNewLine, nMaxMatches, nGetMatch, lOnlyMatch]): every
// match. With nGetMatch 0 each element is a match's array; with n it is the text of group n - 1
// (1 the whole match). With lOnlyMatch .F. each text becomes {text, start, end}, positions counted
// from 1. NIL when nothing matches.
Value regexAll(const Value& regex, Text subject, bool caseSensitive, bool newLine, long long maxMatches,
               long long getMatch, bool onlyMatch) {
    Matcher matcher("HB_REGEXALL", codeOf("HB_REGEXALL", regex, caseSensitive, newLine), std::move(subject));
    const auto matches = matcher.all(static_cast<std::size_t>(std::max(0LL, maxMatches)));
    if (matches.empty()) return Value();
    auto item = [&](const std::pair<std::size_t, std::size_t>& g) {
        if (onlyMatch) return Value(matcher.text(g));
        const bool unset = g.first == PCRE2_UNSET;
        return Value(Array{Value(matcher.text(g)), Value(unset ? 0LL : static_cast<long long>(g.first + 1)),
                           Value(unset ? 0LL : static_cast<long long>(g.second))});
    };
    Array out;
    for (const Match& m : matches) {
        if (getMatch <= 0) {
            Array groups;
            for (const auto& g : m.groups)
                groups.append(item(g));
            out.append(Value(groups));
        } else if (static_cast<std::size_t>(getMatch) <= m.groups.size()) {
            out.append(item(m.groups[static_cast<std::size_t>(getMatch - 1)]));
        } else {
            out.append(Value(Text()));
        }
    }
    return Value(out);
}

// HB_REGEXSPLIT(regex, cText [, lCaseSensitive, lNewLine, nMaxMatches]): the pieces between the
// matches (at most nMaxMatches splits); the whole text when nothing matches.
Array regexSplit(const Value& regex, const Text& subject, bool caseSensitive, bool newLine,
                 long long maxMatches) {
    Matcher matcher("HB_REGEXSPLIT", codeOf("HB_REGEXSPLIT", regex, caseSensitive, newLine), subject);
    Array out;
    std::size_t from = 0;
    for (const Match& m : matcher.all(static_cast<std::size_t>(std::max(0LL, maxMatches)))) {
        if (m.end() == m.start() && (m.start() == 0 || m.start() >= subject.size())) continue;
        out.append(Value(subject.substr(from, m.start() - from)));
        from = m.end();
    }
    out.append(Value(subject.substr(from)));
    return out;
}

// HB_ATX(regex, cText [, lCaseSensitive, @nStart, @nLength]): the first match at or after nStart
// (from 1), with its position and length stored back; NIL, 0 and 0 when there is none.
Value atx(const Value& regex, Text subject, bool caseSensitive, ByRef start, ByRef length) {
    Matcher matcher("HB_ATX", codeOf("HB_ATX", regex, caseSensitive, false), std::move(subject));
    const Value& given = start.get();
    const long long from = given.isNumber() ? std::max<std::int64_t>(1, given.integer()) : 1;
    auto m = matcher.find(static_cast<std::size_t>(from - 1));
    start.set(Value(m ? static_cast<long long>(m->start() + 1) : 0LL));
    length.set(Value(m ? static_cast<long long>(m->end() - m->start()) : 0LL));
    return m ? Value(matcher.text(m->groups[0])) : Value();
}

} // namespace

void bindRegularExpressions(Runtime& rt) {
    rt.defineClass<CompiledRegex>("HB_REGEXCOMPILED");
    rt.function("HB_REGEXCOMP", &regexComp, defaults(Value(), true, false));
    rt.function("HB_ISREGEX", &isRegex);
    rt.function("HB_REGEX", &regexFirst, defaults(true, false));
    rt.function({"HB_REGEXLIKE", "HB_REGEXMATCH"}, &regexLike, defaults(true, false));
    rt.function("HB_REGEXHAS", &regexHas, defaults(true, false));
    rt.function("HB_REGEXALL", &regexAll, defaults(true, false, 0, 0, true));
    rt.function("HB_REGEXSPLIT", &regexSplit, defaults(true, false, 0));
    rt.function("HB_ATX", &atx, defaults(true, Value(), Value()));
}

} // namespace xb
