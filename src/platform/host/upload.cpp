#include "platform/host/upload.h"

#include "platform/host/codepage.h"
#include "platform/host/file.h"

#include <algorithm>
#include <curl/curl.h>
#include <memory>
#include <mutex>
#include <optional>

namespace host {

namespace {

struct CurlDeleter {
    void operator()(CURL* curl) const { curl_easy_cleanup(curl); }
};

bool hasScheme(std::string_view address) {
    return address.find("://") != std::string_view::npos;
}

bool isHttp(std::string_view address) {
    return address.rfind("http://", 0) == 0 || address.rfind("https://", 0) == 0;
}

// The remote folder's parts; false when a part would climb out of the folder.
bool folderParts(std::string_view folder, std::vector<std::string>& parts) {
    std::string part;
    auto flush = [&] {
        if (part.empty()) return true;
        if (part == "." || part == "..") return false;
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

} // namespace

UploadOutcome uploadFiles(const UploadServer& server, std::string_view remoteFolder,
                          const std::vector<UploadFile>& files) {
    UploadOutcome out;
    static std::once_flag initialised;
    std::call_once(initialised, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
    std::unique_ptr<CURL, CurlDeleter> curl(curl_easy_init());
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
    std::string base = hasScheme(server.address) ? server.address : "ftp://" + server.address;
    while (!base.empty() && base.back() == '/')
        base.pop_back();
    for (const std::string& p : parts)
        base += "/" + escaped(curl.get(), p);

    CURL* c = curl.get();
    char problem[CURL_ERROR_SIZE];
    curl_easy_setopt(c, CURLOPT_ERRORBUFFER, problem);
    curl_easy_setopt(c, CURLOPT_PROTOCOLS_STR, "ftp,ftps,http,https");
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
    if (http) {
        curl_easy_setopt(c, CURLOPT_FAILONERROR, 1L);
        curl_easy_setopt(c, CURLOPT_HTTPAUTH, CURLAUTH_BASIC);
    } else {
        curl_easy_setopt(c, CURLOPT_FTP_CREATE_MISSING_DIRS, static_cast<long>(CURLFTP_CREATE_DIR_RETRY));
    }

    out.ok = true;
    for (const UploadFile& file : files) {
        auto bytes = readWholeFile(file.local, Share::DenyWrite);
        if (!bytes) {
            out.log += "put " + file.remoteName + ": the local file cannot be read\r\n";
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
