// Libraries loaded by name while running. Scripts name Windows libraries ("QRCodelib.Dll"); such a
// name is mapped onto a shared object where one exists: in the installation folder, found
// case-blind, as "name.so", "libname.so" or the name as given, then through the system's own
// search as "libname.so" (in lower case too). When none exists, loading fails with 126; nothing
// pretends that it loaded.
#pragma once

#include <string>
#include <string_view>

namespace host {

class LoadedLibrary {
public:
    LoadedLibrary() = default;
    LoadedLibrary(LoadedLibrary&& other) noexcept;
    LoadedLibrary& operator=(LoadedLibrary&& other) noexcept;
    LoadedLibrary(const LoadedLibrary&) = delete;
    LoadedLibrary& operator=(const LoadedLibrary&) = delete;
    ~LoadedLibrary();

    // Where a bare name is looked for: the installation folder, then the system's search; or the
    // installation folder only, for a library whose file was checked there before it is loaded.
    enum class Search { System, InstallationOnly };
    // 0, or 126 when no shared object stands for the name, in *error.
    static LoadedLibrary load(std::string_view name, int* error = nullptr, Search search = Search::System);

    bool isLoaded() const { return handle_ != nullptr; }
    // The address of an exported symbol; nullptr (and 127 in *error) when it has none.
    void* symbol(std::string_view name, int* error = nullptr) const;
    // The shared object that was loaded.
    const std::string& path() const { return path_; }
    void unload();

private:
    void* handle_ = nullptr;
    std::string path_;
};

} // namespace host
