// Random sources made of the pieces that rules and scripts are made of: whatever comes out, the
// preprocessor answers with text and diagnostics, within its limits, and keeps its line map whole.
#include "platform/xbase/preprocessor/preprocessor.h"

#include <gtest/gtest.h>
#include <random>

using namespace xb::pp;

namespace {

// Joins randomly picked fragments of directives, commands and punctuation into sources and feeds
// them to the preprocessor, first whole and then line by line. No particular output is expected:
// the checks are on sizes, counts, line numbers and file indexes, which must hold for any input.
// Headers are random too, and one includes itself, so nesting is exercised along with expansion. A
// second test builds very deep or unclosed input by hand and checks whether it is accepted or
// refused.
const char* const pieces[] = {"#define A B\n",
                              "#define B(x) A x A\n",
                              "#define C C1 C1\n",
                              "#define C1 C C\n",
                              "#undef A\n",
                              "#ifdef A\n",
                              "#ifndef B\n",
                              "#else\n",
                              "#endif\n",
                              "#include \"r.ch\"\n",
                              "#include <self.ch>\n",
                              "#command GO2 <x> [TO <y>] => GO2 <x> <y>\n",
                              "#xtranslate T(<a>,<b>) => T(<b>,<a>)\n",
                              "#command K <a,...> [<w: ON, OFF>] => K2( <\"a\">, <.w.> ) ; K <a>\n",
                              "#command [ <x> => y\n",
                              "#translate Z <*w*> => #<w> <{w}> <(w)>\n",
                              "#xcommand X <(f)> [A <a>] [B <b> [C <c>]] => X( <f> [,<a>] [,<b>][,<c>] )\n",
                              "USE ",
                              "REPLACE ",
                              " WITH ",
                              "SET ",
                              " TO ",
                              "INDEX ON ",
                              " FOR ",
                              "SKIP ",
                              "? ",
                              "DEFAULT ",
                              "STORE ",
                              "PUBLIC ",
                              "RELEASE ALL LIKE ",
                              "SEEK ",
                              "COPY TO ",
                              " SDF",
                              " DELIMITED WITH ",
                              "GO2 ",
                              "K ",
                              "Z ",
                              "X ",
                              "T(",
                              "B(",
                              "A",
                              "C",
                              "x",
                              "(",
                              ")",
                              "[",
                              "]",
                              "{",
                              "}",
                              "{|a|",
                              "|",
                              ",",
                              ";",
                              ";\n",
                              ":=",
                              "->",
                              "&",
                              "&(",
                              ".AND.",
                              ".T.",
                              "\"",
                              "'",
                              "\"str\"",
                              "[str]",
                              "/*",
                              "*/",
                              "//",
                              "&&",
                              "*",
                              "<",
                              ">",
                              "<x>",
                              "#",
                              "\n",
                              "\n",
                              "\n",
                              " ",
                              "  ",
                              "1",
                              "2.5",
                              "\t",
                              "\r\n",
                              "\xF1",
                              "\x00",
                              "ON",
                              "OFF",
                              "ALIAS",
                              "NEW"};

// Draws pieceCount fragments, repeats allowed, and joins them with nothing in between. Directives
// can therefore land in the middle of a line, and quotes, comments and brackets may stay open.
std::string randomSource(std::mt19937& rng, std::size_t pieceCount) {
    // Both bounds of the distribution are inclusive, hence the - 1.
    std::uniform_int_distribution<std::size_t> pick(0, std::size(pieces) - 1);
    std::string s;
    for (std::size_t i = 0; i < pieceCount; ++i) {
        const char* p = pieces[pick(rng)];
        // The "\x00" fragment reads as an empty C string, so it is recognised by its first
        // character and added as one real NUL byte. Building a std::string from the pointer would
        // add nothing.
        s += p[0] ? std::string(p) : std::string(1, '\0');
    }
    return s;
}

TEST(PreprocessorRandom, AnySourceGivesTextOrDiagnostics) {
    // With a fixed seed and the same standard library, each run makes the same sources, so a
    // failure can be repeated.
    std::mt19937 rng(20240611);
    Preprocessor pp;
    // The assertions below compare against these same fields, so the limits can be changed here
    // without touching the checks.
    pp.limits.lineSize = 1 << 14;
    pp.limits.outputSize = 1 << 18;
    pp.limits.stepsPerLine = 200'000;
    pp.limits.passesPerLine = 200;
    // Captured by reference in the loader, so each round's includes see the header made for that
    // round.
    std::string header;
    IncludeLoader loader = [&](std::string_view name, bool, std::string_view) -> std::optional<IncludedFile> {
        // This header starts by including itself and the loader never refuses it, so only the
        // preprocessor's own limits end the recursion.
        if (name == "self.ch") return IncludedFile{"#include <self.ch>\n" + header, "self.ch"};
        if (name == "r.ch") return IncludedFile{header, "r.ch"};
        return std::nullopt;
    };
    for (int round = 0; round < 1500; ++round) {
        header = randomSource(rng, 20);
        // Sizes run from 40 to 239 fragments and start over every 200 rounds.
        std::string source = randomSource(rng, 40 + round % 200);
        Output out = pp.preprocess(source, "f.prg", loader);
        std::size_t lines = 0;
        // Counts CR LF pairs. Writing the bound as k + 1 < size() keeps it right for empty text,
        // where size() - 1 would wrap round to a huge number.
        for (std::size_t k = 0; k + 1 < out.text.size(); ++k)
            if (out.text[k] == '\r' && out.text[k + 1] == '\n') ++lines;
        // Each output line must have exactly one entry in the line map, even when the work was cut
        // short by a limit.
        ASSERT_EQ(lines, out.lines.size()) << source;
        ASSERT_LE(out.text.size(), pp.limits.outputSize) << source;
        // One diagnostic beyond the limit is allowed: a limit of 5 may give 6.
        ASSERT_LE(out.diagnostics.size(), pp.limits.diagnostics + 1);
        for (const Diagnostic& d : out.diagnostics)
            ASSERT_GE(d.line, 1) << d.message << "\n" << source;
        for (const LineOrigin& o : out.lines)
            ASSERT_LT(o.file, out.files.size());
        // The same text typed at run time, line by line.
        Preprocessor line;
        // The instance is new in each round, so nothing typed in one round carries over to the
        // next, while the lines of one round share it.
        line.limits = pp.limits;
        std::size_t from = 0;
        // At most the first five lines are tried. They go in without their newline, but a '\r'
        // before it stays.
        for (int n = 0; n < 5 && from < source.size(); ++n) {
            std::size_t nl = source.find('\n', from);
            std::string piece = source.substr(from, nl == std::string::npos ? std::string::npos : nl - from);
            std::vector<Diagnostic> ds;
            std::string got = line.processLine(piece, &ds);
            ASSERT_LE(got.size(), pp.limits.lineSize * 2);
            // With no newline left, `from` moves to the end and the loop stops; otherwise it steps
            // over the newline so that the same one is not found again.
            from = nl == std::string::npos ? source.size() : nl + 1;
        }
    }
}

// Sizes here are far beyond what one nested call per level could be trusted to survive on an
// ordinary stack. Nested conditions and optional clauses must end in a diagnostic, while balanced
// brackets of any tested depth are plain text and must pass.
TEST(PreprocessorRandom, DeepNestingIsRefusedNotRecursed) {
    Preprocessor pp;
    std::string conditions;
    for (int i = 0; i < 100000; ++i)
        conditions += "#ifdef X\n";
    Output out = pp.preprocess(conditions, "deep.prg");
    ASSERT_FALSE(out.ok());
    // The depth message has to come first, ahead of any complaint about conditions left open.
    EXPECT_NE(out.diagnostics[0].message.find("nested too deep"), std::string::npos);

    std::string brackets = "? " + std::string(200000, '(') + "1" + std::string(200000, ')');
    Output deep = pp.preprocess(brackets, "brackets.prg");
    EXPECT_TRUE(deep.ok());
    // rfind with position 0 tests only the start of the text, without searching the rest. The ?
    // command has become a QOut call with the brackets kept inside it.
    EXPECT_EQ(deep.text.rfind("QOut( ((", 0), 0u);

    // Brackets that never close, in code and in a rule: each is read once, not searched again.
    Output open = pp.preprocess(
        "x := " + std::string(300000, '[') + "\n#command Y " + std::string(300000, '[') + "\n", "open.prg");
    EXPECT_FALSE(open.ok());

    std::string clauses = "#command Q <a>";
    for (int i = 0; i < 40; ++i)
        clauses += " [X";
    // The 40 clauses open inside one another and none is closed, yet the depth must be what is
    // reported first.
    Output rule = pp.preprocess(clauses + " => 1\n", "rule.prg");
    ASSERT_FALSE(rule.ok());
    EXPECT_NE(rule.diagnostics[0].message.find("nested too deep"), std::string::npos);
}

} // namespace
