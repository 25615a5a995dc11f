// ENCRIPT: the system's own reversible scrambler for user columns and saved server settings. Its
// shift is the installation's (VX\INSTALL.INI, SCRAMBLESHIFT; 7 by default) and is shared by
// every scrambled value the installation has stored.
#include "core/core.h"
#include "core/settings.h"

#include <algorithm>
#include <string>

namespace core {

using namespace xb;

namespace {

int shiftInUse() {
    const Value& v = nEncriptShift.value();
    return v.isNumber() ? static_cast<int>(v.integer()) : 7;
}

// ENCRIPT(cText, lEncode): encoding trims, reverses and shifts every code up; decoding reverses,
// shifts down and pads with blanks to the given text's length. An empty text stays empty.
Text encript(Text text, bool encode) {
    if (text.empty()) return text;
    // A scrambled value read from a padded column: its padding is not part of it.
    std::string bytes(encode ? text.trimmed().view() : text.trimmedRight().view());
    std::reverse(bytes.begin(), bytes.end());
    const int shift = shiftInUse();
    for (char& c : bytes)
        c = static_cast<char>(static_cast<unsigned char>(c) + (encode ? shift : -shift));
    if (!encode) bytes.resize(text.size(), ' ');
    return Text(bytes);
}

} // namespace

void bindScrambler(Runtime& rt) {
    rt.function("ENCRIPT", &encript, defaults("", true));
}

} // namespace core
