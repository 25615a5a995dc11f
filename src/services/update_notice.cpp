// VXFTPSETUPDATE and RTFUPDATEFTP: the update notice and the help texts to the update server's
// web space. The FTP connection is this process's own (host::ftpReplaceFiles): the same commands a
// command file once held (make and enter www, vxdirapl, the version folder and the channel,
// delete the old file, put the new one in binary), but no file, batch line or log ever holds the
// login, a name holding a line break is refused before anything is sent, and a transfer that
// failed is told as failed.
#include "services/update_notice.h"

#include "core/upcalls.h"
#include "core/value_text.h"
#include "platform/host/file.h"
#include "platform/host/path.h"
#include "platform/host/upload.h"
#include "platform/xbase/block.h"
#include "script/settings.h"
#include "script/upcalls.h"
#include "services/server_settings.h"
#include "services/settings.h"

namespace services {

using namespace xb;

namespace {

Text nameOf(const Text& path) {
    const std::size_t slash = path.view().find_last_of("\\/");
    return slash == std::string_view::npos ? path : path.substr(slash + 1);
}

bool holdsLineBreak(const Text& text) {
    return text.view().find_first_of("\r\n") != std::string_view::npos;
}

void eraseIfThere(const Text& file) {
    if (host::fileExists(file.view())) host::removeFile(file.view());
}

Text binFolder(const Value& given) {
    return given.isText() ? given.text() : textOf(script::settings::cBin.value());
}

// The account of the web space, from VX\INSTALL.INI.
host::UploadServer webSpace() {
    const Value timeout = vx::nSrvTimeOut.value();
    host::UploadServer server{std::string(textOf(vx::cFtpHost.value()).trimmed().view()),
                              std::string(textOf(vx::cFtpLogin.value()).trimmed().view()),
                              std::string(textOf(vx::cFtpPass.value()).trimmed().view())};
    server.timeoutSeconds = timeout.isNumber() && timeout.number() > 0 ? int(timeout.number()) : 60;
    server.caFile = std::string(textOf(vx::cSrvCaFile.value()).trimmed().view());
    return server;
}

NoticeOutcome failedWith(const Text& why) {
    NoticeOutcome out;
    out.log = why + "\r\n";
    return out;
}

// One file sent, with the wait box and the log's box when shown; a failure is always told.
NoticeOutcome deliver(const Text& folder, const Text& path, bool shown) {
    // The work files of the transfer, in the current folder.
    eraseIfThere(folder + ".zip");
    eraseIfThere(folder + ".txt");
    const Text logFile = folder + ".log";
    NoticeOutcome sent;
    const Value send = Value(Block::native(
        [&](Args) {
            sent = sendUpdateNotice(folder, path);
            return Value(sent.ok);
        },
        "{|| VXFTPSETUPDATE() }"));
    if (shown)
        script::upcall::inProgressMessage("Subiendo Datos, Archivo "_t + path, "Por favor espere..."_t, send);
    else
        send.block()();
    core::writeWholeFile(logFile.view(), sent.log.view());
    if (!sent.ok)
        core::upcall::showError("Archivo "_t + path + " no fue enviado a " +
                                    textOf(vx::cFtpHost.value()).trimmed() + "\r\n" + sent.log,
                                logFile);
    else if (shown) {
        core::upcall::callIfDefined("CLPCOPY", {Value(sent.log)});
        core::upcall::showInformation(sent.log, logFile);
    }
    if (!shown) eraseIfThere(logFile);
    return sent;
}

Text folderOrOwn(const Value& dirVer) {
    return dirVer.isText() && !dirVer.text().trimmed().empty() ? dirVer.text().trimmed() : versionFolder();
}

// VXFTPSETUPDATE(cDirVer, cBin, cFile, lShow): the notice written, or NIL (the file was there,
// or the transfer failed, which a box tells).
Value ftpSetUpdate(const Value& dirVer, const Value& bin, const Value& file, const Value& show) {
    const Text path = file.isText() && !file.text().trimmed().empty() ? file.text().trimmed()
                                                                      : binFolder(bin) + "vx\\VXUPDATE.TXT";
    const NoticeOutcome sent = deliver(folderOrOwn(dirVer), path, !show.isLogical() || show.logical());
    return sent.ok ? sent.text : Value();
}

// RTFUPDATEFTP(cMask, lShow, cList): each help text zipped into RTF\ beside it, the list of the
// archives and the archives themselves sent. True when every transfer went through.
bool rtfUpdateFtp(const Value& mask, const Value& show, const Value& list) {
    const Text bin = binFolder(Value());
    const Text pattern =
        mask.isText() && !mask.text().trimmed().empty() ? mask.text().trimmed() : Text("RTF\\*.RTF");
    const Text listFile =
        list.isText() && !list.text().trimmed().empty() ? list.text().trimmed() : bin + "rtf\\filelist.txt";
    Text names;
    for (const host::DirEntry& entry : host::listFolder(pattern.view())) {
        if (entry.folder) continue;
        const Text name(entry.name);
        const Text archive = "rtf\\"_t + name + ".zip";
        eraseIfThere(archive);
        Value args[] = {Value(archive), Value("rtf\\"_t + name), Value(9LL), Value(), Value(true), Value(),
                        Value(true)};
        const Value zipped = runtime().call("HB_ZIPFILE", Args(args, 7));
        if (!(zipped.isLogical() && zipped.logical())) continue;
        names += (names.empty() ? Text() : Text(",")) + name + ".zip";
    }
    if (!core::writeWholeFile(listFile.view(), names.view())) {
        core::upcall::showError("Archivo "_t + listFile + " en Uso", "RTFUPDATEFTP"_t);
        return false;
    }
    bool all = true;
    const bool shown = !show.isLogical() || show.logical();
    auto sendOne = [&](const Text& file) { all = deliver(versionFolder(), file, shown).ok && all; };
    sendOne(listFile);
    for (const host::DirEntry& entry : host::listFolder("RTF\\*.zip"))
        if (!entry.folder) sendOne(bin + "rtf\\" + Text(entry.name));
    return all;
}

} // namespace

NoticeOutcome sendUpdateNotice(const Text& versionFolderGiven, const Text& file) {
    loadServerSettings();
    const Text folder = versionFolderGiven.trimmed().empty() ? versionFolder() : versionFolderGiven.trimmed();
    const Text channel = textOf(vx::cModoSrv.value()).trimmed().lower();
    const Text name = nameOf(file).lower();
    if (holdsLineBreak(folder) || holdsLineBreak(channel) || holdsLineBreak(file))
        return failedWith("Un nombre con salto de línea no se envía: "_t + name);
    const host::UploadServer server = webSpace();
    if (server.address.empty() || server.user.empty() || server.password.empty())
        return failedWith(
            "Datos de FTP de Kalmora Server incompletos (SERVICEFTP, SERVICEFTPLOGIN, SERVICEFTPPASSWORD), Reemplace "_t +
            serverSettingsFile);
    NoticeOutcome out;
    if (!host::fileExists(file.view())) {
        const Text notice = textOf(core::upcall::callByName("DTOC", {core::upcall::callByName("DATE", {})})) +
                            "\t" + textOf(core::upcall::callByName("TIME", {}));
        if (!core::writeWholeFile(file.view(), notice.view()))
            return failedWith("Archivo "_t + file + " en Uso");
        out.text = Value(notice);
    }
    std::vector<std::string> folders{"www", "vxdirapl", std::string(folder.lower().view())};
    if (!channel.empty()) folders.push_back(std::string(channel.view()));
    const host::UploadOutcome sent =
        host::ftpReplaceFiles(server, folders, {{std::string(file.view()), std::string(name.view())}});
    out.ok = sent.ok;
    out.log = Text(sent.log);
    return out;
}

void bindUpdateNotice(Runtime& rt) {
    rt.function("VXFTPSETUPDATE", &ftpSetUpdate);
    rt.function("RTFUPDATEFTP", &rtfUpdateFtp);
}

} // namespace services
