// Arrays filled from listings: ADir() from the files of a folder, AFields() from the structure of
// the selected work area. Each array given is filled up to its own length.
#include "platform/host/path.h"
#include "platform/xbase/library/library.h"

#include <cstdio>
#include <ctime>

namespace xb {

namespace {

void fill(const Value& target, std::size_t row, Value v) {
    if (!target.isArray()) return;
    Array a = target.array();
    if (row < a.size()) a[row] = std::move(v);
}

// ADir(cMask = "*.*", aNames, aSizes, aDates, aTimes, aAttributes): the number of files that
// match; with an attributes array, folders and hidden files are listed too.
long long aDir(Args args) {
    Text mask = args[0].isText() ? args[0].text() : Text();
    if (mask.empty()) mask = "*.*";
    const bool all = args[5].isArray();
    long long count = 0;
    for (const host::DirEntry& entry : host::listFolder(mask.view(), all)) {
        if (entry.hidden && !all) continue;
        const auto row = static_cast<std::size_t>(count++);
        const auto seconds = static_cast<std::time_t>(entry.modified); // already local time
        std::tm when{};
        if (const std::tm* t = std::gmtime(&seconds)) when = *t;
        char time[12];
        std::snprintf(time, sizeof time, "%02d:%02d:%02d", when.tm_hour, when.tm_min, when.tm_sec);
        fill(args[1], row, Value(Text(entry.name)));
        fill(args[2], row, Value(static_cast<long long>(entry.size)));
        fill(args[3], row, Value(Date::fromYmd(when.tm_year + 1900, when.tm_mon + 1, when.tm_mday)));
        fill(args[4], row, Value(Text(time)));
        fill(args[5], row, Value(Text(entry.folder ? "D" : "A") + (entry.hidden ? "H" : "")));
    }
    return count;
}

// AFields(aNames, aTypes, aWidths, aDecimals): the number of fields of the selected work area
// (0 when none is in use).
long long aFields(Args args) {
    Runtime& rt = runtime();
    if (!rt.resolveFunction(rt.symbol("DBSTRUCT"))) return 0;
    const Value structure = rt.call("DBSTRUCT", {});
    if (!structure.isArray()) return 0;
    Array rows = structure.array();
    for (std::size_t i = 0; i < rows.size(); ++i) {
        if (!rows[i].isArray()) continue;
        Array field = rows[i].array();
        for (std::size_t column = 0; column < 4; ++column)
            fill(args[column], i, field.at1(column + 1));
    }
    return static_cast<long long>(rows.size());
}

} // namespace

void bindListingArrays(Runtime& rt) {
    rt.function("ADIR", &aDir);
    rt.function("AFIELDS", &aFields);
}

} // namespace xb
