// The media type of a file extension, from the system's table (/etc/mime.types: a type, then the
// extensions that have it).
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace host {

// The type of an extension given without its dot, in any letter case; nullopt when the table has
// none (or there is no table).
std::optional<std::string> mimeTypeOf(std::string_view extension);

} // namespace host
