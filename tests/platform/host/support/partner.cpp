// The other process of the host tests. Its exit code is the error number it met (0 when none).
//   open PATH r|w|rw x|dw|dr|dn        opens a file with an access and share mode
//   trylock PATH OFFSET LENGTH x|s     tries a lock on an open of its own
//   append PATH COUNT TAG              appends COUNT lines "TAG n" through its own open
//   write PATH ARG...                  writes its arguments, one a line
//   exit CODE                          ends with that code
#include "platform/host/file.h"
#include "platform/host/text_file.h"

#include <string>
#include <vector>

using namespace host;

namespace {

Access accessOf(const std::string& text) {
    return text == "r" ? Access::Read : text == "w" ? Access::Write : Access::ReadWrite;
}

Share shareOf(const std::string& text) {
    if (text == "x") return Share::Exclusive;
    if (text == "dw") return Share::DenyWrite;
    if (text == "dr") return Share::DenyRead;
    return Share::DenyNone;
}

} // namespace

int main(int argc, char** argv) {
    const std::vector<std::string> args(argv + 1, argv + argc);
    if (args.size() == 4 && args[0] == "open") {
        IoResult result;
        File file = File::open(args[1], accessOf(args[2]), shareOf(args[3]), &result);
        return result.error;
    }
    if (args.size() == 5 && args[0] == "trylock") {
        IoResult result;
        File file = File::open(args[1], Access::ReadWrite, Share::DenyNone, &result);
        if (!result) return result.error;
        return file.tryLock(std::stoull(args[2]), std::stoull(args[3]), args[4] == "x").error;
    }
    if (args.size() == 4 && args[0] == "append") {
        IoResult result;
        File file = File::open(args[1], Access::ReadWrite, Share::DenyNone, &result);
        if (!result) return result.error;
        for (int i = 0, count = std::stoi(args[2]); i < count; ++i)
            if (const IoResult written = file.append(args[3] + " " + std::to_string(i) + "\r\n"); !written)
                return written.error;
        return 0;
    }
    if (args.size() >= 2 && args[0] == "write") {
        const std::vector<std::string> lines(args.begin() + 2, args.end());
        return writeLines(args[1], lines).error;
    }
    if (args.size() == 2 && args[0] == "exit") return std::stoi(args[1]);
    return 99;
}
