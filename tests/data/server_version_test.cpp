// Which servers take empty dates as NULL. The version is compared as text, as the server reports
// it: "5.7.9" sorts after "5.7.24" and "10.4.12" before it, and the tables already written on
// those servers rely on it.
#include "data/ms_database.h"

#include <gtest/gtest.h>

namespace {

TEST(DataServerVersion, EmptyDatesAsNullByTheVersionText) {
    struct Case {
        const char* version;
        bool asNull;
    };
    for (const Case& c : {Case{"5.7.24", true}, Case{"5.7.9", true}, Case{"8.0.36", true},
                          Case{"5.7.23-log", false}, Case{"10.4.12-MariaDB", false}, Case{"", false}})
        EXPECT_EQ(data::datesAsNull(xb::Text(c.version)), c.asNull) << c.version;
}

} // namespace
