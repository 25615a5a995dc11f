// dlopen and dlsym behind the Windows library names of scripts.
#include "platform/host/loaded_library.h"

#include "platform/host/codepage.h"
#include "platform/host/error_number.h"
#include "platform/host/path.h"

#include <dlfcn.h>
#include <utility>
#include <vector>

namespace host {

namespace {

// Only a name longer than the extension loses it: "QRCodelib.Dll" gives "QRCodelib", while ".dll"
// alone stays whole.
std::string_view stemOf(std::string_view name) {
    if (name.size() > 4 && foldCase(name.substr(name.size() - 4)) == ".dll") name.remove_suffix(4);
    return name;
}

void* tryOpen(const std::string& path) {
    // RTLD_NOW resolves undefined symbols here, so a missing one fails the load instead of a later
    // call; RTLD_LOCAL keeps the library's symbols out of the look-ups of libraries loaded
    // afterwards.
    return ::dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
}

} // namespace

LoadedLibrary::LoadedLibrary(LoadedLibrary&& other) noexcept
    : handle_(std::exchange(other.handle_, nullptr))
    , path_(std::move(other.path_)) {}

LoadedLibrary& LoadedLibrary::operator=(LoadedLibrary&& other) noexcept {
    if (this != &other) {
        // The handle held so far is closed before the new one is taken over; without the self
        // check a move onto itself would close the library it is meant to keep.
        unload();
        handle_ = std::exchange(other.handle_, nullptr);
        path_ = std::move(other.path_);
    }
    return *this;
}

LoadedLibrary::~LoadedLibrary() {
    unload();
}

void LoadedLibrary::unload() {
    // The handle is cleared as it is closed, so a second unload or the destructor after it does
    // nothing.
    if (handle_ != nullptr) ::dlclose(std::exchange(handle_, nullptr));
    path_.clear();
}

LoadedLibrary LoadedLibrary::load(std::string_view name, int* error, Search search) {
    LoadedLibrary library;
    name = name.substr(0, name.find('\0'));
    const std::string_view stem = stemOf(name);
    if (stem.empty()) {
        if (error != nullptr) *error = ModuleNotFound;
        return library;
    }
    // A path names its folder; a bare name is looked for in the installation folder.
    const auto cut = stem.find_last_of("\\/");
    const bool bare = cut == std::string_view::npos;
    // The folder keeps its closing separator and is in Windows-1252 like the name, because
    // resolve() reads script paths in that code page.
    const std::string folder = bare ? utf8ToAnsi(installationFolder()) : std::string(stem.substr(0, cut + 1));
    const std::string base(bare ? stem : stem.substr(cut + 1));
    std::vector<std::string> candidates = {folder + base + ".so", folder + "lib" + base + ".so"};
    // The name as given is a candidate when no ".dll" was cut off ("libfoo.so.1"), or when only
    // the installation folder counts.
    if (stem.size() == name.size() || search == Search::InstallationOnly)
        candidates.push_back(folder + std::string(name.substr(bare ? 0 : cut + 1)));
    for (const auto& candidate : candidates) {
        if (!fileExists(candidate)) continue;
        // The resolved path is absolute, and with a slash in it dlopen opens just that file and
        // searches nowhere.
        const std::string local = resolve(candidate);
        if ((library.handle_ = tryOpen(local)) != nullptr) {
            library.path_ = local;
            break;
        }
    }
    if (library.handle_ == nullptr && bare && search == Search::System) {
        const std::string utf8 = ansiToUtf8(base);
        // A name without a slash makes dlopen go through the system's library folders.
        for (const std::string& system : {"lib" + utf8 + ".so", "lib" + ansiToUtf8(foldCase(base)) + ".so"}) {
            if ((library.handle_ = tryOpen(system)) != nullptr) {
                library.path_ = system;
                break;
            }
        }
    }
    if (error != nullptr) *error = library.handle_ != nullptr ? Ok : ModuleNotFound;
    return library;
}

void* LoadedLibrary::symbol(std::string_view name, int* error) const {
    void* address = nullptr;
    if (handle_ != nullptr) {
        ::dlerror();
        // The copy supplies the closing zero that a string_view need not have. A symbol whose
        // address is null counts as not found.
        address = ::dlsym(handle_, std::string(name.substr(0, name.find('\0'))).c_str());
    }
    if (error != nullptr) *error = address != nullptr ? Ok : ProcedureNotFound;
    return address;
}

} // namespace host
