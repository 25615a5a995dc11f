// Whole files and zlib texts as the stored script forms and the packed stores keep them.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace script {

// The most text a compressed script or store member may unpack to.
inline constexpr std::size_t unpackLimit = 1'638'400;

// The bytes of a file (a script's Windows path); nullopt when it cannot be read.
std::optional<std::string> readFile(std::string_view windowsPath);

// The zlib stream form of a text, and back; unpack gives nullopt for damaged input or a text
// longer than the limit.
std::string pack(std::string_view text);
std::optional<std::string> unpack(std::string_view packed, std::size_t limit = unpackLimit);

// "DIR\NAME.EXT" -> "NAME"; "DIR\NAME.EXT" -> "DIR\"; "A\B.C" with its extension cut -> "A\B".
std::string baseName(std::string_view path);
std::string folderOf(std::string_view path);
std::string withoutExtension(std::string_view path);
std::string extensionOf(std::string_view path); // without the dot, "" when none

// A script name that may stand in a path: not empty, no "..", no separator, no drive.
bool isPlainName(std::string_view name);

} // namespace script
