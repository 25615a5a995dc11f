// The preprocessor, driven by the case files in preprocessor/:
//
//   *.table  one case a line: "input ==> expected output", or "input ==> !part of the diagnostic".
//            Lines starting with # (without "==>") are directives that hold for the rows after them; blank
//            lines and lines starting with ";;" are skipped. Each file starts from the standard rules.
//   *.cases  whole sources: "### name", then "<<< main.prg" and its lines, "<<< other.ch" for a
//            file that #include finds, ">>> output" with "file:line: text" for each non-empty
//            output line, and "!!! diagnostics" with "file:line: part of the message".
#include "platform/xbase/preprocessor/preprocessor.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <map>
#include <sstream>

using namespace xb::pp;

namespace {

// Runs the preprocessor on case files found by extension and compares its text and diagnostics
// with what the files expect, then checks in code what a case file can't express: state kept
// between calls, include requests and limits. Table rows go one at a time through processLine on
// an instance shared by the file, so earlier directives affect later rows. Source cases are parsed
// into small sets of named files, served to #include from memory, and each output line is traced
// back to its file and line.
std::string readFile(const std::filesystem::path& p) {
    // Binary mode keeps carriage returns and bytes above 127 as they are in the file on every
    // platform.
    std::ifstream in(p, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// Accepts LF and CR LF. A final line end adds no empty line ("a\r\n" gives one line, "a\r\n\r\n"
// two), which is what lets the count be compared with the preprocessor's line map.
std::vector<std::string> linesOf(const std::string& text) {
    std::vector<std::string> out;
    std::stringstream s(text);
    for (std::string line; std::getline(s, line);) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        out.push_back(line);
    }
    return out;
}

std::string trim(std::string s) {
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t'))
        s.pop_back();
    std::size_t i = s.find_first_not_of(" \t");
    // A string of blanks alone has already been emptied by the loop above, so it comes back as "".
    return i == std::string::npos ? "" : s.substr(i);
}

std::vector<std::filesystem::path> caseFiles(const std::string& extension) {
    std::vector<std::filesystem::path> out;
    for (auto& entry : std::filesystem::directory_iterator(BRIVANT_PP_CASES))
        if (entry.path().extension() == extension) out.push_back(entry.path());
    // Directory iteration has no defined order; sorting makes the files run in the same order
    // everywhere.
    std::sort(out.begin(), out.end());
    return out;
}

std::string describe(const std::vector<Diagnostic>& ds) {
    std::string s;
    for (auto& d : ds)
        s += d.file + ":" + std::to_string(d.line) + ": " + d.message + "\n";
    return s;
}

TEST(Preprocessor, TableCases) {
    auto files = caseFiles(".table");
    // Without this, a wrong or empty folder would pass with nothing checked.
    ASSERT_FALSE(files.empty());
    int rows = 0;
    for (const auto& path : files) {
        // A new instance for each file, so the directives of one table can't affect another.
        Preprocessor pp;
        auto lines = linesOf(readFile(path));
        for (std::size_t n = 0; n < lines.size(); ++n) {
            std::string line = trim(lines[n]);
            std::string where = path.filename().string() + ":" + std::to_string(n + 1);
            if (line.empty() || line.rfind(";;", 0) == 0) continue;
            // The test for "==>" lets a row have a directive as its input. The arrow of a rule
            // such as "#command A => B" has a single "=", so that line still counts as a
            // directive.
            if (line[0] == '#' && line.find("==>") == std::string::npos) {
                std::vector<Diagnostic> ds;
                EXPECT_TRUE(pp.addRule(line, &ds)) << where << "\n" << describe(ds);
                continue;
            }
            // Splits at the first arrow, so the expected text may contain another one, but the
            // input may not.
            std::size_t sep = line.find("==>");
            // A failed ASSERT leaves the whole test, including the files still to come; a failed
            // EXPECT goes on with the next row.
            ASSERT_NE(sep, std::string::npos) << where;
            std::string input = trim(line.substr(0, sep)), expected = trim(line.substr(sep + 3));
            std::vector<Diagnostic> ds;
            std::string got = pp.processLine(input, &ds);
            // What follows the "!" need only occur somewhere in the first diagnostic. An expected
            // output that itself begins with "!" can't be written in a table, since it would be
            // read as a diagnostic.
            if (!expected.empty() && expected[0] == '!') {
                ASSERT_FALSE(ds.empty()) << where << ": no diagnostic for " << input << "\ngot: " << got;
                EXPECT_NE(ds[0].message.find(expected.substr(1)), std::string::npos) << where << "\n"
                                                                                     << describe(ds);
            } else {
                EXPECT_EQ(got, expected) << where << ": " << input;
                EXPECT_TRUE(ds.empty()) << where << "\n" << describe(ds);
            }
            ++rows;
        }
    }
    // Directives and skipped lines are not counted, so this fails if the tables stop being read as
    // rows.
    EXPECT_GT(rows, 50);
}

struct SourceCase {
    std::string name;
    std::map<std::string, std::string> files; // the first one is the main file
    // Name of the first file in the case. It is kept apart because the map sorts by name: with
    // main.prg and a.ch, the map begins with a.ch.
    std::string main;
    std::vector<std::string> output, diagnostics;
};

// Goes line by line with at most one of `text` and `target` set: `text` collects the raw lines of
// a file, `target` the expected lines of a list. A "### " line must come before any section,
// because sections are stored in cases.back().
std::vector<SourceCase> readCases(const std::filesystem::path& path) {
    std::vector<SourceCase> cases;
    std::vector<std::string>* target = nullptr;
    std::string* text = nullptr;
    for (const std::string& raw : linesOf(readFile(path))) {
        std::string head = raw.substr(0, 4);
        if (head == "### ") {
            cases.push_back(SourceCase{trim(raw.substr(4))});
            // push_back may move the cases, which would leave both pointers dangling, so they are
            // cleared with every new case.
            target = nullptr, text = nullptr;
        } else if (head == "<<< ") {
            std::string name = trim(raw.substr(4));
            if (cases.back().main.empty()) cases.back().main = name;
            // Creates the entry even if no lines follow, so an empty file can be included.
            // Addresses of map values stay valid as other files are added.
            text = &cases.back().files[name];
            target = nullptr;
        } else if (raw == ">>> output") {
            target = &cases.back().output, text = nullptr;
        } else if (raw == "!!! diagnostics") {
            target = &cases.back().diagnostics, text = nullptr;
        } else if (text) {
            *text += raw + "\r\n";
        } else if (target && !trim(raw).empty()) {
            // Blank lines are dropped and the rest trimmed here; in file text they are kept, so
            // that line numbers count as written.
            target->push_back(trim(raw));
        }
    }
    return cases;
}

TEST(Preprocessor, SourceCases) {
    auto files = caseFiles(".cases");
    ASSERT_FALSE(files.empty());
    for (const auto& path : files) {
        for (const SourceCase& c : readCases(path)) {
            SCOPED_TRACE(path.filename().string() + ": " + c.name);
            IncludeLoader loader = [&](std::string_view name, bool,
                                       std::string_view) -> std::optional<IncludedFile> {
                auto it = c.files.find(std::string(name));
                // The main file can't be included, only the others of the case.
                if (it == c.files.end() || it->first == c.main) return std::nullopt;
                return IncludedFile{it->second, it->first};
            };
            Output out = preprocess(c.files.at(c.main), c.main, loader);
            std::vector<std::string> got;
            auto lines = linesOf(out.text);
            // The loop below pairs text line k with map entry k, so a difference in count has to
            // stop the test here.
            ASSERT_EQ(lines.size(), out.lines.size());
            for (std::size_t k = 0; k < lines.size(); ++k) {
                if (trim(lines[k]).empty()) continue;
                // Origins are asked for by line number, counted from 1.
                LineOrigin o = out.origin(k + 1);
                got.push_back(out.files[o.file] + ":" + std::to_string(o.line) + ": " + trim(lines[k]));
            }
            EXPECT_EQ(got, c.output);
            std::vector<std::string> diags;
            for (const Diagnostic& d : out.diagnostics)
                diags.push_back(d.file + ":" + std::to_string(d.line) + ": " + d.message);
            // Must hold before the loop, which indexes both lists together.
            ASSERT_EQ(diags.size(), c.diagnostics.size()) << describe(out.diagnostics);
            // The expected text must be the beginning of the actual one: file and line match in
            // full, while the message may be cut short at its end.
            for (std::size_t k = 0; k < diags.size(); ++k)
                EXPECT_EQ(diags[k].rfind(c.diagnostics[k], 0), 0u) << diags[k] << " vs " << c.diagnostics[k];
        }
    }
}

TEST(Preprocessor, StandardRulesReadCleanly) {
    // Passing false starts without the standard rules, so their own text is read here as ordinary
    // source instead of on top of itself.
    Output out = Preprocessor(false).preprocess(standardCommandsText(), "standard_commands.ch");
    EXPECT_TRUE(out.ok()) << describe(out.diagnostics);
    EXPECT_TRUE(Preprocessor().isDefined("_SET_EXACT"));
    EXPECT_FALSE(Preprocessor(false).isDefined("_SET_EXACT"));
}

TEST(Preprocessor, RulesOfOneCompilationDoNotStay) {
    Preprocessor pp;
    Output first = pp.preprocess("#define LIMIT 10\r\nx := LIMIT\r\n", "a.prg");
    EXPECT_NE(first.text.find("x := 10"), std::string::npos);
    Output second = pp.preprocess("x := LIMIT\r\n", "b.prg");
    EXPECT_NE(second.text.find("x := LIMIT"), std::string::npos);
    EXPECT_FALSE(pp.isDefined("LIMIT"));
    // Rules added at run time stay for the lines and compilations that follow, and for no copy
    // made before.
    Preprocessor before = pp;
    EXPECT_TRUE(pp.addRule("#define LIMIT 20"));
    EXPECT_EQ(pp.processLine("x := LIMIT"), "x := 20");
    EXPECT_NE(pp.preprocess("x := LIMIT", "c.prg").text.find("x := 20"), std::string::npos);
    EXPECT_EQ(before.processLine("x := LIMIT"), "x := LIMIT");
    std::vector<Diagnostic> ds;
    // A rule with nothing to match before its arrow is refused: addRule returns false and explains
    // why.
    EXPECT_FALSE(pp.addRule("#command => nothing", &ds));
    EXPECT_FALSE(ds.empty());
}

TEST(Preprocessor, IncludeNamesAndNesting) {
    std::vector<std::string> asked;
    IncludeLoader loader = [&](std::string_view name, bool angled,
                               std::string_view from) -> std::optional<IncludedFile> {
        asked.push_back(std::string(name) + (angled ? " <>" : " \"\"") + " from " + std::string(from));
        // The returned name differs from the requested one on purpose: it becomes the `from` of
        // nested requests and the file named in diagnostics.
        if (name == "self.ch") return IncludedFile{"#include \"self.ch\"\r\n", "inc\\self.ch"};
        if (name == "a.ch") return IncludedFile{"#define A 1\r\n", "inc\\a.ch"};
        return std::nullopt;
    };
    Output out = preprocess("#include <a.ch>\r\n? A\r\n#include \"self.ch\"\r\n", "m.prg", loader);
    EXPECT_EQ(asked[0], "a.ch <> from m.prg");
    EXPECT_EQ(asked[1], "self.ch \"\" from m.prg");
    EXPECT_EQ(asked[2], "self.ch \"\" from inc\\self.ch");
    // The definition made in a.ch reaches the file that included it.
    EXPECT_NE(out.text.find("QOut( 1 )"), std::string::npos);
    ASSERT_EQ(out.diagnostics.size(), 1u);
    EXPECT_EQ(out.diagnostics[0].file, "inc\\self.ch");
    EXPECT_NE(out.diagnostics[0].message.find("nested too deep"), std::string::npos);
    // Shows that the nesting stopped early; the count includes the request for a.ch.
    EXPECT_LE(asked.size(), 40u);
}

TEST(Preprocessor, LimitsStopRunawayWork) {
    Preprocessor pp;
    pp.limits.lineSize = 4096;
    // Each pass doubles the line: the size limit stops it with a diagnostic.
    Output doubling = pp.preprocess("#define A B B\r\n#define B A A\r\nx := A\r\n", "d.prg");
    ASSERT_FALSE(doubling.ok());
    // The error belongs to the line being expanded, not to the two definitions.
    EXPECT_EQ(doubling.diagnostics.back().line, 3);
    // The oversized line must not reach the output, which stays far below the 4096 allowed for a
    // line.
    EXPECT_LT(doubling.text.size(), 200u);
    // A source larger than allowed is refused whole.
    pp.limits.sourceSize = 100;
    Output big = pp.preprocess(std::string(1000, 'x'), "big.prg");
    ASSERT_EQ(big.diagnostics.size(), 1u);
    EXPECT_NE(big.diagnostics[0].message.find("too large"), std::string::npos);
    // Errors beyond the allowed number stop the work.
    Preprocessor quiet;
    quiet.limits.diagnostics = 5;
    std::string many;
    for (int i = 0; i < 1000; ++i)
        many += "#bogus\r\n";
    Output stopped = quiet.preprocess(many, "many.prg");
    // Five diagnostics within the limit and one beyond it, out of a thousand bad lines.
    EXPECT_EQ(stopped.diagnostics.size(), 6u);
    // A long line that a circular rule lengthens by one token a pass: reading it again on every
    // pass counts against the line's steps, so the line stops long before the passes run out.
    Preprocessor slow;
    slow.limits.stepsPerLine = 100'000;
    // The result contains its own pattern, so every pass matches again: GROW, GROW +, GROW + +.
    std::string line = "#translate GROW => GROW +\r\nx := GROW";
    for (int i = 0; i < 2000; ++i)
        line += " + y";
    Output grown = slow.preprocess(line + "\r\n", "grow.prg");
    ASSERT_EQ(grown.diagnostics.size(), 1u);
    EXPECT_NE(grown.diagnostics[0].message.find("too complex"), std::string::npos)
        << grown.diagnostics[0].message;
}

} // namespace
