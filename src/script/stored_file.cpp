/*
 * Turns texts into zlib streams and back in memory, and cuts Windows paths into folder, name and
 * extension. The path functions look at the characters alone and share lastSeparator(), so they
 * agree on where the folder ends. Only readFile() reaches the disk, through the host layer.
 */
#include "script/stored_file.h"

#include "platform/host/file.h"

#include <zlib.h>

namespace script {

std::optional<std::string> readFile(std::string_view windowsPath) {
    return host::readWholeFile(windowsPath);
}

std::string pack(std::string_view text) {
    // compressBound() is the worst case, so one call is enough; compress2() then puts the true
    // length in size.
    uLongf size = compressBound(static_cast<uLong>(text.size()));
    std::string out(size, '\0');
    if (compress2(reinterpret_cast<Bytef*>(out.data()), &size, reinterpret_cast<const Bytef*>(text.data()),
                  static_cast<uLong>(text.size()), Z_DEFAULT_COMPRESSION) != Z_OK)
        return std::string();
    out.resize(size);
    return out;
}

std::optional<std::string> unpack(std::string_view packed, std::size_t limit) {
    z_stream z{};
    if (inflateInit(&z) != Z_OK) return std::nullopt;
    z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(packed.data()));
    z.avail_in = static_cast<uInt>(packed.size());
    std::string out;
    char chunk[16384];
    int code = Z_OK;
    while (code == Z_OK) {
        z.next_out = reinterpret_cast<Bytef*>(chunk);
        z.avail_out = sizeof chunk;
        code = inflate(&z, Z_NO_FLUSH);
        std::size_t got = sizeof chunk - z.avail_out;
        // Checked before the append, so out never grows past limit; a text of exactly limit bytes
        // passes. The code set here only has to differ from Z_STREAM_END.
        if (out.size() + got > limit) {
            code = Z_BUF_ERROR;
            break;
        }
        out.append(chunk, got);
        if (code == Z_BUF_ERROR && z.avail_in == 0) break; // the stream ended early
    }
    inflateEnd(&z);
    // A cut or damaged stream gives nothing at all, not the part already unpacked.
    if (code != Z_STREAM_END) return std::nullopt;
    return out;
}

namespace {
std::size_t lastSeparator(std::string_view path) {
    // The colon counts too, so C:NAME.EXT splits after the drive.
    return path.find_last_of("\\/:");
}
} // namespace

std::string baseName(std::string_view path) {
    std::size_t sep = lastSeparator(path);
    std::string_view name = sep == std::string_view::npos ? path : path.substr(sep + 1);
    // The dot is sought in the name alone: A.B\C gives C, and A.B.C gives A.B.
    std::size_t dot = name.rfind('.');
    return std::string(dot == std::string_view::npos ? name : name.substr(0, dot));
}

std::string folderOf(std::string_view path) {
    std::size_t sep = lastSeparator(path);
    return sep == std::string_view::npos ? std::string() : std::string(path.substr(0, sep + 1));
}

std::string withoutExtension(std::string_view path) {
    std::size_t sep = lastSeparator(path);
    std::size_t dot = path.rfind('.');
    // A dot before the last separator belongs to a folder, so A.B\C comes back unchanged.
    if (dot == std::string_view::npos || (sep != std::string_view::npos && dot < sep))
        return std::string(path);
    return std::string(path.substr(0, dot));
}

std::string extensionOf(std::string_view path) {
    std::size_t sep = lastSeparator(path);
    std::size_t dot = path.rfind('.');
    if (dot == std::string_view::npos || (sep != std::string_view::npos && dot < sep)) return std::string();
    return std::string(path.substr(dot + 1));
}

bool isPlainName(std::string_view name) {
    std::size_t first = name.find_first_not_of(' ');
    if (first == std::string_view::npos) return false;
    if (name.find("..") != std::string_view::npos) return false;
    for (char c : name)
        if (c == '\\' || c == '/' || c == ':' || c == '\0') return false;
    return true;
}

} // namespace script
