// Runs the case files in cases/: each line holds an expression, " ==> " and what it must give, as
// the value's display ("7", "2.50", "\"ab\"", ".T.", "NIL", "0d20240331", "{1, {2}}") or "error N"
// for a script error of general code N. Lines starting ":" prepare state and must not fail; "#"
// starts a comment. The lines of one file run in order in one runtime with a fresh oVx.
#include "core_fixture.h"
#include "platform/xbase/number_text.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>

using namespace xb;

namespace {

std::string render(const Value& x, int depth = 0) {
    const Value& v = x.deref();
    if (depth > 8) return "...";
    switch (v.type()) {
    case Type::Nil:
        return "NIL";
    case Type::Logical:
        return v.logical() ? ".T." : ".F.";
    case Type::Integer:
        return std::to_string(v.integer());
    case Type::Double:
        return decimalDigits(v.number(), v.decimals());
    case Type::Date: {
        if (v.date().empty()) return "0d00000000";
        int y = 0, m = 0, d = 0;
        v.date().toYmd(y, m, d);
        char buffer[16];
        std::snprintf(buffer, sizeof buffer, "0d%04d%02d%02d", y, m, d);
        return buffer;
    }
    case Type::Text:
        return "\"" + v.text().toUtf8() + "\"";
    case Type::Array: {
        std::string out = "{";
        Array a = v.array();
        for (std::size_t i = 0; i < a.size(); ++i)
            out += (i ? ", " : "") + render(a[i], depth + 1);
        return out + "}";
    }
    case Type::Object:
        return "OBJECT " + v.object()->className().str();
    default:
        return "?";
    }
}

std::string trim(const std::string& s) {
    std::size_t a = s.find_first_not_of(" \t\r");
    if (a == std::string::npos) return "";
    std::size_t b = s.find_last_not_of(" \t\r");
    return s.substr(a, b - a + 1);
}

std::vector<std::string> caseFiles() {
    std::vector<std::string> files;
    for (const auto& entry : std::filesystem::directory_iterator(CORE_CASES_DIR))
        if (entry.path().extension() == ".xbt") files.push_back(entry.path().filename().string());
    std::sort(files.begin(), files.end());
    return files;
}

class Cases : public ::testing::TestWithParam<std::string> {};

TEST_P(Cases, File) {
    std::ifstream in(std::filesystem::path(CORE_CASES_DIR) / GetParam());
    ASSERT_TRUE(in) << GetParam();
    coretest::CoreRuntime rt;
    std::string line;
    int number = 0, checks = 0;
    while (std::getline(in, line)) {
        ++number;
        std::string text = trim(line);
        if (text.empty() || text[0] == '#') continue;
        std::string where = GetParam() + ":" + std::to_string(number) + ": ";
        if (text[0] == ':') {
            coretest::Outcome o = coretest::evaluate(text.substr(1));
            EXPECT_TRUE(o.ok) << where << text << " failed: " << o.description.toUtf8();
            continue;
        }
        std::size_t arrow = text.rfind(" ==> ");
        ASSERT_NE(arrow, std::string::npos) << where << "no \" ==> \" in " << text;
        std::string expected = trim(text.substr(arrow + 5));
        coretest::Outcome o = coretest::evaluate(text.substr(0, arrow));
        ++checks;
        if (expected.rfind("error ", 0) == 0) {
            EXPECT_EQ(o.ok ? 0 : o.genCode, std::stoi(expected.substr(6)))
                << where << text << " gave " << (o.ok ? render(o.value) : o.description.toUtf8());
        } else {
            EXPECT_TRUE(o.ok) << where << text << " failed: " << o.description.toUtf8();
            if (o.ok) {
                EXPECT_EQ(render(o.value), expected) << where << text;
            }
        }
    }
    EXPECT_GT(checks, 0) << GetParam() << " checks nothing";
}

std::string caseName(const ::testing::TestParamInfo<std::string>& info) {
    std::string name = info.param.substr(0, info.param.find('.'));
    for (char& c : name)
        if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
    return name;
}

INSTANTIATE_TEST_SUITE_P(Core, Cases, ::testing::ValuesIn(caseFiles()), caseName);

} // namespace
