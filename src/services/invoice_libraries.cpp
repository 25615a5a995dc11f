// The electronic-invoice libraries, each entry a script function of the entry's name in upper case.
// The libraries are the vendors' (EasyOne.DLL, EasyConnect.Dll, EasyConnect_mail.dll); they are
// looked for in the program folder under the same base name at every call and stay loaded once
// found. What each entry does, and what its texts and numbers mean, is theirs: a binding only
// converts the arguments by kind, calls the entry and converts its result. A library or entry that
// cannot be found is a script error, never a quiet 0 that a script would take for success.
#include "platform/host/loaded_library.h"
#include "platform/xbase/error.h"
#include "platform/xbase/runtime.h"
#include "services/services.h"

#include <array>
#include <cstdint>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

namespace services {

using namespace xb;

namespace {

enum class Library { EasyOne, EasyConnect, EasyConnectMail };

const char* fileNameOf(Library library) {
    switch (library) {
    case Library::EasyOne:
        return "EasyOne.DLL";
    case Library::EasyConnect:
        return "EasyConnect.Dll";
    case Library::EasyConnectMail:
        return "EasyConnect_mail.dll";
    }
    return "";
}

// The kinds of the table, as C types. Every integer the libraries take or give is 32 bits wide.
struct H {};
struct N {};
struct Np {}; // an integer for which a date passes 0
struct S {};
struct None {};

template <class Kind> struct CType { using type = std::int32_t; };
template <> struct CType<S> { using type = const char*; };
template <> struct CType<None> { using type = void; };

// One argument, converted: the integer, or the bytes of the text (kept for the whole call).
struct Converted {
    std::int32_t number = 0;
    std::string text;
};

// Wraps modulo 2^32, as a 32-bit handle read back from a negative or a large number must.
std::int32_t to32(std::int64_t n) {
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(n));
}

std::int32_t integerOf(const Value& v, bool dateAsDayNumber) {
    if (v.isNumber()) return to32(v.integer());
    if (v.isLogical()) return v.logical() ? 1 : 0;
    if (v.isDate() && dateAsDayNumber) return v.date().julian;
    return 0;
}

template <class Kind> Converted convert(const Value& v) {
    Converted c;
    if constexpr (std::is_same_v<Kind, S>) {
        if (v.isText()) c.text = std::string(v.bytes());
    } else {
        c.number = integerOf(v, !std::is_same_v<Kind, Np>);
    }
    return c;
}

template <class Kind> typename CType<Kind>::type pass(const Converted& c) {
    if constexpr (std::is_same_v<Kind, S>)
        return c.text.c_str(); // zero-terminated; a text holding a NUL ends there for the library
    else
        return c.number;
}

// The entry is called through its own C signature. The libraries' entries use the C convention, in
// which the caller removes the arguments, and that is the platform's only one.
template <class Result, class... Kinds, std::size_t... I>
Value callTyped(void* address, const std::vector<Converted>& a, std::index_sequence<I...>) {
    using Entry = typename CType<Result>::type (*)(typename CType<Kinds>::type...);
    auto entry = reinterpret_cast<Entry>(address);
    if constexpr (std::is_same_v<Result, None>) {
        entry(pass<Kinds>(a[I])...);
        return Value();
    } else if constexpr (std::is_same_v<Result, S>) {
        const char* text = entry(pass<Kinds>(a[I])...);
        return Value(Text(text == nullptr ? std::string_view() : std::string_view(text)));
    } else {
        return Value(static_cast<long long>(entry(pass<Kinds>(a[I])...)));
    }
}

// A row of the table: where the entry is, and its call with the arguments converted by kind
// (missing ones as NIL, that is 0 or an empty text; extra ones ignored).
struct EntryRow {
    Library library;
    const char* name;
    Value (*call)(void* address, Args args);
};

template <class Result, class... Kinds> Value callEntry(void* address, [[maybe_unused]] Args args) {
    std::vector<Converted> converted;
    converted.reserve(sizeof...(Kinds));
    [[maybe_unused]] std::size_t i = 0;
    (converted.push_back(convert<Kinds>(args[i++])), ...);
    return callTyped<Result, Kinds...>(address, converted, std::index_sequence_for<Kinds...>{});
}

#define INVOICE_ENTRY(library, entry, ...) EntryRow{Library::library, #entry, &callEntry<__VA_ARGS__>},
const EntryRow entries[] = {
#include "services/invoice_entries.h"
};
#undef INVOICE_ENTRY

// Once loaded a library stays loaded for the life of the process; one that is missing is looked
// for again at the next call, so that installing it needs no restart.
host::LoadedLibrary& loaded(Library library) {
    static auto* libraries = new std::array<host::LoadedLibrary, 3>();
    host::LoadedLibrary& slot = (*libraries)[static_cast<std::size_t>(library)];
    if (!slot.isLoaded()) {
        int error = 0;
        slot = host::LoadedLibrary::load(fileNameOf(library), &error,
                                         host::LoadedLibrary::Search::InstallationOnly);
    }
    return slot;
}

[[noreturn]] void notFound(const EntryRow& row, const Text& function, bool libraryMissing) {
    ErrorInfo e;
    e.genCode = libraryMissing ? EG_OPEN : EG_NOFUNC;
    e.subsystem = "VXDLL";
    e.operation = function;
    e.fileName = fileNameOf(row.library);
    e.osCode = libraryMissing ? 126 : 127;
    e.description = libraryMissing
                        ? Text("No se encuentra la biblioteca ") + fileNameOf(row.library)
                        : Text("No se encuentra la entrada ") + row.name + " en " + fileNameOf(row.library);
    fail(e);
}

Value callRow(const EntryRow& row, const Text& function, Args args) {
    host::LoadedLibrary& library = loaded(row.library);
    if (!library.isLoaded()) notFound(row, function, true);
    void* address = library.symbol(row.name);
    if (address == nullptr) notFound(row, function, false);
    return row.call(address, args);
}

} // namespace

void bindInvoiceLibraries(Runtime& rt) {
    for (const EntryRow& row : entries) {
        const Text function = Text(row.name).upper();
        rt.addFunction(function.view(), [&row, function](Args args) { return callRow(row, function, args); });
    }
}

} // namespace services
