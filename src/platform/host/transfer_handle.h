// A libcurl transfer, for the host's own downloads and uploads only: libcurl is started once for
// the whole program, and each handle is cleaned up with its owner.
#pragma once

#include <curl/curl.h>
#include <memory>
#include <string>

namespace host {

struct TransferDeleter {
    void operator()(CURL* curl) const { curl_easy_cleanup(curl); }
};
using TransferHandle = std::unique_ptr<CURL, TransferDeleter>;

// A new transfer; empty when libcurl cannot make one.
TransferHandle newTransfer();

// The service link's rule for FTP: encrypted when the server can and nothing checked without a
// CA file; with one, encryption required and the certificate and host name verified against it.
void useTlsRule(CURL* transfer, const std::string& caFile);

} // namespace host
