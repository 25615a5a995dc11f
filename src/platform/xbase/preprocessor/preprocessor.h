// The xBase preprocessor: what turns a script's source into the lines that the script compiler
// reads. It removes comments, joins lines continued with ';', keeps or drops code under #ifdef and
// #ifndef, reads #include files through the caller, and applies #define, #translate and #command
// rules (and their x forms), ours from standard_commands.ch first and the script's own after them.
//
// Nothing it is given can crash it, hang it or make it grow without bound: faults come back as
// diagnostics with file and line, and every expansion is counted against limits.
//
// Text is bytes (Windows-1252), as the scripts' text is.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace xb::pp {

namespace detail {
class RuleSet;
}

struct Diagnostic {
    std::string file;
    int line = 0; // from 1
    std::string message;
};

// Where an output line came from: a file of Output::files and a line of it, from 1.
struct LineOrigin {
    std::size_t file = 0;
    int line = 0;
};

struct IncludedFile {
    std::string text;
    std::string name; // as diagnostics and the line map name it
};

// Finds the file that `#include "name"` (angled false) or `#include <name>` (angled true) names,
// from the file that includes it. No value: not found.
using IncludeLoader = std::function<std::optional<IncludedFile>(std::string_view name, bool angled,
                                                                std::string_view includingFile)>;

struct Limits {
    std::size_t sourceSize = std::size_t{64} << 20; // one file
    std::size_t outputSize = std::size_t{256} << 20;
    std::size_t lineSize = std::size_t{1} << 20; // one logical line, as read and as expanded
    int includeDepth = 32;
    int conditionalDepth = 256;
    int passesPerLine = 1024;           // rule applications, all statements of a line together
    long long stepsPerLine = 4'000'000; // matching work for one line
    std::size_t diagnostics = 100;      // then it stops
};

struct Output {
    std::string text;               // lines ending CR LF
    std::vector<std::string> files; // the main file first, then each file included
    std::vector<LineOrigin> lines;  // one for each line of text
    std::vector<Diagnostic> diagnostics;

    bool ok() const { return diagnostics.empty(); }
    // The source of output line n (from 1); a default origin beyond the end.
    LineOrigin origin(std::size_t n) const {
        return n >= 1 && n <= lines.size() ? lines[n - 1] : LineOrigin{};
    }
};

class Preprocessor {
public:
    // With the standard commands, or with no rules at all.
    explicit Preprocessor(bool standardCommands = true);
    ~Preprocessor();
    Preprocessor(const Preprocessor& other);
    Preprocessor& operator=(const Preprocessor& other);

    // A whole source. The rules it defines (its own and its headers') last for this call only.
    Output preprocess(std::string_view source, std::string_view fileName,
                      const IncludeLoader& loader = {}) const;

    // One line, as a command or macro typed at run time; a directive adds its rule to this
    // preprocessor for the lines that follow, and gives an empty text.
    std::string processLine(std::string_view line, std::vector<Diagnostic>* diagnostics = nullptr);
    // Adds a rule given as its directive text ("#define __VXSCRIPT__", "#command ... => ...").
    bool addRule(std::string_view directive, std::vector<Diagnostic>* diagnostics = nullptr);
    bool isDefined(std::string_view name) const;

    Limits limits;

private:
    detail::RuleSet& ownRules();
    std::shared_ptr<detail::RuleSet> rules_; // shared until changed
};

// preprocess() with the standard commands.
Output preprocess(std::string_view source, std::string_view fileName, const IncludeLoader& loader = {});

// The text of standard_commands.ch, as built into the program.
std::string_view standardCommandsText();

} // namespace xb::pp
