// Case files (*.xbt): each line holds an expression, " ==> " and what it must give, as the value's
// display ("7", "2.50", "\"ab\"", ".T.", "NIL", "0d20240331", "{1, {2}}", "{"a"=>1}") or "error N"
// for a script error of general code N. Lines starting ":" prepare state and must not fail; "#"
// starts a comment. The lines of one file run in order in one runtime, so later lines see earlier
// assignments. Lines are UTF-8; the runtime's text is Windows-1252.
#pragma once

#include "platform/xbase/macro.h"
#include "platform/xbase/number_text.h"
#include "platform/xbase/runtime.h"
#include "rendered_value.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace casefiles {

// What an expression gave: its value, or the general code and description of its error.
struct Outcome {
    bool ok = true;
    xb::Value value;
    int genCode = 0;
    xb::Text description;
};

using values::render;

// Evaluates Windows-1252 expression text.
inline Outcome evaluate(const std::string& expression) {
    Outcome out;
    xb::Value caught;
    out.ok = xb::recover([&] { out.value = xb::evaluateMacro(xb::Text(expression)); }, &caught);
    if (!out.ok) {
        if (auto* e = dynamic_cast<xb::ErrorObject*>(caught.object())) {
            out.genCode = e->GenCode.get();
            out.description = e->Description.get();
        } else {
            out.genCode = -1;
            out.description = xb::Text("break with " + render(caught));
        }
    }
    return out;
}

inline std::string trim(const std::string& s) {
    std::size_t a = s.find_first_not_of(" \t\r");
    if (a == std::string::npos) return "";
    std::size_t b = s.find_last_not_of(" \t\r");
    return s.substr(a, b - a + 1);
}

// The *.xbt files of a folder, in name order.
inline std::vector<std::string> list(const std::string& folder) {
    std::vector<std::string> files;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        if (entry.path().extension() == ".xbt") files.push_back(entry.path().filename().string());
    std::sort(files.begin(), files.end());
    return files;
}

// Runs one file in the runtime that is current, as GoogleTest checks.
inline void run(const std::string& folder, const std::string& file) {
    std::ifstream in(std::filesystem::path(folder) / file);
    ASSERT_TRUE(in) << file;
    std::string line;
    int number = 0, checks = 0;
    while (std::getline(in, line)) {
        ++number;
        std::string text = trim(line);
        if (text.empty() || text[0] == '#') continue;
        std::string ansi = xb::Text::fromUtf8(text).str();
        std::string where = file + ":" + std::to_string(number) + ": ";
        if (ansi[0] == ':') {
            Outcome o = evaluate(ansi.substr(1));
            EXPECT_TRUE(o.ok) << where << text << " failed: " << o.description.toUtf8();
            continue;
        }
        std::size_t arrow = ansi.rfind(" ==> ");
        ASSERT_NE(arrow, std::string::npos) << where << "no \" ==> \" in " << text;
        std::string expected = trim(ansi.substr(arrow + 5));
        Outcome o = evaluate(ansi.substr(0, arrow));
        ++checks;
        if (expected.rfind("error ", 0) == 0) {
            EXPECT_EQ(o.ok ? 0 : o.genCode, std::stoi(expected.substr(6)))
                << where << text << " gave "
                << (o.ok ? xb::Text(render(o.value)).toUtf8() : o.description.toUtf8());
        } else {
            EXPECT_TRUE(o.ok) << where << text << " failed: " << o.description.toUtf8();
            if (o.ok) {
                EXPECT_EQ(xb::Text(render(o.value)).toUtf8(), xb::Text(expected).toUtf8()) << where << text;
            }
        }
    }
    EXPECT_GT(checks, 0) << file << " checks nothing";
}

// A test's name for a file: its name without the extension, letters and digits only.
inline std::string testName(const ::testing::TestParamInfo<std::string>& info) {
    std::string name = info.param.substr(0, info.param.find('.'));
    for (char& c : name)
        if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
    return name;
}

} // namespace casefiles
