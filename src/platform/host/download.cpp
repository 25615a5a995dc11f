/*
 * Fetches one file with libcurl into a replacement file and commits that only after the answer has
 * passed the checks on status and length. Both entry points check the address, take a transfer
 * handle and hand over to attempt, which does the whole exchange for one URL and fills the
 * outcome. The curl callbacks share a Receiver with attempt, which judges completeness by what
 * they recorded. download may make two attempts, TLS and then plain HTTP, on the same handle;
 * downloadUrl makes one with the scheme it was given.
 */
#include "platform/host/download.h"

#include "platform/host/codepage.h"
#include "platform/host/replacement_file.h"
#include "platform/host/transfer_handle.h"

#include <cctype>
#include <curl/curl.h>
#include <memory>
#include <mutex>
#include <optional>

namespace host {

namespace {

// The cast matters: tolower is undefined for negative values other than EOF, which a plain char
// above 0x7F may be.
std::string lower(std::string text) {
    for (char& c : text)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

// Escapes the parts between slashes so that the slashes themselves survive. The bytes are taken as
// Windows-1252 and turned into UTF-8 first: "a b/é" becomes "/a%20b/%C3%A9".
std::string escapedPath(CURL* curl, const std::string& path) {
    std::string out;
    std::string part;
    auto flush = [&] {
        std::string utf8 = ansiToUtf8(part);
        // curl allocates the escaped text, so it has to go back through curl_free, which accepts
        // null.
        char* e = curl_easy_escape(curl, utf8.c_str(), static_cast<int>(utf8.size()));
        out += e ? e : "";
        curl_free(e);
        part.clear();
    };
    for (char c : path) {
        if (c == '/') {
            flush();
            out += '/';
        } else {
            part += c;
        }
    }
    flush();
    // The result is appended directly to the host name and so must begin with a slash; an empty
    // path gives "/".
    if (out.empty() || out.front() != '/') out.insert(out.begin(), '/');
    return out;
}

// What one attempt received: the body goes to the file beside the target.
struct Receiver {
    ReplacementFile file;
    long long bytes = 0;
    std::optional<long long> announced; // Content-Length
    bool chunked = false;
    int writeError = 0;
};

// curl takes a return value other than the number of bytes offered as a failure and ends the
// transfer. The file's own error number is kept in writeError, because curl's result says no more
// than that writing failed.
std::size_t receiveBody(char* data, std::size_t size, std::size_t count, void* user) {
    auto* r = static_cast<Receiver*>(user);
    const std::size_t n = size * count;
    if (r->writeError != 0) return 0;
    r->writeError = r->file.write(std::string_view(data, n));
    if (r->writeError != 0) return 0; // ends the transfer
    r->bytes += static_cast<long long>(n);
    return n;
}

// The headers of the last response only (a "100 Continue" or the like starts them again).
std::size_t receiveHeader(char* data, std::size_t size, std::size_t count, void* user) {
    auto* r = static_cast<Receiver*>(user);
    const std::size_t n = size * count;
    const std::string line = lower(std::string(data, n));
    // A status line opens a new response, so what an earlier one said about its length must not be
    // held against this body.
    if (line.rfind("http/", 0) == 0) {
        r->announced.reset();
        r->chunked = false;
    } else if (line.rfind("content-length:", 0) == 0) {
        try {
            // 15 is the length of "content-length:", and stoll skips the blanks after it. A value
            // that is no number counts as not announced; the exception must not escape into curl,
            // which is C code.
            r->announced = std::stoll(line.substr(15));
        } catch (...) {
            r->announced.reset();
        }
    } else if (line.rfind("transfer-encoding:", 0) == 0 && line.find("chunked") != std::string::npos) {
        r->chunked = true;
    }
    return n;
}

// NoAnswer is kept apart from Failed because it alone lets download go on to plain HTTP.
enum class Attempt { Done, Failed, NoAnswer };

// Makes one exchange. The target is replaced by the commit near the end, so each earlier return
// leaves it alone.
Attempt attempt(CURL* c, const std::string& url, const DownloadRequest& request, bool tls,
                DownloadOutcome& out) {
    out.url = url;
    Receiver r;
    r.file = ReplacementFile::begin(request.target);
    if (!r.file.isOpen()) {
        out.problem = "the target cannot be written (error " + std::to_string(r.file.error()) + ")";
        return Attempt::Failed;
    }
    char problem[CURL_ERROR_SIZE] = "";
    // The handle may have served an attempt before. The reset drops its options, among them
    // pointers to locals of that finished call, while open connections are kept.
    curl_easy_reset(c);
    curl_easy_setopt(c, CURLOPT_ERRORBUFFER, problem);
    curl_easy_setopt(c, CURLOPT_URL, url.c_str());
    curl_easy_setopt(c, CURLOPT_PROTOCOLS_STR, tls ? "https" : "http");
    // With redirects not followed, a 302 ends the transfer without a curl error and is turned down
    // by the status check below.
    curl_easy_setopt(c, CURLOPT_FOLLOWLOCATION, 0L);
    // Keeps curl from using signals for its timeouts, which would disturb a process with several
    // threads.
    curl_easy_setopt(c, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(c, CURLOPT_FAILONERROR, 1L);
    curl_easy_setopt(c, CURLOPT_CONNECTTIMEOUT, 15L);
    curl_easy_setopt(c, CURLOPT_TIMEOUT, static_cast<long>(request.timeoutSeconds));
    // A server that stops sending for half a minute has gone.
    curl_easy_setopt(c, CURLOPT_LOW_SPEED_LIMIT, 1L);
    curl_easy_setopt(c, CURLOPT_LOW_SPEED_TIME, 30L);
    curl_easy_setopt(c, CURLOPT_WRITEFUNCTION, &receiveBody);
    curl_easy_setopt(c, CURLOPT_WRITEDATA, &r);
    curl_easy_setopt(c, CURLOPT_HEADERFUNCTION, &receiveHeader);
    curl_easy_setopt(c, CURLOPT_HEADERDATA, &r);
    if (tls) {
        const bool verify = !request.caFile.empty() || request.systemCa;
        if (!request.caFile.empty()) curl_easy_setopt(c, CURLOPT_CAINFO, request.caFile.c_str());
        // Without a CA file, TLS still keeps the transfer from being read on the way.
        curl_easy_setopt(c, CURLOPT_SSL_VERIFYPEER, verify ? 1L : 0L);
        curl_easy_setopt(c, CURLOPT_SSL_VERIFYHOST, verify ? 2L : 0L);
    }
    const CURLcode code = curl_easy_perform(c);
    // Stays 0 when no response arrived.
    long status = 0;
    curl_easy_getinfo(c, CURLINFO_RESPONSE_CODE, &status);
    out.bytes = r.bytes;
    out.tls = tls;
    if (code != CURLE_OK) {
        out.problem = problem[0] ? problem : curl_easy_strerror(code);
        // A failed write says more than curl's general message and replaces it.
        if (r.writeError != 0)
            out.problem = "the target cannot be written (error " + std::to_string(r.writeError) + ")";
        // A refused connection leaves all three at zero and counts as no answer. A 404 has a
        // status, and a full disk has a write error, so both are final.
        return status == 0 && r.bytes == 0 && r.writeError == 0 ? Attempt::NoAnswer : Attempt::Failed;
    }
    if (status != 200) {
        out.problem = "the server answered " + std::to_string(status);
        return Attempt::Failed;
    }
    // A body that ends with its connection cannot be told whole from cut short.
    if (!r.chunked && !r.announced) {
        out.problem = "the server did not announce the length of the file";
        return Attempt::Failed;
    }
    // With 1000 bytes announced and 600 received, the problem reads "600 bytes of 1000". A chunked
    // body without a length skips this test, since chunks mark their own end and curl reports a
    // missing one.
    if (r.announced && *r.announced != r.bytes) {
        out.problem = std::to_string(r.bytes) + " bytes of " + std::to_string(*r.announced);
        return Attempt::Failed;
    }
    // Must come after all the checks, since this puts the new file in the target's place.
    const int committed = r.file.commit();
    if (committed != 0) {
        out.problem = "the target cannot be replaced (error " + std::to_string(committed) + ")";
        return Attempt::Failed;
    }
    out.problem.clear();
    return Attempt::Done;
}

} // namespace

DownloadOutcome download(const DownloadRequest& request) {
    DownloadOutcome out;
    TransferHandle curl = newTransfer();
    if (!curl) {
        out.problem = "no transfer could be started";
        return out;
    }
    std::string hostPart = request.host;
    const std::string given = lower(hostPart);
    // A CA file rules out plain HTTP from the start; a scheme in the host name then rules out the
    // other one.
    bool tryTls = true, tryPlain = request.caFile.empty();
    if (given.rfind("https://", 0) == 0) {
        hostPart = hostPart.substr(8);
        tryPlain = false;
    } else if (given.rfind("http://", 0) == 0) {
        hostPart = hostPart.substr(7);
        tryTls = false;
    }
    while (!hostPart.empty() && hostPart.back() == '/')
        hostPart.pop_back();
    // Trailing slashes are gone by now. Any of these characters left over would turn part of the
    // name into a path, login, query or fragment; "name:8080" passes.
    if (hostPart.empty() || hostPart.find_first_of("/@?#") != std::string::npos) {
        out.problem = "invalid server name";
        return out;
    }
    if (!tryTls && !tryPlain) {
        out.problem = "a CA file asks for TLS, and the server is named for plain HTTP";
        return out;
    }
    const std::string path = escapedPath(curl.get(), request.path);
    if (tryTls) {
        const Attempt a = attempt(curl.get(), "https://" + hostPart + path, request, true, out);
        // Plain HTTP only when the server gave no answer over TLS at all.
        if (a == Attempt::Done) out.ok = true;
        if (a != Attempt::NoAnswer || !tryPlain) return out;
    }
    // The second attempt writes over the url, bytes, tls and problem of the first, so the outcome
    // describes the last one tried.
    out.ok = attempt(curl.get(), "http://" + hostPart + path, request, false, out) == Attempt::Done;
    return out;
}

DownloadOutcome downloadUrl(const std::string& url, const std::string& target, int timeoutSeconds) {
    DownloadOutcome out;
    out.url = url;
    const std::string given = lower(url);
    const bool tls = given.rfind("https://", 0) == 0;
    if (!tls && given.rfind("http://", 0) != 0) {
        out.problem = "only http and https addresses are fetched";
        return out;
    }
    const std::string rest = url.substr(tls ? 8 : 7);
    const std::string authority = rest.substr(0, rest.find_first_of("/?#"));
    if (authority.empty() || authority.find('@') != std::string::npos) {
        out.problem = "invalid server name";
        return out;
    }
    // The URL goes to curl as given, without the escaping that download applies, so blanks must
    // already be escaped. Bytes from 0x80 up pass.
    for (const char c : url)
        if (static_cast<unsigned char>(c) <= 32 || c == 127) {
            out.problem = "the address holds a blank or a control character";
            return out;
        }
    TransferHandle curl = newTransfer();
    if (!curl) {
        out.problem = "no transfer could be started";
        return out;
    }
    // host and path stay empty because attempt does not read them; the full URL is passed beside
    // the request.
    DownloadRequest request;
    request.target = target;
    request.timeoutSeconds = timeoutSeconds;
    request.systemCa = true;
    out.ok = attempt(curl.get(), url, request, tls, out) == Attempt::Done;
    return out;
}

} // namespace host
