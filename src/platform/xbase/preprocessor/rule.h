// Rules of the preprocessor: #define, #translate and #command (with their x forms), parsed once
// from their directive text into match patterns and result templates.
#pragma once

#include "platform/xbase/preprocessor/token.h"

#include <map>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

namespace xb::pp::detail {

// One element of a match pattern.
struct MatchElement {
    enum Kind : unsigned char { Literal, Regular, List, Restricted, Wild, Extended, Optional } kind = Literal;
    Token literal;                   // Literal
    int marker = -1;                 // the markers
    std::vector<Tokens> words;       // Restricted: the accepted words (a word may be "&")
    std::vector<MatchElement> inner; // Optional
    std::vector<std::string> stops;  // Regular and List: literals that end the expression
};

// One element of a result template.
struct ResultElement {
    enum Kind : unsigned char {
        Literal,
        Regular,
        Dumb,
        Normal,
        Smart,
        Blockify,
        Logify,
        Optional
    } kind = Literal;
    Token literal;
    int marker = -1;
    bool space = false;
    std::vector<ResultElement> inner; // Optional
};

struct Rule {
    enum Kind : unsigned char { Define, Translate, Command } kind = Define;
    bool exact = false; // the x forms: keywords are not abbreviated
    // #define
    std::string name;
    bool functionLike = false;
    std::vector<std::string> params;
    Tokens body;
    // #translate and #command
    std::vector<std::string> markers;
    std::vector<MatchElement> pattern;
    std::vector<ResultElement> result;
};

using RulePtr = std::shared_ptr<const Rule>;

// Parses the text after "#define" / "#translate" and the like; an empty message on success.
RulePtr parseDefine(std::string_view text, std::string& error);
RulePtr parseTranslate(std::string_view text, Rule::Kind kind, bool exact, std::string& error);

// The key under which a rule is found from the first token of what it may match: the upper-cased
// first four letters of a word, or the token itself.
std::string ruleKey(const Token& first);

// All rules in force, the latest first within each key. Copying is cheap: rules are shared.
class RuleSet {
public:
    void add(const RulePtr& rule);
    bool undefine(const std::string& name);
    const Rule* define(const std::string& name) const;
    bool hasDefine(const std::string& name) const { return defines_.count(name) != 0; }
    // Rules of one kind whose first literal may match this token, latest first.
    const std::vector<RulePtr>* candidates(Rule::Kind kind, const Token& first) const;
    bool hasTranslates() const { return !translates_.empty(); }

private:
    std::unordered_map<std::string, RulePtr> defines_;
    std::unordered_map<std::string, std::vector<RulePtr>> translates_;
    std::unordered_map<std::string, std::vector<RulePtr>> commands_;
};

// Matching and substitution (match.cpp). The budget counts steps and stops runaway work.
struct Budget {
    long long steps = 0;
    long long maxSteps = 0;
    bool exhausted() const { return steps > maxSteps; }
};

// Matches a rule's pattern against tokens [pos, end). On success `matchedEnd` is where it stopped;
// a #command must reach `end`. Writes the substituted tokens to `out`.
bool applyRule(const Rule& rule, const Tokens& in, std::size_t pos, std::size_t end, std::size_t& matchedEnd,
               Tokens& out, Budget& budget);

// The end of the expression that starts at pos, or pos when none does.
std::size_t expressionEnd(const Tokens& in, std::size_t pos, std::size_t end,
                          const std::vector<std::string>& stops, Budget& budget);

} // namespace xb::pp::detail
