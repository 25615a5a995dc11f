// The content of a stored file that is not text: its pages joined form the base64 text of a zip
// archive. Both are read strictly here, so that a page cut short, a stray character, a damaged
// member or a hostile name is found before anything is written.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace services {

// One member of an archive: the parts of its name below the target folder, and its bytes.
struct ArchiveMember {
    std::vector<std::string> parts; // Windows-1252
    std::string bytes;
    bool folder = false;
};

// Every member of a zip archive, read whole (so that each CRC is checked); why it was refused
// otherwise: a damaged archive or member, a name that leaves the target folder (absolute, a
// drive, a ".." part), a symbolic link.
struct ArchiveContent {
    std::vector<ArchiveMember> members;
    std::string refused; // empty when the archive is sound
};
ArchiveContent readArchive(const std::string& bytes);

} // namespace services
