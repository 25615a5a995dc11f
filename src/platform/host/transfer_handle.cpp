/*
 * Makes libcurl easy handles and sets on a given one whether TLS is optional or required, by
 * whether a CA file is named.
 */
#include "platform/host/transfer_handle.h"

#include <mutex>

namespace host {

TransferHandle newTransfer() {
    static std::once_flag started;
    // Threads that arrive together wait here until the one start has finished, so no handle is
    // made before it.
    std::call_once(started, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
    return TransferHandle(curl_easy_init());
}

void useTlsRule(CURL* transfer, const std::string& caFile) {
    if (caFile.empty()) {
        curl_easy_setopt(transfer, CURLOPT_USE_SSL, static_cast<long>(CURLUSESSL_TRY));
        curl_easy_setopt(transfer, CURLOPT_SSL_VERIFYPEER, 0L);
        curl_easy_setopt(transfer, CURLOPT_SSL_VERIFYHOST, 0L);
    } else {
        curl_easy_setopt(transfer, CURLOPT_USE_SSL, static_cast<long>(CURLUSESSL_ALL));
        curl_easy_setopt(transfer, CURLOPT_CAINFO, caFile.c_str());
        curl_easy_setopt(transfer, CURLOPT_SSL_VERIFYPEER, 1L);
        curl_easy_setopt(transfer, CURLOPT_SSL_VERIFYHOST, 2L);
    }
}

} // namespace host
