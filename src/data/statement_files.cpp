#include "data/statement_files.h"

#include "core/password_masking.h"
#include "core/upcalls.h"
#include "platform/host/error_number.h"
#include "platform/host/file.h"
#include "platform/host/path.h"

#include <filesystem>
#include <system_error>
#include <unordered_map>

namespace data {

namespace {

// What a statement file held when this process last wrote it, and how the file looked then.
struct Written {
    std::string text;
    std::filesystem::file_time_type modified;
    std::uintmax_t size = 0;
};

// The last writes by path: few names recur (one per kind, table and second), so a small table is
// enough; it starts again when full.
std::unordered_map<std::string, Written>& lastWrites() {
    static std::unordered_map<std::string, Written> written;
    return written;
}
constexpr std::size_t keptWrites = 64;

// The file's modification time and size as the file system tells them now.
bool look(const std::string& path, std::filesystem::file_time_type& modified, std::uintmax_t& size) {
    std::error_code error;
    const std::filesystem::path file = host::resolve(path);
    modified = std::filesystem::last_write_time(file, error);
    if (error) return false;
    size = std::filesystem::file_size(file, error);
    return !error;
}

} // namespace

// A statement file is a record of the last statement of its kind, written on every commit: it is
// overwritten in place, without the flush to disk and the new file that a data file's safe
// replacement costs.
bool writeStatementFile(const xb::Text& path, const xb::Text& text) {
    auto& written = lastWrites();
    const std::string key = path.str();
    bool writtenBefore = false;
    if (auto last = written.find(key); last != written.end()) {
        writtenBefore = true;
        std::filesystem::file_time_type modified;
        std::uintmax_t size = 0;
        if (last->second.text == text.view() && look(key, modified, size) &&
            modified == last->second.modified && size == last->second.size)
            return true;
        written.erase(last);
    }
    // Most names are new (they carry the time) and are made at once; one this process wrote is
    // most likely still there. One that exists is overwritten and then cut to the new length:
    // emptying it first would make the file system write it out when it is closed.
    host::IoResult result;
    host::File file;
    bool made = false;
    if (writtenBefore)
        file = host::File::open(path.view(), host::Access::ReadWrite, host::Share::DenyNone, &result);
    if (!file.isOpen() && (!writtenBefore || result.error == host::FileNotFound)) {
        file = host::File::createNew(path.view(), host::Share::DenyNone, &result);
        made = file.isOpen();
        if (!made && result.error == host::AlreadyExists)
            file = host::File::open(path.view(), host::Access::ReadWrite, host::Share::DenyNone, &result);
    }
    if (!result) return false;
    if (!file.writeAt(0, text.view())) return false;
    if (!made) {
        const auto size = file.size();
        if (!(size && *size <= text.size()) && !file.truncate(text.size())) return false;
    }
    const std::string resolved = file.path();
    file.close();
    // Its size is the text's now; its time is what a later write compares.
    std::error_code error;
    Written now{std::string(text.view()), std::filesystem::last_write_time(resolved, error), 0};
    now.size = text.size();
    if (!error) {
        if (written.size() >= keptWrites) written.clear();
        written.emplace(key, std::move(now));
    }
    return true;
}

bool writeTempFile(const xb::Text& name, const xb::Text& text, const xb::Value& connection) {
    const xb::Text path = "TEMP\\" + name;
    const xb::Text logged = core::statementForLog(text, connection);
    if (writeStatementFile(path, logged)) return true;
    // The folder is made when it is missing (looked for only then: every statement writes here).
    if (host::folderExists("TEMP")) return false;
    host::makeFolder("TEMP");
    return writeStatementFile(path, logged);
}

xb::Text secondsText() {
    xb::Value seconds = core::upcall::callByName("SECONDS", {});
    xb::Value text = core::upcall::callByName("STR", {seconds, xb::Value(10), xb::Value(2)});
    return text.isText() ? text.text().trimmed() : xb::Text("0");
}

} // namespace data
