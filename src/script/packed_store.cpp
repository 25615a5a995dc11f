// The packed standard-file stores under VXSTD: for each extension a data file of zlib members one
// after another ("VXSTD\VX" + EXT + "." + EXT + "X") and an index naming them ("... + "I": entries
// NAME:offset:length:0 joined by ";", sorted by name). The reader keeps one entry for each
// extension opened in oVx:aFilesStd, and each member's text once read.
#include "platform/host/file.h"
#include "platform/host/path.h"
#include "script/engine_state.h"
#include "script/runner.h"
#include "script/settings.h"
#include "script/stored_file.h"
#include "script/upcalls.h"

#include <algorithm>

namespace script {

// The open data file of one store, as the third element of its oVx:aFilesStd entry.
class TStdFile final : public xb::Object {
public:
    host::File file;
    bool End() {
        file.close();
        return true;
    }
};

namespace {

Array& fallbackCache() {
    return xb::runtimeState<Array>();
}

// oVx:aFilesStd, made when missing.
Array readerCache() {
    if (!settings::present()) return fallbackCache();
    Value v = settings::aFilesStd.value();
    if (!v.isArray()) {
        v = Value(Array{});
        settings::aFilesStd.setValue(v);
    }
    return v.array();
}

void closeStores() {
    Array cache = readerCache();
    for (const Value& entry : cache.items())
        if (entry.isArray() && entry.array().size() >= 3)
            if (auto* f = dynamic_cast<TStdFile*>(entry.array()[2].object())) f->End();
    cache.items().clear();
}

std::string storeFile(const std::string& base, const std::string& ext, char kind) {
    return base + "VXSTD\\VX" + ext + "." + ext + kind;
}

struct IndexEntry {
    std::string name;
    long long offset = 0, length = 0;
};

std::vector<IndexEntry> parseIndex(std::string_view text) {
    std::vector<IndexEntry> out;
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = text.find(';', start);
        std::string_view item =
            text.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start);
        std::size_t a = item.find(':');
        std::size_t b = a == std::string_view::npos ? a : item.find(':', a + 1);
        std::size_t c = b == std::string_view::npos ? b : item.find(':', b + 1);
        if (a != std::string_view::npos) {
            IndexEntry e;
            e.name = std::string(item.substr(0, a));
            e.offset = std::atoll(std::string(item.substr(a + 1, b - a - 1)).c_str());
            if (b != std::string_view::npos)
                e.length = std::atoll(
                    std::string(item.substr(b + 1, c == std::string_view::npos ? c : c - b - 1)).c_str());
            out.push_back(std::move(e));
        }
        if (end == std::string_view::npos) break;
        start = end + 1;
    }
    return out;
}

std::string indexText(const std::vector<IndexEntry>& entries) {
    std::string out;
    for (const IndexEntry& e : entries) {
        if (!out.empty()) out += ';';
        out += e.name + ":" + std::to_string(e.offset) + ":" + std::to_string(e.length) + ":0";
    }
    return out;
}

// The cache entry {extension, entries, data file} of a store, opened on first use.
Array storeEntry(const std::string& ext) {
    Array cache = readerCache();
    for (const Value& entry : cache.items())
        if (entry.isArray() && entry.array().size() >= 3 && entry.array()[0].isText() &&
            entry.array()[0].text() == Text(ext))
            return entry.array();
    Array entries;
    if (auto index = readFile(storeFile("", ext, 'I')))
        for (const IndexEntry& e : parseIndex(*index))
            entries.append(
                Value(Array{Value(Text(e.name)), Value(e.offset), Value(e.length), Value(Text())}));
    Ref<TStdFile> data = xb::make<TStdFile>();
    std::string dataName = storeFile("", ext, 'X');
    data->file = host::File::open(dataName, host::Access::Read, host::Share::DenyNone);
    if (!data->file.isOpen() && host::folderExists("VXSTD")) {
        host::File::create(dataName, host::Share::DenyNone).close();
        data->file = host::File::open(dataName, host::Access::Read, host::Share::DenyNone);
    }
    Array entry{Value(Text(ext)), Value(entries), Value(data.get())};
    cache.append(Value(entry));
    return entry;
}

} // namespace

Text standardFile(const Text& given, bool report, bool force, bool closeFirst) {
    std::string file(given.trimmed().view());
    if (host::fileExists(file)) {
        auto bytes = readFile(file);
        return bytes ? Text(*bytes) : Text();
    }
    if (closeFirst) closeStores();
    if (!packedStoreOn() && !force) {
        // A missing file is fetched whether or not failures are reported.
        if (updateHostSet())
            runInstallationScript("VXDIRAPLDOWN", {Value(Text(baseName(file) + "." + extensionOf(file))),
                                                   Value(Text(folderOf(file))), Value(false), Value(true)});
        auto bytes = readFile(file);
        return bytes ? Text(*bytes) : Text();
    }
    Text name = Text(baseName(file)).upper();
    Text ext = Text(extensionOf(file)).upper();
    Array entry = storeEntry(ext.str());
    auto* data = dynamic_cast<TStdFile*>(entry[2].object());
    for (const Value& v : entry[1].array().items()) {
        Array member = v.array();
        if (!(member[0].text() == name)) continue;
        if (member[3].text().empty() && member[2].integer() > 0 && data && data->file.isOpen()) {
            host::IoResult r;
            std::string packed = data->file.readAt(static_cast<std::uint64_t>(member[1].integer()),
                                                   static_cast<std::size_t>(member[2].integer()), &r);
            if (auto text = unpack(packed)) member[3] = Value(Text(*text));
        }
        Text text = member[3].text();
        if (text.empty() && report) {
            upcall::showError("Componente " + name + " está Vacio"_t, "GETFILESTD");
            if (updateHostSet())
                runInstallationScript(
                    "VXDIRAPLDOWN", {Value(name + "." + ext), Value("VXSTD\\"_t), Value(false), Value(true)});
        }
        return text;
    }
    // Not in the store: a compiled script may be rebuilt from its row of the script table. Only
    // the text form is written, under the .ZXB name also when the compressed form was asked for,
    // and only once the source compiled; the caller gets that text form.
    if ((ext == "ZXB" || ext == "ZXBX") && !settings::textOf(settings::cDsnConfig).empty()) {
        Value source =
            upcall::sqlGet("VXPROGRA", "PRG_TEXTO", "PRG_CODIGO" + upcall::whereText("=", Value(name)));
        if (source.isText() && !source.text().trimmed().empty()) {
            Ref<TScript> s = newScript(name);
            if (s->Compile(source.text(), false)) {
                s->SavePCode(Text(withoutExtension(file) + ".ZXB"));
                return s->SavePCode(std::nullopt).text();
            }
            settings::put(settings::cScriptErr, Value(s->cError()));
            return Text();
        }
    }
    if (report && updateHostSet())
        runInstallationScript("VXDIRAPLDOWN", {Value(name + "." + ext), Value(Text(folderOf(file))),
                                               Value(false), Value(true)});
    return Text();
}

bool writeStore(const Text& base, const Text& folder, const Text& extension) {
    // The readers let go of the stores first: a store held open cannot be replaced, and what they
    // read of it is no longer true once it is.
    closeStores();
    std::string ext(extension.upper().view());
    std::vector<host::DirEntry> files = host::listFolder((base + folder + "*." + Text(ext)).view());
    std::sort(files.begin(), files.end(), [](const host::DirEntry& a, const host::DirEntry& b) {
        return Text(a.name).upper() < Text(b.name).upper();
    });
    std::string data;
    std::vector<IndexEntry> index;
    for (const host::DirEntry& f : files) {
        if (f.name.empty() || f.folder) continue;
        auto bytes = readFile((base + folder + Text(f.name)).view());
        if (!bytes) return false;
        std::string packed = bytes->empty() ? std::string() : pack(*bytes);
        index.push_back(IndexEntry{Text(baseName(f.name)).upper().str(), static_cast<long long>(data.size()),
                                   static_cast<long long>(packed.size())});
        data += packed;
    }
    // Written also when every file is empty, or there is none: an older store's members must
    // not outlive the folder's files.
    std::string b(base.view());
    if (host::replaceFile(storeFile(b, ext, 'X'), data) != 0) return false;
    return host::replaceFile(storeFile(b, ext, 'I'), indexText(index)) == 0;
}

bool addToStore(const Text& base, const Text& file) {
    std::string b(base.view());
    std::string ext(Text(extensionOf(file.view())).upper().view());
    auto bytes = readFile(file.view());
    if (!bytes) return false;
    std::string dataName = storeFile(b, ext, 'X');
    host::IoResult r;
    host::File data = host::File::open(dataName, host::Access::ReadWrite, host::Share::DenyWrite, &r);
    if (!data.isOpen()) data = host::File::create(dataName, host::Share::DenyWrite, &r);
    if (!data.isOpen()) return false;
    auto size = data.size();
    std::string packed = bytes->empty() ? std::string() : pack(*bytes);
    if (!size || !data.append(packed) || !data.close()) return false;
    std::vector<IndexEntry> index;
    if (auto text = readFile(storeFile(b, ext, 'I'))) index = parseIndex(*text);
    std::string name(Text(baseName(file.view())).upper().view());
    std::erase_if(index, [&](const IndexEntry& e) { return e.name == name; });
    index.push_back(IndexEntry{name, static_cast<long long>(*size), static_cast<long long>(packed.size())});
    std::sort(index.begin(), index.end(),
              [](const IndexEntry& x, const IndexEntry& y) { return x.name < y.name; });
    return host::replaceFile(storeFile(b, ext, 'I'), indexText(index)) == 0;
}

void closeStandardStores() {
    closeStores();
}

namespace {

bool isVxStd() {
    if (settings::present()) settings::cSys.setValue(settings::cVxSys.value());
    return packedStoreOn();
}

Value getFileStd(std::optional<Text> file, std::optional<bool> report, bool force, bool closeFirst) {
    Text name = file && !file->trimmed().empty() ? *file : Text("VXXBASE\\VXCBTEPAGO.ZXB");
    return Value(standardFile(name, report.value_or(true), force, closeFirst));
}

bool isFileStd(const Text& file, std::optional<bool> reportGiven, bool force) {
    bool report = reportGiven.value_or(true);
    if (!packedStoreOn() && !force) {
        if (host::fileExists(file.trimmed().view())) return true;
        if (report) upcall::showError("Archivo " + file + " no Existe", "ISFILESTD");
        return false;
    }
    return !standardFile(file, report, force, false).empty();
}

Value runStd(Args args) {
    Text name = args[0].isText() ? args[0].text().trimmed().upper() : Text();
    Array runs;
    if (settings::present()) {
        Value v = settings::aRunStd.value();
        if (!v.isArray()) {
            v = Value(Array{});
            settings::aRunStd.setValue(v);
        }
        runs = v.array();
    }
    Ref<TScript> s;
    for (const Value& row : runs.items())
        if (row.isArray() && row.array().size() >= 2 && row.array()[0].isText() &&
            row.array()[0].text() == name)
            s = Ref<TScript>(dynamic_cast<TScript*>(row.array()[1].object()));
    if (!s) {
        if (!isPlainName(name.view())) return Value();
        Text text = standardFile("VXXBASE\\" + name + ".ZXB", true, true, false);
        if (text.empty()) {
            upcall::showError("Programa " + name + " no encontrado en VXSTD\\vxzxb.zxbx", "RUNSTD");
            return Value();
        }
        s = newScript(name);
        s->LoadPCode(text + "\r\n", false, false);
        runs.append(Value(Array{Value(name), Value(s.get())}));
    }
    std::vector<Value> values{Value(Text())};
    Args rest = args.from(1);
    for (std::size_t i = 0; i < rest.count() && i < 20; ++i)
        values.push_back(i < 10 ? rest.raw(i) : rest[i]);
    return TScript::Run(*s, Args(values));
}

// VXWRITEX: the file name, CHR(2), the compressed content; written as VXWRITE writes.
bool writeX(const Text& file, const Text& content) {
    std::string name(file.trimmed().view());
    std::string bytes = name + '\x02' + pack(content.view());
    return host::replaceFile(name, bytes) == 0 && host::fileExists(name);
}

Text memoReadX(const Text& file) {
    auto bytes = readFile(file.trimmed().view());
    if (!bytes) return Text();
    std::size_t mark = bytes->find('\x02');
    if (mark == std::string::npos) return Text();
    settings::put(settings::cFileOrg, Value(Text(bytes->substr(0, mark))));
    auto text = unpack(std::string_view(*bytes).substr(mark + 1), std::size_t{256} << 20);
    return text ? Text(*text) : Text();
}

// BUILDSTD: the stores of the standard groups, each rebuilt only when its folder changed.
void buildStd(std::optional<Text> baseGiven, const Value& groupsGiven) {
    Text base = baseGiven ? *baseGiven : settings::textOf(settings::cBin);
    Array groups = groupsGiven.isArray() ? groupsGiven.array() : Array{};
    for (auto [folder, ext] : {std::pair{"FORMS\\", "LBX"},
                               {"FORMS\\", "EDT"},
                               {"FORMS\\", "SCG"},
                               {"FORMS\\", "BRW"},
                               {"STDSCR\\", "TXT"},
                               {"VXXBASE\\", "ZXB"}})
        groups.append(Value(Array{Value(Text(folder)), Value(Text(ext))}));
    const std::size_t count = groups.size();
    std::size_t number = 0;
    for (const Value& g : groups.items()) {
        ++number;
        if (!g.isArray() || g.array().size() < 2) continue;
        Text folder = g.array()[0].text();
        Text ext = g.array()[1].text().upper();
        Text mask = "*." + ext;
        Text checksum = base + folder + "FILE" + ext + ".CHK";
        Text archive = base + "VXSTD\\VX" + ext + "." + ext + "X";
        bool any = !host::listFolder((base + folder + mask).view()).empty();
        if (any && host::fileExists(archive.view())) {
            Value same =
                runInstallationScript("ISDIRCHECKSUM", {Value(base + folder), Value(checksum), Value(mask)});
            if (same.isLogical() && same.logical()) continue;
        }
        Text progress = "Generando Archivo " + archive + " " + Text(std::to_string(number)) + "/" +
                        Text(std::to_string(count));
        bool written = false;
        upcall::inProgressMessage(progress, "BUILDSTD", Value(xb::Block::native([&](Args) {
                                      written = writeStore(base, folder, ext);
                                      return Value(written);
                                  })));
        if (!written) {
            upcall::showError("Archivo " + archive + " no pudo ser Grabado", "BUILDSTD");
            continue;
        }
        if (any)
            runInstallationScript("DIRCHECKSUM",
                                  {Value(base + folder), Value(true), Value(checksum), Value(mask)});
    }
}

} // namespace

void bindPackedStores(xb::Runtime& rt) {
    rt.defineClass<TStdFile>("TSTDFILE").method("End", &TStdFile::End);
    rt.function("ISVXSTD", &isVxStd);
    rt.function("GETFILESTD", &getFileStd);
    rt.function("ISFILESTD", &isFileStd);
    rt.function("RUNSTD", &runStd);
    rt.function("VXWRITEX", &writeX);
    rt.function("VXMEMOREADX", &memoReadX);
    rt.function("BUILDSTD", &buildStd);
}

} // namespace script
