// The service link's page transfer: the pages of a stored file joined are read as strict base64,
// and what they decode to as the zip archive whose members are checked before anything is written.
// The input is tried both as the joined pages and as the archive itself.
#include "fuzz_support.h"
#include "platform/xbase/base64.h"
#include "services/package_archive.h"

#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size > 262144) return -1;
    const std::string bytes(fuzz::bytesOf(data, size));
    if (const auto decoded = xb::decodeBase64Strictly(bytes)) services::readArchive(*decoded);
    services::readArchive(bytes);
    return 0;
}
