// QR codes over libqrencode, written as a picture file: a 24-bit BMP, black modules of 8 by 8
// pixels on white with a quiet zone of four modules. The text is encoded as UTF-8,
// marked so (ECI 26) when it is not plain ASCII.
#pragma once

#include <string_view>

namespace host {

// 0, or an error number: 87 for a text that is empty or too long for a QR code, else one of
// writing the file (a script's path).
int writeQrCode(std::string_view text, std::string_view windowsPath);

} // namespace host
