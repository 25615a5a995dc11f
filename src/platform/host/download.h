// Fetching one file from a web server over HTTP, TLS first. The file is written beside its target
// and renamed over it only when the whole body came: a transfer cut short, an error status or a
// body of another length than the server announced leaves the old file (or none) as it was.
#pragma once

#include <string>

namespace host {

struct DownloadRequest {
    // "name" or "name:port" (TLS first, plain HTTP when the server offers no TLS), or with
    // "https://" or "http://", which is then the only scheme tried.
    std::string host;
    // The path on the server, parts separated by "/"; each part is escaped here.
    std::string path;
    // A script's path of the file to write.
    std::string target;
    // A CA file: with one only TLS is spoken, and the server's certificate and host name must hold.
    std::string caFile;
    int timeoutSeconds = 120;
    // Over TLS, the server's certificate and host name must hold against the system's CAs.
    bool systemCa = false;
};

struct DownloadOutcome {
    bool ok = false;
    bool tls = false;    // the body came over TLS
    long long bytes = 0; // of the body received
    std::string url;     // the last one tried
    std::string problem; // why it failed, for a log; never holds a login
};

DownloadOutcome download(const DownloadRequest& request);

// A whole URL, "http://" or "https://" (no other scheme, no login in it), into a script's path,
// as download does; over TLS the certificate is checked against the system's CAs.
DownloadOutcome downloadUrl(const std::string& url, const std::string& target, int timeoutSeconds = 120);

} // namespace host
