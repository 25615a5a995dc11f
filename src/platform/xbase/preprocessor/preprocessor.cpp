// The preprocessor's driver: logical lines, directives, conditions, includes, the line map, and the
// expansion of statements under the limits.
#include "platform/xbase/preprocessor/preprocessor.h"

#include "platform/xbase/preprocessor/rule.h"

#include <algorithm>

namespace xb::pp {

namespace detail {
std::string_view builtInStandardCommands(); // generated from standard_commands.ch
}

using namespace detail;

namespace {

// The newline is not listed, because lines are already cut there. The carriage return is, so files
// with CR LF ends lose it along with other trailing blanks.
bool blank(char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\f' || c == '\v';
}

std::string_view trimmed(std::string_view s) {
    while (!s.empty() && blank(s.front()))
        s.remove_prefix(1);
    while (!s.empty() && blank(s.back()))
        s.remove_suffix(1);
    return s;
}

// A logical line: comments removed, lines continued with ';' joined.
struct LogicalLine {
    std::string text;
    int first = 0;    // its first physical line
    int physical = 0; // how many physical lines it took
    bool tooLong = false;
};

// Reads logical lines from one file's text.
class LineReader {
public:
    explicit LineReader(std::string_view src, std::size_t maxLine)
        : src_(src)
        , maxLine_(maxLine) {}

    // Collects physical lines until scan() says that the logical line is complete or the text
    // ends. Returns false only when no text is left. For a ; followed by b on the next line, first
    // is the line of a and physical is 2.
    bool next(LogicalLine& out) {
        out = LogicalLine{};
        if (pos_ >= src_.size()) return false;
        out.first = line_ + 1;
        for (;;) {
            std::size_t nl = src_.find('\n', pos_);
            std::string_view phys =
                src_.substr(pos_, nl == std::string_view::npos ? std::string_view::npos : nl - pos_);
            // Setting pos_ to the size after the last line ends the reading even when the text has
            // no final newline.
            pos_ = nl == std::string_view::npos ? src_.size() : nl + 1;
            ++line_;
            ++out.physical;
            bool more = scan(phys, out);
            if (!more || pos_ >= src_.size()) break;
        }
        return true;
    }

    // The line where a comment left open at the end began; 0 when none is open.
    int openComment() const { return inComment_ ? commentLine_ : 0; }

private:
    // Adds one physical line; true when the logical line goes on.
    bool scan(std::string_view phys, LogicalLine& out) {
        std::string& acc = out.text;
        // A leading * marks a comment line only while nothing has been collected. In x := a ;
        // continued by * b the second line starts with a multiplication and is kept.
        if (!inComment_ && trimmed(acc).empty()) {
            std::string_view t = trimmed(phys);
            if (!t.empty() && t.front() == '*') return false; // a comment line
            if (t.substr(0, 2) == "&&") return false;
        }
        // The quote state is local, so a string cannot reach over a physical line, whereas an open
        // comment is a member and does.
        char quote = 0;
        bool operand = false;
        // A "[" starts a string here only if some "]" stands later on the same physical line.
        // Looking it up once saves a search at each bracket.
        std::size_t lastClose = phys.rfind(']');
        for (std::size_t i = 0; i < phys.size(); ++i) {
            char c = phys[i];
            if (inComment_) {
                if (c == '*' && i + 1 < phys.size() && phys[i + 1] == '/') inComment_ = false, ++i;
                continue;
            }
            if (quote) {
                // Inside quotes everything is copied, so // and && in a string do not start a
                // comment.
                add(acc, c, out);
                if (c == quote) quote = 0, operand = true;
                continue;
            }
            if (c == '/' && i + 1 < phys.size() && phys[i + 1] == '/') break;
            if (c == '&' && i + 1 < phys.size() && phys[i + 1] == '&') break;
            if (c == '/' && i + 1 < phys.size() && phys[i + 1] == '*') {
                inComment_ = true;
                commentLine_ = line_;
                add(acc, ' ', out);
                ++i;
                continue;
            }
            if (c == '"' || c == '\'')
                quote = c;
            else if (c == '[' && !operand && lastClose != std::string_view::npos && lastClose > i)
                quote = ']';
            // The same rule as the lexer's, kept character by character: "[" after a name, a
            // number or a closing bracket is an index. Blanks leave the state alone, so a [1] is
            // an index too.
            if (!blank(c)) operand = identChar(c) || c == ')' || c == ']' || c == '}';
            add(acc, c, out);
        }
        // An open comment carries the logical line on, whatever its last character is.
        if (inComment_) {
            add(acc, ' ', out);
            return true;
        }
        while (!acc.empty() && blank(acc.back()))
            acc.pop_back();
        // Trailing blanks, the carriage return among them, must be gone before this test. A ";"
        // inside an unclosed string does not continue the line; other semicolons stay in the text
        // as statement separators.
        if (!quote && !acc.empty() && acc.back() == ';') {
            acc.back() = ' ';
            return true;
        }
        return false;
    }

    // Past the limit characters are dropped, so memory stays bounded, and the flag makes the
    // caller report the line instead of expanding it.
    void add(std::string& acc, char c, LogicalLine& out) const {
        if (acc.size() < maxLine_)
            acc += c;
        else
            out.tooLong = true;
    }

    std::string_view src_;
    std::size_t maxLine_;
    std::size_t pos_ = 0;
    int line_ = 0;
    bool inComment_ = false;
    int commentLine_ = 0;
};

enum class Directive {
    None,
    Define,
    Undef,
    Ifdef,
    Ifndef,
    Else,
    Endif,
    Include,
    Translate,
    XTranslate,
    Command,
    XCommand,
    Error,
    Unknown
};

Directive directiveNamed(std::string_view word) {
    static const std::pair<const char*, Directive> names[] = {{"DEFINE", Directive::Define},
                                                              {"UNDEF", Directive::Undef},
                                                              {"IFDEF", Directive::Ifdef},
                                                              {"IFNDEF", Directive::Ifndef},
                                                              {"ELSE", Directive::Else},
                                                              {"ENDIF", Directive::Endif},
                                                              {"INCLUDE", Directive::Include},
                                                              {"TRANSLATE", Directive::Translate},
                                                              {"XTRANSLATE", Directive::XTranslate},
                                                              {"COMMAND", Directive::Command},
                                                              {"XCOMMAND", Directive::XCommand},
                                                              {"ERROR", Directive::Error}};
    for (auto& [name, d] : names) {
        std::string_view n(name);
        // Names may be cut to four letters or more: DEFI works, DEF does not. No two names in the
        // table share their first four letters, so the order of the table does not matter.
        if (sameWord(word, n) ||
            (word.size() >= 4 && word.size() < n.size() && sameWord(word, n.substr(0, word.size()))))
            return d;
    }
    return Directive::Unknown;
}

struct Condition {
    // Whether the text around the #ifdef was active. It sums up all outer levels, so active()
    // needs to look only at the innermost condition.
    bool parentActive;
    // After #else this holds the state of the second branch, as the directive flips it.
    bool taken; // the branch before #else was taken
    bool elseSeen;
    // The place of the #ifdef, for reporting one that is never closed.
    int line;
    std::size_t file;
};

// Why expanding one line stopped.
struct LineFault {
    std::string message;
};

// The state of one run. Included files are handled by the same object, so they share its rules,
// open conditions and output: a #define made in an included file holds in the file that includes
// it. Once stopped_ is set, the reading loops at every depth end.
class Processing {
public:
    Processing(RuleSet& rules, const Limits& limits, const IncludeLoader* loader, Output& out)
        : rules_(rules)
        , limits_(limits)
        , loader_(loader)
        , out_(out) {}

    void file(std::string_view text, const std::string& name, int depth) {
        // The file is remembered by its index, because includes add more names to the list while
        // this one is being read.
        std::size_t fileIndex = out_.files.size();
        out_.files.push_back(name);
        if (text.size() > limits_.sourceSize) {
            report(fileIndex, 1, "source too large");
            return;
        }
        // Conditions above this mark were opened in this file. Those still open at its end are
        // reported and removed, so they cannot switch off text in the including file.
        std::size_t condBase = conditions_.size();
        LineReader reader(text, limits_.lineSize);
        LogicalLine line;
        while (!stopped_ && reader.next(line)) {
            std::string produced;
            std::string_view t = trimmed(line.text);
            bool isDirective = !t.empty() && t.front() == '#';
            if (line.tooLong) {
                report(fileIndex, line.first, "line too long");
            } else if (isDirective) {
                directive(t.substr(1), fileIndex, line.first, depth);
            } else if (active() && !t.empty()) {
                produced = statementLine(std::string(t), fileIndex, line.first);
            }
            // Each logical line gives as many output lines as it took physical ones: the expansion
            // first, then empty lines. Directives and inactive text give empty lines too. The
            // lines of an included file are written before the empty line of its #include, because
            // directive() has already run.
            emit(produced, fileIndex, line.first);
            for (int k = 1; k < line.physical; ++k)
                emit("", fileIndex, line.first + k);
        }
        if (int open = reader.openComment()) report(fileIndex, open, "comment not closed");
        while (conditions_.size() > condBase) {
            report(conditions_.back().file, conditions_.back().line, "#ifdef without #endif");
            conditions_.pop_back();
        }
    }

    // One line of run-time text, without the line map.
    std::string single(std::string_view text) {
        // Reports below use file index 0, so the output must hold no files before this.
        out_.files.push_back("");
        LineReader reader(text, limits_.lineSize);
        LogicalLine line;
        std::string result;
        while (!stopped_ && reader.next(line)) {
            std::string_view t = trimmed(line.text);
            if (line.tooLong)
                report(0, line.first, "line too long");
            else if (!t.empty() && t.front() == '#')
                directive(t.substr(1), 0, line.first, 0);
            else if (!t.empty() && active()) {
                // Line breaks go only between statements that are written; directives and empty
                // lines leave no trace in the result.
                if (!result.empty()) result += "\r\n";
                result += statementLine(std::string(t), 0, line.first);
            }
        }
        return result;
    }

private:
    bool active() const {
        return conditions_.empty() || (conditions_.back().parentActive && conditions_.back().taken);
    }

    void report(std::size_t file, int line, std::string message) {
        // The last allowed entry is followed by one that says so: with a limit of 3 the list ends
        // at 4 entries. Later reports are dropped.
        if (out_.diagnostics.size() >= limits_.diagnostics) {
            stopped_ = true;
            return;
        }
        out_.diagnostics.push_back(Diagnostic{out_.files[file], line, std::move(message)});
        if (out_.diagnostics.size() == limits_.diagnostics) {
            out_.diagnostics.push_back(
                Diagnostic{out_.files[file], line, "too many errors; preprocessing stopped"});
            stopped_ = true;
        }
    }

    void emit(const std::string& text, std::size_t file, int line) {
        if (stopped_) return;
        // The 2 counts the line end. The size is tested before anything is appended, so the text
        // and the line map stay in step and each output line has its origin.
        if (out_.text.size() + text.size() + 2 > limits_.outputSize) {
            report(file, line, "output too large");
            stopped_ = true;
            return;
        }
        out_.text += text;
        out_.text += "\r\n";
        out_.lines.push_back(LineOrigin{file, line});
    }

    // Carries out one directive, given without its "#". Conditions are handled first and in
    // inactive text as well, since #else and #endif must still find their partners there; the
    // other directives act only in active text.
    void directive(std::string_view text, std::size_t file, int line, int depth) {
        std::size_t i = 0;
        while (i < text.size() && blank(text[i]))
            ++i;
        std::size_t from = i;
        while (i < text.size() && identChar(text[i]))
            ++i;
        std::string_view word = text.substr(from, i - from);
        std::string_view rest = trimmed(text.substr(i));
        Directive d = word.empty() ? Directive::Unknown : directiveNamed(word);
        switch (d) {
        case Directive::Ifdef:
        case Directive::Ifndef: {
            // Processing stops altogether here. If the #ifdef were merely skipped, its #endif
            // would close the wrong condition.
            if (conditions_.size() >= static_cast<std::size_t>(limits_.conditionalDepth)) {
                report(file, line, "#ifdef nested too deep");
                stopped_ = true;
                return;
            }
            bool parent = active();
            std::string name(trimmed(rest));
            // A bad name is reported only in active text, but the condition is still pushed below,
            // so that its #endif has something to close.
            if (parent && (name.empty() || !std::all_of(name.begin(), name.end(), identChar)))
                report(file, line, "#ifdef needs a name");
            bool defined = rules_.hasDefine(name);
            conditions_.push_back(
                Condition{parent, d == Directive::Ifdef ? defined : !defined, false, line, file});
            return;
        }
        case Directive::Else:
            if (conditions_.empty()) return report(file, line, "#else without #ifdef");
            if (conditions_.back().elseSeen) return report(file, line, "#else after #else");
            conditions_.back().elseSeen = true;
            // Flipping is harmless under an inactive parent, as active() tests parentActive as
            // well.
            conditions_.back().taken = !conditions_.back().taken;
            return;
        case Directive::Endif:
            if (conditions_.empty()) return report(file, line, "#endif without #ifdef");
            conditions_.pop_back();
            return;
        default:
            break;
        }
        // From here on inactive text has no effect: rules are not added, files are not read, and
        // unknown directives are not reported.
        if (!active()) return;
        std::string error;
        RulePtr rule;
        switch (d) {
        case Directive::Define:
            rule = parseDefine(rest, error);
            break;
        case Directive::Undef:
            rules_.undefine(std::string(rest));
            return;
        case Directive::Translate:
        case Directive::XTranslate:
            rule = parseTranslate(rest, Rule::Translate, d == Directive::XTranslate, error);
            break;
        case Directive::Command:
        case Directive::XCommand:
            rule = parseTranslate(rest, Rule::Command, d == Directive::XCommand, error);
            break;
        case Directive::Include:
            return include(rest, file, line, depth);
        case Directive::Error:
            return report(file, line, "#error " + std::string(rest));
        default:
            return report(file, line, "unknown directive #" + std::string(word));
        }
        // A missing rule means that parsing failed, and error holds the reason to report.
        if (!rule) return report(file, line, error);
        rules_.add(rule);
    }

    // Reads the name from quotes or angle brackets and runs file() on what the loader finds.
    // Another form leaves the name empty and is reported.
    void include(std::string_view written, std::size_t file, int line, int depth) {
        std::string_view name;
        bool angled = false;
        if (written.size() >= 2 && ((written.front() == '"' && written.back() == '"') ||
                                    (written.front() == '\'' && written.back() == '\'')))
            name = written.substr(1, written.size() - 2);
        else if (written.size() >= 2 && written.front() == '<' && written.back() == '>')
            name = written.substr(1, written.size() - 2), angled = true;
        name = trimmed(name);
        if (name.empty()) return report(file, line, "bad #include: a file name in quotes or <> must follow");
        // The outermost file has depth 0. With a limit of 1 it may include a file, but that file
        // may not include another. This is also what ends a file that includes itself.
        if (depth + 1 > limits_.includeDepth) return report(file, line, "#include nested too deep");
        // This has to live until the nested file() call returns, because the line reader works on
        // a view of the text.
        std::optional<IncludedFile> found;
        if (loader_ && *loader_) found = (*loader_)(name, angled, out_.files[file]);
        if (!found) return report(file, line, "cannot open #include file '" + std::string(name) + "'");
        this->file(found->text, found->name.empty() ? std::string(name) : found->name, depth + 1);
    }

    // Expands one logical line. A lexer error is reported, but the tokens are expanded all the
    // same. The budget and the pass count start at zero here and are shared by all the statements
    // of the line.
    std::string statementLine(const std::string& text, std::size_t file, int line) {
        std::string lexError;
        Tokens tokens = lex(text, &lexError);
        if (!lexError.empty()) report(file, line, lexError);
        Budget budget{0, limits_.stepsPerLine};
        int passes = 0;
        try {
            Tokens result = statements(tokens, budget, passes, 0);
            return join(result);
        } catch (const LineFault& fault) {
            report(file, line, fault.message);
            // After a fault the line is written as it was lexed, unexpanded; tokens is not changed
            // by statements(), so it still holds the source.
            return join(tokens);
        }
    }

    static std::vector<Tokens> splitStatements(const Tokens& tokens) {
        // Starting with one part means that the result is never empty: no tokens give one empty
        // part, and a;;b gives three.
        std::vector<Tokens> parts(1);
        int depth = 0;
        for (const Token& t : tokens) {
            if (t.is("(") || t.is("[") || t.is("{"))
                ++depth;
            else if ((t.is(")") || t.is("]") || t.is("}")) && depth > 0)
                --depth;
            if (t.is(";") && depth == 0)
                parts.emplace_back();
            else
                parts.back().push_back(t);
        }
        return parts;
    }

    void checkSize(const Tokens& tokens) const {
        std::size_t bytes = 0;
        // One byte for each token stands for a blank before it, so the sum is an upper estimate of
        // the joined text.
        for (const Token& t : tokens)
            bytes += t.text.size() + 1;
        if (bytes > limits_.lineSize) throw LineFault{"expansion too large"};
    }

    // Expands each statement until a pass changes nothing. A pass applies defines, then
    // translates, then at most one command rule, and the next pass works on the result. This is
    // how a command whose result contains other commands is expanded.
    Tokens statements(const Tokens& tokens, Budget& budget, int& passes, int depth) {
        // Bounds the recursion that occurs when expansion produces several statements.
        if (depth > 32) throw LineFault{"expansion nested too deep"};
        std::vector<Tokens> parts = splitStatements(tokens);
        Tokens out;
        for (std::size_t k = 0; k < parts.size(); ++k) {
            // Separators are written with blanks around them, so a;b comes out as a ; b.
            if (k) out.push_back(Token{Tk::Op, ";", true});
            Tokens w = std::move(parts[k]);
            if (k && !w.empty()) w.front().space = true;
            for (;;) {
                if (++passes > limits_.passesPerLine)
                    throw LineFault{"circular #define or #translate: expansion never ends"};
                // Each pass reads the whole statement again: that reading counts too, or a line
                // that grows on every pass costs its length times the passes without a limit.
                budget.steps += static_cast<long long>(w.size());
                if (budget.exhausted()) throw LineFault{"too complex to expand"};
                bool changed = defines(w);
                // The call stands to the left of || so that it runs even when defines() has
                // already changed something.
                changed = translates(w, budget) || changed;
                if (budget.exhausted()) throw LineFault{"too complex to expand"};
                checkSize(w);
                // A command rule must match a whole statement, so new semicolons are split before
                // commands are tried. Those written by a command rule are found here on the next
                // pass. The nested call expands the pieces completely, so this loop can end.
                if (splitStatements(w).size() > 1) {
                    w = statements(w, budget, passes, depth + 1);
                    break;
                }
                changed = command(w, budget) || changed;
                if (budget.exhausted()) throw LineFault{"too complex to expand"};
                checkSize(w);
                if (!changed) break;
            }
            out.insert(out.end(), w.begin(), w.end());
        }
        return out;
    }

    // Replaces defined names in one run from left to right. Inserted text is not looked at again
    // in this run; names inside it wait for the next pass, and a define that yields itself ends at
    // the pass limit.
    bool defines(Tokens& w) {
        bool changed = false;
        Tokens out;
        for (std::size_t i = 0; i < w.size(); ++i) {
            const Token& t = w[i];
            const Rule* d = t.kind == Tk::Ident ? rules_.define(t.text) : nullptr;
            // A define with parameters applies only when "(" follows; otherwise the name is copied
            // as an ordinary word.
            if (!d || (d->functionLike && (i + 1 >= w.size() || !w[i + 1].is("(")))) {
                out.push_back(t);
                continue;
            }
            std::size_t first = out.size();
            if (!d->functionLike) {
                out.insert(out.end(), d->body.begin(), d->body.end());
            } else {
                std::vector<Tokens> args(1);
                // Starts behind the opening bracket. Commas inside nested brackets do not
                // separate: F(a, g(b, c)) has the two arguments a and g(b, c).
                std::size_t k = i + 2;
                int depth = 0;
                for (; k < w.size(); ++k) {
                    const Token& a = w[k];
                    if (depth == 0 && a.is(")")) break;
                    if (a.is("(") || a.is("[") || a.is("{"))
                        ++depth;
                    else if (a.is(")") || a.is("]") || a.is("}"))
                        --depth;
                    if (depth == 0 && a.is(","))
                        args.emplace_back();
                    else
                        args.back().push_back(a);
                }
                if (k >= w.size()) throw LineFault{"unclosed argument list of " + d->name};
                // F() is read as one empty argument, which has to go when the define takes none.
                // With one parameter it stays, and the parameter is replaced by nothing.
                if (args.size() == 1 && args[0].empty() && d->params.empty()) args.clear();
                if (args.size() != d->params.size())
                    throw LineFault{"wrong number of arguments for " + d->name};
                for (const Token& b : d->body) {
                    auto p = std::find(d->params.begin(), d->params.end(), b.text);
                    if (b.kind == Tk::Ident && p != d->params.end()) {
                        const Tokens& arg = args[static_cast<std::size_t>(p - d->params.begin())];
                        std::size_t at = out.size();
                        out.insert(out.end(), arg.begin(), arg.end());
                        // The argument takes the spacing that the parameter has in the body, not
                        // the one it had in the call.
                        if (out.size() > at) out[at].space = b.space;
                    } else {
                        out.push_back(b);
                    }
                }
                // k stands on the closing bracket, and the loop's own step moves past it.
                i = k;
            }
            if (out.size() > first) out[first].space = t.space;
            changed = true;
        }
        if (changed) w = std::move(out);
        return changed;
    }

    // Tries translate rules at each token from left to right; the first that applies wins. Its
    // result goes straight to out, and scanning resumes behind the matched tokens, so results are
    // translated again only in the next pass.
    bool translates(Tokens& w, Budget& budget) {
        if (!rules_.hasTranslates()) return false;
        bool changed = false;
        Tokens out;
        for (std::size_t i = 0; i < w.size();) {
            bool applied = false;
            if (const auto* candidates = rules_.candidates(Rule::Translate, w[i])) {
                for (const RulePtr& rule : *candidates) {
                    std::size_t end = i;
                    Tokens result;
                    // A match that consumes nothing is refused, since i would not advance and the
                    // loop would not end.
                    if (applyRule(*rule, w, i, w.size(), end, result, budget) && end > i) {
                        out.insert(out.end(), result.begin(), result.end());
                        i = end;
                        applied = changed = true;
                        break;
                    }
                    // w is left as it was; the caller sees the spent budget and throws.
                    if (budget.exhausted()) return changed;
                }
            }
            if (!applied) out.push_back(w[i++]);
        }
        if (changed) w = std::move(out);
        return changed;
    }

    // Looks for a command rule by the first token alone and replaces the whole statement. The end
    // position needs no check here, because applyRule() accepts a command only if it reaches the
    // end.
    bool command(Tokens& w, Budget& budget) {
        if (w.empty()) return false;
        const auto* candidates = rules_.candidates(Rule::Command, w[0]);
        if (!candidates) return false;
        for (const RulePtr& rule : *candidates) {
            std::size_t end = 0;
            Tokens result;
            if (applyRule(*rule, w, 0, w.size(), end, result, budget)) {
                w = std::move(result);
                return true;
            }
            if (budget.exhausted()) return false;
        }
        return false;
    }

    RuleSet& rules_;
    const Limits& limits_;
    const IncludeLoader* loader_;
    Output& out_;
    std::vector<Condition> conditions_;
    bool stopped_ = false;
};

std::shared_ptr<RuleSet> standardRules() {
    // Built on the first call and then shared, so the standard commands are parsed once in a
    // process.
    static const std::shared_ptr<RuleSet> rules = [] {
        auto set = std::make_shared<RuleSet>();
        Output out;
        Limits limits;
        Processing(*set, limits, nullptr, out).file(builtInStandardCommands(), "standard_commands.ch", 0);
        return set;
    }();
    return rules;
}

} // namespace

Preprocessor::Preprocessor(bool standardCommands)
    : rules_(standardCommands ? standardRules() : std::make_shared<RuleSet>()) {}
Preprocessor::~Preprocessor() = default;
// A copy shares the rule set with the original until one of them changes it through ownRules().
Preprocessor::Preprocessor(const Preprocessor& other) = default;
Preprocessor& Preprocessor::operator=(const Preprocessor& other) = default;

RuleSet& Preprocessor::ownRules() {
    // Copy on write. The standard set is also held by standardRules(), so its count is at least 2
    // and the first change goes to a private copy; later changes then work in place.
    if (rules_.use_count() > 1) rules_ = std::make_shared<RuleSet>(*rules_);
    return *rules_;
}

Output Preprocessor::preprocess(std::string_view source, std::string_view fileName,
                                const IncludeLoader& loader) const {
    // The run gets its own copy, so directives in the source do not change this object, and each
    // call starts from the same rules.
    RuleSet rules = *rules_;
    Output out;
    Processing(rules, limits, &loader, out).file(source, std::string(fileName), 0);
    return out;
}

std::string Preprocessor::processLine(std::string_view line, std::vector<Diagnostic>* diagnostics) {
    Output out;
    // Here directives do act on this object's own rules, so a #define given in one call holds in
    // the next. There is no loader, so an #include ends in a report. Open conditions belong to the
    // temporary and end with the call.
    std::string text = Processing(ownRules(), limits, nullptr, out).single(line);
    if (diagnostics) diagnostics->insert(diagnostics->end(), out.diagnostics.begin(), out.diagnostics.end());
    return text;
}

bool Preprocessor::addRule(std::string_view directive, std::vector<Diagnostic>* diagnostics) {
    std::string_view t = trimmed(directive);
    if (t.empty() || t.front() != '#') {
        if (diagnostics) diagnostics->push_back(Diagnostic{"", 1, "not a directive"});
        return false;
    }
    std::vector<Diagnostic> found;
    // The directive takes the same path as a line of text, and success is judged by the absence of
    // diagnostics. A separate list is used because the caller's may already have entries.
    processLine(t, &found);
    if (diagnostics) diagnostics->insert(diagnostics->end(), found.begin(), found.end());
    return found.empty();
}

bool Preprocessor::isDefined(std::string_view name) const {
    // Only reads, so a shared rule set need not be copied.
    return rules_->hasDefine(std::string(name));
}

Output preprocess(std::string_view source, std::string_view fileName, const IncludeLoader& loader) {
    // Created once and reused; preprocess() is const and works on a copy of the rules, so calls do
    // not influence each other.
    static const Preprocessor standard;
    return standard.preprocess(source, fileName, loader);
}

std::string_view standardCommandsText() {
    return builtInStandardCommands();
}

} // namespace xb::pp
