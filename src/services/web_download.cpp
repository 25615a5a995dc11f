// Files from the update server's web space: a standard file (VXDOWNVXSTD), the channel's update
// notice (VXGETUPDATEDOWN) and an installation file the script runner misses (FTPFROMKMR). Each
// download is TLS when the server speaks it (only TLS, with its certificate and host name
// checked, when SERVICECA names a CA file) and replaces its target only when it came whole.
#include "core/upcalls.h"
#include "core/value_text.h"
#include "platform/host/download.h"
#include "platform/host/path.h"
#include "platform/xbase/runtime.h"
#include "script/runner.h"
#include "script/stored_file.h"
#include "services/remote_pool.h"
#include "services/server_settings.h"
#include "services/settings.h"
#include "services/store_paths.h"

#include <cmath>

namespace services {

using namespace xb;

namespace {

bool fetchingAllowed() {
    const Value v = vx::lServerDown.value();
    return !v.isLogical() || v.logical();
}

// The web host of the standard files: SERVICEWEB, else the update server's host.
Text webHost() {
    const Text web = textOf(vx::cUrlStd.value()).trimmed();
    return web.empty() ? textOf(vx::cUrl_.value()).trimmed() : web;
}

Text programFolder() {
    return textOf(vx::cBin.value()).trimmed();
}

// The host part of a web host setting, for the name look-up: no scheme, no port, no path.
Text hostName(const Text& web) {
    Text name = web;
    if (const std::size_t scheme = name.find("://"); scheme != Text::npos) name = name.substr(scheme + 3);
    if (const std::size_t slash = name.find('/'); slash != Text::npos) name = name.substr(0, slash);
    if (const std::size_t colon = name.find(':'); colon != Text::npos) name = name.substr(0, colon);
    return name;
}

// The folders of a target below the program folder, made when missing.
void makeFoldersOf(const Text& target) {
    Text sofar;
    for (std::size_t at = 0, next; (next = target.find('\\', at)) != Text::npos; at = next + 1) {
        sofar = target.substr(0, next);
        if (!sofar.empty() && !host::folderExists(sofar.view())) host::makeFolder(sofar.view());
    }
}

// One file from the web host into the target; true when it came whole. `tried` gets the URL last
// asked for, "" when none was.
bool fetchToFile(const Text& web, const Text& path, const Text& target, std::string* tried = nullptr) {
    if (web.empty() || !resolveHost(hostName(web))) return false;
    makeFoldersOf(target);
    host::DownloadRequest request;
    request.host = web.str();
    request.path = path.str();
    request.target = target.str();
    const Text ca = textOf(vx::cSrvCaFile.value()).trimmed();
    if (!ca.empty()) request.caFile = host::resolve(ca.view());
    const host::DownloadOutcome outcome = host::download(request);
    if (tried) *tried = outcome.url;
    return outcome.ok;
}

// VXDOWNVXSTD(cFile, cDirVer, , oSay, , cTarget): the target's path, whether or not the file came.
Text downVxStd(const Text& file, const Value& dirVersion, const Value&, Value say, const Value&,
               const Value& targetGiven) {
    loadServerSettings();
    const Text channel = textOf(vx::cModoSrv.value()).trimmed().lower();
    vx::cModoSrv.setValue(Value(channel));
    const Text name = file.trimmed();
    Text folder = textOf(dirVersion).trimmed();
    Text target = targetGiven.isText() && !targetGiven.text().trimmed().empty() ? targetGiven.text().trimmed()
                                                                                : "vxstd\\"_t + name;
    if (folder.empty()) {
        target = "temp\\"_t + name;
        folder = versionFolder();
    }
    const Text path = "/vxdirapl/"_t + folder + "_" + channel + "/vxstd/" + name;
    if (say.deref().isObject()) {
        // A host written with its scheme keeps it; a bare host reads as the plain web address.
        const Text host = webHost();
        std::vector<Value> args{Value((host.find("://") == Text::npos ? "http://"_t : Text()) + host + path)};
        runtime().send(say.deref(), "SetText", Args(args));
    }
    // A given target is the caller's; the file's name comes from elsewhere and must be a name.
    if (fetchingAllowed() && isBareName(name)) fetchToFile(webHost(), path, target);
    return targetGiven.isText() && !targetGiven.text().trimmed().empty() &&
                   !textOf(dirVersion).trimmed().empty()
               ? target
               : programFolder() + target;
}

// VXGETUPDATEDOWN(cDirVer, cFile): the path of a new file under TEMP meant for the update notice,
// "" when the server cannot be reached. As with VXDOWNVXSTD, a download that fails leaves no file
// there: the caller tells by the file being absent.
Text getUpdateDown(const Value& dirVersion, const Value& fileGiven) {
    const Text target =
        "TEMP\\"_t + Text(std::to_string(std::llround(core::secondsSinceMidnight()))) + ".TXT";
    loadServerSettings();
    const Text folder = dirVersion.isText() && !dirVersion.text().trimmed().empty()
                            ? dirVersion.text().trimmed()
                            : versionFolder();
    const Text file = fileGiven.isText() && !fileGiven.text().trimmed().empty() ? fileGiven.text().trimmed()
                                                                                : Text("VXUPDATE.TXT");
    const Text server = textOf(vx::cUrl_.value()).trimmed();
    if (!fetchingAllowed() || server.empty() || !resolveHost(hostName(server))) return Text();
    if (!isBareName(file) || !isBareName(folder)) return Text();
    const Text path =
        ("/vxdirapl/"_t + folder + "/" + textOf(vx::cModoSrv.value()).trimmed() + "/" + file).lower();
    // A new file: one left under this name by a call in the same second is no notice of now.
    if (host::fileExists(target.view())) host::removeFile(target.view());
    fetchToFile(server, path, target);
    return programFolder() + target;
}

// Whether the bytes of a compiled script (its text form, or the compressed twin with its closing
// "x") unpack and load into a script that has functions.
bool loadsAsScript(const Text& extension, std::string bytes) {
    if (extension == "ZXBX") {
        if (bytes.empty() || bytes.back() != 'x') return false;
        bytes.pop_back();
        auto text = script::unpack(bytes);
        if (!text) return false;
        bytes = std::move(*text);
    }
    Ref<script::TScript> s = script::newScript("VXFETCHCHECK");
    return s->loadText(bytes, false) && s->cError().empty() && !s->aFunctions().empty();
}

// FTPFROMKMR(cFile, cLocal): an installation file from the web space of the installation's
// version; true when it came whole. cFile is a path relative to the program folder, and cLocal,
// when given, must lie inside the program folder too. The file is fetched beside its place and
// put there only when it came whole, and a compiled script only when it also unpacks and loads:
// until then the old file stays as it was.
bool ftpFromKmr(const Value& fileGiven, const Value& localGiven) {
    loadServerSettings();
    const Text file = fileGiven.isText() && !fileGiven.text().trimmed().empty() ? fileGiven.text().trimmed()
                                                                                : Text("VXXBASE\\AAA.ZXBX");
    const Text web = "vx"_t + versionFolder() + "/" + replaceAll(file, "\\", "/").lower();
    if (!fetchingAllowed()) return false;
    // The file names its place in the program folder, and may not leave it.
    const std::size_t cut = file.rfind("\\");
    const Text name = cut == Text::npos ? file : file.substr(cut + 1);
    const auto folder = folderInside(cut == Text::npos ? Text() : file.substr(0, cut + 1));
    if (!folder || !isBareName(name)) return false;
    const bool given = localGiven.isText() && !localGiven.text().trimmed().empty();
    const Text local = given ? localGiven.text().trimmed() : joinPath(*folder, name);
    if (given && !staysInside(local)) return false;
    const Text beside = local + ".new";
    std::string tried;
    const bool came = fetchToFile(webHost(), "/"_t + web, beside, &tried);
    // The URL asked for, over TLS or not; a call refused before asking keeps the last one.
    if (!tried.empty()) vx::cUrlFileOrg.setValue(Value(Text(tried)));
    if (!came) return false;
    auto bytes = core::readWholeFile(beside.view());
    host::removeFile(beside.view());
    if (!bytes) return false;
    const std::size_t dot = name.rfind(".");
    const Text extension = dot == Text::npos ? Text() : name.substr(dot + 1).upper();
    if ((extension == "ZXBX" || extension == "ZXB") && !loadsAsScript(extension, *bytes)) return false;
    return host::replaceFile(local.view(), *bytes) == 0;
}

} // namespace

void bindWebDownloads(Runtime& rt) {
    rt.function("VXDOWNVXSTD", &downVxStd);
    rt.function("VXGETUPDATEDOWN", &getUpdateDown);
    rt.function("FTPFROMKMR", &ftpFromKmr);
}

} // namespace services
