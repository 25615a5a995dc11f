// The registry kept in a text file of the user's: BRIVANT_REGISTRY names it, else it is
// brivant/registry.ini in the user's configuration folder (XDG_CONFIG_HOME, else ~/.config).
// Sections name a key with its root, values follow as in a registry export:
//   [HKEY_CURRENT_USER\Software\Brivant]
//   "Name"="text"          a text (REG_SZ); \" and \\ stand for " and \ inside it
//   "Size"=dword:0000007b  a number (REG_DWORD), in hexadecimal
//   @="text"               the key's default value
// Keys and value names are found in any letter case. The file is rewritten beside itself and
// renamed, so a reader sees it whole.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace host {

inline constexpr int RegistryText = 1;   // REG_SZ
inline constexpr int RegistryNumber = 4; // REG_DWORD

struct RegistryValue {
    int type = RegistryText;
    std::string text;         // for a text
    std::uint32_t number = 0; // for a number
};

// The file's place, as the system names it.
std::string registryFile();

// key is "ROOT\path" ("HKEY_CURRENT_USER\Software\Brivant"); name "" is the default value.
std::optional<RegistryValue> readRegistryValue(std::string_view key, std::string_view name);
// 0, or 2 when the key has no such value.
int deleteRegistryValue(std::string_view key, std::string_view name);

} // namespace host
