// The registry calls of scripts over the registry file (host/registry_file.h), and the media type
// of an extension (MIMEEXT) from the system's table. A key handle is one of the roots; the value
// name may carry the path below it ("Software\Brivant\Name"), as no call opens a sub-key.
#include "platform/host/mime_types.h"
#include "platform/host/registry_file.h"
#include "platform/xbase/convert.h"
#include "shell/system/system.h"

#include <cmath>

namespace shell::system {

using namespace xb;

namespace {

constexpr long long invalidHandle = 6; // ERROR_INVALID_HANDLE
constexpr long long moreData = 234;    // ERROR_MORE_DATA

// The root a handle stands for, "" for none.
Text rootOf(const Value& handle) {
    if (!handle.isNumber()) return Text();
    switch (handle.integer()) {
    case 0x80000000LL:
        return "HKEY_CLASSES_ROOT";
    case 0x80000001LL:
        return "HKEY_CURRENT_USER";
    case 0x80000002LL:
        return "HKEY_LOCAL_MACHINE";
    case 0x80000003LL:
        return "HKEY_USERS";
    case 0x80000005LL:
        return "HKEY_CURRENT_CONFIG";
    default:
        return Text();
    }
}

// The key and the value's own name of a handle and a name that may carry a path.
std::pair<std::string, std::string> place(const Text& root, const Text& name) {
    std::string path(root.view());
    std::string value(name.view());
    if (const std::size_t cut = value.rfind('\\'); cut != std::string::npos) {
        path += "\\" + value.substr(0, cut);
        value = value.substr(cut + 1);
    }
    return {path, value};
}

// REGQRYVALUEEX(hKey, cName, nReserved, @nType, @cData, @nSize): 0 with the value's type, data
// (a text, or a number) and size; 2 when there is no such value, 6 for a handle that is no root,
// 234 when nSize, given, is smaller than the value (the size needed is stored then).
long long regQueryValue(Args a) {
    const Text root = rootOf(a[0]);
    if (root.empty()) return invalidHandle;
    const auto [key, name] = place(root, textOf(a[1]));
    const auto value = host::readRegistryValue(key, name);
    if (!value) return 2;
    const bool number = value->type == host::RegistryNumber;
    const long long size = number ? 4 : static_cast<long long>(value->text.size()) + 1;
    a.store(3, Value(static_cast<long long>(value->type)));
    const Value& room = a[5];
    if (room.isNumber() && room.number() > 0 && room.number() < static_cast<double>(size)) {
        a.store(5, Value(size));
        return moreData;
    }
    a.store(4, number ? Value(static_cast<long long>(value->number)) : Value(Text(value->text)));
    a.store(5, Value(size));
    return 0;
}

// REGDELETEVALUEA(hKey, cName): 0 when deleted, 2 when there was none, 6 for no root.
long long regDeleteValue(const Value& handle, const Text& name) {
    const Text root = rootOf(handle);
    if (root.empty()) return invalidHandle;
    const auto [key, value] = place(root, name);
    return host::deleteRegistryValue(key, value);
}

// MIMEEXT(cExt): the media type of an extension given without its dot.
Text mimeExt(const Text& extension) {
    const auto type = host::mimeTypeOf(extension.trimmed().view());
    return type ? Text(*type) : Text("application/octet-stream");
}

} // namespace

void bindRegistry(Runtime& rt) {
    rt.function("REGQRYVALUEEX", &regQueryValue);
    rt.function("REGDELETEVALUEA", &regDeleteValue);
    rt.function("MIMEEXT", &mimeExt);
}

} // namespace shell::system
