#include "platform/host/upload.h"

#include "platform/host/codepage.h"
#include "platform/host/file.h"
#include "platform/host/transfer_handle.h"

#include <algorithm>
#include <curl/curl.h>
#include <memory>
#include <mutex>
#include <optional>

namespace host {

namespace {

bool hasScheme(std::string_view address) {
    return address.find("://") != std::string_view::npos;
}

// A file's bytes to send, or nothing, with the log saying so and the upload failed.
std::optional<std::string> readSource(const UploadFile& file, UploadOutcome& out) {
    auto bytes = readWholeFile(file.local, Share::DenyWrite);
    if (!bytes) {
        out.log += "put " + file.remoteName + ": the local file cannot be read\r\n";
        out.ok = false;
    }
    return bytes;
}

// The server's address as the start of every file's URL: FTP when it names no scheme, and no
// closing slash, since each part that follows brings its own.
std::string serverBase(const std::string& address) {
    std::string base = hasScheme(address) ? address : "ftp://" + address;
    while (!base.empty() && base.back() == '/')
        base.pop_back();
    return base;
}

bool isHttp(std::string_view address) {
    return address.rfind("http://", 0) == 0 || address.rfind("https://", 0) == 0;
}

// The remote folder's parts; false when a part would climb out of the folder.
bool folderParts(std::string_view folder, std::vector<std::string>& parts) {
    std::string part;
    auto flush = [&] {
        if (part.empty()) return true;
        if (part == "." || part == ".." || part.find_first_of("\r\n") != std::string::npos) return false;
        parts.push_back(part);
        part.clear();
        return true;
    };
    for (char c : folder) {
        if (c == '\\' || c == '/') {
            if (!flush()) return false;
        } else {
            part += c;
        }
    }
    return flush();
}

std::string escaped(CURL* curl, const std::string& ansi) {
    std::string utf8 = ansiToUtf8(ansi);
    char* e = curl_easy_escape(curl, utf8.c_str(), static_cast<int>(utf8.size()));
    std::string out = e ? e : "";
    curl_free(e);
    return out;
}

struct Source {
    std::string_view bytes;
    std::size_t at = 0;
};

std::size_t readBytes(char* buffer, std::size_t size, std::size_t count, void* user) {
    auto* source = static_cast<Source*>(user);
    std::size_t n = std::min(size * count, source->bytes.size() - source->at);
    source->bytes.copy(buffer, n, source->at);
    source->at += n;
    return n;
}

std::size_t ignoreBytes(char*, std::size_t size, std::size_t count, void*) {
    return size * count;
}

// What every transfer sets alike: the protocols it may speak, no signals, an upload read from
// memory, the waits, the login, and TLS (when the server can; required and verified with a CA).
void prepareUpload(CURL* c, const UploadServer& server, char* problem, const char* protocols) {
    curl_easy_setopt(c, CURLOPT_ERRORBUFFER, problem);
    curl_easy_setopt(c, CURLOPT_PROTOCOLS_STR, protocols);
    curl_easy_setopt(c, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(c, CURLOPT_UPLOAD, 1L);
    curl_easy_setopt(c, CURLOPT_CONNECTTIMEOUT, 15L);
    curl_easy_setopt(c, CURLOPT_TIMEOUT, static_cast<long>(server.timeoutSeconds));
    curl_easy_setopt(c, CURLOPT_READFUNCTION, &readBytes);
    curl_easy_setopt(c, CURLOPT_WRITEFUNCTION, &ignoreBytes);
    if (!server.user.empty()) {
        curl_easy_setopt(c, CURLOPT_USERNAME, server.user.c_str());
        curl_easy_setopt(c, CURLOPT_PASSWORD, server.password.c_str());
    }
    useTlsRule(c, server.caFile);
}

// A folder or file name that can go into an FTP command as it is: no line break (which would end
// the command and start another), no separator, not "." or "..".
bool plainFtpName(std::string_view name) {
    return !name.empty() && name != "." && name != ".." &&
           name.find_first_of("\r\n/\\") == std::string_view::npos;
}

struct SlistDeleter {
    void operator()(curl_slist* list) const { curl_slist_free_all(list); }
};

// One file: log in, make and enter each folder, delete the old file, store the new one.
bool ftpReplaceOne(const UploadServer& server, const std::string& base,
                   const std::vector<std::string>& folders, const UploadFile& file, const std::string& bytes,
                   std::string& log) {
    TransferHandle curl = newTransfer();
    if (!curl) {
        log += "no transfer could be started\r\n";
        return false;
    }
    CURL* c = curl.get();
    // The commands go after the login and before the transfer; "*" lets one fail without ending
    // the connection (a folder that is there already, a file that is not).
    std::unique_ptr<curl_slist, SlistDeleter> commands;
    auto add = [&](const std::string& command) {
        curl_slist* grown = curl_slist_append(commands.get(), command.c_str());
        if (grown) {
            static_cast<void>(commands.release());
            commands.reset(grown);
        }
    };
    for (const std::string& folder : folders) {
        const std::string name = ansiToUtf8(folder);
        add("*MKD " + name);
        add("CWD " + name);
    }
    add("*DELE " + ansiToUtf8(file.remoteName));

    char problem[CURL_ERROR_SIZE];
    problem[0] = '\0';
    Source source{bytes};
    // No folder in the address: the file goes into the folder the commands entered.
    const std::string url = base + "/" + escaped(c, file.remoteName) + ";type=i";
    prepareUpload(c, server, problem, "ftp,ftps");
    curl_easy_setopt(c, CURLOPT_READDATA, &source);
    curl_easy_setopt(c, CURLOPT_INFILESIZE_LARGE, static_cast<curl_off_t>(bytes.size()));
    curl_easy_setopt(c, CURLOPT_QUOTE, commands.get());
    curl_easy_setopt(c, CURLOPT_URL, url.c_str());
    const CURLcode code = curl_easy_perform(c);
    for (const std::string& folder : folders)
        log.append("mkdir ").append(folder).append("\r\ncd ").append(folder).append("\r\n");
    log += "del " + file.remoteName + "\r\n";
    if (code != CURLE_OK) {
        log += "put " + file.remoteName + ": " + (problem[0] ? problem : curl_easy_strerror(code)) + "\r\n";
        return false;
    }
    log += "put " + file.remoteName + ": " + std::to_string(bytes.size()) + " bytes sent\r\n";
    return true;
}

} // namespace

UploadOutcome ftpReplaceFiles(const UploadServer& server, const std::vector<std::string>& folders,
                              const std::vector<UploadFile>& files) {
    UploadOutcome out;
    const bool plain =
        std::all_of(folders.begin(), folders.end(), [](const std::string& f) { return plainFtpName(f); }) &&
        std::all_of(files.begin(), files.end(),
                    [](const UploadFile& f) { return plainFtpName(f.remoteName); });
    if (server.address.empty() || isHttp(server.address) || !plain) {
        out.log = "invalid server, folder or file name\r\n";
        return out;
    }
    std::string base = serverBase(server.address);
    out.ok = true;
    for (const UploadFile& file : files) {
        auto bytes = readSource(file, out);
        if (!bytes) break;
        if (!ftpReplaceOne(server, base, folders, file, *bytes, out.log)) {
            out.ok = false;
            break;
        }
    }
    return out;
}

UploadOutcome uploadFiles(const UploadServer& server, std::string_view remoteFolder,
                          const std::vector<UploadFile>& files) {
    UploadOutcome out;
    TransferHandle curl = newTransfer();
    if (!curl) {
        out.log = "no transfer could be started\r\n";
        return out;
    }
    std::vector<std::string> parts;
    if (server.address.empty() || !folderParts(remoteFolder, parts)) {
        out.log = "invalid server or remote folder\r\n";
        return out;
    }
    const bool http = isHttp(server.address);
    std::string base = serverBase(server.address);
    for (const std::string& p : parts)
        base += "/" + escaped(curl.get(), p);

    CURL* c = curl.get();
    char problem[CURL_ERROR_SIZE];
    prepareUpload(c, server, problem, "ftp,ftps,http,https");
    if (http) {
        curl_easy_setopt(c, CURLOPT_FAILONERROR, 1L);
        curl_easy_setopt(c, CURLOPT_HTTPAUTH, CURLAUTH_BASIC);
    } else {
        curl_easy_setopt(c, CURLOPT_FTP_CREATE_MISSING_DIRS, static_cast<long>(CURLFTP_CREATE_DIR_RETRY));
    }

    out.ok = true;
    for (const UploadFile& file : files) {
        auto bytes = readSource(file, out);
        if (!bytes) break;
        if (file.remoteName.find_first_of("\r\n") != std::string::npos) {
            out.log += "put: a name holding a line break is refused\r\n";
            out.ok = false;
            break;
        }
        Source source{*bytes};
        std::string url = base + "/" + escaped(c, file.remoteName);
        problem[0] = '\0';
        curl_easy_setopt(c, CURLOPT_URL, url.c_str());
        curl_easy_setopt(c, CURLOPT_READDATA, &source);
        curl_easy_setopt(c, CURLOPT_INFILESIZE_LARGE, static_cast<curl_off_t>(bytes->size()));
        CURLcode code = curl_easy_perform(c);
        if (code != CURLE_OK) {
            out.log +=
                "put " + file.remoteName + ": " + (problem[0] ? problem : curl_easy_strerror(code)) + "\r\n";
            out.ok = false;
            break;
        }
        out.log += "put " + file.remoteName + ": " + std::to_string(bytes->size()) + " bytes sent\r\n";
    }
    return out;
}

} // namespace host
