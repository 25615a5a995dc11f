/*
 * Looks an extension up by reading /etc/mime.types afresh on each call, so nothing is kept between
 * calls and the first line that lists the extension decides.
 */
#include "platform/host/mime_types.h"

#include <cctype>
#include <fstream>
#include <sstream>

namespace host {

namespace {

std::string lower(std::string_view text) {
    std::string out(text);
    for (char& c : out)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

} // namespace

std::optional<std::string> mimeTypeOf(std::string_view extension) {
    const std::string wanted = lower(extension);
    if (wanted.empty()) return std::nullopt;
    std::ifstream table("/etc/mime.types");
    std::string line;
    while (std::getline(table, line)) {
        if (line.empty() || line[0] == '#') continue;
        std::istringstream words(line);
        std::string type, word;
        words >> type;
        // The type was read before this loop, so only the extensions after it are compared.
        while (words >> word)
            if (lower(word) == wanted) return type;
    }
    return std::nullopt;
}

} // namespace host
