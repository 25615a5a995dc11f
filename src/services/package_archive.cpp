#include "services/package_archive.h"

#include "platform/xbase/text.h"

#include <array>
#include <zip.h>

namespace services {

namespace {

// A member larger than this is refused rather than unpacked into memory.
constexpr zip_uint64_t maxMemberSize = zip_uint64_t{512} << 20;

std::optional<std::vector<std::string>> memberParts(std::string name) {
    for (char& c : name)
        if (c == '\\') c = '/';
    if (name.empty() || name.front() == '/') return std::nullopt;
    std::vector<std::string> parts;
    std::size_t at = 0;
    while (at <= name.size()) {
        const std::size_t slash = std::min(name.find('/', at), name.size());
        std::string part = name.substr(at, slash - at);
        at = slash + 1;
        if (part.empty() || part == ".") continue;
        if (part == ".." || part.find(':') != std::string::npos || part.find('\0') != std::string::npos)
            return std::nullopt;
        parts.push_back(std::move(part));
    }
    if (parts.empty()) return std::nullopt;
    return parts;
}

// The entry is a symbolic link: a Unix mode of S_IFLNK in its external attributes.
bool isLink(zip_t* zip, zip_uint64_t index) {
    zip_uint8_t system = 0;
    zip_uint32_t attributes = 0;
    if (zip_file_get_external_attributes(zip, index, 0, &system, &attributes) != 0) return false;
    return system == ZIP_OPSYS_UNIX && ((attributes >> 16) & 0170000) == 0120000;
}

std::string libraryError(zip_error_t* error) {
    return error ? std::string(zip_error_strerror(error)) : std::string("error");
}

} // namespace

ArchiveContent readArchive(const std::string& bytes) {
    ArchiveContent content;
    if (bytes.empty()) {
        content.refused = "archivo vacío";
        return content;
    }
    zip_error_t error;
    zip_error_init(&error);
    zip_source_t* source = zip_source_buffer_create(bytes.data(), bytes.size(), 0, &error);
    zip_t* zip = source ? zip_open_from_source(source, ZIP_RDONLY | ZIP_CHECKCONS, &error) : nullptr;
    if (!zip) {
        content.refused = "zip no válido: " + libraryError(&error);
        if (source) zip_source_free(source);
        zip_error_fini(&error);
        return content;
    }
    zip_error_fini(&error);
    const zip_int64_t count = zip_get_num_entries(zip, 0);
    for (zip_int64_t i = 0; i < count && content.refused.empty(); ++i) {
        const auto index = static_cast<zip_uint64_t>(i);
        const char* raw = zip_get_name(zip, index, ZIP_FL_ENC_GUESS);
        const std::string name = raw ? xb::Text::fromUtf8(raw).str() : std::string();
        auto parts = memberParts(name);
        if (!parts) {
            content.refused = "la entrada \"" + name + "\" sale de la carpeta destino";
            break;
        }
        if (isLink(zip, index)) {
            content.refused = "la entrada \"" + name + "\" es un enlace";
            break;
        }
        ArchiveMember member;
        member.parts = std::move(*parts);
        member.folder = name.back() == '/' || name.back() == '\\';
        if (!member.folder) {
            zip_stat_t st;
            zip_stat_init(&st);
            if (zip_stat_index(zip, index, 0, &st) != 0 || !(st.valid & ZIP_STAT_SIZE) ||
                st.size > maxMemberSize) {
                content.refused = "la entrada \"" + name + "\" no se puede leer";
                break;
            }
            zip_file_t* file = zip_fopen_index(zip, index, 0);
            if (!file) {
                content.refused = "la entrada \"" + name + "\": " + libraryError(zip_get_error(zip));
                break;
            }
            member.bytes.resize(static_cast<std::size_t>(st.size));
            zip_int64_t got = st.size > 0 ? zip_fread(file, member.bytes.data(), st.size) : 0;
            // Reading past the end makes the library compare the member's CRC.
            char probe = 0;
            const zip_int64_t more = got >= 0 ? zip_fread(file, &probe, 1) : -1;
            if (got < 0 || more != 0 || static_cast<zip_uint64_t>(got) != st.size)
                content.refused =
                    "la entrada \"" + name + "\" está dañada: " + libraryError(zip_file_get_error(file));
            zip_fclose(file);
        }
        if (content.refused.empty()) content.members.push_back(std::move(member));
    }
    zip_discard(zip);
    if (!content.refused.empty()) content.members.clear();
    return content;
}

} // namespace services
