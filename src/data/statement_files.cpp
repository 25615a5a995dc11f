#include "data/statement_files.h"

#include "core/password_masking.h"
#include "core/upcalls.h"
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
    if (auto last = written.find(key); last != written.end()) {
        std::filesystem::file_time_type modified;
        std::uintmax_t size = 0;
        if (last->second.text == text.view() && look(key, modified, size) &&
            modified == last->second.modified && size == last->second.size)
            return true;
        written.erase(last);
    }
    // One written before is overwritten and then cut to the new length: emptying it first would
    // make the file system write it out when it is closed.
    host::IoResult result;
    host::File file = host::File::open(path.view(), host::Access::ReadWrite, host::Share::DenyNone, &result);
    if (!file.isOpen()) file = host::File::create(path.view(), host::Share::DenyNone, &result);
    if (!result) return false;
    if (!file.writeAt(0, text.view())) return false;
    const auto size = file.size();
    if (!(size && *size <= text.size()) && !file.truncate(text.size())) return false;
    file.close();
    Written now{std::string(text.view()), {}, 0};
    if (look(key, now.modified, now.size) && now.size == text.size()) {
        if (written.size() >= keptWrites) written.clear();
        written.emplace(key, std::move(now));
    }
    return true;
}

bool writeTempFile(const xb::Text& name, const xb::Text& text, const xb::Value& connection) {
    if (!host::folderExists("TEMP")) host::makeFolder("TEMP");
    return writeStatementFile("TEMP\\" + name, core::statementForLog(text, connection));
}

xb::Text secondsText() {
    xb::Value seconds = core::upcall::callByName("SECONDS", {});
    xb::Value text = core::upcall::callByName("STR", {seconds, xb::Value(10), xb::Value(2)});
    return text.isText() ? text.text().trimmed() : xb::Text("0");
}

} // namespace data
