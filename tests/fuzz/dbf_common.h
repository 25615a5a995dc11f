// The table that the work-area targets share: the files of a small table made by our own writer
// (every field type, memos, a compound index of two tags), kept as bytes and laid out again for each
// input, and the walk that reads a table through the work-area functions as scripts do, then writes
// to it.
#pragma once

#include "fuzz_support.h"
#include "platform/dbf/bind.h"
#include "platform/xbase/library/library.h"
#include "platform/xbase/macro.h"

#include <string>

namespace fuzz {

struct TableFiles {
    std::string dbf, fpt, cdx;
};

// A runtime with the standard functions and the work areas.
inline void bindTables(xb::Runtime& rt) {
    xb::bindStandardLibrary(rt);
    dbf::bindDbf(rt);
}

inline const TableFiles& soundTable() {
    static const TableFiles files = [] {
        Scratch::folder();
        xb::Runtime rt;
        bindTables(rt);
        using xb::Value;
        auto field = [](const char* name, const char* type, long long len, long long dec) {
            return Value(xb::Array{Value(xb::Text(name)), Value(xb::Text(type)), Value(len), Value(dec)});
        };
        call("DBCREATE",
             {Value(xb::Text("MADE")),
              Value(xb::Array{field("NAME", "C", 12, 0), field("QTY", "N", 10, 2), field("DAY", "D", 8, 0),
                              field("DONE", "L", 1, 0), field("NOTE", "M", 10, 0)})});
        call("DBUSEAREA", {Value(false), Value(), Value(xb::Text("MADE")), Value(xb::Text("MADE")),
                           Value(false), Value(false)});
        const char* names[] = {"ana", "Berta", "carlos", "DIEGO", "eva"};
        for (int i = 0; i < 5; ++i) {
            call("DBAPPEND");
            call("FIELDPUT", {Value(1LL), Value(xb::Text(names[i]))});
            call("FIELDPUT", {Value(2LL), Value(static_cast<double>(i) * 10.25)});
            call("FIELDPUT", {Value(4LL), Value(i % 2 == 0)});
            call("FIELDPUT",
                 {Value(5LL), Value(xb::Text(std::string(static_cast<std::size_t>(i) * 40, 'm')))});
        }
        call("ORDCREATE", {Value(xb::Text("MADE.CDX")), Value(xb::Text("NAME")),
                           Value(xb::Text("UPPER(NAME)")), Value(xb::macroBlock(xb::Text("UPPER(NAME)")))});
        call("ORDCREATE", {Value(xb::Text("MADE.CDX")), Value(xb::Text("QTY")), Value(xb::Text("QTY")),
                           Value(xb::macroBlock(xb::Text("QTY")))});
        call("DBCLOSEALL");
        return TableFiles{read("MADE.DBF"), read("MADE.FPT"), read("MADE.CDX")};
    }();
    return files;
}

// Reads every field of the first records both ways, the orders of the table, a seek in each, and
// then appends a record and writes every field of it again.
inline void walkTable(bool withIndex) {
    using xb::Value;
    call("DBUSEAREA",
         {Value(false), Value(), Value(xb::Text("T")), Value(xb::Text("T")), Value(false), Value(false)});
    if (!call("USED").logical()) return;
    if (withIndex) call("ORDLISTADD", {Value(xb::Text("T.CDX"))});
    const long long fields = number(call("FCOUNT"), 300);
    call("DBSTRUCT");
    call("HEADER");
    call("RECSIZE");
    call("LUPDATE");
    call("RECCOUNT");
    auto readRecord = [&] {
        for (long long f = 1; f <= fields; ++f)
            call("FIELDGET", {Value(f)});
        call("DELETED");
    };
    const long long orders = number(call("ORDCOUNT"), 8);
    for (long long order = 0; order <= orders; ++order) {
        call("ORDSETFOCUS", {Value(order)});
        call("ORDKEY");
        call("ORDFOR");
        call("DBGOTOP");
        for (int n = 0; n < 40 && !call("EOF").logical(); ++n) {
            readRecord();
            call("ORDKEYNO");
            call("DBSKIP");
        }
        call("DBGOBOTTOM");
        for (int n = 0; n < 10 && !call("BOF").logical(); ++n) {
            readRecord();
            call("DBSKIP", {Value(-1LL)});
        }
        call("ORDKEYCOUNT");
        call("DBGOTOP");
        const Value key = call("FIELDGET", {Value(1LL)});
        call("DBSEEK", {key, Value(true)});
    }
    call("DBGOTO", {Value(2LL)});
    call("DBDELETE");
    call("DBAPPEND");
    for (long long f = 1; f <= fields; ++f) {
        call("DBGOTO", {Value(1LL)});
        const Value v = call("FIELDGET", {Value(f)});
        call("DBGOBOTTOM");
        call("FIELDPUT", {Value(f), v});
    }
    call("DBCOMMIT");
    call("DBCLOSEALL");
}

} // namespace fuzz
