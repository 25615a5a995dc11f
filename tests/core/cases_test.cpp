// Runs the case files in cases/ (see tests/support/case_files.h for their form) in one runtime
// with the standard and core libraries and a fresh oVx for each file.
#include "../support/case_files.h"
#include "core_fixture.h"

namespace {

class Cases : public ::testing::TestWithParam<std::string> {};

TEST_P(Cases, File) {
    coretest::CoreRuntime rt;
    casefiles::run(CORE_CASES_DIR, GetParam());
}

INSTANTIATE_TEST_SUITE_P(Core, Cases, ::testing::ValuesIn(casefiles::list(CORE_CASES_DIR)),
                         casefiles::testName);

} // namespace
