// Files fetched by their URL: URLDOWNLOAD, and URLDOWNLOADTOFILE with its twin that went through
// a library handle (both stand for the same call here). Only http and https addresses are
// fetched; a file is replaced only by a whole download, and over TLS the server's certificate
// must hold against the system's CAs.
#include "platform/host/download.h"
#include "platform/xbase/convert.h"
#include "shell/system/settings.h"
#include "shell/system/system.h"

namespace shell::system {

using namespace xb;

namespace {

constexpr long long failed = 0x80004005LL; // E_FAIL

bool fetch(const Text& url, const Text& file) {
    if (url.trimmed().empty() || file.trimmed().empty()) return false;
    vx::cUrlFileOrg.setValue(Value(url.trimmed()));
    return host::downloadUrl(url.trimmed().str(), file.trimmed().str()).ok;
}

// URLDOWNLOADTOFILE(pCaller, cUrl, cFile, nReserved, pCallback): 0 when the file came whole.
long long urlDownloadToFile(const Value&, const Text& url, const Text& file) {
    return fetch(url, file) ? 0 : failed;
}

} // namespace

void bindDownloads(Runtime& rt) {
    rt.function("URLDOWNLOAD", &fetch);
    rt.function({"URLDOWNLOADTOFILE", "URLDOWNLOADTOFILELLAVE"}, &urlDownloadToFile);
}

} // namespace shell::system
