/*
 * Builds one log line for each library call and decides its answer. The line starts with the
 * entry's name, the argument methods extend it in call order, and one closing method picks the
 * answer and passes it to write. Live handles are shared by the whole process, while the answers
 * file is read again on each call, so a case can change it between calls.
 */
#include "stub_call.h"

#include <fstream>
#include <map>
#include <optional>

namespace invoice_stub {

namespace {

// The handles alive, with the family that made each.
std::map<std::int32_t, std::string>& liveHandles() {
    static std::map<std::int32_t, std::string> handles;
    return handles;
}

std::optional<std::string> answerFor(const std::string& entry) {
    std::ifstream in("invoice_answers.txt");
    std::string line;
    while (std::getline(in, line)) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        // The "=" must follow the name directly, so asking for "Abc" does not take the line
        // "AbcDef=1". The first match wins.
        if (line.size() > entry.size() && line.compare(0, entry.size(), entry) == 0 &&
            line[entry.size()] == '=')
            return line.substr(entry.size() + 1);
    }
    return std::nullopt;
}

} // namespace

void Call::handle(std::int32_t h) {
    line_ += " h:" + std::to_string(h);
    ++arguments_;
}

void Call::number(std::int32_t n) {
    line_ += " n:" + std::to_string(n);
    ++arguments_;
}

void Call::text(const char* s) {
    // A null pointer is told apart from an empty text, which logs as "s:[]".
    line_ += s == nullptr ? std::string(" s:null") : " s:[" + std::string(s) + "]";
    ++arguments_;
}

std::int32_t Call::newHandle(const char* family) {
    // Numbers are not used again, so freeing a handle twice logs "not live".
    static std::int32_t next = 1001;
    const std::int32_t h = next++;
    liveHandles()[h] = family;
    write("h:" + std::to_string(h));
    return h;
}

std::int32_t Call::answerNumber() {
    const auto said = answerFor(entry_);
    const std::int32_t n = said ? static_cast<std::int32_t>(std::stol(*said)) : arguments_;
    write("n:" + std::to_string(n));
    return n;
}

const char* Call::answerText() {
    // Kept per entry, so that the text stays valid after the call as the libraries' own do.
    static std::map<std::string, std::string> given;
    const auto said = answerFor(entry_);
    if (!said) {
        write("s:null");
        return nullptr;
    }
    write("s:[" + *said + "]");
    // The pointer holds until the same entry answers again; other entries do not disturb it.
    return (given[entry_] = *said).c_str();
}

void Call::answerNone() {
    write("none");
}

void Call::free(const char* family, std::int32_t h) {
    auto& live = liveHandles();
    const auto it = live.find(h);
    if (it == live.end()) {
        write("not live");
    } else if (it->second != family) {
        write("not its own: " + it->second);
    } else {
        live.erase(it);
        write("freed");
    }
}

void Call::write(const std::string& answer) {
    std::ofstream("invoice_calls.log", std::ios::app) << line_ << " -> " << answer << "\n";
}

} // namespace invoice_stub
