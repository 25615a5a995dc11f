// VXUPLOADFTP: packs the data dictionary and the packed stores of an installation folder and
// sends them, with a list of what was sent, to the update server's web space. The transfer is the
// host layer's: no command file, no batch file and no shell see a file name or the login, and the
// log written afterwards holds neither.
#include "core/value_text.h"
#include "platform/host/path.h"
#include "platform/host/upload.h"
#include "platform/xbase/block.h"
#include "script/runner.h"
#include "script/settings.h"
#include "script/stored_file.h"
#include "script/upcalls.h"

#include <chrono>
#include <cstdio>
#include <optional>
#include <vector>

namespace script {

namespace {

// One file of the upload: what the list file says of it and where the file sent lies.
struct Listed {
    Text kind;         // "ORG": sent as it is, or for the dictionary in its own zip; "ZIP": zipped
    Text folder;       // the folder the receiver puts it in: "datadbf", "script", "vxstd"
    Text name;         // its own name
    Text localFolder;  // where the file sent lies
    Text sent;         // the name of the file sent
    Text sourceFolder; // where the file itself lies
};

bool zipInto(const Text& archive, const Text& file) {
    if (!host::fileExists(file.view())) return false;
    Value args[] = {Value(archive), Value(file), Value(9), Value(), Value(true)};
    Value zipped = xb::runtime().call("HB_ZIPFILE", Args(args, 5));
    return zipped.isLogical() && zipped.logical();
}

Text twoDigits(long long n) {
    char b[24];
    std::snprintf(b, sizeof b, "%02lld", n);
    return Text(b);
}

// "dd/mm/yyyy" and "hh:mm:ss" of a file's time.
std::pair<Text, Text> dateAndTime(long long seconds) {
    using namespace std::chrono;
    auto days = floor<std::chrono::days>(sys_seconds(std::chrono::seconds(seconds)));
    year_month_day ymd(days);
    long long inDay = seconds - duration_cast<std::chrono::seconds>(days.time_since_epoch()).count();
    Text date = twoDigits(static_cast<unsigned>(ymd.day())) + "/" +
                twoDigits(static_cast<unsigned>(ymd.month())) + "/" +
                Text(std::to_string(static_cast<int>(ymd.year())));
    Text time = twoDigits(inDay / 3600) + ":" + twoDigits(inDay / 60 % 60) + ":" + twoDigits(inDay % 60);
    return {date, time};
}

// "\vx\xv60_demo\" -> "demo": after the first "_", up to the last backslash.
Text channelOf(const Text& source) {
    std::size_t last = source.rfind("\\");
    if (last == Text::npos) return Text();
    std::size_t under = source.find('_');
    std::size_t from = under == Text::npos || under > last ? 0 : under + 1;
    return source.substr(from, last - from);
}

// The last folder of the source: the package's folder on the server.
Text packageFolder(const Text& source) {
    Text s = source;
    while (s.endsWith("\\"))
        s = s.substr(0, s.size() - 1);
    std::size_t sep = s.rfind("\\");
    return sep == Text::npos ? s : s.substr(sep + 1);
}

void eraseFile(const Text& file) {
    if (host::fileExists(file.view())) host::removeFile(file.view());
}

// The dictionary's tables zipped, the download script, and each file of the store (zipped
// unless it is one of the installation's own): what the package sends.
std::vector<Listed> packageFiles(const Text& source, const Text& store, const Text& listName) {
    std::vector<Listed> listed;
    for (const char* table : {"vxtablas", "vxcampos", "vxcamposop", "vxlink", "vxindex"}) {
        Text file = Text(table) + ".dbf";
        Text zip = Text(table) + ".zip";
        zipInto(store + zip, source + "datadbf\\" + file);
        listed.push_back(Listed{"ORG", "datadbf", file, store, zip, source + "datadbf\\"});
    }
    listed.push_back(
        Listed{"ORG", "script", "DOWNVXSTD.SCR", source + "script\\", "DOWNVXSTD.SCR", source + "script\\"});
    for (const host::DirEntry& e : host::listFolder((store + "*.*").view())) {
        Text file(e.name);
        Text ext = Text(extensionOf(e.name)).upper();
        if (e.folder || ext == "ZIP" || file.lower() == listName) continue;
        if (ext.startsWith("VX")) {
            listed.push_back(Listed{"ORG", "vxstd", file, store, file, store});
        } else {
            zipInto(store + file + ".zip", store + file);
            listed.push_back(Listed{"ZIP", "vxstd", file, store, file + ".zip", store});
        }
    }
    return listed;
}

// The package's list: a line a file with its folder, names, size, date and time. None when a
// file is missing (said so).
std::optional<Text> packageList(const std::vector<Listed>& listed) {
    Text list;
    for (const Listed& l : listed) {
        Text sent = l.localFolder + l.sent;
        Text missing = !host::fileExists((l.sourceFolder + l.name).view()) ? l.sourceFolder + l.name
                       : !host::fileExists(sent.view())                    ? sent
                                                                           : Text();
        if (!missing.empty()) {
            upcall::showError("Archivo " + missing + " no Existe", "VXUPLOADFTP");
            return std::nullopt;
        }
        std::vector<host::DirEntry> info = host::listFolder(sent.view());
        if (info.empty()) return std::nullopt;
        auto [date, time] = dateAndTime(info.front().modified);
        list += l.folder + "," + l.name + "," + l.sent + "," + Text(std::to_string(info.front().size)) + "," +
                date + "," + time + "\r\n";
    }
    return list;
}

// The files and the list sent into the package's folder on the update server; the transfer's log
// is written and shown.
bool sendPackage(const Text& name, const Text& source, const std::vector<Listed>& listed,
                 const Text& listFile, const Text& listName) {
    // The transfer itself: only to a server that the installation names.
    if (settings::textOf(settings::cFtpHost).trimmed().empty()) {
        upcall::showError("No hay servidor de actualización definido: "_t + listFile + " no fue enviado"_t,
                          "VXUPLOADFTP");
        return false;
    }
    // The update server's FTP account, as the update notice reaches it.
    host::UploadServer server{std::string(settings::textOf(settings::cFtpHost).trimmed().view()),
                              std::string(settings::textOf(settings::cFtpLogin).view()),
                              std::string(settings::textOf(settings::cFtpPass).view())};
    std::vector<host::UploadFile> files;
    files.reserve(listed.size() + 1);
    for (const Listed& l : listed)
        files.push_back({std::string((l.localFolder + l.sent).view()), std::string(l.sent.view())});
    files.push_back({std::string(listFile.view()), std::string(listName.view())});
    Text remote = "www\\vxdirapl\\" + packageFolder(source).lower();
    host::UploadOutcome outcome;
    upcall::inProgressMessage("Por favor espere..."_t, "Subiendo Datos " + source,
                              Value(xb::Block::native([&](Args) {
                                  outcome = host::uploadFiles(server, remote.view(), files);
                                  return Value(outcome.ok);
                              })));
    Text logFile = name + ".log";
    core::writeWholeFile(logFile.view(), outcome.log);
    upcall::showError(Text(outcome.log), logFile);
    return outcome.ok;
}

bool uploadStandardFiles(const Text& nameGiven, const Text& sourceGiven) {
    Text name = nameGiven.trimmed();
    Text source = sourceGiven.trimmed();
    if (name.empty() || !isPlainName(name.view()) || source.empty()) {
        upcall::showError("Nombre de paquete " + name + " no válido"_t, "VXUPLOADFTP");
        return false;
    }
    eraseFile(name + ".zip");
    eraseFile(name + ".txt");
    if (source.lower().startsWith("c:\\")) source = source.substr(2);
    if (!source.endsWith("\\")) source += "\\";
    settings::put(settings::cModo, Value(channelOf(source)));
    for (const host::DirEntry& e :
         host::listFolder((settings::textOf(settings::cBin) + name + "\\*.zip").view()))
        if (!e.folder) eraseFile(settings::textOf(settings::cBin) + name + "\\" + Text(e.name));

    const Text store = source + "vxstd\\";
    const Text listName = (name + ".txt").lower();
    const std::vector<Listed> listed = packageFiles(source, store, listName);
    const auto list = packageList(listed);
    if (!list) return false;
    const Text listFile = (store + listName).lower();
    if (!core::writeWholeFile(listFile.view(), list->view())) {
        upcall::showError("Archivo " + listFile + " en Uso", "VXUPLOADFTP");
        return false;
    }
    return sendPackage(name, source, listed, listFile, listName);
}

} // namespace

void bindStandardFilesUpload(xb::Runtime& rt) {
    rt.function("VXUPLOADFTP", &uploadStandardFiles);
}

} // namespace script
