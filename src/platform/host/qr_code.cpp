#include "platform/host/qr_code.h"

#include "platform/host/codepage.h"
#include "platform/host/error_number.h"
#include "platform/host/path.h"

#include <algorithm>
#include <cstdint>
#include <memory>
#include <qrencode.h>
#include <string>

namespace host {

namespace {

constexpr int modulePixels = 8;
constexpr int quietModules = 4;

void put16(std::string& out, std::uint16_t v) {
    out += static_cast<char>(v & 0xff);
    out += static_cast<char>(v >> 8);
}

void put32(std::string& out, std::uint32_t v) {
    for (int i = 0; i < 4; ++i)
        out += static_cast<char>((v >> (8 * i)) & 0xff);
}

struct QrDeleter {
    void operator()(QRcode* q) const { QRcode_free(q); }
};
struct InputDeleter {
    void operator()(QRinput* q) const { QRinput_free(q); }
};

// Bytes marked as UTF-8 (ECI 26), so that a reader need not guess their encoding.
QRcode* encodeUtf8(const std::string& utf8) {
    std::unique_ptr<QRinput, InputDeleter> input(QRinput_new2(0, QR_ECLEVEL_M));
    if (!input) return nullptr;
    const bool ascii =
        std::all_of(utf8.begin(), utf8.end(), [](char c) { return static_cast<unsigned char>(c) < 128; });
    if (!ascii && QRinput_appendECIheader(input.get(), 26) != 0) return nullptr;
    if (QRinput_append(input.get(), QR_MODE_8, static_cast<int>(utf8.size()),
                       reinterpret_cast<const unsigned char*>(utf8.data())) != 0)
        return nullptr;
    return QRcode_encodeInput(input.get());
}

} // namespace

int writeQrCode(std::string_view text, std::string_view windowsPath) {
    if (text.empty()) return InvalidParameter;
    const std::string utf8 = ansiToUtf8(text);
    std::unique_ptr<QRcode, QrDeleter> qr(encodeUtf8(utf8));
    if (!qr) return InvalidParameter;
    const int modules = qr->width + 2 * quietModules;
    const int side = modules * modulePixels;
    const int rowBytes = (side * 3 + 3) / 4 * 4;
    std::string bmp;
    bmp.reserve(54 + static_cast<std::size_t>(rowBytes) * side);
    bmp += "BM";
    put32(bmp, static_cast<std::uint32_t>(54 + rowBytes * side));
    put32(bmp, 0);
    put32(bmp, 54);
    put32(bmp, 40);
    put32(bmp, static_cast<std::uint32_t>(side));
    put32(bmp, static_cast<std::uint32_t>(side));
    put16(bmp, 1);
    put16(bmp, 24);
    put32(bmp, 0);
    put32(bmp, static_cast<std::uint32_t>(rowBytes * side));
    put32(bmp, 2835);
    put32(bmp, 2835);
    put32(bmp, 0);
    put32(bmp, 0);
    // Rows go from the bottom up.
    for (int y = side - 1; y >= 0; --y) {
        std::string row;
        row.reserve(static_cast<std::size_t>(rowBytes));
        const int my = y / modulePixels - quietModules;
        for (int x = 0; x < side; ++x) {
            const int mx = x / modulePixels - quietModules;
            const bool dark = mx >= 0 && my >= 0 && mx < qr->width && my < qr->width &&
                              (qr->data[my * qr->width + mx] & 1) != 0;
            row.append(3, dark ? '\0' : '\xff');
        }
        row.resize(static_cast<std::size_t>(rowBytes), '\0');
        bmp += row;
    }
    return replaceFile(windowsPath, bmp);
}

} // namespace host
