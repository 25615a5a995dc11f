// Zip archives: making them from files, taking files out of them and listing them.
//
//   HB_ZIPFILE(cArchive, cFile | aFiles [, nLevel, bBlock, lOverwrite, cPassword, lWithPath,
//              lWithDrive, bProgress])                                            -> lDone
//   HB_UNZIPFILE(cArchive [, bBlock, lWithPath, cPassword, cFolder, cFile | aFiles, bProgress])
//   HB_GETFILESINZIP(cArchive [, lVerbose]), HB_GETFILECOUNT(cArchive)
//
// Archives are read whole through the host layer and written beside the old file and renamed, so a
// failure never leaves half an archive. A damaged archive is a script error (the error block may
// take the default, .F.), and so is an entry whose name would put it outside the target folder: an
// absolute name, a drive, or a ".." part. Nothing is written before every chosen name is checked.
#include "platform/host/file.h"
#include "platform/host/name_mask.h"
#include "platform/host/path.h"
#include "platform/xbase/library/library.h"

#include <cstdlib>
#include <cstring>
#include <ctime>
#include <zip.h>

namespace xb {

namespace {

// One entry larger than this is refused rather than unpacked into memory.
constexpr std::uint64_t maxEntrySize = std::uint64_t{512} << 20;

// The archive error: .F. when the error block takes the default.
bool damaged(std::string_view operation, const Text& archive, const Text& why) {
    ErrorInfo e;
    e.genCode = EG_CORRUPTION;
    e.subCode = 1;
    e.subsystem = "ZIP";
    e.operation = Text(operation);
    e.fileName = archive;
    e.description = Text("Archivo zip dañado o no válido: "_t) + why;
    e.canDefault = true;
    retryOrDefault(e);
    return false;
}

std::optional<std::string> readWhole(const Text& path) {
    host::IoResult result;
    host::File file = host::File::open(path.view(), host::Access::Read, host::Share::DenyWrite, &result);
    if (!result) return std::nullopt;
    const auto size = file.size().value_or(0);
    if (size >= Text::maxSize) return std::nullopt;
    std::string bytes = file.readAt(0, static_cast<std::size_t>(size), &result);
    if (!result) return std::nullopt;
    return bytes;
}

// An archive opened over bytes in memory. The bytes outlive the archive.
class Archive {
public:
    ~Archive() {
        if (zip_) zip_discard(zip_);
        if (source_) zip_source_free(source_);
    }
    // Opens existing bytes (checked for consistency) or, with no bytes, a new empty archive. The
    // source owns a copy of the bytes, as libzip may free or replace what it was given.
    bool open(const std::string* bytes, int flags, Text& why) {
        zip_error_t error;
        zip_error_init(&error);
        const bool empty = bytes == nullptr || bytes->empty();
        void* copy = empty ? nullptr : ownedCopy(*bytes);
        if (!empty && copy == nullptr) return false;
        source_ = zip_source_buffer_create(copy, empty ? 0 : bytes->size(), 1, &error);
        if (source_ != nullptr) {
            zip_source_keep(source_);
            zip_ = zip_open_from_source(source_, flags, &error);
            if (zip_ == nullptr) zip_source_free(source_); // the reference the archive would own
        } else {
            std::free(copy);
        }
        if (zip_ == nullptr) why = Text(zip_error_strerror(&error));
        zip_error_fini(&error);
        return zip_ != nullptr;
    }
    // A source for an entry's bytes, owned by the archive from then on; nullptr on failure.
    zip_source_t* entrySource(std::string_view bytes) {
        void* copy = ownedCopy(bytes);
        zip_source_t* source = copy ? zip_source_buffer(zip_, copy, bytes.size(), 1) : nullptr;
        if (source == nullptr) std::free(copy);
        return source;
    }
    zip_t* get() const { return zip_; }
    // Writes the changes into the memory source and gives its bytes.
    std::optional<std::string> close(Text& why) {
        if (zip_close(zip_) != 0) {
            why = Text(zip_error_strerror(zip_get_error(zip_)));
            return std::nullopt;
        }
        zip_ = nullptr;
        std::string out;
        zip_stat_t st;
        zip_stat_init(&st);
        if (zip_source_stat(source_, &st) != 0 || zip_source_open(source_) != 0) return std::nullopt;
        out.resize(static_cast<std::size_t>(st.size));
        const zip_int64_t got = zip_source_read(source_, out.data(), out.size());
        zip_source_close(source_);
        if (got < 0 || static_cast<std::size_t>(got) != out.size()) return std::nullopt;
        return out;
    }

private:
    static void* ownedCopy(std::string_view bytes) {
        void* copy = std::malloc(std::max<std::size_t>(bytes.size(), 1));
        if (copy != nullptr && !bytes.empty()) std::memcpy(copy, bytes.data(), bytes.size());
        return copy;
    }
    zip_source_t* source_ = nullptr;
    zip_t* zip_ = nullptr;
};

// Opens an archive's bytes for reading; a damaged archive (an empty file too) is the script error.
bool openForReading(Archive& zip, const std::string& bytes, std::string_view operation, const Text& archive) {
    Text why = "archivo vacío"_t;
    if (!bytes.empty() && zip.open(&bytes, ZIP_RDONLY | ZIP_CHECKCONS, why)) return true;
    return damaged(operation, archive, why);
}

// An entry's name as scripts see it: Windows-1252, with "/" as the archive writes it.
Text entryName(zip_t* zip, zip_uint64_t index) {
    const char* name = zip_get_name(zip, index, ZIP_FL_ENC_GUESS);
    return name ? Text::fromUtf8(name) : Text();
}

// The parts of an entry's name below the target folder; nullopt when the name climbs out of it.
std::optional<std::vector<std::string>> safeParts(const Text& name) {
    std::string path = name.str();
    for (char& c : path)
        if (c == '\\') c = '/';
    if (path.empty() || path.front() == '/') return std::nullopt;
    std::vector<std::string> parts;
    std::size_t at = 0;
    while (at <= path.size()) {
        const std::size_t slash = std::min(path.find('/', at), path.size());
        std::string part = path.substr(at, slash - at);
        at = slash + 1;
        if (part.empty() || part == ".") continue;
        if (part == ".." || part.find(':') != std::string::npos) return std::nullopt;
        parts.push_back(std::move(part));
    }
    if (parts.empty()) return std::nullopt;
    return parts;
}

std::string baseName(std::string_view path) {
    const auto slash = path.find_last_of("\\/");
    return std::string(slash == std::string_view::npos ? path : path.substr(slash + 1));
}

// The names asked for: a text or an array of texts (masks allowed); an empty list chooses all.
std::vector<std::string> chosenNames(const Value& v) {
    std::vector<std::string> names;
    if (v.isText() && !v.text().empty()) names.push_back(v.text().str());
    if (v.isArray())
        for (const Value& item : v.array())
            if (item.isText() && !item.text().empty()) names.push_back(item.text().str());
    return names;
}

bool chosen(const std::vector<std::string>& names, const Text& entry) {
    if (names.empty()) return true;
    const std::string base = baseName(entry.view());
    for (const auto& name : names) {
        std::string full = name;
        for (char& c : full)
            if (c == '\\') c = '/';
        if (host::matchesMask(entry.view(), full) || host::matchesMask(base, full)) return true;
    }
    return false;
}

int makeFolders(const std::string& folder, const std::vector<std::string>& parts, std::size_t count) {
    std::string path = folder;
    for (std::size_t i = 0; i < count; ++i) {
        path += parts[i];
        if (!host::folderExists(path))
            if (const int error = host::makeFolder(path); error != 0) return error;
        path += '\\';
    }
    return 0;
}

bool unzipFile(const Text& archive, const Block& onEntry, bool withPath, const Text& password,
               const Text& folder, const Value& files, const Block& progress) {
    const auto bytes = readWhole(archive);
    if (!bytes) return false;
    Archive zip;
    Text why;
    if (!openForReading(zip, *bytes, "HB_UNZIPFILE", archive)) return false;
    if (!password.empty()) zip_set_default_password(zip.get(), password.str().c_str());

    // Check every chosen name before anything is written.
    struct Job {
        zip_uint64_t index;
        Text name;
        std::vector<std::string> parts;
        bool folder;
    };
    std::vector<Job> jobs;
    const auto names = chosenNames(files);
    const zip_int64_t count = zip_get_num_entries(zip.get(), 0);
    for (zip_int64_t i = 0; i < count; ++i) {
        const auto index = static_cast<zip_uint64_t>(i);
        const Text name = entryName(zip.get(), index);
        if (!chosen(names, name)) continue;
        auto parts = safeParts(name);
        if (!parts)
            return damaged("HB_UNZIPFILE", archive, "la entrada \"" + name + "\" sale de la carpeta destino");
        const bool isFolder = name.endsWith("/") || name.endsWith("\\");
        jobs.push_back(Job{index, name, std::move(*parts), isFolder});
    }

    std::string target = folder.str();
    if (!target.empty() && target.back() != '\\' && target.back() != '/') target += '\\';
    if (!jobs.empty() && !target.empty() && !host::folderExists(target)) {
        // The target folder and the folders above it that are missing.
        std::vector<std::string> parts;
        std::string part;
        for (const char c : target) {
            if (c != '\\' && c != '/') {
                part += c;
                continue;
            }
            parts.push_back(part);
            part.clear();
        }
        std::string path;
        for (const auto& p : parts) {
            path += p;
            if (!path.empty() && !host::folderExists(path) && host::makeFolder(path) != 0) return false;
            path += '\\';
        }
    }
    long long position = 0;
    for (const Job& job : jobs) {
        ++position;
        if (onEntry) onEntry(Value(job.name), Value(position));
        if (progress) progress(Value(position), Value(static_cast<long long>(jobs.size())));
        if (job.folder) {
            if (withPath && makeFolders(target, job.parts, job.parts.size()) != 0) return false;
            continue;
        }
        zip_stat_t st;
        if (zip_stat_index(zip.get(), job.index, 0, &st) != 0)
            return damaged("HB_UNZIPFILE", archive, Text(zip_error_strerror(zip_get_error(zip.get()))));
        if ((st.valid & ZIP_STAT_SIZE) && st.size > maxEntrySize)
            return damaged("HB_UNZIPFILE", archive, "la entrada \"" + job.name + "\" es demasiado grande");
        zip_file_t* entry = zip_fopen_index(zip.get(), job.index, 0);
        if (entry == nullptr)
            return damaged("HB_UNZIPFILE", archive, Text(zip_error_strerror(zip_get_error(zip.get()))));
        std::string data;
        char chunk[65536];
        zip_int64_t got = 0;
        while ((got = zip_fread(entry, chunk, sizeof chunk)) > 0 && data.size() <= maxEntrySize)
            data.append(chunk, static_cast<std::size_t>(got));
        Text readError = got < 0 ? Text(zip_error_strerror(zip_file_get_error(entry))) : Text();
        zip_fclose(entry);
        if (got < 0) return damaged("HB_UNZIPFILE", archive, readError);
        if (data.size() > maxEntrySize)
            return damaged("HB_UNZIPFILE", archive, "la entrada \"" + job.name + "\" es demasiado grande");

        std::string path = target;
        if (withPath) {
            if (makeFolders(target, job.parts, job.parts.size() - 1) != 0) return false;
            for (std::size_t i = 0; i + 1 < job.parts.size(); ++i)
                path += job.parts[i] + '\\';
        }
        path += job.parts.back();
        if (host::replaceFile(path, data) != 0) return false;
    }
    return true;
}

// The files to add: each name as given, or the files its mask matches.
std::vector<std::string> filesToAdd(const Value& v) {
    std::vector<std::string> out;
    for (const std::string& name : chosenNames(v)) {
        if (!host::hasWildcards(name)) {
            out.push_back(name);
            continue;
        }
        const auto slash = name.find_last_of("\\/");
        const std::string folder = slash == std::string::npos ? "" : name.substr(0, slash + 1);
        for (const auto& entry : host::listFolder(name))
            out.push_back(folder + entry.name);
    }
    return out;
}

// The name a file gets in the archive: its own name, or with lWithPath its path below the current
// folder, with "/" between parts (drives, leading separators and ".." parts dropped).
std::string storedName(const std::string& file, bool withPath) {
    if (!withPath) return baseName(file);
    std::string path = file;
    for (char& c : path)
        if (c == '\\') c = '/';
    if (path.size() >= 2 && path[1] == ':') path.erase(0, 2);
    std::string out;
    std::size_t at = 0;
    while (at <= path.size()) {
        const std::size_t slash = std::min(path.find('/', at), path.size());
        const std::string part = path.substr(at, slash - at);
        at = slash + 1;
        if (part.empty() || part == "." || part == "..") continue;
        if (!out.empty()) out += '/';
        out += part;
    }
    return out;
}

bool zipFile(const Text& archive, const Value& files, std::optional<long long> level, const Block& onEntry,
             bool overwrite, const Text& password, bool withPath, bool /*withDrive: never stored*/,
             const Block& progress) {
    const auto names = filesToAdd(files);
    if (names.empty() || archive.empty()) return false;
    const int compression = static_cast<int>(std::clamp<long long>(level.value_or(-1), -1, 9));
    const bool encrypt = !password.empty();
    // A password we cannot honour must not give an archive that only looks protected.
    if (encrypt && !zip_encryption_method_supported(ZIP_EM_AES_256, 1)) return false;

    std::optional<std::string> old;
    if (!overwrite && host::fileExists(archive.view())) {
        old = readWhole(archive);
        if (!old) return false;
    }
    Archive zip;
    Text why;
    if (!zip.open(old ? &*old : nullptr, old ? ZIP_CHECKCONS : ZIP_TRUNCATE, why))
        return damaged("HB_ZIPFILE", archive, why);

    long long position = 0;
    for (const std::string& file : names) {
        ++position;
        if (onEntry) onEntry(Value(Text(file)), Value(position));
        if (progress) progress(Value(position), Value(static_cast<long long>(names.size())));
        auto data = readWhole(Text(file));
        if (!data) return false;
        zip_source_t* source = zip.entrySource(*data);
        const std::string stored = Text(storedName(file, withPath)).toUtf8();
        const zip_int64_t index =
            source ? zip_file_add(zip.get(), stored.c_str(), source, ZIP_FL_OVERWRITE | ZIP_FL_ENC_UTF_8)
                   : -1;
        if (index < 0) {
            if (source) zip_source_free(source);
            return false;
        }
        const auto at = static_cast<zip_uint64_t>(index);
        // Level 0 stores; libzip's level 0 is its default.
        if (compression == 0)
            zip_set_file_compression(zip.get(), at, ZIP_CM_STORE, 0);
        else
            zip_set_file_compression(zip.get(), at, ZIP_CM_DEFLATE,
                                     static_cast<zip_uint32_t>(std::max(compression, 0)));
        if (encrypt) zip_file_set_encryption(zip.get(), at, ZIP_EM_AES_256, password.str().c_str());
        for (const auto& entry : host::listFolder(file))
            zip_file_set_mtime(zip.get(), at, static_cast<time_t>(entry.modified), 0);
    }
    const auto bytes = zip.close(why);
    if (!bytes) return false;
    return host::replaceFile(archive.view(), *bytes) == 0;
}

// HB_GETFILESINZIP(cArchive, lVerbose): the names, or with lVerbose rows {name, size, method,
// packed size, ratio, date, time, CRC in hexadecimal, encrypted}.
Value filesInZip(const Text& archive, bool verbose) {
    const auto bytes = readWhole(archive);
    if (!bytes) return Value(Array{});
    Archive zip;
    if (!openForReading(zip, *bytes, "HB_GETFILESINZIP", archive)) return Value(Array{});
    Array out;
    const zip_int64_t count = zip_get_num_entries(zip.get(), 0);
    for (zip_int64_t i = 0; i < count; ++i) {
        const auto index = static_cast<zip_uint64_t>(i);
        const Text name = entryName(zip.get(), index);
        if (!verbose) {
            out.append(Value(name));
            continue;
        }
        zip_stat_t st;
        zip_stat_init(&st);
        zip_stat_index(zip.get(), index, 0, &st);
        std::tm when{};
        const time_t mtime = st.mtime;
        localtime_r(&mtime, &when);
        char clock[9], crc[9];
        std::snprintf(clock, sizeof clock, "%02d:%02d:%02d", when.tm_hour, when.tm_min, when.tm_sec);
        std::snprintf(crc, sizeof crc, "%08X", static_cast<unsigned>(st.crc));
        const long long ratio =
            st.size == 0 ? 0 : static_cast<long long>(100 - (st.comp_size * 100) / st.size);
        out.append(Value(Array{Value(name), Value(static_cast<long long>(st.size)),
                               Value(st.comp_method == ZIP_CM_STORE ? "Stored" : "Deflate"),
                               Value(static_cast<long long>(st.comp_size)), Value(ratio),
                               Value(Date::fromYmd(when.tm_year + 1900, when.tm_mon + 1, when.tm_mday)),
                               Value(clock), Value(crc), Value(st.encryption_method != ZIP_EM_NONE)}));
    }
    return Value(out);
}

long long fileCount(const Text& archive) {
    const auto bytes = readWhole(archive);
    if (!bytes) return 0;
    Archive zip;
    if (!openForReading(zip, *bytes, "HB_GETFILECOUNT", archive)) return 0;
    return zip_get_num_entries(zip.get(), 0);
}

} // namespace

void bindZipArchives(Runtime& rt) {
    rt.function("HB_ZIPFILE", &zipFile);
    rt.function("HB_UNZIPFILE", &unzipFile);
    rt.function("HB_GETFILESINZIP", &filesInZip);
    rt.function("HB_GETFILECOUNT", &fileCount);
}

} // namespace xb
