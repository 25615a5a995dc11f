// Writes the stand-in invoice libraries' sources from the binding table, one file a library
// ("EasyOne.cpp", "EasyConnect.cpp", "EasyConnectMail.cpp"), each exporting every entry of its
// library under the exact name with the table's C signature, and "entries.txt", the table as the
// cases read it: one line an entry, "library entry result kinds" (kinds comma-separated, "-" for
// none).
//   stub_writer <output folder>
#include <cstdio>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

struct Row {
    std::string library, entry, result;
    std::vector<std::string> kinds;
};

struct Written {
    const char* library;
    const char* entry;
    const char* result;
    const char* kinds;
};

#define INVOICE_ENTRY(library, entry, result, ...) Written{#library, #entry, #result, #__VA_ARGS__},
const Written table[] = {
#include "services/invoice_entries.h"
};
#undef INVOICE_ENTRY

std::vector<Row> rows() {
    std::vector<Row> out;
    for (const Written& w : table) {
        Row r{w.library, w.entry, w.result, {}};
        std::stringstream kinds(w.kinds);
        std::string kind;
        while (std::getline(kinds, kind, ',')) {
            kind.erase(0, kind.find_first_not_of(' '));
            kind.erase(kind.find_last_not_of(' ') + 1);
            if (!kind.empty()) r.kinds.push_back(kind);
        }
        out.push_back(r);
    }
    return out;
}

bool endsWith(const std::string& s, const std::string& tail) {
    return s.size() >= tail.size() && s.compare(s.size() - tail.size(), tail.size(), tail) == 0;
}

// The family whose handles an entry makes or frees: "EasyOne_cfdi33_" for its Create and Free.
// An entry that is no Create but has a Free of its own ("EasyOne_CerKeyMatchCSD") makes handles
// of the family named after it.
std::string familyOf(const std::string& entry) {
    if (endsWith(entry, "Create")) return entry.substr(0, entry.size() - 6);
    if (endsWith(entry, "Free")) return entry.substr(0, entry.size() - 4);
    return entry + "_";
}

std::string cType(const std::string& kind) {
    if (kind == "S") return "const char*";
    if (kind == "None") return "void";
    return "std::int32_t";
}

std::string function(const Row& r, const std::set<std::string>& names) {
    std::string params, body;
    for (std::size_t i = 0; i < r.kinds.size(); ++i) {
        const std::string a = "a" + std::to_string(i + 1);
        params += (i ? ", " : "") + cType(r.kinds[i]) + " " + a;
        const std::string k = r.kinds[i];
        body += std::string(" c.") + (k == "S" ? "text" : k == "H" ? "handle" : "number") + "(" + a + ");";
    }
    const bool makesHandles = r.result == "H" || names.count(r.entry + "_Free") > 0;
    const std::string family = "\"" + familyOf(r.entry) + "\"";
    if (endsWith(r.entry, "Free"))
        body += " c.free(" + family + ", a1);";
    else if (makesHandles)
        body += " return c.newHandle(" + family + ");";
    else if (r.result == "N")
        body += " return c.answerNumber();";
    else if (r.result == "S")
        body += " return c.answerText();";
    else
        body += " c.answerNone();";
    return cType(r.result) + " " + r.entry + "(" + params + ") {\n    invoice_stub::Call c(\"" + r.entry +
           "\");" + body + "\n}\n";
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: stub_writer <output folder>\n");
        return 2;
    }
    const std::string folder = argv[1];
    const std::vector<Row> all = rows();
    std::set<std::string> names;
    for (const Row& r : all)
        names.insert(r.entry);
    for (const char* library : {"EasyOne", "EasyConnect", "EasyConnectMail"}) {
        std::ofstream out(folder + "/" + library + ".cpp");
        out << "// Written by stub_writer from the binding table.\n#include \"stub_call.h\"\n\nextern \"C\" "
               "{\n\n";
        for (const Row& r : all)
            if (r.library == library) out << function(r, names);
        out << "\n} // extern \"C\"\n";
        if (!out) return 1;
    }
    std::ofstream list(folder + "/entries.txt");
    for (const Row& r : all) {
        std::string kinds;
        for (const std::string& k : r.kinds)
            kinds += (kinds.empty() ? "" : ",") + k;
        list << r.library << " " << r.entry << " " << r.result << " " << (kinds.empty() ? "-" : kinds)
             << "\n";
    }
    return list ? 0 : 1;
}
