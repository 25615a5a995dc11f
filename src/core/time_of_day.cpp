// Times of day in the twelve-hour form that entry fields use: "01:05P".
#include "core/core.h"
#include "core/upcalls.h"

#include <algorithm>
#include <cctype>
#include <chrono>
#include <cstdio>
#include <ctime>

namespace core {

using namespace xb;

namespace {

int leadingNumber(std::string_view s) {
    int n = 0;
    for (char c : s) {
        if (!std::isdigit(static_cast<unsigned char>(c))) break;
        n = n * 10 + (c - '0');
        if (n > 100000) break;
    }
    return n;
}

// HORA_AP(time): hours above 12 lose 12 and take "P"; all others "A" (so 12:30 is A).
Text twelveHour(std::optional<Text> given) {
    std::string time;
    if (given) {
        time = given->trimmed().str();
    } else {
        std::time_t t = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
        std::tm now{};
        if (const std::tm* local = std::localtime(&t)) now = *local;
        char buffer[16];
        std::snprintf(buffer, sizeof buffer, "%02d:%02d", now.tm_hour, now.tm_min);
        time = buffer;
    }
    std::size_t colon = time.find(':');
    int hours = leadingNumber(time);
    int minutes = colon == std::string::npos ? 0 : leadingNumber(std::string_view(time).substr(colon + 1));
    char suffix = 'A';
    if (hours > 12) hours -= 12, suffix = 'P';
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%02d:%02d%c", hours % 100, minutes % 100, suffix);
    return Text(buffer);
}

bool allDigits(std::string_view s) {
    if (s.empty()) return false;
    for (char c : s)
        if (!std::isdigit(static_cast<unsigned char>(c))) return false;
    return true;
}

// VALHORA_AP(time or entry field, emptyAllowed): checks "hh:mmA"; the faults go to the error box
// one per line, and the answer is .T. all the same (the box is the check).
bool checkTwelveHour(Value given, bool emptyAllowed) {
    Value v = given.deref();
    if (v.isObject()) v = runtime().send(v, "VarGet");
    Text time = v.isText() ? v.text().trimmedRight() : Text();
    if (time.trimmed().empty() && emptyAllowed) return true;
    std::string s = time.str();
    std::size_t first = s.find(':');
    std::string hour = s.substr(0, first);
    // The minutes run to a second ":" when there is one, else up to the suffix, the last character.
    std::string minute;
    if (first != std::string::npos) {
        std::size_t second = s.find(':', first + 1);
        std::size_t end = second != std::string::npos ? second : std::max(first + 1, s.size() - 1);
        minute = s.substr(first + 1, end - first - 1);
    }
    char suffix = s.empty() ? ' ' : static_cast<char>(std::toupper(static_cast<unsigned char>(s.back())));
    Text faults;
    auto fault = [&](const Text& line) { faults += (faults.empty() ? Text() : Text("\r\n")) + line; };
    std::string trimmedHour = Text(hour).trimmed().str();
    if (!allDigits(trimmedHour) || leadingNumber(trimmedHour) > 12)
        fault("Hora ["_t + Text(hour) + "] Inválida, Indique: 00 hasta 12"_t);
    if (!allDigits(minute) || leadingNumber(minute) > 60)
        fault("Minuto ["_t + Text(minute) + "] Inválido, Indique: 00 hasta 60"_t);
    if (suffix != 'A' && suffix != 'P') fault("Horario Debe ser: [A] o [P] ");
    if (!faults.empty()) upcall::showError(faults, "Hora Inválida"_t);
    return true;
}

} // namespace

void bindTimeOfDay(Runtime& rt) {
    rt.function("HORA_AP", &twelveHour);
    rt.function("VALHORA_AP", &checkTwelveHour, defaults(true));
}

} // namespace core
