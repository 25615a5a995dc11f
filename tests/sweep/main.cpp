// brivant_sweep PART PARTS SCRATCH: sweeps its share (PART of PARTS) of every registered function,
// method and member (sweep.h) in child processes, with SCRATCH as the current folder and home of
// everything a call may write. A child that crashes, aborts or hangs is named by the call its log
// holds last, and the next child goes on after that call. Exit status 1 names every fault.
// brivant_sweep list prints the steps.
#include "platform/host/environment.h"
#include "platform/host/path.h"
#include "platform/host/process.h"
#include "sweep.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <string>

namespace fs = std::filesystem;

namespace {

struct Share {
    std::size_t first, last;
};
Share shareOf(std::size_t total, std::size_t part, std::size_t parts) {
    return Share{total * part / parts, total * (part + 1) / parts};
}

// Home, the desktop's folders, the registry, the ODBC file, the temporary folder and an empty
// PATH, all inside the scratch folder; the installation folder is a folder below it, so that "..\x" stays
// inside.
fs::path prepare(const fs::path& scratch) {
    fs::remove_all(scratch);
    const fs::path installation = scratch / "inst";
    for (const char* sub : {"home", "config", "data", "cache", "runtime", "tmp", "bin"})
        fs::create_directories(scratch / sub);
    fs::permissions(scratch / "runtime", fs::perms::owner_all, fs::perm_options::replace);
    fs::create_directories(installation / "VX");
    fs::create_directories(installation / "INCLUDE");
    fs::create_directories(installation / "TEMP");
    std::ofstream(installation / "VX" / "ODBC.INI") << "[VXCONFIG]\r\nTYPE=MYSQL\r\nDATABASE=vxconfig\r\n";
    const std::map<std::string, fs::path> places = {
        {"HOME", scratch / "home"},
        {"XDG_CONFIG_HOME", scratch / "config"},
        {"XDG_DATA_HOME", scratch / "data"},
        {"XDG_CACHE_HOME", scratch / "cache"},
        {"XDG_RUNTIME_DIR", scratch / "runtime"},
        {"TMPDIR", scratch / "tmp"},
        {"BRIVANT_REGISTRY", scratch / "registry.ini"},
        {"ODBCINI", scratch / "odbc.ini"},
    };
    for (const auto& [name, place] : places)
        host::setEnvironmentVariable(name, place.string());
    host::setEnvironmentVariable("QT_QPA_PLATFORM", "offscreen");
    // No program is found by name: what the left-out list misses still starts nothing.
    host::setEnvironmentVariable("PATH", (scratch / "bin").string());
    return installation;
}

// What a child's calls print (QOut and the like) goes to a file of the scratch folder, and so does
// what they report on standard error, a sanitizer's report included, one file for each child.
fs::path errorsOf(const fs::path& scratch, std::size_t from) {
    return scratch / ("errors_from_" + std::to_string(from) + ".txt");
}

int child(std::size_t part, std::size_t parts, std::size_t from, const fs::path& scratch,
          const std::string& log) {
    if (!std::freopen((scratch / "output.txt").c_str(), "a", stdout) ||
        !std::freopen(errorsOf(scratch, from).c_str(), "w", stderr))
        return 2;
    if (host::enterInstallationFolder((scratch / "inst").string()) != 0) return 2;
    xb::Runtime runtime;
    sweep::bindAsTheProgram(runtime);
    const std::optional<std::string> server = host::environmentVariable("BRIVANT_SERVER");
    const bool company = server && !server->empty() && sweep::openCompany(runtime, *server, part);
    const std::vector<sweep::Step> steps = sweep::allSteps(runtime);
    const Share share = shareOf(steps.size(), part, parts);
    sweep::runSteps(runtime, steps, std::max(share.first, from), share.last, log, 10, [&] {
        if (company) sweep::openCompany(runtime, *server, part);
    });
    return 0;
}

// The end of what a child wrote on standard error: where a sanitizer's report or an abort's
// message stands.
std::string lastLines(const fs::path& file) {
    std::ifstream in(file);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);)
        if (!line.empty()) lines.push_back(line);
    std::string out;
    for (std::size_t i = lines.size() > 12 ? lines.size() - 12 : 0; i < lines.size(); ++i)
        out += "\n    " + lines[i];
    return out;
}

std::string meaning(int status) {
    if (status == 124) return "hung (ran over the limit)";
    if (status > 128) return "ended by signal " + std::to_string(status - 128);
    return "ended with status " + std::to_string(status) + " (an abort or a sanitizer's report)";
}

int drive(const std::string& self, std::size_t part, std::size_t parts, const fs::path& scratch) {
    prepare(scratch);
    const std::string log = (scratch / "calls.log").string();
    std::vector<std::string> faults;
    std::set<std::string> quits; // what ended the program as it ends it without its data
    std::size_t from = 0, read = 0, calls = 0;
    std::map<std::size_t, std::string> described;
    for (;;) {
        auto started = host::Process::start({self, "--child", std::to_string(part), std::to_string(parts),
                                             std::to_string(from), scratch.string(), log});
        if (!started) {
            std::fprintf(stderr, "cannot start %s\n", self.c_str());
            return 2;
        }
        const int status = started->wait();
        std::ifstream in(log);
        in.seekg(static_cast<std::streamoff>(read));
        std::string line;
        bool done = false;
        long long last = -1;
        while (std::getline(in, line)) {
            read += line.size() + 1;
            if (line == "DONE") {
                done = true;
            } else if (line.starts_with("FAIL ")) {
                const std::size_t n = std::stoul(line.substr(5));
                faults.push_back(described[n] + ": " + line.substr(line.find(' ', 5) + 1));
            } else if (line.starts_with("QUIT ")) {
                const std::string& call = described[std::stoul(line.substr(5))];
                quits.insert(call.substr(0, call.find('(')));
            } else if (line.starts_with("HANG ")) {
            } else if (!line.empty()) {
                const std::size_t space = line.find(' ');
                last = std::stoll(line.substr(0, space));
                described[std::size_t(last)] = line.substr(space + 1);
                ++calls;
            }
        }
        if (done && status == 0) break;
        if (done) {
            faults.push_back("the runtime's end, after the part's calls: " + meaning(status) +
                             lastLines(errorsOf(scratch, from)));
            break;
        }
        if (last < 0 || std::size_t(last) < from) {
            faults.push_back("the sweep's set-up " + meaning(status));
            break;
        }
        faults.push_back(described[std::size_t(last)] + ": " + meaning(status) +
                         lastLines(errorsOf(scratch, from)));
        from = std::size_t(last) + 1;
    }
    std::printf("sweep part %zu of %zu: %zu calls, %zu faults\n", part + 1, parts, calls, faults.size());
    if (!quits.empty()) {
        std::printf("ended the program, as without its data it does (no fault):");
        for (const std::string& q : quits)
            std::printf(" %s", q.c_str());
        std::printf("\n");
    }
    for (const std::string& f : faults)
        std::printf("FAULT %s\n", f.c_str());
    return faults.empty() ? 0 : 1;
}

int list() {
    const fs::path scratch =
        fs::temp_directory_path() / ("brivant_sweep_list_" + std::to_string(host::processId()));
    const fs::path installation = prepare(scratch);
    host::enterInstallationFolder(installation.string());
    {
        xb::Runtime runtime;
        sweep::bindAsTheProgram(runtime);
        for (const sweep::Step& step : sweep::allSteps(runtime))
            if (step.setIndex == 0) std::printf("%s\n", sweep::describe(step).c_str());
    }
    host::enterInstallationFolder(fs::temp_directory_path().string());
    fs::remove_all(scratch);
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    const std::vector<std::string> a(argv + 1, argv + argc);
    if (a.size() == 1 && a[0] == "list") return list();
    if (a.size() == 6 && a[0] == "--child")
        return child(std::stoul(a[1]), std::stoul(a[2]), std::stoul(a[3]), a[4], a[5]);
    if (a.size() == 3)
        return drive(fs::absolute(argv[0]).string(), std::stoul(a[0]) - 1, std::stoul(a[1]),
                     fs::absolute(a[2]));
    std::fprintf(stderr, "usage: %s PART PARTS SCRATCH | list\n", argv[0]);
    return 2;
}
