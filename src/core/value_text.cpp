/*
 * Renders script values as message text, reads the local clock and reads or writes whole files.
 * The functions keep no state between calls; valueText does take the date format from the
 * runtime's current settings, so the same date can read differently after that setting changes.
 * File failures come back as false or nullopt.
 */
#include "core/value_text.h"

#include "platform/host/file.h"
#include "platform/host/path.h"
#include "platform/xbase/block.h"
#include "platform/xbase/calendar_names.h"
#include "platform/xbase/library/library.h"
#include "platform/xbase/number_text.h"

#include <chrono>
#include <cmath>
#include <ctime>

namespace core {

using namespace xb;

Text valueText(const Value& x) {
    const Value& v = x.deref();
    switch (v.type()) {
    case Type::Nil:
        return "NIL";
    case Type::Text: {
        Text t = v.text().trimmed();
        return t.empty() ? Text(" ") : t;
    }
    case Type::Logical:
        return v.logical() ? ".T." : ".F.";
    case Type::Integer:
        return Text(std::to_string(v.integer()));
    case Type::Double: {
        double d = v.number();
        // Whole doubles lose their decimals, so 3.0 gives "3"; fractions, infinities, NaN and
        // magnitudes from 1e20 up go to formatNumber.
        if (std::isfinite(d) && d == std::floor(d) && std::fabs(d) < 1e20) return Text(decimalDigits(d, 0));
        return formatNumber(v, 0, shownDecimals(v)).trimmed();
    }
    case Type::Date:
        return dateToText(v.date(), runtime().sets.dateFormat());
    case Type::Array: {
        Text out;
        // Nested arrays recurse and bring their own line end: {1, {2, 3}} gives "1 2 3 ", CR LF, a
        // blank, CR LF.
        for (const Value& e : v.array().items())
            out += valueText(e) + " ";
        return out + "\r\n";
    }
    case Type::Block:
        return v.block().data() ? v.block().data()->source() : Text("{||...}");
    case Type::Object:
        return v.object()->className();
    default:
        return Text();
    }
}

bool isEmpty(const Value& x) {
    return xb::isEmptyValue(x);
}

double secondsSinceMidnight() {
    auto now = std::chrono::system_clock::now();
    std::time_t t = std::chrono::system_clock::to_time_t(now);
    std::tm local{};
    if (const std::tm* l = std::localtime(&t)) local = *l;
    // Taken from the same instant as the whole seconds, so the two cannot disagree; 1234567 ms
    // leaves 567, hence 56 hundredths.
    auto hundredths =
        std::chrono::duration_cast<std::chrono::milliseconds>(now.time_since_epoch()).count() % 1000 / 10;
    return local.tm_hour * 3600.0 + local.tm_min * 60.0 + local.tm_sec +
           static_cast<double>(hundredths) / 100.0;
}

Text numberText(double value, int decimals) {
    return Text(decimalDigits(value, decimals));
}

bool writeWholeFile(std::string_view windowsPath, std::string_view bytes) {
    return host::replaceFile(windowsPath, bytes) == 0;
}

std::optional<std::string> readWholeFile(std::string_view windowsPath) {
    host::IoResult result;
    host::File file = host::File::open(windowsPath, host::Access::Read, host::Share::DenyNone, &result);
    if (!file.isOpen()) return std::nullopt;
    auto size = file.size();
    // Tests for a missing size, not for zero, so an empty file goes on to the read.
    if (!size) return std::nullopt;
    std::string bytes = file.readAt(0, static_cast<std::size_t>(*size), &result);
    if (!result) return std::nullopt;
    return bytes;
}

} // namespace core
