#include "platform/host/transfer_handle.h"

#include <mutex>

namespace host {

TransferHandle newTransfer() {
    static std::once_flag started;
    std::call_once(started, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
    return TransferHandle(curl_easy_init());
}

} // namespace host
