// Running programs: hb_Run() and __Run() (the RUN command). A command line is split into words
// (double quotes keep blanks inside a word) and handed to the program as its arguments; no shell
// reads it, so its characters mean nothing beyond that.
#include "platform/host/process.h"
#include "platform/xbase/library/library.h"

#include <utility>

namespace xb {

namespace {

std::vector<std::string> words(std::string_view line) {
    std::vector<std::string> out;
    std::string word;
    bool inWord = false, quoted = false;
    for (char c : line) {
        if (c == '"') {
            quoted = !quoted;
            inWord = true;
        } else if ((c == ' ' || c == '\t') && !quoted) {
            if (inWord) out.push_back(std::move(word));
            word.clear();
            inWord = false;
        } else {
            word += c;
            inWord = true;
        }
    }
    if (inWord) out.push_back(std::move(word));
    return out;
}

// hb_Run(cCommand): the program's exit code; -1 when it could not be started.
long long run(const Text& command) {
    const std::vector<std::string> arguments = words(command.view());
    if (arguments.empty()) return -1;
    const host::RunResult result = host::runAndWait(arguments);
    return result.error != 0 ? -1 : result.exitCode;
}

} // namespace

void bindRunProgram(Runtime& rt) {
    rt.function("HB_RUN", &run);
    rt.function("__RUN", [](const Text& command) { run(command); });
}

} // namespace xb
