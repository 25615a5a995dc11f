// Where restored files may land. A store row names a file and a folder, and a package names its
// members: all of it comes from a server, so a name must be a file's name alone and a folder must
// stay inside the program folder, or that file is refused.
#pragma once

#include "platform/xbase/value.h"

#include <optional>

namespace services {

// A file's name alone: not empty, no folder separator or drive, not "." or "..".
bool isBareName(const xb::Text& name);

// A relative folder of a row ("DOWNLOAD\SCRIPT\", "SCRIPT", ""), checked: no drive, no leading
// separator, no ".." part, and resolved (links followed) inside the program folder. The folder
// with one trailing backslash ("" for the program folder itself), or nothing when it leaves.
std::optional<xb::Text> folderInside(const xb::Text& folder);

// Whether a script's path, resolved with its links followed, lies inside the program folder (or
// inside base, when given).
bool staysInside(const xb::Text& path, const xb::Text& base = xb::Text());

// A checked folder (as folderInside gives it) and a name, joined once.
xb::Text joinPath(const xb::Text& folder, const xb::Text& name);

// The backup folder of now: yyyymmdd followed by hh_mm_ss and a backslash.
xb::Text backupFolderNow();

} // namespace services
